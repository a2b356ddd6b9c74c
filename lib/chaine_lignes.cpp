// The text object's line readers: the text is released first, so the file
// is the only source.
#include "lib/chaine.h"
#include "lib/lignes.h"

void chaine::litligne(FILE* f, uint8_t& fin) {
  libere();
  contenu = lireligne(f, fin);
}

void chaine::lit(FILE* f, uint8_t& fin) { litligne(f, fin); }
