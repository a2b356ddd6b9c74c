// The three off-screen pictures of the client area that the main window is
// painted from: the background colour, then the board's background over a
// copy of it, then the foreground over a copy of that. A level is valid only
// while every level below it is.
#ifndef KUTO_FRONT_CACHE_H
#define KUTO_FRONT_CACHE_H

#include <cstdint>

#include "front/poignees.h"

struct niveaubm {
  hobjet bm;
  uint8_t valide;
};

extern niveaubm bmfond;   // level 1
extern niveaubm bmfixe;   // level 2
extern niveaubm bmimage;  // level 3
// The size of all three: the client size when level 1 was last built.
extern int32_t largbm, hautbm;
extern uint32_t couleurfond;

// Each drops its level and every level above it.
void effacebmimage();
void effacebmfixe();
void effacebmfond();
// Each builds what is missing below its level first.
void creebmfond(hfenetre f, hcontexte dc);
void creebmfixe(hfenetre f, hcontexte dc);
void creebmimage(hfenetre f, hcontexte dc);
// Follows a change of the client size; true when it changed.
bool verifbmfond(hfenetre f, hcontexte dc);

#endif
