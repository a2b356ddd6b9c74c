// Board shapes as sets of hexa centres. The builders draw figures around
// the node (0, 0) of their own; a grid then moves its figure so that the
// lattice origin falls where it must (see deplace).
#ifndef KUTO_TOOLS_GRILLES_FORMES_H
#define KUTO_TOOLS_GRILLES_FORMES_H

#include <string>

#include "board/grille.h"
#include "lib/liste.h"
#include "tools/grilles/maille.h"
#include "tools/grilles/plateau.h"

// Centres within r steps of the node.
forme hexagone(int r, noeud centre = {});
// Centres from r1 to r2 steps away: a ring whose hole is the inside.
forme anneau(int r1, int r2, noeud centre = {});
// Centres a·A + b·B with a, b >= 0 and a + b < cote: a triangle pointing up.
forme triangleplein(int cote, noeud coin = {});
// A straight arm of centres leaving the node in direction k, longueur steps
// long, epaisseur centres wide (the extra rows on the side of k + 1).
forme bras(int k, int longueur, int epaisseur, noeud depart = {});
// Six triangles set on the sides of a hexagon of radius r: a six-pointed star.
forme etoile(int r);
forme unionde(const forme& a, const forme& b);
forme deplace(const forme& f, noeud vecteur);

// Checks that later code relies on, made on the shape's grid; an empty text
// when the shape is sound, else what is wrong:
//  - no full hexa at the lattice origin,
//  - the grid's box holds the origin node,
//  - the full hexas are one group through one-step neighbours.
std::string defautsforme(const forme& centres);

// The full hexas of the list form one group through one-step neighbours.
bool hexasconnexes(liste& pleins);

// A picture of a grid's cells at their text rows and columns, "^" for a
// ":AB" cell, "v" for an ":AF" one, "." elsewhere. With valeurs (one per
// cell, index 0 unused) a cell holding a digit shows it.
std::string dessin(grille& g, const jeu* valeurs = nullptr);

#endif
