// The figures of the pictures beside the boards, at a scale of the game's
// own pixels: the side panel's buttons, labels and number selector as the
// game lays them out, the mouse pointer, a mouse with one button pressed,
// and arrows.
#ifndef KUTO_TOOLS_REGLES_FIGURES_H
#define KUTO_TOOLS_REGLES_FIGURES_H

#include <string>

#include "tools/regles/toile.h"

constexpr couleur FACEBOUTON = 0xD4D0C8;
constexpr couleur GRISBORD = 0x404040;
constexpr couleur GRISSELECTEUR = 0x999999;

// Draws in the picture at echelle picture pixels per game pixel, with the
// game point (x0, y0) at the picture point origine.
class panneaufig {
 public:
  panneaufig(toile& t, pt origine, double x0, double y0, double echelle);
  pt place(double x, double y) const { return {origine.x + (x - x0) * echelle, origine.y + (y - y0) * echelle}; }
  double longueur(double l) const { return l * echelle; }

  // A push button at the game's place (x, y, width, height); a framed one
  // is ringed in red, the way the page points at it.
  void bouton(double x, double y, double l, double h, const std::string& legende, bool encadre = false);
  // A bordered label with a text.
  void etiquette(double x, double y, double l, double h, const std::string& texte);
  // The number selector centred on (x, y): six triangles of radius 30,
  // digits 1, 6, 5, 4, 3, 2 counter-clockwise from the right, the selected
  // one in magenta.
  void selecteur(double x, double y, int16_t choisi);
  // The side panel's cyan ground from (x, y) to (x + l, y + h).
  void fond(double x, double y, double l, double h);

 private:
  toile& t;
  pt origine;
  double x0, y0, echelle;
};

// The mouse pointer with its tip at a point, h picture pixels high.
void pointeur(toile& t, pt pointe, double h);
// A mouse h picture pixels high centred on a point, its left (gauche) or
// right button pressed, in red.
void souris(toile& t, pt centre, double h, bool gauche);
// A straight arrow from a to b with its head at b.
void fleche(toile& t, pt a, pt b, double epaisseur, couleur c);
// Two strokes crossing a point, for what the rule forbids.
void croix(toile& t, pt c, double demi, couleur coul);

#endif
