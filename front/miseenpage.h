// The layout of the main window: its size follows the board, the board's
// origin is placed in the client area, and what overflows the screen is
// brought into view by panning in cells, with four arrows at the edges of
// the part that fits. Device units of the client area, y down, unless said.
#ifndef KUTO_FRONT_MISEENPAGE_H
#define KUTO_FRONT_MISEENPAGE_H

#include <cstdint>

#include "lib/points.h"
#include "lib/xrect.h"

class feuille;

// The arrows, in the order of their flags, boxes and triangles.
enum : int16_t { FLECHEDROITE = 0, FLECHEGAUCHE = 1, FLECHEHAUT = 2, FLECHEBAS = 3, NBFLECHES = 4 };

// 0 makes the next paint lay the window out again.
extern uint8_t miseenpageok;
// x of the side-panel column, and the left edge of the board area beside it.
extern int16_t xcadre, xgauche;
// The board's origin before panning.
extern int16_t xorigine, yorigine;
// The board's reach left of, right of, above and below its origin.
extern int16_t etendgauche, etenddroite, etendhaut, etendbas;
extern int16_t largfen, hautfen;
// Room on the screen right of and below the window's top left, and how far
// the window goes past it (0 when it fits).
extern int16_t placex, placey, debordx, debordy;
// Pan in cells: decalx in [-debordx / c, 0], decaly in [0, debordy / c].
extern float decalx, decaly;
extern uint8_t fleches[NBFLECHES];
// Closed outlines (the fourth point repeats the first) and click boxes
// (top left, bottom right) of the arrows.
extern point trifleches[NBFLECHES][4];
extern point boitesfleches[NBFLECHES][2];
// The board's box in millimetres, y up: haut is its lower edge.
extern xrect rectgrille;
// Bottom of the panel strip in window coordinates.
extern int16_t hautpanneau;

int16_t taillecasecour();

// The reach of the board around its origin from its box in millimetres;
// the origin is kept inside, whatever the box.
void etenduesgrille(const xrect& mm, const feuille& page);
// Window size, overflow, pan limits, arrows and the board's origin on the
// page, for a client area at (dx, dy) inside the window; false, and nothing
// changed, while the current view has no hexa table.
bool calcmiseenpage(int16_t dx, int16_t dy);
void calcdimensions(int16_t dx, int16_t dy);
void calcfleches();
void bornedecal();

// Pans; each invalidates the layout and asks for a redraw.
void decalepixels(int16_t dx, int16_t dy);
// 2 moves the board a cell right, 3 left, 4 down, 5 up; any other k only
// invalidates.
void decaleun(int16_t k);
// A release on the box of a shown arrow pans one cell that way (every arrow
// hit); true when one was hit.
bool clicfleches(int32_t x, int32_t y);

#endif
