// Point arrays: records laid out like the system's point (two signed 32-bit
// coordinates), so the front end hands them to the drawing calls unchanged.
#ifndef KUTO_LIB_POINTS_H
#define KUTO_LIB_POINTS_H

#include <cstdint>

struct point {
  int32_t x;
  int32_t y;
};

// target[i] = source[i] + (dx, dy); source and target may be the same array.
void decalepoints(const point* source, point* target, int n, int32_t dx, int32_t dy);
// target[i] = (source[i].x, -source[i].y); source and target may be the same.
void miroirpoints(const point* source, point* target, int n);

#endif
