// Run-length names: a run of r equal direction letters written as the letter
// and the digit r (2 to 9, longer runs in several pieces), and the cell
// suffixes ":AB" and ":AF" written "W" and "V", as in definition tokens.
// The first argument of each is not used. The grid expands them back
// (grille::developpetexte).
#ifndef KUTO_BOARD_COMPACTE_H
#define KUTO_BOARD_COMPACTE_H

#include <cstdint>

#include "lib/chaine.h"

class grille;

// The first ":AB" becomes "W", then the first ":AF" "V" (case ignored).
void compactenom(const grille* inutilise, chaine& t);
// Every run of the letter l becomes pieces of the letter c and a count; a
// single l becomes the letter m alone, or c and "1" when m is 0 or less.
void compactelettre(const grille* inutilise, chaine& t, char l, char c, int16_t m);
// compactelettre for each of A to F in turn, the letter kept.
void compactelettres(const grille* inutilise, chaine& t);
void compactetexte(const grille* inutilise, chaine& t);

#endif
