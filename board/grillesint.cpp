/*
 * Looks up a built-in grid by name and delivers its level and decoded lines through shared
 * globals. The same .inc is included twice with different macros, once to build the entry table
 * and once to pick out the coded list of names. trouvegriint fills lignesgri and niveaugri;
 * jetonsdelignes can then cut such lines into tokens.
 */
#include "board/grillesint.h"

#include "lib/compare.h"
#include "lib/decodetexte.h"

liste lignesgri;
int16_t niveaugri;
int16_t numtitre;
int16_t nbgribout;
chaine listegriint;

namespace {

// A grid (name and level, code null) or one coded line of the grid before.
struct entree {
  const char* nom;
  int16_t niveau;
  const char* code;
};

struct table {
  const entree* entrees;
  size_t nombre;
};

// Built at the first look-up.
table tablegri() {
  static const entree entrees[] = {
#define GRILLE(nom, niveau) {nom, niveau, nullptr},
#define LIGNE(clair) {nullptr, 0, TEXTECODE(clair)},
#define NOMSGRILLES(clair)
#include "board/grillesint.inc"
#undef GRILLE
#undef LIGNE
#undef NOMSGRILLES
  };
  return {entrees, sizeof entrees / sizeof entrees[0]};
}

const char* nomscodes() {
#define GRILLE(nom, niveau)
#define LIGNE(clair)
#define NOMSGRILLES(clair) return TEXTECODE(clair);
#include "board/grillesint.inc"
#undef GRILLE
#undef LIGNE
#undef NOMSGRILLES
}

}  // namespace

uint8_t trouvegriint(const char* nom) {
  numtitre = 173;
  nbgribout = 5;
  const table t = tablegri();
  for (size_t i = 0; i < t.nombre; ++i) {
    if (!t.entrees[i].nom || !egali(t.entrees[i].nom, nom)) continue;
    niveaugri = t.entrees[i].niveau;
    // An entry with a name starts the next grid, so it ends the lines of this one.
    for (size_t k = i + 1; k < t.nombre && !t.entrees[k].nom; ++k) lignesgri.ajoute(decodetexte(t.entrees[k].code));
    return 1;
  }
  return 0;
}

void setlistegriint() { listegriint.affecte(decodetexte(nomscodes())); }

void jetonsdelignes(const liste& lignes, liste& jetons) {
  chaine reste, champ, etiquette;
  for (const maillon* m = lignes.tete; m; m = m->suivant) {
    // A tag lasts to the end of its line at most: "%a,x,%0,y" gives "x%a" then "y".
    etiquette.vide();
    reste.affecte(m->texte);
    while (reste.nonvide()) {
      champ.champ(reste.contenu);
      if (debutpar(champ.texte(), "%")) etiquette.affecte(egali(champ.texte(), "%0") ? "" : champ.texte());
      else if (!debutpar(champ.texte(), "#")) jetons.ajoute2(champ.texte(), etiquette.texte());
    }
  }
}
