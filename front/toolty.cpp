/*
 * Finds which tip belongs to the point under the mouse and prepares its text and place for the
 * popup. Rectangles and texts are registered separately and meet through the id. On each move
 * souris finds the id, hides the old tip when it changes and asks for the new one; choisit then
 * loads the text, or drops the id when there is none.
 */
#include "front/toolty.h"

#include "front/selchiffre.h"
#include "lib/nombres.h"

toolty::toolty() : hinstance(nullptr), zones(nullptr), capzones(0), param(0), hwndbulle(nullptr), hwndlabel(nullptr) {
  policebulle = nullptr;
  init();
}

toolty::~toolty() { libere(); }

void toolty::init() {
  // The constructor sets capzones to 0 first, so this test never frees an unset pointer.
  if (capzones > 0) delete[] zones;
  zones = nullptr;
  capzones = 0;
  nbzones = 0;
  textes.vide();
  idcour = idmontre = 0;
  textecour.vide();
  nomclasse.affecte("RWTTIP");
  xbulle = ybulle = largbulle = hautbulle = 0;
  xlabel = ylabel = 1;
  hautlabel = 18;
  larglabel = 100;
  decalsourisx = 15;
  decalsourisy = 20;
  idlabel = 1;
  cree = visible = paramfixe = 0;
}

void toolty::libere() {
  init();
  textecour.libere();
  nomclasse.libere();
  textes.vide();
}

void toolty::setdecal(int16_t dx, int16_t dy) {
  decalsourisx = dx;
  decalsourisy = dy;
}

void toolty::setbase(int16_t base) { basebulle = base; }

void toolty::settexte(int16_t id, const char* texte) {
  chaine t;
  t.affecte3("  ", texte, "  ");
  textes.fixe(txtint(id), t.texte());
}

// The blanks are added once, by settexte: "Grid " with 12 is stored as "  Grid 12  ".
void toolty::settextenum(int16_t id, const char* texte, int16_t n) {
  chaine t;
  t.affecte2(texte, txtint(n));
  settexte(id, t.texte());
}

void toolty::videtextes() {
  textes.vide();
  textecour.vide();
  idcour = idmontre = 0;
}

void toolty::ajoutezone(int16_t id, int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  ++nbzones;
  if (nbzones > capzones) {
    const int16_t ancienne = capzones;
    capzones = static_cast<int16_t>(capzones + 10);
    // One more than the capacity because slot 0 is unused. The eleventh zone raises the capacity
    // from 10 to 20 and copies slots 0 to 10.
    zonebulle* nouvelles = new zonebulle[capzones + 1]();
    if (ancienne > 0) {
      for (int16_t k = 0; k < nbzones; ++k) nouvelles[k] = zones[k];
      delete[] zones;
    }
    zones = nouvelles;
  }
  zones[nbzones] = {id, x1, x2, y1, y2};
}

int16_t toolty::souris(hfenetre f, int16_t x, int16_t y) {
  int16_t id = 0;
  // Where rectangles overlap, the one added first wins.
  for (int16_t k = 1; k <= nbzones; ++k) {
    const zonebulle& z = zones[k];
    if (z.x1 <= x && x <= z.x2 && z.y1 <= y && y <= z.y2) {
      id = z.id;
      break;
    }
  }
  const int16_t n = clicselchiffre(x, y);
  // A selector triangle overrides any rectangle: with basebulle 13, number 2 gives id 15.
  if (n >= 1 && n <= 6) id = static_cast<int16_t>(n + basebulle);
  if (id != idcour) {
    // The old tip must go first, since montreclient does nothing while a popup is visible.
    cache();
    idcour = id;
  }
  if (idcour != 0) montreclient(f, x, y);
  return idcour;
}

void toolty::setparam(uint32_t p) {
  param = p;
  paramfixe = 1;
}

namespace {

// The tip of an id as it was set, its blanks in front kept; "" when none.
void textede(const listecle& textes, int16_t id, chaine& t) {
  const int32_t n = textes.indice(txtint(id));
  // A missing key empties t, so the previous tip's text cannot be shown under a new id.
  if (n > 0) textes.valeurn(n, t);
  else t.vide();
}

}  // namespace

bool toolty::choisit(int16_t x, int16_t y) {
  xbulle = static_cast<int16_t>(x + decalsourisx);
  ybulle = static_cast<int16_t>(y + decalsourisy);
  if (idcour != 0 && textecour.estvide()) textede(textes, idcour, textecour);
  // The text is reloaded only when the id differs from the one last shown.
  if (idcour != idmontre) {
    textede(textes, idcour, textecour);
    if (textecour.estvide()) idcour = 0;
  }
  if (idcour != 0 && textecour.estvide()) idcour = 0;
  return idcour != 0;
}
