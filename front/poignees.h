// Windows handles as the portable code of the front end sees them: opaque
// values that it keeps, compares with null and hands back to the seam of
// front/gdi.h. Only the *_win.cpp files know what lies behind them.
#ifndef KUTO_FRONT_POIGNEES_H
#define KUTO_FRONT_POIGNEES_H

struct contexte_;
struct objetgdi_;
struct module_;
struct fenetre_;
struct curseur_;

typedef contexte_* hcontexte;  // a device context
typedef objetgdi_* hobjet;     // a pen, brush, font or bitmap
typedef module_* hmodule;      // a module instance (the program, for resources)
typedef fenetre_* hfenetre;    // a window
typedef curseur_* hcurseur;    // a cursor

// The *_win.cpp files turn an opaque handle into the system's and back:
// poignee<HWND>(f), poignee<hfenetre>(hwnd).
template <typename V, typename D>
V poignee(D d) {
  return reinterpret_cast<V>(d);
}

#endif
