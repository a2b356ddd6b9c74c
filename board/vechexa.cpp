/*
 * Keeps a path on a hexagonal grid as six 16-bit step counts, one for each letter A to F, and
 * turns it into text, pixel offsets or drawing points. Reading or adding a path changes the counts
 * and drops the cached text. The text methods first reduce the counts to their shortest form, in
 * place, while the pixel sums take them as they stand. The point methods don't use the counts:
 * they work from the fixed steps around a given centre.
 */
#include <string>

#include "board/geohexa.h"

namespace {

const char lettres[] = "ABCDEF";

int16_t i16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

int16_t signe16(uint16_t v) { return static_cast<int16_t>(v); }

// Direction 0 to 5 of a letter A to F in either case, else -1.
int direction(char c) {
  if (c >= 'A' && c <= 'F') return c - 'A';
  if (c >= 'a' && c <= 'f') return c - 'a';
  return -1;
}

// Takes m steps from each of the counts i and j, m being the smaller.
int32_t prendpaire(uint16_t* nb, int i, int j) {
  const int32_t a = signe16(nb[i]), b = signe16(nb[j]);
  if (a <= 0 || b <= 0) return 0;
  const int32_t m = a < b ? a : b;
  nb[i] = static_cast<uint16_t>(a - m);
  nb[j] = static_cast<uint16_t>(b - m);
  return m;
}

}  // namespace

vechexa::vechexa() : nb{}, lu(0), normal(0), longfait(0), courtfait(0) {}

vechexa::~vechexa() { vide(); }

void vechexa::vide() {
  texte.vide();
  lu = normal = longfait = courtfait = 0;
}

void vechexa::touche() {
  lu = 1;
  texte.vide();
  normal = longfait = courtfait = 0;
}

void vechexa::lit(const char* chemin) {
  for (uint16_t& n : nb) n = 0;
  int dir = -1;
  for (const char* c = chemin ? chemin : ""; *c; ++c) {
    const int d = direction(*c);
    if (d >= 0) {
      dir = d;
      ++nb[dir];
    } else if (*c >= '1' && *c <= '9' && dir >= 0) {
      // The letter has already counted one step, so a digit adds one less: "A3" gives 3, and "A23"
      // gives 1 + 1 + 2 = 4.
      nb[dir] = static_cast<uint16_t>(nb[dir] + (*c - '1'));
    } else {
      // A zero, a digit before the first letter or any other character ends the reading; the steps
      // counted so far stay.
      break;
    }
  }
  touche();
}

// Opposite steps cancel, and two steps that lie two directions apart become one step in the
// direction between them. From A2 C1 D1, A and D cancel to leave A1 C1, which becomes B1. Each
// replacement lowers the total, so the loop ends.
void vechexa::normalise() {
  if (normal) return;
  for (bool change = true; change;) {
    change = false;
    for (int i = 0; i < 3; ++i)
      if (prendpaire(nb, i, i + 3)) change = true;
    for (int i = 0; i < 6; ++i) {
      const int32_t m = prendpaire(nb, i, mod6(static_cast<int16_t>(i + 2)));
      if (!m) continue;
      const int j = mod6(static_cast<int16_t>(i + 1));
      nb[j] = static_cast<uint16_t>(nb[j] + m);
      change = true;
    }
  }
  normal = 1;
  longfait = courtfait = 0;
}

void vechexa::textelong(chaine& out) {
  normalise();
  // Both text forms share one buffer, so building either one marks the other as not done.
  if (!longfait) {
    std::string s;
    for (int k = 0; k < 6; ++k)
      if (signe16(nb[k]) > 0) s.append(static_cast<size_t>(signe16(nb[k])), lettres[k]);
    texte.affecte(s.c_str());
    longfait = 1;
    courtfait = 0;
  }
  out.affecte(texte.texte());
}

void vechexa::textecourt(chaine& out) {
  normalise();
  if (!courtfait) {
    std::string s;
    for (int k = 0; k < 6; ++k) {
      // One digit holds at most 9, so longer runs are split: 12 gives "A9A3" and 10 gives "A9A",
      // which lit reads back as the same counts.
      for (int32_t reste = signe16(nb[k]); reste > 0; reste -= 9) {
        s += lettres[k];
        if (reste >= 2) s += static_cast<char>('0' + (reste < 9 ? reste : 9));
      }
    }
    texte.affecte(s.c_str());
    courtfait = 1;
    longfait = 0;
  }
  out.affecte(texte.texte());
}

void vechexa::oppose() {
  for (int i = 0; i < 3; ++i) {
    const uint16_t t = nb[i];
    nb[i] = nb[i + 3];
    nb[i + 3] = t;
  }
  normal = longfait = courtfait = 0;
  texte.vide();
}

void vechexa::cumule(const vechexa& autre) {
  for (int i = 0; i < 6; ++i) nb[i] = static_cast<uint16_t>(nb[i] + autre.nb[i]);
  touche();
}

void vechexa::ajoute(const char* chemin) {
  vechexa pas;
  pas.lit(chemin);
  cumule(pas);
}

void vechexa::retire(const char* chemin) {
  vechexa pas;
  pas.lit(chemin);
  // Counts are never subtracted: the reversed path is added, and normalise later cancels the
  // opposite pairs.
  pas.oppose();
  cumule(pas);
}

// Summed wide and wrapped once: six products of 16-bit values can pass the
// 32-bit range, and the result is the 16-bit wrap of the sum.
int16_t vechexa::xpixel() const {
  int64_t x = 0;
  for (int16_t k = 0; k < 6; ++k) x += int64_t{signe16(nb[k])} * pasx(k);
  return i16(x);
}

int16_t vechexa::ypixel() const {
  int64_t y = 0;
  for (int16_t k = 0; k < 6; ++k) y += int64_t{signe16(nb[k])} * pasy(k);
  return i16(y);
}

// Replaces the counts held by those of the given path.
int16_t vechexa::xpixeltexte(const char* chemin) {
  lit(chemin);
  return xpixel();
}

int16_t vechexa::ypixeltexte(const char* chemin) {
  lit(chemin);
  return ypixel();
}

point vechexa::pointpas(int16_t k, int16_t x0, int16_t y0) const {
  const int16_t j = mod6(k);
  return {x0 + pasx(j), y0 + pasy(j)};
}

int16_t vechexa::contour(point* p, int16_t x0, int16_t y0) const {
  // Point 6 is point 0 again and closes the outline, so p needs room for 7.
  for (int16_t k = 0; k < 7; ++k) p[k] = pointpas(k, x0, y0);
  return 7;
}

int16_t vechexa::contourdiag(point* p, int16_t x0, int16_t y0) const {
  // One unbroken line: the six sides back to 0, then the diagonals 0-3, 4-1 and 2-5, joined along
  // sides 3-4 and 1-2.
  static const int16_t ordre[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
  for (int k = 0; k < 12; ++k) p[k] = pointpas(ordre[k], x0, y0);
  return 12;
}

int16_t vechexa::triangles(point* p, int16_t x0, int16_t y0) const {
  for (int16_t k = 0; k < 6; ++k) {
    p[3 * k] = {x0, y0};
    p[3 * k + 1] = pointpas(k, x0, y0);
    p[3 * k + 2] = pointpas(static_cast<int16_t>(k + 1), x0, y0);
  }
  // Four points starting at p[3 * k] make a closed triangle, its last point being the centre that
  // opens the next one. This extra centre closes the sixth, so p needs 19 places; the result is
  // the length of one such run.
  p[18] = {x0, y0};
  return 4;
}

int16_t vechexa::centrestri(point* p, int16_t x0, int16_t y0) const {
  for (int16_t k = 0; k < 6; ++k) {
    const int16_t j = mod6(static_cast<int16_t>(k + 1));
    // The steps are summed before dividing, so rounding happens once: 10 and 11 give 7, not 3 + 3.
    p[k] = {x0 + (pasx(k) + pasx(j)) / 3, y0 - (pasy(k) + pasy(j)) / 3};
  }
  return 6;
}

int16_t vechexa::centrestable(point* p, int16_t x0, int16_t y0) const {
  for (int16_t i = 0; i < 6; ++i) {
    // Entries 2 to 5 repeat entry 0.
    const int16_t n = i < 2 ? i : int16_t{0};
    p[i] = {x0 + xcentre(n), y0 + ycentre(n)};
  }
  return 6;
}
