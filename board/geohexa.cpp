/*
 * Turns a step length and a rotation into a table of whole-pixel steps and triangle centres, from
 * which positions are then summed with integers alone. The setters store the new size or angle and
 * run calcule, which refills the whole table; xabc, yabc, xab and yab only read it. A direct
 * change to cote or rot therefore shows in positions only after calcule.
 */
#include "board/geohexa.h"

#include <cmath>

#include "lib/nombres.h"

namespace {

const double deuxpi = 6.283185307179586;

// Keeps the low 16 bits, so 40000 becomes -25536.
int16_t i16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

}  // namespace

int16_t mod6(int16_t n) { return static_cast<int16_t>(n % 6); }

geohexa::geohexa() : pts{} { defauts(); }

geohexa::~geohexa() { defauts(); }

void geohexa::defauts() {
  valide = 0;
  cote = 30;
  rot = 0;
}

void geohexa::calcule() {
  if (cote % 2 != 0) cote = static_cast<int16_t>(cote + 1);
  const float anglea = static_cast<float>(rot / 360.0 * deuxpi);
  const float angleb = static_cast<float>((rot + 60) / 360.0 * deuxpi);
  const int16_t ax = arrondi(static_cast<float>(std::cos(static_cast<double>(anglea)) * cote));
  const int16_t ay = arrondi(static_cast<float>(std::sin(static_cast<double>(anglea)) * cote));
  const int16_t bx = arrondi(static_cast<float>(std::cos(static_cast<double>(angleb)) * cote));
  const int16_t by = arrondi(static_cast<float>(std::sin(static_cast<double>(angleb)) * cote));
  // C is the difference of the rounded A and B, not rounded by itself, so A + C = B holds exactly
  // in pixels and different paths to a node agree.
  const int16_t x[3] = {ax, bx, i16(bx - ax)};
  const int16_t y[3] = {ay, by, i16(by - ay)};
  for (int k = 0; k < 3; ++k) {
    pts[k] = x[k];
    pts[k + 3] = i16(-x[k]);
    pts[6 + k] = y[k];
    pts[9 + k] = i16(-y[k]);
  }
  // F = -C, so A + F = A - C.
  pts[12] = i16((pasx(0) + pasx(5)) / 3);
  // A centre is a third of the sum of its two sides, truncated toward zero: for cote 30 and rot 0,
  // A is (30, 0) and B (15, 26), so ":AB" lies at (15, 8).
  pts[13] = i16((pasx(0) + pasx(1)) / 3);
  pts[14] = i16((pasy(0) + pasy(5)) / 3);
  pts[15] = i16((pasy(0) + pasy(1)) / 3);
  valide = 1;
}

void geohexa::settaille(int16_t taille) {
  if (taille != cote) {
    cote = taille;
    valide = 0;
  }
  calcule();
}

void geohexa::setrot(int16_t degres) {
  if (degres != rot) {
    rot = degres;
    valide = 0;
  }
  calcule();
}

int16_t geohexa::settaillerot(int16_t taille, int16_t degres) {
  if (taille != cote || degres != rot) valide = 0;
  cote = taille;
  rot = degres;
  calcule();
  return cote;
}

int16_t geohexa::xabc(int16_t a, int16_t b, int16_t c) const { return i16(a * pasx(0) + b * pasx(1) + c * pasx(2)); }

int16_t geohexa::yabc(int16_t a, int16_t b, int16_t c) const { return i16(a * pasy(0) + b * pasy(1) + c * pasy(2)); }

int16_t geohexa::xab(int16_t a, int16_t b) const { return i16(a * pasx(0) + b * pasx(1)); }

int16_t geohexa::yab(int16_t a, int16_t b) const { return i16(a * pasy(0) + b * pasy(1)); }
