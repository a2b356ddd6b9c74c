// Turns a point about the origin, counter-clockwise with y up. At the four
// right angles set by setangle it answers exactly, by swapping and negating.
#ifndef KUTO_LIB_POINTROT_H
#define KUTO_LIB_POINTROT_H

#include <cstdint>

class pointrot {
 public:
  float degres;
  float radians;
  float x;
  float y;
  // 1 when the angle is the right angle valdroit and the exact answers apply.
  char droit;
  int16_t valdroit;

  pointrot();
  ~pointrot();

  void raz();
  void setangle(float degres);
  // These two take the general formula at every angle.
  void setdixiemes(float dixiemes);
  void setradians(float radians);
  void setpoint(float x, float y);

  float xtournef() const;
  float ytournef() const;
  // Truncated toward zero and clamped to the 16-bit range.
  int16_t xtourne() const;
  int16_t ytourne() const;
};

#endif
