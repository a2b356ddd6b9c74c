// Making one grid: a solution and the ratings of its cells, retried from
// successive seeds until the clues reach the deduction the level requires.
#ifndef KUTO_TOOLS_GRILLES_GENERATEUR_H
#define KUTO_TOOLS_GRILLES_GENERATEUR_H

#include <cstdint>
#include <vector>

#include "tools/grilles/notation.h"
#include "tools/grilles/plateau.h"

struct grillefaite {
  jeu solution;
  std::vector<int16_t> notes;
  int16_t tentatives = 0;  // seeds tried, the last one being the good one
};

// A grid of level niveau on the board, shown at the effective level
// niveaueff; the clues are taken away by the groups given. Deterministic from
// graine. False when no seed of the budget gave a grid.
bool fabrique(const plateau& p, const groupes& g, int16_t niveau, int16_t niveaueff, uint32_t graine,
              grillefaite& sortie);

#endif
