// One definition token of a grid: a hexa ("X" and a node path) or a triangle
// cell (a node path and its shape), the cell with its solution digit, a
// second letter and a rating:
//
//   token = [ "X" ] path [ "W" attributes | "V" attributes | ":AB" | ":AF" ]
//   attributes = value-letter second-letter [ "%" rating ]
//
// "W" is the ":AB" triangle of the node, "V" its ":AF" triangle. The value
// letters J to O are the digits 1 to 6 given as clues, P to U the same not
// given, Z (or any other letter) no digit. Letters may come in either case.
#ifndef KUTO_BOARD_ELEMDEF_H
#define KUTO_BOARD_ELEMDEF_H

#include <cstdint>

#include "board/geohexa.h"
#include "lib/chaine.h"

class liste;

class elemdef : public vechexa {
 public:
  // The path as read; the name operations replace it by a rendering.
  chaine noeud;
  int16_t chiffre;
  int16_t note;
  // Code of the second letter minus that of "J".
  uint16_t second;
  char marquex;
  char triangle;
  char donne;
  // The ":AB" triangle of the node (else ":AF").
  char ab;

  elemdef();
  ~elemdef();

  void vide();
  void lit(const char* jeton);
  // Canonical expanded names; "" when the token is no hexa / no triangle.
  void nomhexa(chaine& out);
  void nomtri(chaine& out);
  bool esthexa() const { return marquex && !triangle; }
  void noeudcourt();
  void noeudlong();
  void ecrit(chaine& out);
  void ecritliste(liste& l, int16_t n);
  int16_t xcentrecase() const;
  int16_t ycentrecase() const;
};

bool estchiffrehexa(char c);

#endif
