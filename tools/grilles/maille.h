// Lattice coordinates for building board shapes: a node is a·A + b·B, and
// each node carries two triangles, its ":AB" one (corners N, N+A, N+B) and
// its ":AF" one (corners N, N+A, N+F).
#ifndef KUTO_TOOLS_GRILLES_MAILLE_H
#define KUTO_TOOLS_GRILLES_MAILLE_H

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "tools/grilles/plateau.h"

struct noeud {
  int16_t a = 0, b = 0;
  bool operator<(const noeud& o) const { return a != o.a ? a < o.a : b < o.b; }
  bool operator==(const noeud& o) const { return a == o.a && b == o.b; }
};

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
// The six triangles around a node, counter-clockwise from its ":AB" one.
std::array<triangle, 6> trianglesde(noeud n);
std::array<noeud, 3> coinsde(const triangle& t);

using forme = std::set<noeud>;  // the centres of the hexas of a shape

// The cells of a shape: every triangle of every hexa, sorted.
std::vector<triangle> cellulesde(const forme& centres);
// The nodes whose six triangles are all cells.
forme hexaspleinsde(const std::vector<triangle>& cellules);
// The board over those cells, numbered 1 up in their order: neighbours by
// shared corner node, full hexas in the order of their nodes.
plateau plateaude(const std::vector<triangle>& cellules);

#endif
