// A 32-bit top-down picture in memory for the drawing tests: selected into
// a memory context that the front end draws into, its pixels read back
// directly, counted by colour in boxes, and saved as a BMP file for a
// person to look at.
#ifndef KUTO_TESTS_FRONT_DIB_WIN_H
#define KUTO_TESTS_FRONT_DIB_WIN_H

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "front/feuille.h"
#include "front/palette.h"
#include "front/porteurs.h"

class dibessai {
 public:
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  HGDIOBJ ancien = nullptr;
  uint32_t* pixels = nullptr;
  int larg, haut;

  dibessai(int l, int h, COLORREF fond = RGB(255, 255, 255)) : larg(l), haut(h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = l;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bm = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<uint32_t*>(bits);
    ancien = SelectObject(dc, bm);
    remplit(fond);
  }
  ~dibessai() {
    // The holders forget the context before it goes.
    oublieporteurs(contexte());
    SelectObject(dc, ancien);
    DeleteObject(bm);
    DeleteDC(dc);
  }
  dibessai(const dibessai&) = delete;
  dibessai& operator=(const dibessai&) = delete;

  hcontexte contexte() const { return reinterpret_cast<hcontexte>(dc); }

  void remplit(COLORREF c) {
    GdiFlush();
    for (int i = 0; i < larg * haut; ++i) pixels[i] = brut(c);
  }
  // As a COLORREF, red in the low byte; outside the picture, a colour no
  // drawing makes.
  COLORREF pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= larg || y >= haut) return 0x01000000;
    GdiFlush();
    const uint32_t p = pixels[y * larg + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Pixels of exactly that colour in the box from (x1, y1) to (x2, y2),
  // both corners included.
  int compte(COLORREF c, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += pixel(x, y) == c;
    return n;
  }
  int compteautour(COLORREF c, int x, int y, int r) const { return compte(c, x - r, y - r, x + r, y + r); }
  std::vector<uint32_t> copie() const {
    GdiFlush();
    return std::vector<uint32_t>(pixels, pixels + larg * haut);
  }
  // A 24-bit BMP file, bottom-up as the format wants it.
  bool sauve(const char* chemin) const {
    GdiFlush();
    const int ligne = (larg * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    ih.biSize = sizeof ih;
    ih.biWidth = larg;
    ih.biHeight = haut;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = static_cast<DWORD>(ligne * haut);
    fh.bfType = 0x4D42;  // "BM"
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + ih.biSizeImage;
    FILE* f = std::fopen(chemin, "wb");
    if (!f) return false;
    bool bon = std::fwrite(&fh, sizeof fh, 1, f) == 1 && std::fwrite(&ih, sizeof ih, 1, f) == 1;
    std::vector<unsigned char> rang(static_cast<size_t>(ligne));
    for (int y = haut - 1; y >= 0 && bon; --y) {
      for (int x = 0; x < larg; ++x) {
        const uint32_t p = pixels[y * larg + x];
        rang[static_cast<size_t>(3 * x)] = p & 0xFF;
        rang[static_cast<size_t>(3 * x + 1)] = (p >> 8) & 0xFF;
        rang[static_cast<size_t>(3 * x + 2)] = (p >> 16) & 0xFF;
      }
      bon = std::fwrite(rang.data(), rang.size(), 1, f) == 1;
    }
    return std::fclose(f) == 0 && bon;
  }

 private:
  static uint32_t brut(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }
};

// Each listed pixel has its colour; a failure names the point.
struct pixelattendu {
  int x, y;
  COLORREF c;
};
inline void verifiepixels(const dibessai& d, std::initializer_list<pixelattendu> attendus) {
  for (const pixelattendu& p : attendus) EXPECT_EQ(d.pixel(p.x, p.y), p.c) << "at (" << p.x << ", " << p.y << ")";
}

// The box of the pixels that pass the test within r of (x, y), or of the
// whole picture; right and bottom -1 when there is none.
template <typename F>
RECT boiteou(const dibessai& d, F test, int x, int y, int r) {
  RECT b{99999, 99999, -1, -1};
  for (int j = std::max(0, y - r); j <= std::min(d.haut - 1, y + r); ++j)
    for (int i = std::max(0, x - r); i <= std::min(d.larg - 1, x + r); ++i) {
      if (!test(d.pixel(i, j))) continue;
      b.left = std::min<LONG>(b.left, i);
      b.top = std::min<LONG>(b.top, j);
      b.right = std::max<LONG>(b.right, i);
      b.bottom = std::max<LONG>(b.bottom, j);
    }
  return b;
}
template <typename F>
RECT boiteou(const dibessai& d, F test) {
  return boiteou(d, test, d.larg / 2, d.haut / 2, std::max(d.larg, d.haut));
}

// Bitmap resource n of the program stretched over the whole picture as a
// plain device context does it: what a rules page shows of its picture.
inline void imagereference(int16_t n, dibessai& ref) {
  HANDLE h = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(n), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  ASSERT_NE(h, nullptr);
  HDC m = CreateCompatibleDC(ref.dc);
  HGDIOBJ ancien = SelectObject(m, h);
  BITMAP b{};
  GetObjectA(h, sizeof b, &b);
  StretchBlt(ref.dc, 0, 0, ref.larg, ref.haut, m, 0, 0, b.bmWidth, b.bmHeight, SRCCOPY);
  SelectObject(m, ancien);
  DeleteDC(m);
  DeleteObject(h);
}

// feuilledessin laid over the picture as the current page, at the device's
// resolution, its usable-area centre at (cx, cy) and its origin there.
inline void pagesur(const dibessai& d, int16_t cx, int16_t cy) {
  prepafeuille(feuilledessin, d.contexte(), "essai");
  feuilledessin.settaille(static_cast<int16_t>(d.larg), static_cast<int16_t>(d.haut));
  feuilledessin.settailleutile(static_cast<int16_t>(d.larg), static_cast<int16_t>(d.haut));
  feuilledessin.centrex = cx;
  feuilledessin.centrey = cy;
  feuilledessin.setorigine(0, 0);
  activefeuille();
}

#endif
