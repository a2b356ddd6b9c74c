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
#include "lib/liste.h"

const char* const nomsinternes[] = {"2029-5", "2306-3", "2214-10", "2108-7",  "2404-2",
                                    "1251-1", "1251-2", "1251-3",  "1222-65", "1239-1"};
const int nbinternes = sizeof nomsinternes / sizeof nomsinternes[0];

// As the game loads a built-in grid: at its level, with its cell and
// neighbour tables and its candidates, refreshed as before its first
// drawing, so that its clues are in place.
inline bool prepareinterne(grille& g, const char* nom) {
  lignesgri.vide();
  niveaugri = 0;
  if (!trouvegriint(nom)) return false;
  liste jetons;
  jetonsdelignes(lignesgri, jetons);
  lignesgri.vide();
  g.setnom(nom);
  g.setfromgrivecdef(jetons);
  if (niveaugri > 0) g.setniveau(niveaugri);
  g.fttabcases();
  g.ftbco();
  g.calccandidats();
  g.ftdessin();
  return true;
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
