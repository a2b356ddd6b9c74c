// The ten built-in grids as the generator makes them: the name, level and
// line count of the table, a figure, and a seed.
#ifndef KUTO_TOOLS_GRILLES_MODELES_H
#define KUTO_TOOLS_GRILLES_MODELES_H

#include <cstdint>

#include "tools/grilles/formes.h"

struct modele {
  const char* nom;
  int16_t niveau;
  int16_t lignes;
  forme (*figure)();  // the hexa centres, placed about the lattice origin
  uint32_t graine;
  const char* dessine;  // what the figure is, for the maintainer
};

extern const modele modeles[10];

// The names in the order of the grid buttons.
extern const char* const ordreboutons[5];

#endif
