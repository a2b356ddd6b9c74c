// The layout of the main window: its validity and the scroll arrows.
#ifndef KUTO_FRONT_MISEENPAGE_H
#define KUTO_FRONT_MISEENPAGE_H

#include <cstdint>

#include "lib/points.h"

// 0 makes the next paint compute the layout again.
extern uint8_t miseenpageok;
// Which scroll arrows are shown: right, left, up, down.
enum { FLECHEDROITE, FLECHEGAUCHE, FLECHEHAUT, FLECHEBAS, NBFLECHES };
extern uint8_t fleches[NBFLECHES];
// Their closed outlines (the fourth point repeats the first), in client
// coordinates of the main window, y down.
extern point trifleches[NBFLECHES][4];

#endif
