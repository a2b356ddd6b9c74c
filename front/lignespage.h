// What a rules page writes, in its order: the pen and brush changes, the
// faces, every text line with its place and style, and the registered
// sign. The page draws by walking it (pages.cpp); a test walks the very
// same series to measure each line in the font the page selects.
//
// The walker hands each step to a visitor v that offers:
//   v.pinceauvide()                  hollow brush and black pen
//   v.crayonnoir()                   black pen
//   v.face(face)                     the face of the lines that follow
//   v.ligne(x, y, style, texte)      one line, (x, y) whole millimetres
//   v.marque(x, y, taille)           the registered sign centred there
// Texts and faces come decoded, in the reader's one buffer: a visitor uses
// or copies them before it asks for the next.
#ifndef KUTO_FRONT_LIGNESPAGE_H
#define KUTO_FRONT_LIGNESPAGE_H

#include <cstdint>

#include "front/appli.h"
#include "front/textepage.h"
#include "lib/decodetexte.h"
#include "lib/nombres.h"

// How a line is written: its height in millimetres, italic or not, its
// weight (0 the face's default), centred on its point or starting there.
struct styleligne {
  float taille;
  uint8_t italique;
  int16_t graisse;
  uint8_t centre;
};

constexpr styleligne SL_COUVERTURE{14, 1, 0, 1};
constexpr styleligne SL_TITRE{24, 1, 650, 1};
constexpr styleligne SL_PIED{3.5f, 1, 0, 0};
constexpr styleligne SL_LEGENDE{5, 1, 0, 1};
constexpr styleligne SL_BANDEAU{8, 1, 0, 1};
constexpr styleligne SL_FIN{5, 0, 0, 0};
constexpr styleligne SL_NUMERO{10, 1, 0, 1};

// A body line by its style letter: 'H' a heading, 'E' emphasis, any other
// plain.
constexpr styleligne stylecorps(char style) {
  return style == 'H' ? styleligne{5, 1, 600, 0} : style == 'E' ? styleligne{5, 1, 0, 0} : styleligne{5, 0, 0, 0};
}

// The face of the page number, the one plain face of the pages.
constexpr const char FACENUMERO[] = "Helvetica";

// Where the title goes and its registered sign beside it, page 1, pages 2
// to 5 and pages 6 to 9, in millimetres from the page's centre.
struct placetitre {
  int16_t x, y;
  float xsigne, ysigne;
};
constexpr placetitre PT_COUVERTURE{33, 24, 68, 28};
constexpr placetitre PT_GAUCHE{0, 60, 35, 64};
constexpr placetitre PT_DROITE{-40, 60, -5, 64};
constexpr float TAILLESIGNE = 4;

namespace lignespage {

template <typename V>
void partage(V& v, int16_t role, int16_t x, int16_t y, const styleligne& s) {
  v.ligne(x, y, s, decodetexte(codepartage(role)));
}

template <typename V>
void face(V& v, int16_t role) {
  v.face(decodetexte(codepartage(role)));
}

// Hollow brush, black pen, title face, the title and its sign.
template <typename V>
void titre(V& v, const placetitre& p) {
  v.pinceauvide();
  face(v, TP_POLICETITRE);
  v.ligne(p.x, p.y, SL_TITRE, prefixetitre());
  v.marque(p.xsigne, p.ysigne, TAILLESIGNE);
}

template <typename V>
void corps(V& v, int16_t n) {
  face(v, TP_POLICECORPS);
  const lignecorps* l = lignescorps();
  for (int16_t i = 0; i < nblignescorps(); ++i)
    if (l[i].page == n) v.ligne(l[i].x, l[i].y, stylecorps(l[i].style), decodetexte(l[i].code));
}

// The closing text, on pages 2, 3, 4, 6, 7 and 8.
template <typename V>
void fin(V& v, int16_t n) {
  const int16_t y = n == 3 ? -60 : n == 4 ? -55 : -65;
  if (n == 2 || n == 3 || n == 4 || n == 6 || n == 7 || n == 8) partage(v, TP_FIN, 50, y, SL_FIN);
}

template <typename V>
void pied(V& v, int16_t n) {
  partage(v, TP_PIED, n == 6 ? -70 : -80, -70, SL_PIED);
}

// The first three lines are written in whatever face the caller's
// nompolice holds on entry.
template <typename V>
void couverture(V& v) {
  v.pinceauvide();
  partage(v, TP_COUVERTURE1, -30, 65, SL_COUVERTURE);
  partage(v, TP_COUVERTURE2, 20, 52, SL_COUVERTURE);
  pied(v, 1);
  titre(v, PT_COUVERTURE);
}

// Pages 2 to 5, the board's pages: the caption under the picture, on
// pages 4 and 5 after the body lines (page 5 repeats the title there).
template <typename V>
void gauche(V& v, int16_t n) {
  titre(v, PT_GAUCHE);
  if (n <= 3) {
    partage(v, TP_LEGENDEA, -55, -63, SL_LEGENDE);
    pied(v, n);
    corps(v, n);
    fin(v, n);
    return;
  }
  v.crayonnoir();
  corps(v, n);
  fin(v, n);
  face(v, TP_POLICETITRE);
  if (n == 4) partage(v, TP_LEGENDEA, -55, -63, SL_LEGENDE);
  else v.ligne(-55, -63, SL_LEGENDE, prefixetitre());
  pied(v, n);
}

// Pages 6 to 9, the screen's pages, with their banner.
template <typename V>
void droite(V& v, int16_t n) {
  titre(v, PT_DROITE);
  partage(v, TP_LEGENDEB, -45, -63, SL_LEGENDE);
  pied(v, n);
  partage(v, TP_BANDEAU, 45, 55, SL_BANDEAU);
  corps(v, n);
  fin(v, n);
}

}  // namespace lignespage

// The text lines of page n, 1 to 9; any other number gives nothing.
template <typename V>
void parcourspage(int16_t n, V& v) {
  if (n == 1) lignespage::couverture(v);
  else if (n >= 2 && n <= 5) lignespage::gauche(v, n);
  else if (n >= 6 && n <= 9) lignespage::droite(v, n);
}

// The page number n, written last, in black.
template <typename V>
void parcoursnumero(int16_t n, V& v) {
  v.face(FACENUMERO);
  v.crayonnoir();
  v.ligne(95, 70, SL_NUMERO, txtint(n));
}

#endif
