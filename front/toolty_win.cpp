// The tooltip popup: a grey frame around a centred label, shown beside the
// cursor without ever being activated, so the main window keeps the
// foreground, the focus and the keyboard.
#include <windows.h>

#include <cstring>

#include "front/demfen.h"
#include "front/gdi.h"
#include "front/toolty.h"
#include "lib/couleurs.h"

namespace {

void peintcadre(HWND f) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(f, &ps);
  RECT r{};
  GetClientRect(f, &r);
  hobjet gris = gdi_creebrosse(eclaircit(0));
  FillRect(dc, &r, poignee<HBRUSH>(gris));
  gdi_supprime(gris);
  EndPaint(f, &ps);
}

LRESULT CALLBACK tooltyproc(HWND f, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return reponsepopup(poignee<hfenetre>(f), msg, wp, lp);
  peintcadre(f);
  return 0;
}

// The popup and its label, both hidden until shown. The label is a little
// narrower than its padded text, the frame covering part of the blanks: a
// centred label would break the text after its first words onto a second
// line that it has no room to show, so it keeps the text on one line.
bool creefenetres(toolty& t) {
  constexpr DWORD sanssactiver = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  HWND bulle = CreateWindowExA(sanssactiver, t.nomclasse.texte(), "", WS_POPUP | WS_DISABLED, t.xbulle, t.ybulle,
                               t.largbulle, t.hautbulle, nullptr, nullptr, poignee<HINSTANCE>(t.hinstance), nullptr);
  if (!bulle) return false;
  HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER | SS_CENTERIMAGE,
                               t.xlabel, t.ylabel, t.larglabel, t.hautlabel, bulle,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(t.idlabel)),
                               poignee<HINSTANCE>(t.hinstance), nullptr);
  if (!label) {
    DestroyWindow(bulle);
    return false;
  }
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(t.policebulle), FALSE);
  t.hwndbulle = poignee<hfenetre>(bulle);
  t.hwndlabel = poignee<hfenetre>(label);
  t.cree = 1;
  return true;
}

// The label's width: the text measured in the label's own font, less the
// part of its blanks that the frame covers, never below 0.
int16_t largeurlabel(const toolty& t) {
  HWND label = poignee<HWND>(t.hwndlabel);
  HDC dc = GetDC(label);
  HGDIOBJ ancien = SelectObject(dc, poignee<HGDIOBJ>(t.policebulle));
  const int16_t l = largeurtexte(poignee<hcontexte>(dc), t.textecour.texte());
  SelectObject(dc, ancien);
  ReleaseDC(label, dc);
  return static_cast<int16_t>(l > 10 ? l - 10 : 0);
}

}  // namespace

bool toolty::enregistre(hmodule instance) {
  hinstance = instance;
  policebulle = poignee<hobjet>(GetStockObject(DEFAULT_GUI_FONT));
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = tooltyproc;
  wc.hInstance = poignee<HINSTANCE>(instance);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = nomclasse.texte();
  return RegisterClassExA(&wc) != 0;
}

void toolty::cache() {
  if (!visible) return;
  ShowWindow(poignee<HWND>(hwndbulle), SW_HIDE);
  visible = 0;
}

void toolty::montreclient(hfenetre f, int16_t x, int16_t y) {
  if (visible) return;
  POINT p{x, y};
  ClientToScreen(poignee<HWND>(f), &p);
  montre(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
}

void toolty::montre(int16_t x, int16_t y) {
  if (!choisit(x, y)) return;
  larglabel = largeurlabel(*this);
  largbulle = static_cast<int16_t>(larglabel + 2);
  hautbulle = static_cast<int16_t>(hautlabel + 2);
  if (!cree) {
    if (!creefenetres(*this)) return;
  } else if (visible) {
    return;
  }
  SetWindowTextA(poignee<HWND>(hwndlabel), textecour.texte());
  idmontre = idcour;
  SetWindowPos(poignee<HWND>(hwndbulle), HWND_TOPMOST, xbulle, ybulle, largbulle, hautbulle,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetWindowPos(poignee<HWND>(hwndlabel), nullptr, xlabel, ylabel, larglabel, hautlabel,
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
  visible = 1;
}

int16_t largeurtexte(hcontexte dc, const char* texte) {
  SIZE s{};
  if (!GetTextExtentPoint32A(poignee<HDC>(dc), texte, static_cast<int>(std::strlen(texte)), &s)) return 0;
  return static_cast<int16_t>(s.cx > 32767 ? 32767 : s.cx);
}
