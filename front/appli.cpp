#include "front/appli.h"

const char nomclasseprinc[] = "DemoKUTO";

namespace {

const char titreprovisoire[] = "K-U-TO demo 173";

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

int lancejeu(HINSTANCE instance, int affichage) {
  if (!enregistreclasse(instance)) {
    MessageBoxA(nullptr, "Window Registration Failed!", "Error!", 0x1030);
    return 0;
  }
  HWND fen = CreateWindowExA(0, nomclasseprinc, titreprovisoire, 0xCA0000, 100, 100, 640, 480, nullptr, nullptr,
                             instance, nullptr);
  if (!fen) {
    MessageBoxA(nullptr, "Window Creation Failed!", "Error!", 0x1030);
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
