// The side panel's child controls: bordered push buttons and labels of the
// main window, their shown and enabled state, and the labels' texts.
#include <windows.h>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/panneau.h"

hfenetre sys_creecontrole(int16_t id, uint8_t statique, const char* libelle, int16_t x, int16_t y, int16_t largeur,
                          int16_t hauteur) {
  const DWORD style = WS_CHILD | WS_BORDER | (statique ? SS_LEFT : BS_PUSHBUTTON);
  HWND f = CreateWindowExA(0, statique ? "STATIC" : "BUTTON", libelle, style, x, y, largeur, hauteur,
                           poignee<HWND>(hwndprinc), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           poignee<HINSTANCE>(hinstance), nullptr);
  // The labels take the system's interface font, as dialogs do.
  if (f && statique) SendMessageA(f, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return poignee<hfenetre>(f);
}

void sys_montrecontrole(hfenetre f, int16_t affichage) {
  if (f) ShowWindow(poignee<HWND>(f), affichage);
}

void sys_activecontrole(hfenetre f, bool actif) {
  if (f) EnableWindow(poignee<HWND>(f), actif ? TRUE : FALSE);
}

void sys_textecontrole(hfenetre f, const char* texte) {
  if (f) SetWindowTextA(poignee<HWND>(f), texte);
}
