// Exhaustive solution counting on a board: propagation by the two kinds of
// singles, then a branch on a cell with the fewest candidates. Every board
// passed here has been through plateau::prepare().
#ifndef KUTO_TOOLS_GRILLES_SOLVEUR_H
#define KUTO_TOOLS_GRILLES_SOLVEUR_H

#include <cstdint>
#include <vector>

#include "tools/grilles/plateau.h"

// A position being solved: the values and the candidates of every cell.
// A filled cell's candidates are the bit of its own digit.
struct etat {
  jeu val;
  std::vector<uint8_t> cand;
  int16_t vides = 0;
};

// All cells empty with every candidate, then the clues (the non-zero values
// of indices) placed one by one; false when two clues clash.
bool depart(const plateau& p, const jeu& indices, etat& e);
// Writes d into the empty cell c and strikes it from its neighbours; false
// when d is not a candidate of c or a neighbour is left without candidates.
bool pose(const plateau& p, etat& e, int16_t c, int d);
// Places the first digit found with a single place left in a full hexa.
// Returns 1 when it placed one, 0 when there is none, -1 on a contradiction.
int posecache(const plateau& p, etat& e);
// Places every single, of a cell or of a digit in a full hexa, until none is
// left; false on a contradiction.
bool propage(const plateau& p, etat& e);
// True when some empty cell has no candidate, or some full hexa has no place
// left for one of its missing digits.
bool bloque(const plateau& p, const etat& e);

// Number of solutions of the position, counting stops at limite. The first
// solution found goes into *solution when given.
int16_t comptesolutions(const plateau& p, const etat& e, int16_t limite, jeu* solution = nullptr);
int16_t comptesolutions(const plateau& p, const jeu& indices, int16_t limite, jeu* solution = nullptr);

#endif
