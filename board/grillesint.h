// The built-in grid table: ten named grids with their levels, each stored
// as coded definition lines (board/grillesint.inc), and the coded list of
// the grids of the buttons.
#ifndef KUTO_BOARD_GRILLESINT_H
#define KUTO_BOARD_GRILLESINT_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/liste.h"

// The decoded lines and the level of the grid just looked up.
extern liste lignesgri;
extern int16_t niveaugri;
// Shown after the product name; every look-up sets it to 173.
extern int16_t numtitre;
// Every look-up sets it to 5.
extern int16_t nbgribout;
// The decoded comma list of grid names, in button order.
extern chaine listegriint;

// 1 when a grid of that name (case of a to z ignored) exists: its level goes
// to niveaugri and its decoded lines are appended to lignesgri.
uint8_t trouvegriint(const char* nom);
void setlistegriint();

// Cuts definition lines into tokens as the loader of built-in grids does:
// the comma fields of each line, trimmed; a field beginning with "%" is the
// tag appended to the tokens after it in the line ("%0" none), a field
// beginning with "#" is dropped. The tokens are appended to jetons.
void jetonsdelignes(const liste& lignes, liste& jetons);

#endif
