#include <windows.h>

#include "front/appli.h"
#include "lib/plateforme.h"

const char nomclasseprinc[] = "DemoKUTO";

namespace {

const char titreprovisoire[] = "K-U-TO demo 173";
// A caption and a system menu with a minimise box: no resizing frame, no
// maximise box.
const DWORD stylefenprinc = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
const uint32_t drapeauxerreur = PLAT_MB_ICONEXCLAMATION | PLAT_MB_SYSTEMMODAL;

LRESULT surfermeture(HWND fen) {
  DestroyWindow(fen);
  return 0;
}

LRESULT CALLBACK procprinc(HWND fen, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE: return surfermeture(fen);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(fen, msg, wp, lp);
  }
}

bool enregistreclasse(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procprinc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = nomclasseprinc;
  return RegisterClassExA(&wc) != 0;
}

}  // namespace

int lancejeu(hmodule module, int affichage) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(module);
  if (!enregistreclasse(instance)) {
    plat_boite("Window Registration Failed!", "Error!", drapeauxerreur);
    return 0;
  }
  HWND fen = CreateWindowExA(0, nomclasseprinc, titreprovisoire, stylefenprinc, 100, 100, 640, 480, nullptr, nullptr,
                             instance, nullptr);
  if (!fen) {
    plat_boite("Window Creation Failed!", "Error!", drapeauxerreur);
    return 0;
  }
  ShowWindow(fen, affichage);
  UpdateWindow(fen);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
