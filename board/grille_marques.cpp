// Pencil marks: six slots per cell, slot d for digit d, and the two layouts
// of the slots inside the triangles.
#include "board/grille.h"
#include "board/grille_outils.h"
#include "lib/nombres.h"

// Stores the pencil marks of a cell as one bit per digit in marques, and converts between mark
// slots and pixels. Toggling the same digit twice restores the mask. dispmarquestri or
// dispmarqueslignes must fill posmarqab and posmarqaf before marqueproche or posmarque reads them,
// and again when taille changes, because the offsets are in pixels.
void grille::basculemarque(int16_t n, int16_t d) {
  if (!tabcases) return;
  uint16_t& m = tabcases[n].marques;
  const int16_t b = bitsur(d);
  m = static_cast<uint16_t>(m & b ? m & complsur(d) : m | b);
}

void grille::effacemarquescase(int16_t n) {
  if (tabcases) tabcases[n].marques = 0;
}

void grille::effacemarques() {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) tabcases[n].marques = 0;
}

uint8_t grille::ademarques() const {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].marques > 0) return 1;
  return 0;
}

int16_t grille::marqueproche(int16_t n, int16_t x, int16_t y) const {
  const point* places = caseab(n) ? posmarqab : posmarqaf;
  const int32_t cx = xpixcase(n), cy = ypixcase(n);
  int32_t meilleure = DISTLOIN;
  int16_t slot = 0;
  for (int16_t i = 0; i < 6; ++i) {
    const int32_t d = distmanh(x, y, cx + places[i].x, cy + places[i].y);
    if (d < meilleure) {
      meilleure = d;
      slot = static_cast<int16_t>(i + 1);
    }
  }
  // Beyond a sixth of the side no slot is hit: with taille 60 the limit is 10. On equal distances
  // the lower slot wins.
  return meilleure <= taille / 6 ? slot : int16_t{0};
}

void grille::posmarque(int16_t n, int16_t d, int32_t& x, int32_t& y) const {
  x = xpixcase(n);
  y = ypixcase(n);
  // Any other digit leaves x and y at the cell's own point.
  if (d < 1 || d > 6) return;
  const point& p = (caseab(n) ? posmarqab : posmarqaf)[d - 1];
  x += p.x;
  y += p.y;
}

void grille::dispmarquestri() {
  const int32_t h = hauteurtri();
  const int32_t ux = taille / 8, uy = h / 4;
  // Shifts the rows off centre, in opposite directions for the two kinds of triangle. With h 68,
  // uy is 17 and e is 6, so the ab rows lie at 23, 6 and -11 and the af rows at 11, -6 and -23.
  const int32_t e = static_cast<int32_t>(static_cast<float>(h) / 12.0f + 0.5f);
  const point ab[6] = {{0, uy + e}, {-ux, e}, {ux, e}, {-2 * ux, -uy + e}, {0, -uy + e}, {2 * ux, -uy + e}};
  const point af[6] = {{-2 * ux, uy - e}, {0, uy - e}, {2 * ux, uy - e}, {-ux, -e}, {ux, -e}, {0, -uy - e}};
  for (int i = 0; i < 6; ++i) {
    posmarqab[i] = ab[i];
    posmarqaf[i] = af[i];
  }
}

void grille::dispmarqueslignes() {
  const int32_t ux = taille / 6, uy = hauteurtri() / 8;
  const point places[6] = {{-ux, uy}, {0, uy}, {ux, uy}, {-ux, -uy}, {0, -uy}, {ux, -uy}};
  for (int i = 0; i < 6; ++i) posmarqab[i] = posmarqaf[i] = places[i];
}
