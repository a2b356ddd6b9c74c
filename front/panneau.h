// The side panel's layout: the column of controls on the left of the main
// window, laid out row by row from the top, in creation order. The window's
// shape and height follow the bottom of its rows.
#ifndef KUTO_FRONT_PANNEAU_H
#define KUTO_FRONT_PANNEAU_H

#include <cstdint>

// One control's place in client coordinates; a label, not a button, when
// statique is set.
struct placecontrole {
  int16_t id;
  int16_t x, y, largeur, hauteur;
  uint8_t statique;
};

// Every control the panel can have: the language button, five grid
// buttons, thirteen more buttons and labels, three for the rules pages.
constexpr int NBCONTROLES = 22;
// The places of the controls laid out, in creation order.
extern placecontrole placespanneau[NBCONTROLES];
extern int16_t nbplaces;

// The panel's first row, the height of a row, the width of "-" and "+"
// (its axis is xpanneau, selchiffre.h).
extern int16_t ypanneaudebut, hautligne, largpm;
// The bottom of the last row once laid out (485 with the chronometer).
extern int16_t ypanneau;
// Where the side texts go: the version, the first grid button, the level,
// the selected number (the selector's top is ysel, selchiffre.h).
extern int16_t yversion, ygribout, yniveau, xchiffrecour, ychiffrecour;

// Lays the rows out for the number of grid buttons and the chronometer
// option in force.
void disposepanneau();
// The place of a control id (the first one for the two labels' id), or
// null.
const placecontrole* placede(int16_t id);

#endif
