// The solver's view of the board model's own grid: what the game builds from
// the definition lines is what the tools solve and grade.
#ifndef KUTO_TOOLS_GRILLES_ADAPTATEUR_H
#define KUTO_TOOLS_GRILLES_ADAPTATEUR_H

#include <cstdint>
#include <vector>

#include "board/grille.h"
#include "lib/liste.h"
#include "tools/grilles/maille.h"
#include "tools/grilles/plateau.h"

// Builds the grid of a shape from one hexa token per centre: the board
// model then completes its cells and full hexas.
void grilledeforme(const forme& centres, grille& g);

// The board of a grid: its cells, the neighbour slots 0 to 11 of its bco
// table and the six cells of each of its full hexas (both built when
// missing).
plateau plateaudegrille(grille& g);
// The board of a shape's grid.
plateau plateaude(const forme& centres);
// Cell n of the grid as coordinates, at index n - 1.
std::vector<triangle> trianglesdegrille(const grille& g);

// The solution digits and the ratings of the cells, from the cell table
// (built when missing, with the solutions copied in).
jeu solutiondegrille(grille& g);
std::vector<int16_t> notesdegrille(grille& g);

// The clues of the grid at its effective threshold: the values of its given
// cells once the board model has applied its threshold (ftniveau).
jeu indicesdegrille(grille& g);
// The same at another threshold, applied by the board model's own rule;
// the grid's threshold is put back afterwards.
jeu indicesauseuil(grille& g, int16_t seuil);

// Definition lines for a grid whose cells get the given solution digits and
// ratings: the cells in reading order (text rows, then columns) cut into
// nblignes lines of near-equal size; within a line the tokens, written by
// the board model's token writer, come in groups of one rating, each group
// after its "%" tag.
void lignesdegrille(grille& g, const jeu& solution, const std::vector<int16_t>& notes, int16_t nblignes, liste& lignes);

#endif
