// Building a grid from its definition tokens, and writing it back as tokens.
#include <string>
#include <vector>
#include "board/elemdef.h"

#include "board/grille.h"
#include "board/grille_outils.h"
#include "lib/compare.h"
#include "lib/nombres.h"

// The lists are gathered first and handed over in one piece each: a list
// walks itself for every item appended one at a time.
void grille::setfromgrivecdef(liste& jetons) {
  vide();
  elemdef e;
  chaine nomcase;
  std::vector<std::string> hexas, cases, solutions;
  indexnoms resolues;
  pourchaque(jetons, [&](const char* jeton) {
    e.lit(jeton);
    if (e.marquex) {
      e.nomhexa(nomcase);
      hexas.push_back(nomcase.texte());
    }
    if (!e.triangle) return;
    e.nomtri(nomcase);
    cases.push_back(nomcase.texte());
    if (e.chiffre == 0) return;
    // A later token for the same cell replaces its solution in place.
    const std::string item =
        std::string(nomcase.texte()) + "=" + std::to_string(e.chiffre) + "," + std::to_string(e.note);
    const int32_t p = resolues.indice(nomcase.texte());
    if (p > 0) {
      solutions[static_cast<size_t>(p - 1)] = item;
    } else {
      resolues.ajoute(nomcase.texte());
      solutions.push_back(item);
    }
    valide(OK_SOLUTIONS, 1);
  });
  ajoutetous(listehexa, hexas);
  ajoutetous(listecases, cases);
  // One item per cell, whose names never begin one another: sorted once,
  // they stand as keyed insertions one after another would leave them.
  ajoutetous(listesol, solutions);
  listesol.trie();
  listecases.trieunique();
  listehexa.trieunique();
  ftcases();
  pointtrace(*this, "(fin setfromgrivecdef)");
}

void grille::ecritdef() {
  liste jetons;
  elemdef e;
  chaine jeton, chemin;
  int16_t n = 0;
  for (maillon* m = listecases.tete; m && n < nbcases && tabcases; m = m->suivant) {
    const casegri& c = tabcases[++n];
    // The solution digit first, so that an exported grid keeps its solutions.
    const int16_t chiffre = c.val > 0 ? c.val : c.valeur > 0 ? c.valeur : int16_t{0};
    if (chiffre == 0) continue;
    e.vide();
    e.triangle = 1;
    e.ab = contienti(m->texte, ":AB") ? 1 : 0;
    chemin.affecte(m->texte);
    chemin.remplace(":AB", "");
    chemin.remplace(":AF", "");
    e.litchemin(chemin.texte());
    e.chiffre = chiffre;
    e.donne = c.donnee;
    e.second = static_cast<uint16_t>(c.donnee + (c.valeur > 0 ? 2 : 0));
    e.note = c.niv;
    e.ecrit(jeton);
    jetons.ajoute(jeton.texte());
  }
  int16_t k = 0;
  for (maillon* m = listehexa.tete; m && k < nbhexas; m = m->suivant, ++k) {
    e.vide();
    e.litchemin(m->texte);
    e.marquex = 1;
    e.ecrit(jeton);
    jetons.ajoute(jeton.texte());
  }
  fusionnehexas(jetons);
  listedef.vide();
  listedef.transfere(jetons);
}

void grille::fusionnehexas(liste& jetons) {
  elemdef a, b;
  chaine prefixe;
  for (int32_t i = jetons.nombre(); i >= 1; --i) {
    a.lit(jetons.element(i));
    if (!a.esthexa()) continue;
    prefixe.affecte(jetons.element(i));
    mangeprefixe(prefixe.contenu, "X");
    const int32_t compte = jetons.nombre();
    for (int32_t j = 1; j <= compte; ++j) {
      if (!debutpar(jetons.element(j), prefixe.texte())) continue;
      b.lit(jetons.element(j));
      if (!b.triangle || !egali(b.noeud.texte(), a.noeud.texte())) continue;
      b.marquex = 1;
      b.ecritliste(jetons, static_cast<int16_t>(j));
      jetons.supprime(i);
      break;
    }
  }
  jetons.trie();
}
