// What the fuzz targets of the board model share: the built-in grids,
// loaded as the game loads them, and the cutting of an input into lines.
#ifndef KUTO_FUZZ_GRILLES_AIDE_H
#define KUTO_FUZZ_GRILLES_AIDE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/grille.h"
#include "board/grillesint.h"
#include "board/topo.h"
#include "front/chargegri.h"
#include "front/grillevue.h"
#include "lib/liste.h"

const char* const nomsinternes[] = {"2029-5", "2306-3", "2214-10", "2108-7",  "2404-2",
                                    "1251-1", "1251-2", "1251-3",  "1222-65", "1239-1"};
const int nbinternes = sizeof nomsinternes / sizeof nomsinternes[0];

// Built-in grid k, loaded once by the game's loader into view slot k (so
// the grids stay apart) and refreshed as before its first drawing, so that
// its clues are in place; null when no built-in grid has its name.
inline grille* prepareinterne(int k) {
  static grille* grilles[nbinternes] = {};
  if (grilles[k]) return grilles[k];
  chargegriint(static_cast<int16_t>(k), nomsinternes[k]);
  if (niveaugri <= 0) return nullptr;
  grilles[k] = &tabgrilles[k];
  grilles[k]->ftdessin();
  return grilles[k];
}

// One item per line of the text, cut at every LF.
inline void lignesde(liste& lignes, const std::string& texte) {
  size_t debut = 0;
  while (debut <= texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    lignes.ajoute(texte.substr(debut, fin - debut).c_str());
    debut = fin + 1;
  }
}

// An input made of a level (0 to 7, the first byte) and lines of text;
// false for an empty input. The board model's tables are built first.
inline bool niveauetlignes(const uint8_t* data, size_t size, int16_t& niveau, std::string& texte, liste& lignes) {
  static const bool pret = (initmodes(), true);
  (void)pret;
  if (size == 0) return false;
  niveau = static_cast<int16_t>(data[0] % 8);
  texte.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  lignesde(lignes, texte);
  return true;
}

#endif
