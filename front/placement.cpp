/*
 * Computes the main window's rectangle and a few sizes with margins added, and passes print
 * colours through unchanged.
 */
#include "front/placement.h"
#include "front/progres.h"

#include "front/miseenpage.h"
#include "front/panneau.h"

namespace {

int16_t plusgrand(int16_t a, int16_t b) { return a > b ? a : b; }

}  // namespace

void calcrectfen() {
  rectfen[0] = posfenx;
  rectfen[1] = posfeny;
  rectfen[2] = largfen;
  // ypanneau must already be laid out; 485, 400 and a hautpanneau of 450 give 485, the largest of
  // 485, 400 and 465.
  rectfen[3] = plusgrand(plusgrand(ypanneau, hautfen), static_cast<int16_t>(hautpanneau + 15));
}

int16_t largeurpour(int16_t l, int16_t dx) { return static_cast<int16_t>(l + 2 * dx); }

int16_t hauteurpour(int16_t h, int16_t dx, int16_t dy) { return static_cast<int16_t>(h + dy + dx); }

void geofen::raz() {
  haut = gauche = largeur = hauteur = dyclient = dxclient = yclient = xclient = largeurclient = hauteurclient = 0;
}

uint32_t couleurimpr(uint32_t c) { return c; }

uint32_t fondimpr(uint32_t c) { return c; }
