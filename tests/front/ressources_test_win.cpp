// The pictures of the rules pages are resources 1 to 9 of the program, and
// each one loads, as the pages load it, into an 8-bit section of its own
// size: 2364 x 1771 with its palette, not a 32-bit screen bitmap.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(Ressources, NeufImagesEnSectionsHuitBits) {
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    HANDLE h = LoadImageA(module, MAKEINTRESOURCEA(n), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(h, nullptr) << "no bitmap resource " << n;
    DIBSECTION s{};
    ASSERT_EQ(GetObjectA(h, sizeof s, &s), static_cast<int>(sizeof s));
    EXPECT_EQ(s.dsBm.bmWidth, 2364);
    EXPECT_EQ(s.dsBm.bmHeight, 1771);
    EXPECT_EQ(s.dsBm.bmBitsPixel, 8);
    EXPECT_NE(s.dsBm.bmBits, nullptr);
    // The palette holds the picture's flat colours; its first pixel, the
    // top left corner, is the light ground.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, h);
    RGBQUAD palette[256];
    const UINT couleurs = GetDIBColorTable(dc, 0, 256, palette);
    EXPECT_GE(couleurs, 2u);
    const COLORREF coin = GetPixel(dc, 0, 0);
    EXPECT_GE(GetRValue(coin), 0xF0);
    EXPECT_GE(GetGValue(coin), 0xF0);
    EXPECT_GE(GetBValue(coin), 0xE0);
    SelectObject(dc, ancien);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(h));
  }
  // There is no tenth.
  EXPECT_EQ(LoadImageA(module, MAKEINTRESOURCEA(10), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), nullptr);
}

}  // namespace
