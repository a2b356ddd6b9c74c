// Checks the Wine host of the Windows tests, not the game: the window system
// and the graphics device interface work there (a real window class and
// window, a polygon and a text drawn into a DIB section, pixels read back),
// and the font mapping of the prefix is in force.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

#include "tests/front/dib_win.h"

namespace {

LRESULT CALLBACK processai(HWND f, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(f, m, w, l); }

TEST(HoteWine, FenetreReelleSurLaboratoire) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = processai;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KutoEssai";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND f = CreateWindowExA(0, "KutoEssai", "essai", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr,
                           wc.hInstance, nullptr);
  ASSERT_NE(f, nullptr);
  char titre[32] = {};
  GetWindowTextA(f, titre, sizeof titre);
  EXPECT_STREQ(titre, "essai");
  HDC ecran = GetDC(f);
  EXPECT_EQ(GetDeviceCaps(ecran, LOGPIXELSX), 96);
  EXPECT_GE(GetDeviceCaps(ecran, BITSPIXEL), 24);
  ReleaseDC(f, ecran);
  EXPECT_TRUE(DestroyWindow(f));
  EXPECT_TRUE(UnregisterClassA("KutoEssai", wc.hInstance));
}

TEST(HoteWine, PolygonePleinDansUneImageEnMemoire) {
  dibessai d(100, 100);
  HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ ab = SelectObject(d.dc, bleu);
  HGDIOBJ ap = SelectObject(d.dc, GetStockObject(NULL_PEN));
  const POINT tri[3] = {{10, 90}, {90, 90}, {50, 10}};
  ASSERT_TRUE(Polygon(d.dc, tri, 3));
  SelectObject(d.dc, ap);
  SelectObject(d.dc, ab);
  DeleteObject(bleu);
  GdiFlush();
  EXPECT_EQ(d.pixel(50, 60), RGB(0, 0, 255));      // inside
  EXPECT_EQ(d.pixel(15, 20), RGB(255, 255, 255));  // outside, left of the apex
  EXPECT_EQ(d.pixel(50, 95), RGB(255, 255, 255));  // below the base
}

SIZE etendue(HDC dc, const char* face, const char* texte) {
  HFONT f = CreateFontA(-32, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
  HGDIOBJ a = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32A(dc, texte, lstrlenA(texte), &s);
  SelectObject(dc, a);
  DeleteObject(f);
  return s;
}

TEST(HoteWine, ArialEstServiParLiberationSans) {
  dibessai d(400, 60);
  const char texte[] = "Hexa 123456";
  SIZE arial = etendue(d.dc, "Arial", texte);
  SIZE liberation = etendue(d.dc, "Liberation Sans", texte);
  EXPECT_EQ(arial.cx, liberation.cx);
  EXPECT_EQ(arial.cy, liberation.cy);
  // Arial's advance widths, in 2048ths of the em: H 1479, e 1139, x 1024,
  // a 1139, space 569, digits 1139 each.
  const double unites = 1479 + 1139 + 1024 + 1139 + 569 + 6 * 1139;
  const double attendu = unites * 32 / 2048;
  EXPECT_LT(std::fabs(arial.cx - attendu), attendu * 0.06) << arial.cx;
  // The text is really drawn: some dark pixels where it was written.
  RECT tout{0, 0, 400, 60};
  FillRect(d.dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HFONT f = CreateFontA(-32, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ a = SelectObject(d.dc, f);
  SetBkMode(d.dc, TRANSPARENT);
  TextOutA(d.dc, 5, 5, texte, lstrlenA(texte));
  SelectObject(d.dc, a);
  DeleteObject(f);
  GdiFlush();
  int sombres = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 400; ++x)
      if (GetRValue(d.pixel(x, y)) < 128) ++sombres;
  EXPECT_GT(sombres, 200);
}

}  // namespace
