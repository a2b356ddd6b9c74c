// The nine illustrated rules pages, shown in the main window in mode 6
// instead of the board: 800 x 600 pixels, a picture from the program's
// bitmap resources stretched over the page, lines of text set in
// millimetres on it, and the page number. Every page is drawn from scratch
// on every paint; only the nine pictures are kept, loaded the first time
// their page is drawn (images, image.h).
//
// A page borrows feuilledessin at 100 dots per inch with its centre in the
// middle of the page, and gives the board's resolution, centre and origin
// back when it is done.
#ifndef KUTO_FRONT_PAGES_H
#define KUTO_FRONT_PAGES_H

#include <cstdint>

#include "lib/chaine.h"

// Current, first and last page; textepage sets pagemax to 9 each time.
extern int16_t pagecour, pagemin, pagemax;
// The client size of the rules pages.
extern int16_t largpage, hautpage;
// The face that ecritligne writes with.
extern chaine nompolice;

// The paint of the rules mode, into feuilledessin's context: the page
// pagecour, then the board's foreground may draw values again.
void affpage();
// Page n, 1 to 9, whole; any other number draws nothing.
void dessinpage(int16_t n);
// The text lines of page n; any other number draws nothing.
void textepage(int16_t n);
// One line on feuillecour in the face nompolice and the colour coultexte:
// (x, y) millimetres from the origin is the line's vertical middle and its
// centre (centre set) or its left end; the angle is in degrees.
void ecritligne(int16_t x, int16_t y, int16_t angle, float taille, uint8_t italique, int16_t graisse, uint8_t centre,
                const char* texte);
// Builds a line of twelve "=" and drops it; the game does not call it.
void separateur();

#endif
