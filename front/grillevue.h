// A grid view: a grid together with what the front end needs to show it,
// its own name, the page it is drawn on, the definition tokens its grid is
// built from, three origins in millimetres, its cell size, the height of
// its values, its difficulty threshold, its rotation and its display mode.
// Sixteen of them live for the whole run: slot 0 holds the grid in play,
// slot 1 is current while the rules pages are shown.
//
// The view's settings are grillevue.cpp; the members that draw its board,
// dessingri.cpp.
#ifndef KUTO_FRONT_GRILLEVUE_H
#define KUTO_FRONT_GRILLEVUE_H

#include <cstdint>

#include "board/grille.h"
#include "lib/chaine.h"
#include "lib/liste.h"
#include "lib/listecle.h"
#include "lib/points.h"
#include "lib/xrect.h"

class feuille;

// Display modes; the game shows only the triangles.
enum : uint16_t {
  MODE_TRIANGLES = 7,  // filled cells and borders, holes, hexa lines
  MODE_LIENS = 8,      // cells as small circles linked to their neighbours
  MODE_CERCLES = 9,    // cells and full hexas as circles
  MODE_CONTOURS = 10,  // a small six-sided outline around every cell
};

class grillevue : public grille {
 public:
  chaine nomvue;
  // Not owned, and kept by raz.
  feuille* feuillevue;
  // Emptied by raz; nothing else uses them, except that copie takes over
  // clesvue2 and the key "alias" of clesalias is read by litalias.
  liste listevue;
  listecle clesvue;
  // The view's own index in tabgrilles; the drawing reads the third.
  int16_t numvue[3];
  chaine textevue;
  liste listevue2;
  chaine textevue2;
  listecle clesvue2;
  listecle clesalias;
  // The definition tokens of the view's grid, built by appliquedef.
  liste lignesdef;
  // Three origins, each x then y in millimetres: the main one, the
  // alternative and a third.
  float origines[6];
  // Cell size in millimetres as given to settaille (0 when given in
  // pixels only), in device units, and as a float with its device size.
  int16_t taillemm;
  int16_t taillepx;
  float taillemmf;
  int16_t taillemmpx;
  // Height of the font of the values: 0.55 of the cell size.
  int16_t hautchiffre;
  int16_t seuilvue;
  uint16_t rotvue;
  uint16_t modeaff;
  // Values from the digit-strip bitmap, values as the letters of "AVENIR",
  // pen widths in millimetres; nothing sets them.
  uint8_t chiffresbm;
  uint8_t lettresvue;
  uint8_t traitsfins;

  grillevue();
  ~grillevue();

  void raz();
  void copie(grillevue& source);

  void setnom(const char* t);
  void setfeuille(int16_t index, feuille* page);
  void setindex(int16_t index);

  void settaille(int16_t mm, int16_t px);
  void settaillemm(int16_t mm);
  void setrot(uint16_t degres);
  void setmodeaff(uint16_t mode);
  bool estmodeaff(uint16_t mode) const { return modeaff == mode; }
  bool estmodeaff2(uint16_t a, uint16_t b) const { return modeaff == a || modeaff == b; }
  void setniveau(int16_t niv) { grille::setniveau(niv); }
  int16_t libniveau(chaine& sortie, int16_t genre, int16_t noms) { return texteniveau(sortie, genre, noms); }
  // Step '+' harder, '-' easier, any other keeps the threshold; returns
  // the threshold in force.
  int16_t changeseuil(char pas);
  int16_t setseuil(int16_t seuil);

  // Builds the grid from lignesdef unless it was the last one applied, then
  // applies threshold, rotation and cell size.
  void appliquedef();
  void reprenddef();
  void litalias();

  void setorigine1(float x, float y);
  void setorigines(float x1, float y1, float x2, float y2, float x3, float y3);
  void origine1(feuille& page) const;
  void origine2(feuille& page) const;
  void origine3(feuille& page) const;
  // Flag 0 the main origin, any other the alternative.
  void placeorigine(int16_t drapeau, feuille& page) const;
  void origineclic(int16_t x, int16_t y);
  // The board's box in millimetres into rectgrille: haut holds the lower
  // edge and bas the upper one, y up.
  void cadremm(const feuille& page);
  // A new heap text of the six origins, each "%f" and ","; and back.
  char* texteorigines() const;
  void litorigines(const char* t);

  // Drawing of the board's parts (dessingri.cpp).
  void dessinmarques(int16_t n);
  void dessinlignes(int16_t index, int16_t drapeau, int16_t largeur, uint32_t couleur);
  void traitcases(const char* t);
  void pointcase(const char* chemin, int16_t& x, int16_t& y);
  void dessintriangles(const liste& noms, uint32_t couleurcrayon, uint32_t couleurpinceau);
};

constexpr int NBGRILLES = 16;
extern grillevue tabgrilles[NBGRILLES];
// The current view and its index.
extern grillevue* grillecour;
extern int16_t numgrillecour;
// The name of the last definition applied, followed by ",", and the view
// it was applied to.
extern chaine derniercle;
extern const grillevue* vuederniercle;
// The board's box in millimetres, written by cadremm.
extern xrect rectgrille;

void setgrillecour(grillevue* vue, int16_t index);
void choixgrille(int16_t index);
// The one-hexa grid in that slot.
void grillevide(int16_t index);

// Hooks that make their trace texts and drop them, and the empty hook run
// after a view's grid is built: nothing is written. tracedebutfin's text is
// "DEBUT" for 1 and "FIN" for 2; tracedebutfin2 joins its two texts first;
// tracepoints makes "//#:  x=#, y=#" for each point.
void tracedebutfin(int16_t n);
void tracedebutfin2(int16_t n, const char* a, const char* b);
void tracepoints(const point* points, int16_t n);
void chargelistablo();

#endif
