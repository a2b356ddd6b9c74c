// Helpers shared by the grid's own files (grille*.cpp).
#ifndef KUTO_BOARD_GRILLE_OUTILS_H
#define KUTO_BOARD_GRILLE_OUTILS_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/masques.h"
#include "lib/liste.h"

// The digit tables cover 0 to 7; any other digit counts as no digit.
inline int16_t bitsur(int16_t d) { return d >= 0 && d <= 7 ? bitdechiffre(d) : int16_t{0}; }
inline int16_t complsur(int16_t d) { return d >= 0 && d <= 7 ? compldechiffre(d) : int16_t{0}; }

// Calls f(n, item) on the items of a list, n counting from 1.
template <typename F>
void pourchaquenumero(const liste& l, F f) {
  int16_t n = 0;
  for (maillon* m = l.tete; m; m = m->suivant) f(++n, m->texte);
}

// The positions of the items of a list by name, ignoring the case of a to z,
// for builders that look up many names: the same answers as liste::indice
// (the first equal item, 0 when absent or for ""), without walking the list
// each time.
class indexnoms {
 public:
  explicit indexnoms(const liste& l);
  int16_t indice(const char* nom) const;

 private:
  std::vector<std::pair<std::string, int16_t>> noms;
};

#endif
