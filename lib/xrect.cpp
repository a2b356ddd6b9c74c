/*
 * Sets, orders and moves the sides of a rectangle in 16-bit arithmetic, where setdim goes through
 * set and so shares its optional reordering, while carre and decale write the sides without it.
 */
#include "lib/xrect.h"

#include <utility>

xrect::xrect(int n) : normauto(n > 0 ? 1 : 0) {}

void xrect::carre(int16_t a) {
  // a = 5 gives demi = 2 and sides from -2 to 2.
  const int16_t demi = static_cast<int16_t>(a / 2);
  gauche = haut = static_cast<int16_t>(-demi);
  droite = bas = demi;
}

void xrect::normalise() {
  if (droite < gauche) std::swap(gauche, droite);
  if (bas < haut) std::swap(haut, bas);
}

void xrect::set(int16_t g, int16_t h, int16_t d, int16_t b) {
  gauche = g;
  haut = h;
  droite = d;
  bas = b;
  if (normauto) normalise();
}

void xrect::setdim(int16_t x, int16_t y, int16_t w, int16_t h) {
  set(x, y, static_cast<int16_t>(x + w), static_cast<int16_t>(y + h));
}

void xrect::decale(int16_t dx, int16_t dy) {
  gauche = static_cast<int16_t>(gauche + dx);
  droite = static_cast<int16_t>(droite + dx);
  haut = static_cast<int16_t>(haut + dy);
  bas = static_cast<int16_t>(bas + dy);
}
