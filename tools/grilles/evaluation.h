// Grading a puzzle by the deductions a player needs. The deductions are tried
// cheapest first and the search restarts from the cheapest after each one;
// the grade is the hardest kind used.
#ifndef KUTO_TOOLS_GRILLES_EVALUATION_H
#define KUTO_TOOLS_GRILLES_EVALUATION_H

#include <cstdint>

#include "tools/grilles/plateau.h"
#include "tools/grilles/solveur.h"

enum : int16_t {
  DEG_AUCUN = 0,    // nothing to find: every cell is a clue
  DEG_SEUL = 1,     // a cell with one candidate left
  DEG_CACHE = 2,    // a digit with one place left in a full hexa
  DEG_SOUSENS = 3,  // pencil-mark subsets in a full hexa (below)
  DEG_ESSAI = 4,    // a candidate ruled out by trying it
};

struct evaluation {
  int16_t degre = DEG_AUCUN;
  // 0 or 1, or 2 for two and more; -1 when the grading stopped at its cap
  // before it knew.
  int16_t solutions = -1;
  int16_t nb[5] = {0, 0, 0, 0, 0};  // deductions used, by kind
  // The trials ran out too and an exhaustive search settled the position.
  bool recherche = false;
};

// Grades the puzzle whose clues are the non-zero values of indices. With a
// cap below DEG_ESSAI the grading stops as soon as a harder kind would be
// needed, and the result's grade is cap + 1 with solutions -1.
evaluation evalue(const plateau& p, const jeu& indices, int16_t plafond = DEG_ESSAI);

// One step of the subset kind on the position: the first full hexa where
//  - k of its empty cells have k candidates between them (those digits leave
//    every other cell that neighbours all k), or
//  - a missing digit has two or more places left, all neighbours of some cell
//    outside (that cell loses the digit).
// With tout, every such step of every hexa is applied in one pass. Returns 1
// when something changed, 0 when nothing applies, -1 on a contradiction.
int sousensembles(const plateau& p, etat& e, bool tout);

#endif
