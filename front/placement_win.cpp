#include <windows.h>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/zonefen.h"

namespace {

HWND principale() { return poignee<HWND>(hwndprinc); }

int16_t i16(LONG v) { return static_cast<int16_t>(v); }

}  // namespace

void placefenprinc() {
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
  SetWindowPos(principale(), HWND_TOP, x, y, l, h, fenprete ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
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
  formeaposer = 1;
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
