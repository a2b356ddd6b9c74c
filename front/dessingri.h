// The drawing of a grid view's board on a page, in two layers: the
// background (holes, every cell with its fill and border), drawn into the
// fixed picture, which stays valid while only values and marks change, and
// the foreground (values, pencil marks or the neighbour links, hexa dots,
// the hexa lines and the scroll-arrow zones) drawn over a copy of it. The
// rings around the last clicked hexas come after the foreground.
//
// Each layer saves the page's origin and restores it, and raises the busy
// count only while it draws: after any drawing the origin stack of the page
// is as it was and the count is back where it was.
#ifndef KUTO_FRONT_DESSINGRI_H
#define KUTO_FRONT_DESSINGRI_H

#include <cstdint>

class feuille;
class grillevue;

// 1 while a layer is being drawn.
extern uint8_t endessin;
// Set by the number selection: the foreground shows the links between
// cells that share a corner instead of the pencil marks.
extern uint8_t sixflag;
// The foreground draws no values.
extern uint8_t sansvaleurs;

// The flag chooses the view's origin (0 the main one) and, when not 0,
// thinner lines; the unused colours are kept for the callers' sake.
void dessingrifond(grillevue& vue, feuille& page, int16_t drapeau, uint32_t couleurlien, uint32_t inutilise);
void dessingrifin(grillevue& vue, feuille& page, int16_t drapeau, uint32_t inutilise, uint32_t couleurligne);
// One value, centred on the cell of posvue, in the font height of
// policevue, turned by the rotation in degrees.
void dessinnombre(int16_t index, const grillevue& policevue, const grillevue& posvue, feuille& page, uint32_t couleur,
                  int16_t n, char c, float echelle, uint16_t rotation);

// A ring around a named node of grillecour, moved by (dx, dy) device units
// or (x, y) millimetres; the size is that of grillecour's cells.
void anneaucase(int16_t dx, int16_t dy, const char* nom, int16_t taille);
void anneaupos(float xmm, float ymm, const char* nom, int16_t taille);
// The ring around node n of slot 0's list of nodes; nothing unless that
// node exists.
void marqueitem(int16_t n, uint32_t couleur);
// Loads a built-in grid into slot 1 and draws it on feuillecour at (x, y)
// millimetres, with fixed colours.
void dessinegrille(float xmm, float ymm, uint16_t rotation, const char* nom, float taillemm, int16_t inutilise,
                   uint8_t cachevaleurs);

#endif
