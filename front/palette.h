// The colour scheme of the board drawing and the small display helpers
// around it: the symbol of a cell value, the hint colour of a cell, and the
// set-up of the drawing pages at the first paint.
#ifndef KUTO_FRONT_PALETTE_H
#define KUTO_FRONT_PALETTE_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/ensemble.h"

class feuille;

// Colours: 24-bit values, blue in the high byte, red in the low byte.
enum : uint32_t {
  COUL_NOIR = 0x000000,
  COUL_BLANC = 0xFFFFFF,
  COUL_BLEU = 0xFF0000,
  COUL_VERT = 0x00FF00,
  COUL_ROUGE = 0x0000FF,
  COUL_CYAN = 0xFFFF00,
  COUL_JAUNE = 0x00FFFF,
  COUL_MAGENTA = 0xFF00FF,
  COUL_ORANGE = 0x00A5FF,
  COUL_VERTCLAIR = 0x7FFF7F,
};

// The board's line lists, cell borders, holes, given values, the player's
// values, cell fill, a scroll-arrow zone not shown, and two greys.
extern uint32_t coulligne, coulbord, coultri, coulnombre, coulsaisie, coulcase, coulzone, grisclair, grisfonce;
// The play state of the scheme, set from the first mode change on.
extern uint8_t jeuactif;
// Enables the candidate hint of couleurindice; nothing sets it.
extern uint8_t indicecand;
// The pages have been set up since the main window was created.
extern uint8_t ecransprets;
// The six digits, over a cell's candidate mask.
extern ensemble enscand;
// A copy of the client area's halves that nothing reads.
extern int16_t centrenote[2];

void initcouleurs();
void couleursetat();
void couleursetat2();
void couleursfinales();
// The fill of a cell of tabgrilles[k]: light green when the hint is on and
// the selected digit is a candidate of the empty cell, else the colour.
uint32_t couleurindice(int16_t k, int16_t n, uint32_t couleur);
// The character shown for a value 0 to 6: its digit, or the letter of
// "AVENIR" when the view shows letters.
char carvaleur(int16_t k, int16_t v);

// The device name of the page of the main window.
const char* nompagedessin();
void initecrans(hcontexte dc);
void prepafeuille(feuille& page, hcontexte dc, const char* nom);
void activefeuille();
void crochetecran(hcontexte dc, const char* nom);
hcontexte hdccour();
void notecentre();
bool presqueegal(float a, float b);
// A keyword and up to three integers from a comma text: a and b divided
// by the divisor (1 below 2), c only after the keyword "xya".
void lisdims(int32_t& a, int32_t& b, int32_t& c, int32_t diviseur, char* texte);

#endif
