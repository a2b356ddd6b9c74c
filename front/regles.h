// The rules mode around the drawing of its pages (pages.h): opening it
// parks the play of the grid in use, the page buttons page through, and
// leaving it brings the parked play back over the grid loaded again. The
// window's part (its plain rectangle, the grid's load) is the commands'.
#ifndef KUTO_FRONT_REGLES_H
#define KUTO_FRONT_REGLES_H

#include <cstdint>

// Into the rules mode on the first page: with a grid in play its
// chronometer stops, its progress goes into jeusauve and its history into
// histosauve at poshistosauve; the tip hidden, the six 6s forgotten, no
// scroll arrow, the page buttons' tips, the game's controls hidden.
void entreregles();
// Back from the rules mode, the grid numgri already loaded again: its
// parked progress and history come back, play goes on and its chronometer
// runs. Without a grid, the start mode with an empty history. Either way
// the play tips and the game's controls come back and the window takes the
// board's shape again.
void sortregles();
// pas pages on (-1 back, 1 on), kept within pagemin and pagemax; the page
// is drawn again even at either end.
void tournepage(int16_t pas);

#endif
