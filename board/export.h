// Helpers of the grid export (grille::exporte) and of the cell codes.
//
// An export is a header line "D," name ",-" followed by lines "D," name
// ",K," and a packed line: group segments, each a rating tag ("%0" for
// none) and the tokens that carry it, every field followed by ",". The
// packed lines read as definition lines.
#ifndef KUTO_BOARD_EXPORT_H
#define KUTO_BOARD_EXPORT_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/liste.h"

// The list's items joined into comma lines of a little over 60 chars.
void regroupe(liste& l);
// For 1 to 3, a and a + 6 on alternate calls (a + 6 first); else a itself.
int16_t alterne(int16_t a);
// The picture letter of a value: "J" to "O" given, "P" to "U" entered; 0
// for a value outside 1 to 6.
int16_t lettrevaleur(int16_t v, int16_t g);
// Reads exported lines back: the tokens of every packed line that follows
// its header are appended to jetons, cut as the loader of built-in grids
// cuts definition lines (jetonsdelignes), and nom receives the name of the
// last header. Other lines are skipped.
void jetonsdexport(const liste& lignes, liste& jetons, chaine& nom);

#endif
