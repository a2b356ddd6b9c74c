// Symmetric clue layouts: the generator takes clues away by orbits of a
// symmetry of the board's shape, so the clues of every threshold keep the
// figure's symmetry.
#ifndef KUTO_TOOLS_GRILLES_SYMETRIE_H
#define KUTO_TOOLS_GRILLES_SYMETRIE_H

#include <cstdint>
#include <vector>

#include "tools/grilles/maille.h"

// The cells (numbered 1 up in the order given) grouped by orbit under one
// symmetry of the set: a half-turn when the set has one, else a mirror, else
// a third of a turn; each cell alone when it has none of them.
std::vector<std::vector<int16_t>> orbites(const std::vector<triangle>& cellules);

#endif
