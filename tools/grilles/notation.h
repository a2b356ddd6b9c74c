// Rating the cells of a solved board. The clues at a threshold are the cells
// rated at least that much, so the clue sets of the six thresholds 75 to 100
// are nested; each one is made by taking clues away from the one below it at
// random, a group of cells at a time (the orbits of a symmetry of the shape,
// so the layout stays symmetric), keeping a group whenever its removal would
// leave more than one solution or need a harder deduction than the threshold
// allows.
#ifndef KUTO_TOOLS_GRILLES_NOTATION_H
#define KUTO_TOOLS_GRILLES_NOTATION_H

#include <cstdint>
#include <vector>

#include "tools/grilles/alea.h"
#include "tools/grilles/plateau.h"

// What the clues at one threshold must be.
struct palier {
  int16_t seuil = 0;    // the threshold
  int16_t plafond = 0;  // hardest deduction allowed
  int16_t exige = 0;    // hardest deduction that must be needed (0: any)
  int16_t cible = 0;    // clues to keep at most, when the rules allow
};

// The rating given to cells that are clues at no threshold.
constexpr int16_t NOTE_CACHEE = 50;

// The six thresholds of a grid of level niveau, shown at the effective level
// niveaueff (niveau plus the sparseness bonus): the clues at niveaueff's own
// threshold play as a grid of level niveau would, and every threshold below
// or above is one level easier or harder.
std::vector<palier> paliers(int16_t niveau, int16_t niveaueff, int16_t nbcases);

// The ratings of cells 1 to nbcases (index 0 unused), or an empty vector
// when the removals could not reach a required deduction. Every cell belongs
// to one of the groups.
using groupes = std::vector<std::vector<int16_t>>;
std::vector<int16_t> notecellules(const plateau& p, const jeu& solution, const std::vector<palier>& paliers,
                                  const groupes& g, alea& a);
// Each cell a group of its own.
groupes cellulesseules(const plateau& p);

// The clues of a rated board at a threshold: the solution digit of every cell
// rated at least seuil, 0 elsewhere.
jeu indicesau(const jeu& solution, const std::vector<int16_t>& notes, int16_t seuil);

#endif
