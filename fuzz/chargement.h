// What the game's loader of built-in grids does before the board model
// takes over, for the targets that start from definition lines: the lines
// cut into definition tokens, and a built-in grid prepared for play.
#ifndef KUTO_FUZZ_CHARGEMENT_H
#define KUTO_FUZZ_CHARGEMENT_H

#include <cstdint>

#include "board/grille.h"
#include "board/grillesint.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/liste.h"

// Comma fields, each trimmed: a "%" field tags the tokens after it in its
// line ("%0" for none), a "#" field is a comment, any other is a token
// followed by the tag. At most maxi tokens are kept.
inline void coupelignes(liste& jetons, const liste& lignes, int32_t maxi) {
  chaine reste, champ, etiquette;
  int32_t n = 0;
  for (const maillon* m = lignes.tete; m && n < maxi; m = m->suivant) {
    etiquette.vide();
    reste.affecte(m->texte);
    while (reste.nonvide() && n < maxi) {
      champ.champ(reste.contenu);
      if (debutpar(champ.texte(), "%")) {
        etiquette.affecte(egali(champ.texte(), "%0") ? "" : champ.texte());
      } else if (!debutpar(champ.texte(), "#")) {
        jetons.ajoute2(champ.texte(), etiquette.texte());
        ++n;
      }
    }
  }
}

// The built-in grid of that name, at its level, with its cell and
// neighbour tables and its candidates, refreshed as before its first
// drawing, so that its clues are in place. False when no grid has the name.
inline bool prepareinterne(grille& g, const char* nom) {
  lignesgri.vide();
  niveaugri = 0;
  if (!trouvegriint(nom)) return false;
  liste jetons;
  coupelignes(jetons, lignesgri, INT32_MAX);
  lignesgri.vide();
  g.setnom(nom);
  g.setfromgrivecdef(jetons);
  if (niveaugri > 0) g.setniveau(niveaugri);
  g.fttabcases();
  g.ftbco();
  g.calccandidats();
  g.ftdessin();
  return true;
}

#endif
