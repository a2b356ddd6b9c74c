// The board's one-character texts (values and pencil marks) drawn from
// pictures kept since their first writing: Wine takes about ten times as
// long for a text call as for the copy of a small picture. A picture serves
// only where it gives the very pixels of the text call (a transparent text,
// centred on its point, its top there):
// - a glyph written in its colour alone, blending with nothing, anywhere;
// - a blended (smoothed) one only over the plain colour it was kept on,
//   which the caller vouches for around the point.
// Anything else is left to the text call: glyphe_ecrit says false.
#ifndef KUTO_FRONT_GLYPHES_H
#define KUTO_FRONT_GLYPHES_H

#include <cstdint>

#include "front/poignees.h"

// What a text is written with: an upright font of that height, width,
// weight and face, the character and its colour.
struct descglyphe {
  int16_t hauteur, largeur, graisse;
  const char* face;
  char car;
  uint32_t couleur;
};

// A plain colour the caller vouches for around a point of the device: over
// the hexagon that every cell of the board holds around its centre (the
// common part of its two possible triangles, rayon being a cell's inner
// radius), farther than marge from its sides.
struct fonduni {
  uint32_t couleur;
  int32_t cx, cy;
  float rayon;
  float marge;
};

// The box from (gauche, haut) to (droite, bas), the right and bottom edges
// excluded, lies where the colour is vouched for.
bool dansfond(const fonduni& f, int32_t gauche, int32_t haut, int32_t droite, int32_t bas);

// Writes the text at (x, y) from its picture and says true, or says false
// and draws nothing; fond may be null (nothing vouched for).
bool glyphe_ecrit(hcontexte dc, const descglyphe& d, const fonduni* fond, int16_t x, int16_t y);

// While 0, glyphe_ecrit always says false: the tests compare the pictures
// with the text calls. The texts written from pictures are counted.
extern uint8_t glyphesactifs;
extern int32_t nbglyphesservis;

#endif
