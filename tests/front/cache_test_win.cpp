// The three cached pictures of a window's client area: each level built
// over the one below, dropped with every level above it, rebuilt only when
// the client size changes.
#include <windows.h>

#include <gtest/gtest.h>

#include "front/cache.h"
#include "front/gdi.h"
#include "front/porteurs.h"
#include "tests/front/cliche_win.h"

namespace {

LRESULT CALLBACK processai(HWND f, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(f, m, w, l); }

class Cache : public ::testing::Test {
 protected:
  HWND fenetre = nullptr;
  HDC dc = nullptr;

  void SetUp() override {
    static const ATOM classe = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = processai;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "KutoCache";
      return RegisterClassA(&wc);
    }();
    ASSERT_NE(classe, 0);
    fenetre = CreateWindowExA(0, "KutoCache", "", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
    ASSERT_NE(fenetre, nullptr);
    dc = GetDC(fenetre);
  }
  void TearDown() override {
    effacebmfond();
    largbm = hautbm = 0;
    ReleaseDC(fenetre, dc);
    DestroyWindow(fenetre);
  }
  hfenetre f() const { return poignee<hfenetre>(fenetre); }
  hcontexte c() const { return poignee<hcontexte>(dc); }
  static bool existe(hobjet o) { return GetObjectType(poignee<HGDIOBJ>(o)) == OBJ_BITMAP; }
  static COLORREF pixel(const niveaubm& n, int x, int y) { return cliche(n.bm, largbm, hautbm)->pixel(x, y); }
};

TEST_F(Cache, ChaqueNiveauSurCeluiDuDessous) {
  // The background's brush stays with the brush holder: it is counted apart.
  pinceaucour.libere();
  const int32_t vivants = gdi_vivants();
  creebmimage(f(), c());
  ASSERT_TRUE(bmfond.valide && bmfixe.valide && bmimage.valide);
  EXPECT_EQ(largbm, 120);
  EXPECT_EQ(hautbm, 80);
  pinceaucour.libere();
  EXPECT_EQ(gdi_vivants(), vivants + 3);
  // Level 1 is the background colour inside a one-unit black outline, and
  // each level above starts as a copy of it.
  for (const niveaubm* n : {&bmfond, &bmfixe, &bmimage}) {
    EXPECT_EQ(pixel(*n, 60, 40), static_cast<COLORREF>(couleurfond));
    EXPECT_EQ(pixel(*n, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(pixel(*n, 119, 79), RGB(0, 0, 0));
  }

  // Dropping a level takes every level above it, and only those.
  const hobjet fond = bmfond.bm, fixe = bmfixe.bm, image = bmimage.bm;
  effacebmfixe();
  EXPECT_TRUE(bmfond.valide);
  EXPECT_FALSE(bmfixe.valide);
  EXPECT_FALSE(bmimage.valide);
  EXPECT_FALSE(existe(fixe));
  EXPECT_FALSE(existe(image));
  EXPECT_EQ(bmfond.bm, fond);
  // Dropping again what is gone changes nothing.
  effacebmfixe();
  effacebmimage();
  EXPECT_TRUE(bmfond.valide);
  EXPECT_EQ(gdi_vivants(), vivants + 1);

  creebmimage(f(), c());
  EXPECT_EQ(bmfond.bm, fond);
  EXPECT_TRUE(bmfixe.valide && bmimage.valide);
  EXPECT_EQ(gdi_vivants(), vivants + 3);
  effacebmfond();
  EXPECT_FALSE(bmfond.valide || bmfixe.valide || bmimage.valide);
  EXPECT_FALSE(existe(fond));
  EXPECT_EQ(gdi_vivants(), vivants);
}

// Level 3 starts as the very pixels of level 2, whatever it holds.
TEST_F(Cache, LImageCopieLeFondPixelAPixel) {
  creebmfixe(f(), c());
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(m, poignee<HGDIOBJ>(bmfixe.bm));
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) SetPixel(m, x, y, RGB(x * 2, y * 3, (x * y) % 256));
  SelectObject(m, ancien);
  DeleteDC(m);
  creebmimage(f(), c());
  const auto fixe = cliche(bmfixe.bm, 120, 80), image = cliche(bmimage.bm, 120, 80);
  EXPECT_TRUE(image->copie() == fixe->copie());
  EXPECT_EQ(image->pixel(119, 79), RGB(238, 237, 185));
  // A later picture starts again from level 2, not from what was drawn on
  // the one before.
  m = CreateCompatibleDC(dc);
  ancien = SelectObject(m, poignee<HGDIOBJ>(bmimage.bm));
  SetPixel(m, 5, 5, RGB(1, 2, 3));
  SelectObject(m, ancien);
  DeleteDC(m);
  creebmimage(f(), c());
  EXPECT_TRUE(cliche(bmimage.bm, 120, 80)->copie() == fixe->copie());
}

TEST_F(Cache, LaTailleDuClientDecide) {
  creebmimage(f(), c());
  const hobjet fond = bmfond.bm, fixe = bmfixe.bm;
  EXPECT_FALSE(verifbmfond(f(), c()));
  EXPECT_EQ(bmfond.bm, fond);
  EXPECT_EQ(bmfixe.bm, fixe);
  EXPECT_TRUE(bmimage.valide);

  SetWindowPos(fenetre, nullptr, 0, 0, 90, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(verifbmfond(f(), c()));
  EXPECT_EQ(largbm, 90);
  EXPECT_EQ(hautbm, 50);
  // Level 1 again at the new size, nothing above it yet.
  EXPECT_TRUE(bmfond.valide);
  EXPECT_FALSE(bmfixe.valide || bmimage.valide);
  EXPECT_FALSE(existe(fixe));
  BITMAP b{};
  GetObjectA(poignee<HGDIOBJ>(bmfond.bm), sizeof b, &b);
  EXPECT_EQ(b.bmWidth, 90);
  EXPECT_EQ(b.bmHeight, 50);
}

// What the board draws (pen lines thin and wide, a filled polygon, a disc,
// smoothed and plain text, a copy) gives the same pixels on a level as on a
// bitmap the system makes compatible with the window, and a level has the
// window's depth.
TEST_F(Cache, UnNiveauDessineCommeUnBitmapCompatible) {
  creebmimage(f(), c());
  BITMAP b{};
  GetObjectA(poignee<HGDIOBJ>(bmimage.bm), sizeof b, &b);
  EXPECT_EQ(b.bmBitsPixel, GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
  const auto dessine = [](HDC m) {
    const RECT tout{0, 0, 120, 80};
    HBRUSH jaune = CreateSolidBrush(0x99FFFF);
    FillRect(m, &tout, jaune);
    LOGBRUSH lb{BS_SOLID, 0xFF0000, 0};
    HPEN large = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 6, &lb, 0, nullptr);
    HPEN fin = ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &lb, 0, nullptr);
    HGDIOBJ ancienpen = SelectObject(m, large);
    MoveToEx(m, 5, 70, nullptr);
    LineTo(m, 60, 10);
    SelectObject(m, fin);
    const POINT tri[4] = {{70, 70}, {115, 70}, {92, 30}, {70, 70}};
    HGDIOBJ ancienne = SelectObject(m, jaune);
    Polygon(m, tri, 4);
    Ellipse(m, 80, 5, 100, 25);
    SetBkMode(m, TRANSPARENT);
    SetTextAlign(m, TA_CENTER | TA_TOP);
    for (int h : {38, 12}) {
      HFONT p = CreateFontA(h, h / 2, 0, 0, 200, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
      HGDIOBJ ancienfont = SelectObject(m, p);
      SetTextColor(m, h > 20 ? 0xFF00FF : 0xFF0000);
      TextOutA(m, 30 + h, 20, "5", 1);
      SelectObject(m, ancienfont);
      DeleteObject(p);
    }
    BitBlt(m, 0, 40, 40, 40, m, 40, 0, SRCCOPY);
    SelectObject(m, ancienne);
    SelectObject(m, ancienpen);
    DeleteObject(large);
    DeleteObject(fin);
    DeleteObject(jaune);
  };
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(m, poignee<HGDIOBJ>(bmimage.bm));
  dessine(m);
  SelectObject(m, ancien);
  HBITMAP compatible = CreateCompatibleBitmap(dc, 120, 80);
  ancien = SelectObject(m, compatible);
  dessine(m);
  SelectObject(m, ancien);
  DeleteDC(m);
  const auto niveau = cliche(bmimage.bm, 120, 80), temoin = cliche(poignee<hobjet>(compatible), 120, 80);
  EXPECT_TRUE(niveau->copie() == temoin->copie());
  // Not all one colour: the drawing did happen.
  EXPECT_GT(niveau->compte(0xFF00FF, 0, 0, 119, 79), 20);
  DeleteObject(compatible);
}

}  // namespace
