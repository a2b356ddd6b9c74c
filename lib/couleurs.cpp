/*
 * Lightens, darkens and builds colours with plain bit operations.
 */
#include "lib/couleurs.h"

uint32_t eclaircit(uint32_t c) { return c | 0x999999u; }

uint32_t assombrit(uint32_t c) { return c & 0x777777u; }

uint32_t gris(int p) {
  // 50 gives 127, hence 0x7F7F7F.
  const uint32_t g = static_cast<uint32_t>((100 - static_cast<int64_t>(p)) * 255 / 100) & 0xFFu;
  return g | (g << 8) | (g << 16);
}
