// A star of n vertices around a centre. With n = 6 its vertices are the
// lattice steps of its own size, so a rose is also a lattice position with
// its own metric; any other n gives a regular polygon whose vertex 0 lies
// at the rotation angle.
#ifndef KUTO_BOARD_ROSACE_H
#define KUTO_BOARD_ROSACE_H

#include <cstdint>

#include "board/geohexa.h"

struct sommet {
  int16_t x;
  int16_t y;
  // A one-letter text: "A" for vertex 0, "B" for vertex 1, ...
  char lettre[4];
};

class rosace : public vechexa {
 public:
  // The vertices are the lattice steps (n = 6).
  char sommetsreseau;
  int16_t n;
  int16_t demin;
  int16_t rayon;
  char marque;
  // Doubled-coordinate mode, set by initreseau.
  char modereseau;
  float angle;
  sommet* sommets;

  rosace();
  ~rosace();
  rosace(const rosace&) = delete;
  rosace& operator=(const rosace&) = delete;

  void raz();
  void libere();
  void init(int16_t nbsom, int16_t r);
  // The doubled-coordinate mode: six vertices (2r, 0), (r, r), ... turned
  // by the angle; the lattice base is left alone.
  void initreseau(int16_t nbsom, int16_t r);
  void setrot(int16_t degres);
  void calcule();
  // Offset of a path from the centre.
  int16_t xchemin(const char* chemin);
  int16_t ychemin(const char* chemin);
  void setmarque() { marque = 1; }

 private:
  void alloue(int16_t nbsom, int16_t r);
  int16_t offsetsommets(const char* chemin, bool enx) const;
};

class rosacecase : public rosace {};

#endif
