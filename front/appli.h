// The game's window and message loop, called by the entry function, and
// the application state that the modules of the front end share.
#ifndef KUTO_FRONT_APPLI_H
#define KUTO_FRONT_APPLI_H

#include <cstdint>

#include "front/poignees.h"

extern const char nomclasseprinc[];  // "DemoKUTO"

// Modes: 0 before start-up, 1 no grid in play yet, 5 play, 6 rules pages.
extern int16_t modecour;
// The selected digit, 0 (erase) to 6.
extern int16_t chiffrecour;
// The cell-size setting, 40 to 70 pixels.
extern int16_t taillecase;
// The client area of the main window and its halves.
extern int16_t largclient, hautclient;
extern int16_t centreclient[2];

int lancejeu(hmodule instance, int affichage);

#endif
