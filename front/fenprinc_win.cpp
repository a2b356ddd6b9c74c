// The main window's procedure: one small handler per message, and the work
// every handled message shares on its way out.
#include <windows.h>

#include "front/appli.h"
#include "front/chronos.h"
#include "front/commandes.h"
#include "front/curseurs.h"
#include "front/fenprinc.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/questions.h"
#include "front/selchiffre.h"
#include "front/souris.h"
#include "front/toolty.h"

namespace {

// The timers: one refreshes the chronometer; the other, while a tip is
// shown, looks whether the pointer has left the window, which no mouse
// message of this window says when it jumps out or leaves from a button.
constexpr UINT_PTR minuteriechrono = 1;
constexpr UINT_PTR minuteriebulle = 2;
constexpr UINT periodebulle = 100;
bool bulleguettee = false;

bool estprincipale(HWND f) { return f == poignee<HWND>(hwndprinc); }

// A client point from the long parameter: both halves taken unsigned.
void pointclient(LPARAM lp, int32_t& x, int32_t& y) {
  x = LOWORD(lp);
  y = HIWORD(lp);
}

LRESULT surcreation(HWND f) {
  if (etatcreation == 2) {
    settailleclient(poignee<hfenetre>(f));
    ecransprets = 0;
    notecentre();
    if (chro) SetTimer(f, minuteriechrono, periodechrono, nullptr);
  }
  etatcreation = 0;
  return 1;
}

LRESULT surdestruction(HWND f) {
  if (!estprincipale(f)) return 0;
  KillTimer(f, minuteriechrono);
  KillTimer(f, minuteriebulle);
  detruitcurseurs();
  PostQuitMessage(0);
  return 0;
}

LRESULT surtaille(WPARAM wp) {
  if (wp == SIZE_MINIMIZED) setpause(1);
  if (wp == SIZE_MAXIMIZED) setpause(0);
  return 0;
}

LRESULT surpeinture(HWND f) {
  peint(poignee<hfenetre>(f));
  return 1;
}

// The close box, Alt+F4 and X ask first; nothing is saved.
LRESULT surfermeture(HWND f) {
  if (estprincipale(f) && demandequitte()) DestroyWindow(f);
  return 0;
}

bool pointeurdansfenetre(HWND f) {
  POINT p{};
  GetCursorPos(&p);
  const HWND dessous = WindowFromPoint(p);
  return dessous == f || IsChild(f, dessous);
}

void surveillebulle(HWND f) {
  if (bulles.visible && pointeurdansfenetre(f)) return;
  bulles.cache();
  KillTimer(f, minuteriebulle);
  bulleguettee = false;
}

LRESULT surminuterie(HWND f, WPARAM wp) {
  if (LOWORD(wp) == minuteriechrono) affchrono();
  if (LOWORD(wp) == minuteriebulle) surveillebulle(f);
  return 0;
}

// The system asks for the cursor: the tooltip follows the mouse, also over
// the panel's buttons.
LRESULT surcurseur() {
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(poignee<HWND>(hwndprinc), &p);
  curseursouris(p.x, p.y);
  if (bulles.visible && !bulleguettee)
    bulleguettee = SetTimer(poignee<HWND>(hwndprinc), minuteriebulle, periodebulle, nullptr) != 0;
  return 1;
}

LRESULT surbouton(WPARAM wp) {
  surcommande(static_cast<int16_t>(LOWORD(wp)), static_cast<int16_t>(HIWORD(wp)));
  return 0;
}

// The mouse messages hand their client point on; each returns its result.
LRESULT souris(LPARAM lp, void (*action)(int32_t, int32_t), LRESULT r) {
  int32_t x, y;
  pointclient(lp, x, y);
  action(x, y);
  return r;
}

// While the window is moved its rectangle may still be the old one (Wine
// moves it only once the button is released), so the place is noted again
// when the move ends; otherwise the next layout and a save would take the
// place of the step before the last.
LRESULT surdeplacement(HWND f, LRESULT r) {
  notepositionfen(poignee<hfenetre>(f));
  return r;
}

// The redraw request, the pause of a minimised game, the keyboard.
void finmessage(HWND f) {
  if (servisredessin(estprincipale(f))) redessine(poignee<hfenetre>(f));
  const bool reduite = IsIconic(poignee<HWND>(hwndprinc)) != 0;
  if (reduite && !enpause) setpause(1);
  if (!reduite && enpause) setpause(0);
  lisclavier();
}

LRESULT CALLBACK fenprincproc(HWND f, UINT msg, WPARAM wp, LPARAM lp) {
  entreemessage(estprincipale(f));
  LRESULT r = 0;
  switch (msg) {
    case WM_CREATE: r = surcreation(f); break;
    case WM_DESTROY: r = surdestruction(f); break;
    case WM_SIZE: r = surtaille(wp); break;
    case WM_PAINT: r = surpeinture(f); break;
    case WM_CLOSE: r = surfermeture(f); break;
    case WM_ERASEBKGND: r = 0; break;
    case WM_TIMER: r = surminuterie(f, wp); break;
    case WM_SETCURSOR: r = surcurseur(); break;
    case WM_COMMAND: r = surbouton(wp); break;
    case WM_MOUSEMOVE: r = souris(lp, bougesouris, 0); break;
    case WM_LBUTTONDOWN: r = souris(lp, pressegauche, 1); break;
    case WM_LBUTTONUP: r = souris(lp, lachegauche, 1); break;
    case WM_RBUTTONDOWN: r = souris(lp, pressedroite, 1); break;
    case WM_RBUTTONUP: r = souris(lp, lachedroite, 0); break;
    case WM_MOVING: r = surdeplacement(f, 1); break;
    case WM_EXITSIZEMOVE: r = surdeplacement(f, 0); break;
    default: return DefWindowProcA(f, msg, wp, lp);
  }
  finmessage(f);
  return r;
}

}  // namespace

void settailleclient(hfenetre f) {
  RECT r{};
  GetClientRect(poignee<HWND>(f), &r);
  largclient = static_cast<int16_t>(r.right - r.left);
  hautclient = static_cast<int16_t>(r.bottom - r.top);
  centreclient[0] = static_cast<int16_t>(largclient / 2);
  centreclient[1] = static_cast<int16_t>(hautclient / 2);
}

void redessine(hfenetre f) {
  InvalidateRect(poignee<HWND>(f), nullptr, FALSE);
  aredessiner = 0;
}

bool enregistrefenprinc(hmodule instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = fenprincproc;
  wc.hInstance = poignee<HINSTANCE>(instance);
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hIconSm = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = nomclasseprinc;
  return RegisterClassExA(&wc) != 0;
}

hfenetre creefenprinc(hmodule instance) {
  // A caption and a system menu with a minimise box: no resizing frame, no
  // maximise box, hidden until start-up has placed it. It clips its
  // children: a paint of the board neither covers the panel's buttons nor
  // makes every one of them repaint.
  constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  return poignee<hfenetre>(CreateWindowExA(0, nomclasseprinc, titrefen.texte(), style, rectfen[0], rectfen[1],
                                           rectfen[2], rectfen[3], nullptr, nullptr, poignee<HINSTANCE>(instance),
                                           nullptr));
}
