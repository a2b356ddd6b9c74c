#include "lib/pointrot.h"

#include <cmath>

#include "lib/nombres.h"

namespace {

int16_t tronque16(float v) {
  if (std::isnan(v)) return -32768;
  if (v <= -32768.0f) return -32768;
  if (v >= 32767.0f) return 32767;
  return static_cast<int16_t>(v);
}

}  // namespace

pointrot::pointrot() : x(0), y(0) { raz(); }

pointrot::~pointrot() { raz(); }

void pointrot::raz() {
  degres = 0;
  radians = 0;
  droit = 0;
  valdroit = 0;
}

// The sum is kept in single precision on every platform. The truncated angle
// is wrapped as a double: an angle beyond the int range has no int to convert
// to, and one that is not a number is no right angle.
void pointrot::setangle(float d) {
  degres = d;
  radians = degrad(d);
  const float decale = static_cast<float>(d + 0.25f);
  double k = std::fmod(std::trunc(static_cast<double>(decale)), 360.0);
  if (k < 0) k += 360;
  const bool angledroit = k == 0 || k == 90 || k == 180 || k == 270;
  droit = angledroit ? 1 : 0;
  valdroit = static_cast<int16_t>(angledroit ? k : 0);
}

void pointrot::setdixiemes(float dixiemes) {
  degres = dixiemes / 10;
  radians = degrad(degres);
  droit = 0;
  valdroit = 0;
}

void pointrot::setradians(float r) {
  radians = r;
  droit = 0;
  valdroit = 0;
}

void pointrot::setpoint(float px, float py) {
  x = px;
  y = py;
}

float pointrot::xtournef() const {
  if (droit) {
    switch (valdroit) {
      case 90: return -y;
      case 180: return -x;
      case 270: return y;
      default: return x;
    }
  }
  return static_cast<float>(static_cast<double>(x) * std::cos(static_cast<double>(radians)) -
                            static_cast<double>(y) * std::sin(static_cast<double>(radians)));
}

float pointrot::ytournef() const {
  if (droit) {
    switch (valdroit) {
      case 90: return x;
      case 180: return -y;
      case 270: return -x;
      default: return y;
    }
  }
  return static_cast<float>(static_cast<double>(x) * std::sin(static_cast<double>(radians)) +
                            static_cast<double>(y) * std::cos(static_cast<double>(radians)));
}

int16_t pointrot::xtourne() const { return tronque16(xtournef()); }

int16_t pointrot::ytourne() const { return tronque16(ytournef()); }
