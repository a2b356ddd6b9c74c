/*
 * A click is sorted by what casecour holds in slot 0: empty, a clue, a value to erase, or a
 * refusal. Placed and erased values are written to the grid, then recorded by notecoup as text in
 * histocoups. Undo and redo parse that text back and set the cell without recording a new entry.
 */
#include "front/jeu.h"

#include "front/choixcurseur.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/selchiffre.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"
#include "lib/plateforme.h"

void refus() {
  plat_bip(800, 5);
  plat_bip(1200, 5);
}

namespace {

// Three falling tones, under the erase cursor.
void sonefface() {
  // The flag changes before each setcurseur call, so the cursor is set once for the erase and once
  // after it.
  effaceencours = 1;
  setcurseur(0);
  plat_bip(250, 80);
  plat_bip(200, 80);
  plat_bip(150, 80);
  effaceencours = 0;
  setcurseur(0);
}

void efface(grille& g, int16_t n, int16_t v) {
  g.setvaleur(n, 0);
  notecoup(COUP_EFFACE, v, n);
  sonefface();
}

void joueclue(int16_t v) {
  chiffrecour = v;
  if (v >= 1 && v <= 6) choisitchiffresrc(SRC_CLUE, v);
}

void jouevide(grille& g, int16_t n) {
  if (g.estcandidat(n, chiffrecour)) {
    g.setvaleur(n, chiffrecour);
    notecoup(COUP_VALEUR, chiffrecour, n);
    if (g.pleine()) {
      bravoattente = 1;
      demanderedessin();
    }
  } else if (chiffrecour == 0 && g.ademarques()) {
    g.effacemarquescase(n);
    plat_bip(200, 50);
    demanderedessin();
  } else {
    refus();
  }
}

}  // namespace

void notecoup(int16_t genre, int16_t chiffre, int16_t n) {
  static const char* const codes[] = {"/v", "v", "/v", "/p", "p"};
  chaine entree;
  // Erasing 3 from cell 17 gives "/v3,17".
  entree.affecte3(genre >= 0 && genre <= 4 ? codes[genre] : "v", txtint(chiffre), ",");
  entree.ajoute(txtint(n));
  histocoups.ajoute(entree.texte());
  // This can remove the entry just added: "v3,17" followed by "/v3,17" leaves neither.
  histocoups.compacte();
}

void defaitrefait(int16_t sens) {
  chaine entree;
  if (sens == DEFAIT && histocoups.peutdefaire()) histocoups.recule(entree);
  else if (sens == REFAIT && histocoups.peutrefaire()) histocoups.avance(entree);
  else return;
  char* t = entree.contenu;
  // Prefixes come off in the order they were written, leaving "3,17" for the two itement calls.
  const bool effacement = mangeprefixe(t, "/");
  const bool valeur = mangeprefixe(t, "v");
  mangeprefixe(t, "p");
  const int32_t chiffre = itement(t);
  const int32_t n = itement(t);
  if (!valeur) return;
  // Undoing a placement or redoing an erasure empties the cell.
  const bool vide = (sens == DEFAIT) != effacement;
  // Undoing "v3,17" sets cell 17 to 0; undoing "/v3,17" puts 3 back.
  tabgrilles[0].setvaleur(static_cast<int16_t>(n), vide ? 0 : static_cast<int16_t>(chiffre));
}

void jouecase() {
  grille& g = tabgrilles[0];
  const int16_t n = casecour;
  const int16_t v = g.valeur(n);
  if (v == 0) {
    jouevide(g, n);
  } else if (g.estdonnee(n)) {
    joueclue(v);
  } else if (v == chiffrecour || chiffrecour == 0) {
    efface(g, n, v);
  } else {
    refus();
  }
}
