#include "front/glyphes.h"

#include <cmath>
#include <initializer_list>

namespace {

// A point from the hexagon's centre: |y| within the flat sides, and within
// the four slanted ones, each at the inner radius from the centre.
bool danshexagone(float x, float y, float rayon) {
  const float cos30 = 0.8660254f;
  x = std::fabs(x);
  y = std::fabs(y);
  return y <= rayon && x * cos30 + y * 0.5f <= rayon;
}

}  // namespace

bool dansfond(const fonduni& f, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  const float r = f.rayon - f.marge;
  if (r <= 0 || droite <= gauche || bas <= haut) return false;
  // The hexagon is convex: its four corners inside hold the whole box.
  for (int32_t x : {gauche, droite})
    for (int32_t y : {haut, bas})
      if (!danshexagone(static_cast<float>(x - f.cx), static_cast<float>(y - f.cy), r)) return false;
  return true;
}
