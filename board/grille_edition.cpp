// Editing a grid by its hexas: adding and removing them, stretching one,
// moving, turning and mirroring the whole board, and turning values into
// solutions. The edits change the primary lists; invalidating the derived
// data makes the next build start again from the hexas.
#include "board/grille.h"
#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"

namespace {

// The name moved, turned or mirrored by the code, in canonical form.
void transformenom(chaine& out, int16_t code, const char* chemin, const char* nom) {
  chaine t;
  t.affecte(nom);
  switch (code) {
    case 21: t.affecte2(chemin, nom); break;
    case 22: tourne180(t.contenu); break;
    case 24: tourne60(t.contenu); break;
    case 25: miroirad(t.contenu); break;
    case 26: miroirbf(t.contenu); break;
    default: break;
  }
  nomcanonlong(out, t.texte());
}

// Every solution key transformed, the value kept, into a keyed list.
void transformesolutions(listecle& out, const listecle& solutions, int16_t code, const char* chemin) {
  chaine cle, canon;
  for (const maillon* m = solutions.tete; m; m = m->suivant) {
    const int16_t egal = poscar(m->texte, '=');
    if (egal <= 0) continue;
    cle.affecten(m->texte, static_cast<int16_t>(egal - 1));
    transformenom(canon, code, chemin, cle.texte());
    out.fixe(canon.texte(), m->texte + egal);
  }
}

}  // namespace

void grille::ajoutehexa(const char* t) {
  if (listehexa.indice(t) > 0) return;
  listehexa.ajoute(t);
  listehexa.trie();
}

void grille::supprhexa(const char* t) {
  const int32_t i = listehexa.indice(t);
  if (i <= 0) return;
  listehexa.supprime(i);
  invtout();
}

void grille::prolongehexa(int16_t k, const char* chemin) {
  const char* noeud = listehexa.element(k);
  if (!noeud) return;
  chaine decale;
  relatif(decale, noeud, chemin);
  listehexa.remplace(k, decale.texte());
  listehexa.trie();
  invtout();
}

void grille::supprhexascase(int16_t n) {
  const char* cellule = listecases.element(n);
  if (!cellule) return;
  chaine coins;
  coinstri(coins, cellule);
  pourchaqueitem(coins.texte(), [&](const char* coin) {
    const int32_t i = listehexa.indice(coin);
    if (i > 0) listehexa.supprime(i);
  });
  invtout();
}

void grille::transforme(int16_t code, const char* chemin) {
  // Every hexa, also those added since the counts were last made.
  chaine canon;
  for (maillon* m = listehexa.tete; m; m = m->suivant) {
    transformenom(canon, code, chemin, m->texte);
    assigne(m->texte, canon.texte());
  }
  listehexa.trie();
  listecle solutions;
  transformesolutions(solutions, listesol, code, chemin);
  invtout();
  listesol.transfere(solutions);
  valide(OK_SOLUTIONS, 1);
}

void grille::translate(const char* chemin) {
  chaine oppose;
  oppose.affecte(chemin);
  tourne180(oppose.contenu);
  chaine canon;
  for (maillon* m = listehexa.tete; m; m = m->suivant) {
    relatif(canon, oppose.texte(), m->texte);
    assigne(m->texte, canon.texte());
  }
  listecle solutions;
  transformesolutions(solutions, listesol, 21, oppose.texte());
  refaitlistes();
  if (solutions.estvide()) return;
  invsolcases();
  listesol.transfere(solutions);
  listesol.trieunique();
  valide(OK_SOLUTIONS, 1);
}

void grille::oublisol() {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) tabcases[n].val = tabcases[n].niv = 0;
}

void grille::valeurssol(int16_t note) {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    casegri& c = tabcases[n];
    if (c.valeur <= 0 || c.val > 0) continue;
    c.val = c.valeur;
    c.niv = note;
  }
}
