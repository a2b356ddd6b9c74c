// Helpers shared by the grid's own files (grille*.cpp).
#ifndef KUTO_BOARD_GRILLE_OUTILS_H
#define KUTO_BOARD_GRILLE_OUTILS_H

#include <cstdint>

#include "board/lieu.h"
#include "board/masques.h"
#include "board/topo_outils.h"

// Farther than any look-up's reach: where every nearest search starts.
constexpr int32_t DISTLOIN = 32760;

// The digit tables cover 0 to 7; any other digit counts as no digit.
inline int16_t bitsur(int16_t d) { return d >= 0 && d <= 7 ? bitdechiffre(d) : int16_t{0}; }
inline int16_t complsur(int16_t d) { return d >= 0 && d <= 7 ? compldechiffre(d) : int16_t{0}; }

#endif
