/*
 * Creates, places, paints and closes the splash popup. cree registers the class and makes the
 * window hidden; the placement methods then compute x and y and hand them to applique, while
 * montre switches visibility. Paint messages are handled here and the rest go to reponsepopup.
 * Until the window exists, placing and showing only change the fields.
 */
#include <windows.h>

#include "board/grillesint.h"
#include "front/demfen.h"
#include "front/gdi.h"
#include "front/palette.h"
#include "front/placement.h"
#include "front/progres.h"
#include "lib/initlib.h"

namespace {

constexpr DWORD stylepanneau = WS_POPUP | WS_DISABLED | WS_BORDER;
constexpr DWORD stylepanneauex = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;

// The text of the second line is ours: a neutral line, no address.
const char deuxiemeligne[] = "Chiffres et triangles";

void remplit(HDC dc, const RECT& r) {
  // The brush is made for each paint, so a colour changed by settaille shows at the next one.
  hobjet fond = gdi_creebrosse(fenaccueil.couleur);
  FillRect(dc, &r, poignee<HBRUSH>(fond));
  gdi_supprime(fond);
}

LRESULT peint(HWND f) {
  PAINTSTRUCT ps;
  // BeginPaint also validates the window; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(f, &ps);
  RECT r;
  GetClientRect(f, &r);
  remplit(dc, r);
  texteaccueil(poignee<hcontexte>(dc));
  EndPaint(f, &ps);
  return 0;
}

LRESULT CALLBACK demfenproc(HWND f, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) return peint(f);
  return reponsepopup(poignee<hfenetre>(f), msg, wp, lp);
}

}  // namespace

intptr_t reponsepopup(hfenetre fenetre, uint32_t msg, uintptr_t wp, intptr_t lp) {
  HWND f = poignee<HWND>(fenetre);
  switch (msg) {
    case WM_CLOSE: DestroyWindow(f); return 0;
    // Answering 0 lets the creation go on; -1 would cancel it.
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_LBUTTONDOWN: return 0;
    default: return DefWindowProcA(f, msg, wp, lp);
  }
}

void texteaccueil(hcontexte dc) {
  hobjet police = gdi_creepolice(40, 20, 0, 1, 600, "Times New Roman");
  hobjet ancienne = gdi_selectionne(dc, police);
  gdi_alignetexte(dc, true);
  chaine ligne;
  ligne.dieseint("K-U-TO #", numtitre);
  gdi_ecrit(dc, largaccueil / 2, hautaccueil / 5, ligne.texte(), COUL_NOIR, false, 0);
  gdi_ecrit(dc, largaccueil / 2, hautaccueil / 2, deuxiemeligne, COUL_NOIR, false, 0);
  // The former font goes back first, because a font must not be deleted while selected in a
  // context.
  gdi_selectionne(dc, ancienne);
  gdi_supprime(police);
}

void demfen::applique() {
  if (!existe) return;
  placefenetre(fenetre, true, x, y, largeur, hauteur, visible != 0, true);
}

void demfen::deplace(int16_t nx, int16_t ny) {
  x = nx;
  y = ny;
  applique();
}

void demfen::centreecran() {
  x = static_cast<int16_t>((largeurecran - largeur) / 2);
  // On an 800 by 600 screen a 100 by 100 panel lands at x = 350 and y = 250 - 20 = 230.
  y = static_cast<int16_t>((hauteurecran - hauteur) / 2 - 20);
  applique();
}

void demfen::centreproprio() {
  if (!aproprio) {
    centreecran();
    return;
  }
  RECT r{};
  GetWindowRect(poignee<HWND>(proprio), &r);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2 - 20;
  // Held at 0 so that an owner near the left edge does not push the panel out: a centre at 40 and
  // a width of 100 give -10, hence 0.
  x = static_cast<int16_t>(cx - largeur / 2 > 0 ? cx - largeur / 2 : 0);
  y = static_cast<int16_t>(cy - hauteur / 2 > 0 ? cy - hauteur / 2 : 0);
  applique();
}

void demfen::centresur(hfenetre f) {
  setproprio(f);
  centreproprio();
}

bool demfen::enregistre(hmodule i) {
  instance = i;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = demfenproc;
  wc.hInstance = poignee<HINSTANCE>(i);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(couleur);
  wc.lpszClassName = classe.texte();
  // Registering the same name again for the module fails, so a second cree would return false.
  return RegisterClassExA(&wc) != 0;
}

bool demfen::cree(hmodule i) {
  if (!enregistre(i)) return false;
  fenetre = poignee<hfenetre>(CreateWindowExA(stylepanneauex, classe.texte(), "", stylepanneau, x, y, largeur, hauteur,
                                              nullptr, nullptr, poignee<HINSTANCE>(i), nullptr));
  // Both flags are set before centreecran, since applique reads them to decide whether to place
  // the window and show it.
  existe = fenetre != nullptr;
  visible = 0;
  centreecran();
  // The result reports only the registration; a window that could not be made leaves existe at 0.
  return true;
}

void demfen::montre(bool montrer) {
  if (montrer == (visible != 0)) return;
  visible = montrer;
  if (!existe) return;
  // Showing without activation leaves the focus where it was.
  ShowWindow(poignee<HWND>(fenetre), montrer ? SW_SHOWNOACTIVATE : SW_HIDE);
  // Paints at once instead of waiting for the message loop.
  if (montrer) UpdateWindow(poignee<HWND>(fenetre));
}

void demfen::montreecran(bool montrer) {
  // Centring comes before showing, so the panel does not appear at its old place and then jump.
  if (montrer) centreecran();
  montre(montrer);
  if (!montrer) centreecran();
}

void demfen::montrecentre(bool montrer) {
  if (montrer) centreproprio();
  montre(montrer);
  if (!montrer) centreproprio();
}

void montreaccueil() {
  constexpr int16_t decalage = 180;
  // A saved place of (100, 50) puts the panel at (280, 230).
  fenaccueil.deplace(static_cast<int16_t>(posfenx + decalage), static_cast<int16_t>(posfeny + decalage));
  fenaccueil.montre(true);
}

void demfen::ferme() {
  // SendMessageA returns only after reponsepopup has destroyed the window.
  if (existe) SendMessageA(poignee<HWND>(fenetre), WM_CLOSE, 0, 0);
}
