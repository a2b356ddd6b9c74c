// The triangular lattice: its metric (geohexa) and a position in it
// (vechexa), a number of steps in each of the six directions A to F.
//
// Directions are numbered 0 to 5, 60 degrees apart, counter-clockwise with
// y up; A lies at the rotation angle. Opposite steps cancel (A + D = 0) and
// each direction is the sum of its two neighbours (A + C = B).
#ifndef KUTO_BOARD_GEOHEXA_H
#define KUTO_BOARD_GEOHEXA_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/points.h"

// Remainder by 6 of a non-negative direction number.
int16_t mod6(int16_t n);

class geohexa {
 public:
  // x of the steps A to F (0-5), their y (6-11), x of the ":AF" and ":AB"
  // triangle centres (12, 13), their y (14, 15).
  int16_t pts[16];
  char valide;
  // Step length, even once computed.
  int16_t cote;
  // Rotation in whole degrees.
  int16_t rot;

  geohexa();
  ~geohexa();

  void defauts();
  void calcule();
  void settaille(int16_t taille);
  void setrot(int16_t degres);
  // Returns the size actually used (made even).
  int16_t settaillerot(int16_t taille, int16_t degres);

  int16_t pasx(int16_t n) const { return pts[n]; }
  int16_t pasy(int16_t n) const { return pts[6 + n]; }
  // n = 0 for the ":AF" triangle, 1 for ":AB".
  int16_t xcentre(int16_t n) const { return pts[12 + n]; }
  int16_t ycentre(int16_t n) const { return pts[14 + n]; }

  // a.A + b.B + c.C, and a.A + b.B, wrapping to 16 bits.
  int16_t xabc(int16_t a, int16_t b, int16_t c) const;
  int16_t yabc(int16_t a, int16_t b, int16_t c) const;
  int16_t xab(int16_t a, int16_t b) const;
  int16_t yab(int16_t a, int16_t b) const;
};

class vechexa : public geohexa {
 public:
  // Steps in the directions A to F; compared as signed 16-bit values.
  uint16_t nb[6];
  // The last rendering of the position.
  chaine texte;
  char lu;
  char normal;
  // texte holds the expanded, respectively the compact, rendering.
  char longfait;
  char courtfait;

  vechexa();
  ~vechexa();
  vechexa(const vechexa&) = delete;
  vechexa& operator=(const vechexa&) = delete;

  void vide();
  // Reads a node path: a letter is one step, a digit 1 to 9 after it adds
  // that many minus one; any other character ends the path.
  void lit(const char* chemin);
  void litchemin(const char* chemin) { lit(chemin); }
  void normalise();
  void textecourt(chaine& out);
  void textelong(chaine& out);

  void oppose();
  void ajoute(const char* chemin);
  void retire(const char* chemin);

  // Pixel offset from the origin node, from the counts as they stand.
  int16_t xpixel() const;
  int16_t ypixel() const;
  int16_t xcentretri(int16_t n) const { return static_cast<int16_t>(xpixel() + xcentre(n)); }
  int16_t ycentretri(int16_t n) const { return static_cast<int16_t>(ypixel() + ycentre(n)); }
  int16_t xpixeltexte(const char* chemin);
  int16_t ypixeltexte(const char* chemin);

  // Point lists around (x0, y0), y added. contour: 7 points, the closed
  // hexa; contourdiag: 12, the outline then the three long diagonals.
  int16_t contour(point* p, int16_t x0, int16_t y0) const;
  int16_t contourdiag(point* p, int16_t x0, int16_t y0) const;
  // 19 points, the six closed triangles around (x0, y0) one after another;
  // returns 4, the points per triangle (triangle k is points 3k to 3k + 3).
  int16_t triangles(point* p, int16_t x0, int16_t y0) const;
  // The six triangle centres for a screen whose y points down.
  int16_t centrestri(point* p, int16_t x0, int16_t y0) const;
  // The ":AF" and ":AB" centres at (x0, y0) in points 0 and 1; the table
  // has no more, so points 2 to 5 repeat the first.
  int16_t centrestable(point* p, int16_t x0, int16_t y0) const;

 private:
  void cumule(const vechexa& autre);
  void touche();
  point pointpas(int16_t k, int16_t x0, int16_t y0) const;
};

#endif
