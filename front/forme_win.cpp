// The layout driver and the shape of the main window: a piece of the
// caption, the panel column, and the board cut to its hexas and arrows.
// Only the regions' helpers call the system.
#include <initializer_list>

#include "front/cache.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/zonefen.h"

namespace {

// A point of the board (y up) in window coordinates.
point surfenetre(const zonefen& z, int32_t x, int32_t y) {
  return {z.dx + feuillecour->origx + x, z.dy + feuillecour->origy - y};
}

// A six-sided figure of radius s around every full hexa.
void hexagones(zonefen& z, const grillevue& g, const geohexa& geo) {
  for (int16_t k = 1; k <= g.nbhexas; ++k) {
    const point centre = surfenetre(z, g.tabhexa[k].x, g.tabhexa[k].y);
    point p[7];
    for (int16_t d = 0; d < 7; ++d) p[d] = {centre.x + geo.pasx(d % 6), centre.y + geo.pasy(d % 6)};
    ajoutpolygone(z, p, 7);
  }
}

// A disc around every cell, a large one around every full hexa and a small
// one around every partial hexa.
void disques(zonefen& z, const grillevue& g, int16_t c) {
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    const point p = surfenetre(z, g.xpixcase(n), g.ypixcase(n));
    ajoutellipse(z, p.x, p.y, c * 8 / 10, c * 8 / 10);
  }
  for (int16_t k = 1; k <= g.nbhexastot; ++k) {
    const point p = surfenetre(z, g.tabhexa[k].x, g.tabhexa[k].y);
    const int32_t d = k <= g.nbhexas ? c : c / 5;
    ajoutellipse(z, p.x, p.y, d, d);
  }
}

// Both arrows of a pair when either shows, moved by the client offset.
void paire(zonefen& z, int16_t a, int16_t b) {
  if (!fleches[a] && !fleches[b]) return;
  for (int16_t k : {a, b}) {
    point p[4];
    decalepoints(trifleches[k], p, 4, z.dx, z.dy);
    ajoutpolygone(z, p, 4);
  }
}

}  // namespace

void calcforme(hfenetre f) {
  if (grillecour) grillecour->ftpos();
  initzonefen(f);
  effacebmfond();
  miseenpage();
  regiongrille();
  regionpanneau();
  miseenpageok = 1;
}

void miseenpage() {
  if (calcmiseenpage(zonefenprinc.dx, zonefenprinc.dy)) replacefen();
}

void regiongrille() {
  zonefen temp(hwndprinc);
  creergnvide(zoneforme);
  decalclient(zoneforme, hwndprinc);
  if (!grillecour || !feuillecour) return;
  grillevue& g = *grillecour;
  g.ftpos();
  if (!g.octetsvalid[OK_TABCASES] || !g.octetsvalid[OK_TABHEXA]) return;
  const int16_t c = taillecasecour();
  geohexa geo;
  geo.settaillerot(static_cast<int16_t>(c * 12 / 10), 0);
  if (g.modeaff != MODE_CERCLES) {
    hexagones(temp, g, geo);
  } else {
    disques(temp, g, c);
  }
  paire(temp, FLECHEDROITE, FLECHEGAUCHE);
  paire(temp, FLECHEHAUT, FLECHEBAS);
  zonefen cadre(hwndprinc);
  ajoutrect(cadre, temp.dx + xgauche, temp.dy, etendgauche + etenddroite, etendhaut + etendbas);
  interrgn(temp, cadre);
  unionrgn(zoneforme, temp);
}

void regionpanneau() {
  constexpr int16_t marge = 10;
  zonefen temp(hwndprinc);
  ajoutrect(temp, temp.dx + xcadre - 20, 0, 110, temp.dy);
  ajoutrect(temp, temp.dx + xcadre - marge, temp.dy, 2 * marge + 30, ypanneau + marge);
  hautpanneau = static_cast<int16_t>(temp.dy + ypanneau + marge);
  unionrgn(temp, zoneforme);
  creergnvide(zonefenprinc);
  unionrgn(zonefenprinc, temp);
  formeappliquee = 0;
}

void initzonefen(hfenetre f) { decalclient(zonefenprinc, f); }

void appliqueregioninit(hfenetre f) {
  miseenpageok = 1;
  initzonefen(f);
  formeappliquee = 0;
  appliqueregion(f);
}
