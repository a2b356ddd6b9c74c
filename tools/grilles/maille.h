// Board shapes between the generator's own coordinates and the board
// model's names. A shape builder works on nodes a·A + b·B; the cells, the
// full hexas and the neighbours of a shape are then those the lattice's list
// algorithms derive from the canonical names of its hexa centres.
#ifndef KUTO_TOOLS_GRILLES_MAILLE_H
#define KUTO_TOOLS_GRILLES_MAILLE_H

#include <cstdint>
#include <set>
#include <vector>

#include "lib/chaine.h"
#include "lib/liste.h"
#include "tools/grilles/plateau.h"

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

// A shape as the board model names it.
struct figure {
  liste hexas;     // the centres, sorted
  liste cases;     // the triangles of the centres, sorted: cell n is item n
  liste pleins;    // the nodes whose six triangles are all cells
  liste partiels;  // the nodes with three to five cells
  explicit figure(const forme& centres);
  figure(const figure&) = delete;
  figure& operator=(const figure&) = delete;
  int16_t nbcases() const { return static_cast<int16_t>(cases.nombre()); }
  // Cell n as coordinates at index n - 1.
  std::vector<triangle> triangles() const;
};

// The board of a figure: neighbours by shared corner node, full hexas in
// the order of their names, six cells each in the order of the lattice's
// triangles pattern.
plateau plateaude(figure& f);
plateau plateaude(const forme& centres);

#endif
