// A bitmap of the front end (a level of the picture cache) copied into a
// test picture, whose pixels the tests read.
#ifndef KUTO_TESTS_FRONT_CLICHE_WIN_H
#define KUTO_TESTS_FRONT_CLICHE_WIN_H

#include <windows.h>

#include <memory>

#include "front/poignees.h"
#include "tests/front/dib_win.h"

inline std::unique_ptr<dibessai> cliche(hobjet bitmap, int largeur, int hauteur) {
  auto d = std::make_unique<dibessai>(largeur, hauteur);
  HDC m = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(m, poignee<HBITMAP>(bitmap));
  BitBlt(d->dc, 0, 0, largeur, hauteur, m, 0, 0, SRCCOPY);
  SelectObject(m, ancien);
  DeleteDC(m);
  return d;
}

#endif
