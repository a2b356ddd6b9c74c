// The hexas of a grid through the cell slots of its hexa table, and the
// editing of the hexa list by command and node name.
#include "board/grille.h"
#include "lib/texteplace.h"

namespace {

// Row k of the hexa table; null while the table is missing or k lies
// outside it, so that missing slots read as 0.
const hexagri* rangeehexa(const grille& g, int16_t k) {
  return g.tabhexa && k >= 0 && k <= g.nbtabhexa ? g.tabhexa + k : nullptr;
}

// The node of a name in either case and any path form, expanded.
void nomnoeudedite(chaine& out, const char* t) {
  chaine maj;
  copiemaj(maj, t);
  vechexa noeud;
  noeud.lit(maj.texte());
  noeud.textelong(out);
}

}  // namespace

uint8_t grille::hexacontient(int16_t k, int16_t d) const {
  const hexagri* h = rangeehexa(*this, k);
  if (d <= 0 || !h) return 0;
  for (int16_t c : h->cases)
    if (c > 0 && valeur(c) == d) return 1;
  return 0;
}

void grille::valeurshexa(int16_t k, int16_t (&valeurs)[6]) const {
  const hexagri* h = rangeehexa(*this, k);
  for (int i = 0; i < 6; ++i) valeurs[i] = h && h->cases[i] > 0 ? valeur(h->cases[i]) : int16_t{0};
}

int16_t grille::indicenomhexa(const char* t) const {
  if (estvide(t)) return 0;
  chaine e;
  nomnoeudedite(e, t);
  return indicehexa(e.texte());
}

void grille::edithexa(int16_t commande, const char* t) {
  if (estvide(t)) return;
  chaine e;
  nomnoeudedite(e, t);
  const int16_t i = indicehexa(e.texte());
  valide(OK_EXT, 0);
  switch (commande) {
    case 2:
      if (i != 0) return;
      invtout();
      ajoutehexa(e.texte());
      edithexa(18, "bidon");
      return;
    case 8:
      if (i > 1) supprhexa(e.texte());
      return;
    case 9:
      if (i <= 1) return;
      edithexa(8, t);
      edithexa(18, "bidon");
      return;
    case 18: {
      int16_t k = 0;
      for (maillon* m = listehexa.tete; m && k < nbhexas; m = m->suivant, ++k) pointhexa(m->texte);
      return;
    }
    default: return;
  }
}
