// The mouse cursor of the state: the busy count, the rules pages, a hexa
// under the mouse, an erase being acknowledged, else the selected digit.
#ifndef KUTO_FRONT_CHOIXCURSEUR_H
#define KUTO_FRONT_CHOIXCURSEUR_H

#include <cstdint>

#include "front/poignees.h"

// Indices of the cursors: 0 to 6 the selected digit (0 the eraser).
enum : int16_t {
  CURSEUR_ATTENTE = 7,
  CURSEUR_FLECHE = 8,
  CURSEUR_HEXA = 9,
  CURSEUR_EFFACE = 10,
  NBCURSEURS = 11,
};

// The cursors by index, built with the main window (null until then).
extern hcurseur curseurs[NBCURSEURS];
extern int16_t curseurcour;  // the index last set; 999 before the first

int16_t choixcurseur();
// Unforced, a choice equal to the last one sets nothing.
void setcurseur(uint8_t force);

// Shows the cursor of that index (choixcurseur_win.cpp; natively nothing).
void sys_posecurseur(int16_t index);

#endif
