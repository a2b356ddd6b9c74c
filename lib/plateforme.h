// The few services that the library and the board model take from the
// operating system. plateforme_win.cpp and plateforme_posix.cpp are the only
// files of lib/ and board/ that include system headers.
//
// Test hooks are plain function pointers: the real service is the default,
// scripted tests install their own, the program never does.
#ifndef KUTO_LIB_PLATEFORME_H
#define KUTO_LIB_PLATEFORME_H

#include <cstdint>

// Message-box flags and answers, with the values of the Windows API.
enum : uint32_t {
  PLAT_MB_OK = 0x0,
  PLAT_MB_OKCANCEL = 0x1,
  PLAT_MB_YESNO = 0x4,
  PLAT_MB_ICONSTOP = 0x10,
  PLAT_MB_ICONQUESTION = 0x20,
  PLAT_MB_ICONEXCLAMATION = 0x30,
  PLAT_MB_ICONINFORMATION = 0x40,
  PLAT_MB_DEFBUTTON2 = 0x100,
  PLAT_MB_SYSTEMMODAL = 0x1000,
};
enum : int32_t { PLAT_IDOK = 1, PLAT_IDCANCEL = 2, PLAT_IDYES = 6, PLAT_IDNO = 7 };

// Milliseconds since the system started; wraps after about 49 days.
uint32_t plat_tics();
void plat_dort(uint32_t ms);
void plat_bip(uint32_t frequence, uint32_t duree);
// A box without owner window; returns the system's answer code.
int32_t plat_boite(const char* texte, const char* titre, uint32_t drapeaux);

typedef uint32_t (*plat_horloge_fn)();
typedef void (*plat_bip_fn)(uint32_t frequence, uint32_t duree);
typedef int32_t (*plat_boite_fn)(const char* texte, const char* titre, uint32_t drapeaux);

// The hooks; each starts as the real service. Setting one to nullptr puts
// the real service back.
void plat_sethorloge(plat_horloge_fn f);
void plat_setbip(plat_bip_fn f);
void plat_setrepondeur(plat_boite_fn f);

#endif
