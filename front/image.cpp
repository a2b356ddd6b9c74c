/*
 * Each loader releases the held picture, gets a new handle and passes it to prend, which records
 * its kind and measures it. While charge is 0, release frees nothing and both drawing calls return
 * 0. Drawing also requires a bitmap, so icons and cursors are refused.
 */
#include "front/image.h"

#include "front/gdi.h"

image::image() : objet(nullptr), larg(0), haut(0), charge(0), genre(GDI_IMAGE_BITMAP) { libere(); }

image::~image() { libere(); }

void image::libere() {
  if (charge) {
    gdi_libereimage(objet, genre);
    charge = 0;
  }
  larg = haut = 0;
}

void image::mesure() {
  larg = haut = 0;
  if (charge) gdi_tailleimage(objet, genre, larg, haut);
}

// A null handle leaves charge at 0 and the size at 0 x 0; genre must be set before mesure, which
// passes it on.
uint8_t image::prend(hobjet o, int16_t g) {
  objet = o;
  genre = g;
  charge = o ? 1 : 0;
  mesure();
  return charge;
}

uint8_t image::chargeres(int16_t numero, hmodule module) {
  libere();
  return prend(gdi_chargeressource(module, numero), GDI_IMAGE_BITMAP);
}

uint8_t image::chargefichier(const char* chemin) {
  libere();
  return prend(gdi_chargefichier(chemin), GDI_IMAGE_BITMAP);
}

uint8_t image::chargesysteme(int16_t lettre, int16_t numero) {
  // The previous picture goes first, or it would be lost.
  libere();
  const int16_t g = lettre == 'C' ? GDI_IMAGE_CURSEUR : lettre == 'I' ? GDI_IMAGE_ICONE : GDI_IMAGE_BITMAP;
  return prend(gdi_chargesysteme(g, numero), g);
}

uint8_t image::copie(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource,
                     int16_t ysource) {
  if (!charge || genre != GDI_IMAGE_BITMAP) return 0;
  // The default needs both sizes at 0; 0 x 20 goes through as given.
  if (largeur == 0 && hauteur == 0) {
    largeur = larg;
    hauteur = haut;
  }
  return gdi_copiebitmap(dc, x, y, largeur, hauteur, objet, xsource, ysource, largeur, hauteur, false) ? 1 : 0;
}

uint8_t image::etire(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource,
                     int16_t ysource, int16_t largsource, int16_t hautsource) {
  if (!charge || genre != GDI_IMAGE_BITMAP) return 0;
  // Only the source falls back to the whole picture.
  if (largsource == 0 && hautsource == 0) {
    largsource = larg;
    hautsource = haut;
  }
  return gdi_copiebitmap(dc, x, y, largeur, hauteur, objet, xsource, ysource, largsource, hautsource, true) ? 1 : 0;
}
