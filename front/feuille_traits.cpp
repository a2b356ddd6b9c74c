// The page's pens and brushes, the primitives the game draws with, and the
// shortcuts on the current page.
#include <vector>

#include "board/geohexa.h"
#include "front/feuille.h"
#include "front/porteurs.h"
#include "lib/pointrot.h"

// Keeps the page's pen and brush and turns page coordinates into device ones for lines, polygons,
// ellipses and text. New pens and brushes go to crayoncour and pinceaucour together with hdc, and
// the figures then draw with what is selected there. rectangletourne and hexa build corners around
// (0, 0) and rely on polygone for the position, while text passes from textemm through texte to
// texteabs. The free functions at the end forward to feuillecour when there is one.
void feuille::setcrayon(int16_t largeur, uint32_t couleur) {
  logbrush = {GDI_BS_SOLID, couleur, 0};
  const uint32_t style = GDI_PS_GEOMETRIC | GDI_PS_SOLID | GDI_PS_ENDCAP_ROUND | GDI_PS_JOIN_ROUND;
  crayoncour.attacheselect(hdc, gdi_creecrayon(style, largeur, logbrush));
}

void feuille::setcrayonmm(float largeur, uint32_t couleur) { setcrayon(mmenpixx(largeur), couleur); }

// The width is fixed at 1, the one width that ExtCreatePen accepts for a cosmetic style.
void feuille::setcrayonstyle(uint32_t style, uint32_t couleur) {
  logbrush = {GDI_BS_SOLID, couleur, 0};
  crayoncour.attacheselect(hdc, gdi_creecrayon(style, 1, logbrush));
}

void feuille::setpinceau(uint32_t couleur) { pinceaucour.attacheselect(hdc, gdi_creebrosse(couleur)); }

void feuille::setpinceauvide() { pinceaucour.attacheselect(hdc, gdi_brossevide()); }

void feuille::setpinceaucouleur(uint32_t couleur) {
  // COULEURVIDE is a marker for no filling and must not reach setpinceau as a colour.
  if (couleur == COULEURVIDE) setpinceauvide();
  else setpinceau(couleur);
}

void feuille::trait(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gdi_trait(hdc, devx(x1), devy(y1), devx(x2), devy(y2));
}

// Points are offsets from (x, y) with y up: origy 300, y 20 and an offset of 5 give device y 275.
// The system closes the figure itself.
void feuille::polygone(int16_t x, int16_t y, const point* p, int16_t n) {
  if (n <= 0) return;
  std::vector<point> dev(static_cast<size_t>(n));
  for (int16_t i = 0; i < n; ++i) dev[static_cast<size_t>(i)] = {origx + x + p[i].x, origy - (y + p[i].y)};
  gdi_polygone(hdc, dev.data(), n);
}

void feuille::ellipse(int16_t x, int16_t y, int16_t rx, int16_t ry) {
  gdi_ellipse(hdc, devx(x) - rx, devy(y) - ry, devx(x) + rx, devy(y) + ry);
}

// Turns the points in place about (0, 0), so it has to run before the position is added.
void feuille::tournepoints(int16_t angle, point* p, int16_t n) {
  pointrot r;
  r.setangle(angle);
  for (int16_t i = 0; i < n; ++i) {
    // Both coordinates are handed to r before p[i] is overwritten.
    r.setpoint(static_cast<float>(p[i].x), static_cast<float>(p[i].y));
    p[i] = {r.xtourne(), r.ytourne()};
  }
}

void feuille::rectangletourne(int16_t x, int16_t y, int16_t angle, int16_t largeur, int16_t hauteur) {
  const int32_t a = largeur / 2, b = hauteur / 2;
  point p[5] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}, {-a, -b}};
  tournepoints(angle, p, 5);
  polygone(x, y, p, 5);
}

void feuille::hexa(int16_t x, int16_t y, int16_t angle, int16_t r) {
  geohexa g;
  g.settaillerot(r, angle);
  point p[7];
  for (int16_t k = 0; k < 6; ++k) p[k] = {g.pasx(k), g.pasy(k)};
  p[6] = p[0];
  polygone(x, y, p, 7);
}

void feuille::texte(int16_t x, int16_t y, const char* t, uint8_t centre) {
  texteabs(static_cast<int16_t>(devx(x)), static_cast<int16_t>(devy(y)), t, centre);
}

void feuille::textemm(float xmm, float ymm, const char* t, uint8_t centre) {
  texte(mmenpixx(xmm), mmenpixy(ymm), t, centre);
}

void feuille::texteabs(int16_t x, int16_t y, const char* t, uint8_t centre) {
  // The alignment is set before the text is written, so it applies to this text.
  policecour.setcentre(centre);
  policecour.ecritdecal(x, y, t);
}

void feuille::signecentre(float xmm, float ymm, int16_t hauteur, const char* signe) {
  // The font is made for this one sign, a third as wide as it is high, and restored once the sign
  // is drawn.
  policecour.creetournee(hauteur, static_cast<int16_t>(hauteur / 3), 0, 0, 0, "Times New Roman");
  policecour.selectionne(hdc);
  textemm(static_cast<float>(tronque16(xmm)), static_cast<float>(tronque16(ymm)), signe, 1);
  policecour.restaure();
}

void feuille::marquedeposee(float xmm, float ymm, float taillemm) {
  signecentre(xmm, ymm, mmenpixx(2 * taillemm), "\xAE");
}

void setpinceaucour(uint32_t couleur) {
  if (feuillecour) feuillecour->setpinceau(couleur);
}

void setcrayoncour(int16_t largeur, uint32_t couleur) {
  // coultexte changes even when no page is current, so the text colour follows the last pen asked
  // for.
  coultexte = couleur;
  if (feuillecour) feuillecour->setcrayon(largeur, couleur);
}

void setcrayoncourmm(float largeur, uint32_t couleur) {
  coultexte = couleur;
  if (feuillecour) feuillecour->setcrayonmm(largeur, couleur);
}
