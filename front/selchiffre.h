// The selected digit (1 to 6, or 0 for the eraser), chosen with the number
// selector of the side panel, the panel's buttons, a clue on the board or
// the keys 0 to 6 and Tab; and the watch for six selections of 6 in a row,
// which gives the board its special look.
#ifndef KUTO_FRONT_SELCHIFFRE_H
#define KUTO_FRONT_SELCHIFFRE_H

#include <cstdint>

#include "board/geohexa.h"
#include "front/appli.h"
#include "front/dessingri.h"
#include "front/poignees.h"
#include "lib/points.h"

// The selected digit is chiffrecour (appli.h). Consecutive selections of
// 6, within 1 to 6 while 6 is selected: sixflag (dessingri.h) is set when
// it reaches 6 and cleared by any other selection.
extern uint8_t sixcompte;

// Where a selection comes from.
enum : char {
  SRC_CLUE = 'F',       // a clue clicked on the board
  SRC_SELECTEUR = 'T',  // a triangle of the selector
  SRC_CLAVIER = 'K',    // the keyboard
};

void choisitchiffre(int16_t n);
// Only 0 to 6 is taken. From the keyboard the board is redrawn only when
// the digit (or the look of six 6s) changes.
void choisitchiffresrc(char source, int16_t n);
void sixsix(int16_t n);
// The keys hit since the last poll, read only while the main window is in
// front: the first of "0" to "6", then the first of the keypad's 0 to 6,
// then Tab (the next digit, 6 and the eraser going to 1).
void lisclavier();

// The selector: six triangles around a centre in the panel's client
// coordinates (y down), digits 1, 6, 5, 4, 3, 2 from the first triangle on.
extern vechexa hexaselchiffre;
extern int16_t rayonsel;  // 30 once placed, 0 before
extern int16_t passel;    // half the panel height the selector takes
extern int16_t ysel;      // set by the side panel: where the selector begins
extern uint8_t selplace;  // placed with a positive ysel: final
extern int16_t xcentresel, ycentresel;
extern point trianglessel[19];  // triangle i: points 3i to 3i + 3
extern point pointssel[12];     // triangle centres, then those of the figure at twice the size
extern point textessel[6];      // where the digits are written
// The column of the side panel, where the selector is centred.
extern int16_t xpanneau;

void placeselchiffre();
int16_t numselchiffre(int16_t i);
// The six triangles outlined in grey on the button-face colour, each with
// its digit, the selected one in magenta.
void dessinselchiffre(hcontexte dc);
// The digit under a client point, 0 when none.
int16_t clicselchiffre(int32_t x, int32_t y);

#endif
