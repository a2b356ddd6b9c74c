/*
 * A layout pass turns the board's box in millimetres into reaches around its origin, then into a
 * window size, the overflow past the screen, a clamped pan, the page's centre and finally the
 * arrows. Each step reads globals left by the one before, so the order matters. Panning only
 * changes decalx and decaly and clears miseenpageok; the next pass brings them within limits.
 * Clicks are tested against the boxes of the last pass.
 */
#include "front/miseenpage.h"

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/placement.h"
#include "front/progres.h"
#include "lib/initlib.h"

namespace {

int16_t i16(int32_t v) { return static_cast<int16_t>(v); }

void boite(int16_t k, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  boitesfleches[k][0] = {x0, y0};
  boitesfleches[k][1] = {x1, y1};
}

void triangle(int16_t k, point a, point b, point c) {
  trifleches[k][0] = a;
  trifleches[k][1] = b;
  trifleches[k][2] = c;
  trifleches[k][3] = a;
}

}  // namespace

int16_t taillecasecour() { return grillecour ? grillecour->taillepx : 0; }

void etenduesgrille(const xrect& mm, const feuille& page) {
  const int16_t gauche = page.mmenpixx(mm.gauche), droite = page.mmenpixx(mm.droite);
  // Heights are still y up here and mm.haut is the lower edge, so it yields bas, which is negated
  // below to give a reach.
  const int16_t bas = page.mmenpixx(mm.haut), haut = page.mmenpixx(mm.bas);
  // A box from -50 to 70 pixels reaches 50 left and 70 right; one from 10 to 70 reaches 0 left,
  // which keeps the origin inside.
  etendgauche = gauche < 0 ? i16(-gauche) : 0;
  etenddroite = droite > 0 ? droite : 0;
  etendhaut = haut > 0 ? haut : 0;
  etendbas = bas < 0 ? i16(-bas) : 0;
}

void bornedecal() {
  const float c = taillecasecour();
  fleches[FLECHEDROITE] = fleches[FLECHEGAUCHE] = 0;
  if (debordx == 0) {
    decalx = 0;
  } else {
    // With 90 pixels of overflow and cells of 30, the limit is -3: a pan of -5 becomes -3, the
    // right arrow goes out and the left one shows.
    const float limite = -debordx / c;
    if (decalx > 0) decalx = 0;
    if (decalx < limite) decalx = limite;
    fleches[FLECHEGAUCHE] = decalx < 0;
    fleches[FLECHEDROITE] = decalx > limite;
  }
  fleches[FLECHEHAUT] = fleches[FLECHEBAS] = 0;
  if (debordy == 0) {
    decaly = 0;
  } else {
    // The vertical limit is positive because a larger decaly moves the board up.
    const float limite = debordy / c;
    if (decaly < 0) decaly = 0;
    if (decaly > limite) decaly = limite;
    fleches[FLECHEHAUT] = decaly > 0;
    fleches[FLECHEBAS] = decaly < limite;
  }
}

void calcdimensions(int16_t dx, int16_t dy) {
  xgauche = i16(xcadre + 40);
  xorigine = i16(xgauche + etendgauche);
  yorigine = etendhaut;
  largfen = largeurpour(i16(xgauche + etendgauche + etenddroite), dx);
  hautfen = hauteurpour(i16(etendhaut + etendbas), dx, dy);
  placey = i16(hauteurecran - posfeny - 30);
  placex = i16(largeurecran - posfenx);
  // The window keeps its full size even when it passes the screen; only the excess is counted, and
  // bornedecal needs it.
  debordy = hautfen > placey ? i16(hautfen - placey) : 0;
  debordx = largfen > placex ? i16(largfen - placex) : 0;
  bornedecal();
}

// Arrows in the middle of the part of the board that fits on the screen.
void calcfleches() {
  const int32_t mx = xgauche + (etendgauche + etenddroite - debordx) / 2;
  const int32_t my = (etendhaut + etendbas - debordy) / 2;
  // For a window whose sides add up to 1600, e is 40, f 20 and h 10: boxes 80 long and 20 thick,
  // centred 20 from the edge.
  const int32_t e = (largfen + hautfen) / 40, f = e / 2, h = e / 4;
  int32_t x = xgauche + etendgauche + etenddroite - (debordx + f);
  boite(FLECHEDROITE, x - h, my - e, x + h, my + e);
  triangle(FLECHEDROITE, {x - h, my - e}, {x - h, my + e}, {x + h, (my - e + my + e) / 2});
  x = xgauche + f;
  boite(FLECHEGAUCHE, x - h, my - e, x + h, my + e);
  triangle(FLECHEGAUCHE, {x + h, my - e}, {x + h, my + e}, {x - h, (my - e + my + e) / 2});
  int32_t y = f;
  boite(FLECHEHAUT, mx - e, y - h, mx + e, y + h);
  triangle(FLECHEHAUT, {mx + e, y + h}, {mx - e, y + h}, {(mx + e + mx - e) / 2, y - h});
  y = etendhaut + etendbas - (debordy + f);
  boite(FLECHEBAS, mx - e, y - h, mx + e, y + h);
  triangle(FLECHEBAS, {mx + e, y - h}, {mx - e, y - h}, {(mx + e + mx - e) / 2, y + h});
}

bool calcmiseenpage(int16_t dx, int16_t dy) {
  if (!grillecour || !feuillecour) return false;
  grillecour->ftpos();
  // Leaving here keeps the previous layout, as none of its variables has been written yet.
  if (!grillecour->octetsvalid[OK_TABHEXA]) return false;
  grillecour->cadremm(*feuillecour);
  etenduesgrille(rectgrille, *feuillecour);
  calcdimensions(dx, dy);
  const float c = taillecasecour();
  // The pan is already clamped. With cells of 30, a decalx of -1.5 shifts the centre 45 pixels
  // left.
  feuillecour->centrex = i16(xorigine + static_cast<int32_t>(c * decalx));
  feuillecour->centrey = i16(yorigine - static_cast<int32_t>(c * decaly));
  feuillecour->setorigine(0, 0);
  calcfleches();
  return true;
}

void decalepixels(int16_t dx, int16_t dy) {
  const float c = taillecasecour();
  decalx += dx / c;
  decaly += dy / c;
  miseenpageok = 0;
  demanderedessin();
}

void decaleun(int16_t k) {
  if (k == 2) decalx += 1;
  if (k == 3) decalx -= 1;
  if (k == 4) decaly -= 1;
  if (k == 5) decaly += 1;
  miseenpageok = 0;
  demanderedessin();
}

bool clicfleches(int32_t x, int32_t y) {
  // The pan each arrow asks for, in the order of the flags.
  static const int16_t pans[NBFLECHES] = {3, 2, 4, 5};
  bool touche = false;
  for (int16_t k = 0; k < NBFLECHES; ++k) {
    const point* b = boitesfleches[k];
    // A hidden arrow keeps its box, so its flag is tested too. Box edges count as hits, and the
    // right arrow moves the board left to reveal what lies beyond.
    if (!fleches[k] || x < b[0].x || x > b[1].x || y < b[0].y || y > b[1].y) continue;
    decaleun(pans[k]);
    touche = true;
  }
  return touche;
}
