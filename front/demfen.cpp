/*
 * Keeps the popup's fields without touching the window system: the setters only store values,
 * which take effect when the window is next created, placed or painted.
 */
#include "front/demfen.h"

#include "lib/couleurs.h"

namespace {

constexpr int16_t largdefaut = 100, hautdefaut = 100;

}  // namespace

demfen::demfen()
    : x(0),
      y(0),
      instance(nullptr),
      proprio(nullptr),
      fenetre(nullptr),
      couleur(0),
      largeur(0),
      hauteur(0),
      existe(0),
      visible(0),
      aproprio(0) {
  init();
}

demfen::~demfen() { libere(); }

void demfen::init() {
  x = y = 0;
  largeur = largdefaut;
  hauteur = hautdefaut;
  couleur = eclaircit(0xFF0000);
  classe.affecte("DEMFEN");
  proprio = nullptr;
  aproprio = 0;
  existe = visible = 0;
}

void demfen::libere() {
  // init assigns the class name again, so it has to run before the name is freed.
  init();
  classe.libere();
}

void demfen::settaille(int16_t l, int16_t h, uint32_t c) {
  largeur = l;
  hauteur = h;
  couleur = c;
}

void demfen::setproprio(hfenetre f) {
  proprio = f;
  aproprio = 1;
}
