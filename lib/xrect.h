// A rectangle of four 16-bit sides. It fixes no direction of y: with y up,
// `haut` holds the smaller y once the rectangle is normalised.
#ifndef KUTO_LIB_XRECT_H
#define KUTO_LIB_XRECT_H

#include <cstdint>

class xrect {
 public:
  int16_t gauche = 0;
  int16_t haut = 0;
  int16_t droite = 0;
  int16_t bas = 0;
  // When set, set and setdim reorder the sides (gauche <= droite, haut <= bas).
  uint8_t normauto = 0;

  explicit xrect(int n = 0);

  // The square of side a centred on (0, 0); a / 2 truncates toward zero.
  void carre(int16_t a);
  void normalise();
  void set(int16_t g, int16_t h, int16_t d, int16_t b);
  void setdim(int16_t x, int16_t y, int16_t w, int16_t h);
  void decale(int16_t dx, int16_t dy);
  void setgauche(int16_t v) { gauche = v; }
  void setdroite(int16_t v) { droite = v; }
  void sethaut(int16_t v) { haut = v; }
  void setbas(int16_t v) { bas = v; }
};

#endif
