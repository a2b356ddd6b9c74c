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

}  // namespace
