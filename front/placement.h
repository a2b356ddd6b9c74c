// The main window on the screen: its rectangle from the saved position and
// the layout's sizes, hidden until the program is ready, the position kept
// while the player moves it, and a plain rectangle for the rules pages.
#ifndef KUTO_FRONT_PLACEMENT_H
#define KUTO_FRONT_PLACEMENT_H

#include <cstdint>

#include "front/poignees.h"

// x, y, width and height as calcrectfen last made them.
extern int16_t rectfen[4];
// The client size on the rules pages.
extern int16_t largpage, hautpage;

void calcrectfen();

// The size of a window whose client area is l by h at (dx, dy) inside it,
// with a bottom border as wide as the side ones.
int16_t largeurpour(int16_t l, int16_t dx);
int16_t hauteurpour(int16_t h, int16_t dx, int16_t dy);

// A window's geometry: its rectangle, where its client area lies in it and
// the client rectangle. The game does not read it.
class geofen {
 public:
  int16_t haut, gauche, largeur, hauteur;
  // The client area's top left inside the window.
  int16_t dyclient, dxclient;
  // The client rectangle.
  int16_t yclient, xclient, largeurclient, hauteurclient;

  geofen() { raz(); }
  ~geofen() { raz(); }
  void raz();
  void lit(hfenetre f);
};

// Colour filters for printing; both give the colour back.
uint32_t couleurimpr(uint32_t c);
uint32_t fondimpr(uint32_t c);

// Window side. Places a window at the top of the order (above every
// other one when audessus), shown or hidden, in one call that moves it
// only when it is not already there.
void placefenetre(hfenetre f, bool audessus, int16_t x, int16_t y, int16_t l, int16_t h, bool visible,
                  bool sansactiver);
void placefenprinc();
void replacefen();
void cachefenprinc();
void notepositionfen(hfenetre f);
void fenrectangulaire(hfenetre f);

#endif
