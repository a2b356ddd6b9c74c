// Colour helpers over 24-bit colours, blue in the high byte, red in the low.
#ifndef KUTO_LIB_COULEURS_H
#define KUTO_LIB_COULEURS_H

#include <cstdint>

// Every channel raised to at least 0x99.
uint32_t eclaircit(uint32_t c);
// Every channel cut to at most 0x77.
uint32_t assombrit(uint32_t c);
// The grey of a percentage, 0 white to 100 black.
uint32_t gris(int p);

#endif
