// The state that the main window's procedure keeps for the whole front end:
// the window, the redraw request, the cell in play and the mouse over a
// hexa (the mode is modecour, appli.h).
#ifndef KUTO_FRONT_FENPRINC_H
#define KUTO_FRONT_FENPRINC_H

#include <cstdint>

#include "front/poignees.h"

// The main window, null until it is created.
extern hfenetre hwndprinc;

// A state change asks for a new picture by raising the flag; the end of the
// current message serves it once.
extern uint8_t aredessiner;
void demanderedessin();

// The cell clicked last, the one a play acts on.
extern int16_t casecour;
// The mouse is over a hexa centre and not over a cell.
extern uint8_t survolhexa;

#endif
