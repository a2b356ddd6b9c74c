// Filling a board with a solution that keeps the play rule.
#ifndef KUTO_TOOLS_GRILLES_REMPLISSAGE_H
#define KUTO_TOOLS_GRILLES_REMPLISSAGE_H

#include "tools/grilles/alea.h"
#include "tools/grilles/plateau.h"

// A random complete filling: no two neighbours share a digit, so every full
// hexa holds 1 to 6 once. Empty (all zero) when the board has none.
jeu remplit(const plateau& p, alea& a);

#endif
