#include <windows.h>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/miseenpage.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/zonefen.h"

namespace {

HWND principale() { return poignee<HWND>(hwndprinc); }

int16_t i16(LONG v) { return static_cast<int16_t>(v); }

}  // namespace

void placefenetre(hfenetre f, bool audessus, int16_t x, int16_t y, int16_t l, int16_t h, bool visible,
                  bool sansactiver) {
  HWND w = poignee<HWND>(f);
  RECT r{};
  GetWindowRect(w, &r);
  const bool memeplace = r.left == x && r.top == y && r.right - r.left == l && r.bottom - r.top == h;
  const bool memeetat = (IsWindowVisible(w) != 0) == visible;
  // Moving a window costs the window system dearly: one already there is
  // only raised, and a hidden one left as it is.
  if (memeplace && memeetat && !visible) return;
  UINT drapeaux = (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | (sansactiver ? SWP_NOACTIVATE : 0);
  if (memeplace && memeetat) drapeaux |= SWP_NOMOVE | SWP_NOSIZE;
  SetWindowPos(w, audessus ? HWND_TOPMOST : HWND_TOP, x, y, l, h, drapeaux);
}

void placefenprinc() {
  // A window that shows nothing yet is placed once its layout is made: the
  // layout's own placement, before the panel's height is known, would be
  // undone by the paint's at once, and each costs Wine milliseconds.
  if (!miseenpageok && formevide(hwndprinc)) return;
  int16_t x = posfenx, y = posfeny, l = 0, h = 0;
  if (estmode(MODE_PAGES, 0)) {
    l = largeurpour(largpage, zonefenprinc.dx);
    h = hauteurpour(hautpage, zonefenprinc.dx, zonefenprinc.dy);
  } else {
    calcrectfen();
    x = rectfen[0];
    y = rectfen[1];
    l = rectfen[2];
    h = rectfen[3];
  }
  placefenetre(hwndprinc, false, x, y, l, h, fenprete != 0, false);
}

void replacefen() {
  ++verrouredessin;
  placefenprinc();
  --verrouredessin;
}

void cachefenprinc() {
  if (!fenprete) ShowWindow(principale(), SW_HIDE);
}

void notepositionfen(hfenetre f) {
  RECT r{};
  GetWindowRect(poignee<HWND>(f), &r);
  posfenx = i16(r.left);
  posfeny = i16(r.top);
}

void fenrectangulaire(hfenetre f) {
  SetWindowRgn(poignee<HWND>(f), nullptr, TRUE);
  formeappliquee = 0;
  placefenprinc();
}

void geofen::lit(hfenetre f) {
  HWND w = poignee<HWND>(f);
  RECT r{}, c{};
  GetWindowRect(w, &r);
  GetClientRect(w, &c);
  POINT p{0, 0};
  ClientToScreen(w, &p);
  haut = i16(r.top);
  gauche = i16(r.left);
  largeur = i16(r.right - r.left);
  hauteur = i16(r.bottom - r.top);
  dyclient = i16(p.y - r.top);
  dxclient = i16(p.x - r.left);
  yclient = i16(c.top);
  xclient = i16(c.left);
  largeurclient = i16(c.right - c.left);
  hauteurclient = i16(c.bottom - c.top);
}
