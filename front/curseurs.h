// The mouse cursors: nine made from monochrome planes stored in the
// program, the system's arrow and wait cursors, and the busy count that
// shows the wait cursor while a long job runs (the choice of the cursor is
// choixcurseur.h).
#ifndef KUTO_FRONT_CURSEURS_H
#define KUTO_FRONT_CURSEURS_H

#include <cstdint>

#include "front/choixcurseur.h"

constexpr int COTECURSEUR = 32;
constexpr int OCTETSPLAN = COTECURSEUR * COTECURSEUR / 8;

// A made cursor as the system takes it: a pixel is the screen ANDed with
// `et`, then XORed with `ou` (bit 1 of `et` is transparent, bit 1 of `ou`
// white, both 0 black); rows from the top, the leftmost pixel in the high
// bit. The hot spot counts from the top left.
struct plancurseur {
  uint8_t et[OCTETSPLAN];
  uint8_t ou[OCTETSPLAN];
  int16_t xchaud;
  int16_t ychaud;
};

// The eraser, the arrow with each digit 1 to 6, the hexa and the erase
// burst are made; the wait and arrow cursors are the system's.
bool curseurfait(int16_t index);
// The planes of a made cursor, else null.
const plancurseur* plancurs(int16_t index);

// Never below 0. The wait cursor shows from the first raise and the
// state's cursor comes back when the count returns to 0.
extern int16_t nbattente;
void debutattente();
// One without a matching debutattente leaves the count at 0 and the
// cursor alone.
void finattente();

// Window side: the cursors exist from start-up to the destruction of the
// main window.
void creecurseurs();
void detruitcurseurs();

#endif
