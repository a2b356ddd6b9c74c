/*
 * Shifts or mirrors arrays of points entry by entry, which lets the target be the source array
 * itself.
 */
#include "lib/points.h"

void decalepoints(const point* source, point* target, int n, int32_t dx, int32_t dy) {
  for (int i = 0; i < n; ++i) {
    target[i].x = source[i].x + dx;
    target[i].y = source[i].y + dy;
  }
}

void miroirpoints(const point* source, point* target, int n) {
  for (int i = 0; i < n; ++i) {
    target[i].x = source[i].x;
    target[i].y = -source[i].y;
  }
}
