#include "front/panneau.h"

#include "board/grillesint.h"
#include "front/chronos.h"
#include "front/selchiffre.h"

namespace {

// Ids of the controls (two labels share 28).
enum : int16_t {
  ID_LANGUE = 36,
  ID_MOINS = 21,
  ID_PLUS = 10,
  ID_REGLE = 24,
  ID_INFO = 12,
  ID_ETIQUETTE = 28,
  ID_DEFAIRE = 8,
  ID_REFAIRE = 9,
  ID_ZERO = 13,
  ID_FIXES = 27,
  ID_PAUSE = 20,
  ID_SAUVE = 29,
  ID_QUITTE = 22,
  ID_PAGEPREC = 25,
  ID_PAGESUIV = 26,
  ID_RETOUR = 23,
};
// The grid buttons Gr1 to Gr5, top to bottom.
constexpr int16_t idsgrilles[5] = {34, 31, 33, 32, 30};

void place(int16_t id, int32_t x, int32_t y, int32_t l, int32_t h, uint8_t statique = 0) {
  if (nbplaces >= NBCONTROLES) return;
  placespanneau[nbplaces++] = {
      id, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(l), static_cast<int16_t>(h), statique};
}

// A row of one control centred on the axis; the running y moves past it.
void rangee(int16_t id, int16_t largeur) {
  place(id, xpanneau - largeur / 2, ypanneau, largeur, hautligne);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne);
}

void paire(int16_t gauche, int16_t droite) {
  place(gauche, xpanneau - largpm, ypanneau, largpm, hautligne);
  place(droite, xpanneau, ypanneau, largpm, hautligne);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne);
}

}  // namespace

void disposepanneau() {
  nbplaces = 0;
  xpanneau = 55;
  ypanneau = ypanneaudebut;
  yversion = static_cast<int16_t>(ypanneau - 10);
  rangee(ID_LANGUE, 50);
  if (nbgribout > 1) {
    ygribout = ypanneau;
    for (int16_t id : idsgrilles) rangee(id, 30);
  }
  yniveau = static_cast<int16_t>(ypanneau + 10);
  ypanneau = static_cast<int16_t>(ypanneau + 20);
  largpm = 15;
  paire(ID_MOINS, ID_PLUS);
  rangee(ID_REGLE, 20);
  rangee(ID_INFO, 20);
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  place(ID_ETIQUETTE, xpanneau - 25, ypanneau + 5, 50, hautligne - 5, 1);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne + 5);
  paire(ID_DEFAIRE, ID_REFAIRE);
  xchiffrecour = xpanneau;
  ychiffrecour = static_cast<int16_t>(ypanneau + 12);
  ypanneau = static_cast<int16_t>(ypanneau + 20);
  if (!rayonsel) placeselchiffre();
  ysel = ypanneau;
  ypanneau = static_cast<int16_t>(ypanneau + 2 * passel);
  rangee(ID_ZERO, 30);
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  if (chro) {
    place(ID_ETIQUETTE, xpanneau - 25, ypanneau, 50, hautligne - 5, 1);
    ypanneau = static_cast<int16_t>(ypanneau + hautligne - 5);
  }
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  rangee(ID_FIXES, 20);
  rangee(ID_PAUSE, 20);
  rangee(ID_SAUVE, 20);
  ypanneau = static_cast<int16_t>(ypanneau + 10);
  rangee(ID_QUITTE, 20);
  place(ID_PAGEPREC, 30, 530, 30, 30);
  place(ID_PAGESUIV, 730, 530, 30, 30);
  place(ID_RETOUR, 30, 490, 30, 30);
}

const placecontrole* placede(int16_t id) {
  for (int16_t k = 0; k < nbplaces; ++k)
    if (placespanneau[k].id == id) return &placespanneau[k];
  return nullptr;
}
