// The generator's own coordinates on the lattice, for building shapes and
// finding their symmetries: a node is a·A + b·B. Everything else about a
// shape (its cells, full hexas, neighbours, box) is the board model's, from
// the canonical names these coordinates turn into.
#ifndef KUTO_TOOLS_GRILLES_MAILLE_H
#define KUTO_TOOLS_GRILLES_MAILLE_H

#include <cstdint>
#include <set>

#include "lib/chaine.h"

struct noeud {
  int16_t a = 0, b = 0;
  bool operator<(const noeud& o) const { return a != o.a ? a < o.a : b < o.b; }
  bool operator==(const noeud& o) const { return a == o.a && b == o.b; }
};

// A cell as coordinates: its node and its shape (":AB" or ":AF").
struct triangle {
  noeud n;
  bool ab = true;
  bool operator<(const triangle& o) const { return n == o.n ? ab > o.ab : n < o.n; }
  bool operator==(const triangle& o) const { return n == o.n && ab == o.ab; }
};

// The step of direction k, 0 to 5 for A to F.
noeud pas(int k);
noeud plus(noeud n, noeud m);
// Steps from the origin, the lattice distance.
int16_t distance(noeud n);

// The canonical name of a node, and back: the node of a name's path (what
// follows the path, such as a cell suffix, is ignored).
void nomnoeud(chaine& out, noeud n);
noeud noeudde(const char* nom);
triangle trianglede(const char* nomcellule);

using forme = std::set<noeud>;  // the centres of the hexas of a shape

#endif
