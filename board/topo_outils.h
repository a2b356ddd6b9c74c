// Helpers shared by the lattice list algorithms (topo_*.cpp).
#ifndef KUTO_BOARD_TOPO_OUTILS_H
#define KUTO_BOARD_TOPO_OUTILS_H

#include "board/noms.h"
#include "lib/chaine.h"
#include "lib/liste.h"

// out = the canonical name of the node followed by a relative name.
inline void relatif(chaine& out, const char* noeud, const char* item) {
  chaine nom;
  prefixe(nom, item, noeud);
  nomcanonlong(out, nom.texte());
}

// Calls f on every item of a comma text, first to last.
template <typename F>
void pourchaqueitem(const char* texte, F f) {
  chaine reste, item;
  reste.affecte(texte);
  while (reste.nonvide()) {
    item.champ(reste.contenu);
    f(item.texte());
  }
}

// Calls f on every item of a list, first to last.
template <typename F>
void pourchaque(liste& l, F f) {
  for (maillon* m = l.tete; m; m = m->suivant) f(m->texte);
}

inline bool dans(liste& l, const char* nom) { return l.indice(nom) > 0; }

#endif
