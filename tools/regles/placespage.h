// Where the texts of the rules pages go on the 800 x 600 page, as the page
// draws them at 100 dots per inch with its origin at the centre (400, 300):
// each place has a zone, the box its text may fill, and the measured box of
// its text. The pictures keep clear of every zone and of the page buttons;
// the texts stay inside their zones and clear of each other.
#ifndef KUTO_TOOLS_REGLES_PLACESPAGE_H
#define KUTO_TOOLS_REGLES_PLACESPAGE_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/regles/metrique.h"

// Device pixels of the page, y down; the right and bottom sides are outside.
struct boite {
  int32_t gauche, haut, droite, bas;
};
bool chevauche(const boite& a, const boite& b);
bool contient(const boite& dehors, const boite& dedans);
boite elargie(const boite& b, int32_t marge);

constexpr int16_t LARGPAGE = 800;
constexpr int16_t HAUTPAGE = 600;
// Kept free all round the page.
constexpr int16_t MARGEPAGE = 4;

// The page buttons "R", "<" and ">" at their client places.
extern const boite boutonspage[3];

// Millimetres to device units at 100 dots per inch, truncated toward zero
// as the page converts them.
int16_t mmenpx(float mm);

// The fonts the lines are measured with.
struct policespage {
  fontettf droite, italique, grasitalique, signe;
  // False, with the reason, when a font file cannot be read.
  bool charge(std::string& erreur);
};

struct textepose {
  std::string texte;  // what is written, or what the place is for
  boite zone;
  bool mesure;  // the title and its repeat are not ours to measure
  boite b;      // the text's box when mesure
};

// Every text place of page 1 to 9, with the texts of the table.
std::vector<textepose> textesdepage(int16_t page, const policespage& p);

// The band of a box that holds ink: a font's cell keeps its internal
// leading above the accents, so two stacked lines may share that much.
boite encre(const boite& b);

#endif
