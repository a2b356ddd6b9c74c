// A board as the solver and the generator see it, whatever it was built
// from: cells 1 to nbcases (row 0 exists and holds no cell), for each cell
// the cells that share a corner node with it, and the full hexas, six cells
// each. Keeping the solver on this plain structure lets it be tested on
// hand-made boards and run fast inside the generator's loops.
#ifndef KUTO_TOOLS_GRILLES_PLATEAU_H
#define KUTO_TOOLS_GRILLES_PLATEAU_H

#include <array>
#include <cstdint>
#include <vector>

#include "board/masques.h"

// Values of a board, one per cell, index 0 unused: 0 for an empty cell, else
// the digit 1 to 6.
using jeu = std::vector<int8_t>;

struct plateau {
  int16_t nbcases = 0;
  // Slots 0 to 11: the neighbours in ascending order, packed, 0 for free.
  std::vector<std::array<int16_t, 12>> voisins;
  std::vector<std::array<int16_t, 6>> hexas;
  // Derived by prepare(): for each cell, the full hexas that hold it.
  std::vector<std::vector<int16_t>> hexasde;

  // Empties the board and makes room for n cells without neighbours.
  void dimensionne(int16_t n);
  // Makes a and b neighbours of each other; false when a slot row is full
  // or a cell number is out of range.
  bool lie(int16_t a, int16_t b);
  // Adds a full hexa and links its six cells pairwise.
  bool ajoutehexa(const std::array<int16_t, 6>& cellules);
  // Builds the board model's tables (initoutils), derives hexasde and
  // checks the board: neighbours symmetric, no cell its
  // own neighbour, the six cells of every hexa distinct and pairwise linked.
  bool prepare();

  bool sontvoisins(int16_t a, int16_t b) const;
  jeu vide() const { return jeu(nbcases + 1, 0); }
};

// Runs the board model's initialiser (digit masks, lattice patterns); every
// entry point that needs its tables calls this, only the first call does
// the work.
void initoutils();

// The digit masks of the board model, as the solver's byte masks. The
// board model's tables are built by prepare().
inline uint8_t bitde(int d) { return static_cast<uint8_t>(bitdechiffre(static_cast<int16_t>(d))); }
inline int16_t nbchiffres(uint8_t masque) { return nbbitsde(masque & 63); }

// The play rule on a filling: no two neighbours hold the same digit, every
// value is 0 to 6. With complet, every cell must also hold a digit.
bool respecteregle(const plateau& p, const jeu& valeurs, bool complet);

#endif
