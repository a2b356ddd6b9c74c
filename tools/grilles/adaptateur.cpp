/*
 * Carries a shape of hexa centres into the board model's grid and that grid into the solver's
 * plateau, then reads digits, ratings and clues back as vectors indexed by cell number. Cells
 * count from 1, so index 0 of those vectors is a filler. lignesdegrille goes the other way and
 * turns a solution with its ratings into definition lines.
 */
#include "tools/grilles/adaptateur.h"

#include <algorithm>

#include "board/elemdef.h"
#include "lib/compare.h"
#include "lib/nombres.h"

void grilledeforme(const forme& centres, grille& g) {
  initoutils();
  liste jetons;
  chaine nom;
  for (const noeud& n : centres) {
    nomnoeud(nom, n);
    jetons.ajoute2("X", nom.texte());
  }
  g.setfromgrivecdef(jetons);
}

plateau plateaudegrille(grille& g) {
  initoutils();
  g.fttabcases();
  g.ftbco();
  g.fthexacases();
  plateau p;
  p.dimensionne(g.nbcases);
  for (int16_t n = 1; n <= g.nbcases; n++)
    for (int16_t k = 0; k < NBVOISINS; k++) p.lie(n, g.voisin(n, k));
  for (int16_t h = 1; h <= g.nbhexas; h++) {
    std::array<int16_t, 6> six;
    for (int k = 0; k < 6; k++) six[k] = g.tabhexa[h].cases[k];
    p.hexas.push_back(six);
  }
  // Comes last, once the links and the full hexas are all in.
  p.prepare();
  return p;
}

plateau plateaude(const forme& centres) {
  grille g;
  grilledeforme(centres, g);
  return plateaudegrille(g);
}

// Cell 1 is the head of the list, so there is no filler here: cell n lands at n - 1.
std::vector<triangle> trianglesdegrille(const grille& g) {
  std::vector<triangle> v;
  for (maillon* m = g.listecases.tete; m; m = m->suivant) v.push_back(trianglede(m->texte));
  return v;
}

namespace {

void prepare(grille& g) {
  g.fttabcases();
  g.ftsolcases();
}

}  // namespace

jeu solutiondegrille(grille& g) {
  prepare(g);
  jeu j(g.nbcases + 1, 0);
  for (int16_t n = 1; n <= g.nbcases; n++) j[n] = static_cast<int8_t>(g.tabcases[n].val);
  return j;
}

std::vector<int16_t> notesdegrille(grille& g) {
  prepare(g);
  std::vector<int16_t> v(g.nbcases + 1, 0);
  for (int16_t n = 1; n <= g.nbcases; n++) v[n] = g.tabcases[n].niv;
  return v;
}

namespace {

jeu donnees(const grille& g) {
  jeu j(g.nbcases + 1, 0);
  for (int16_t n = 1; n <= g.nbcases; n++)
    if (g.estdonnee(n)) j[n] = static_cast<int8_t>(g.valeur(n));
  return j;
}

}  // namespace

jeu indicesdegrille(grille& g) {
  g.fttabcases();
  g.ftniveau();
  return donnees(g);
}

jeu indicesauseuil(grille& g, int16_t seuil) {
  g.fttabcases();
  g.ftniveau();
  // The threshold is only borrowed. Putting the field back is not enough: it must be applied
  // again, or the cells would stay given as for the other threshold.
  const int16_t garde = g.seuil;
  g.seuil = seuil;
  g.appliqueseuil();
  jeu j = donnees(g);
  g.seuil = garde;
  g.appliqueseuil();
  return j;
}

void lignesdegrille(grille& g, const jeu& solution, const std::vector<int16_t>& notes, int16_t nblignes,
                    liste& lignes) {
  g.fttabcases();
  std::vector<int16_t> ordre;
  for (int16_t n = 1; n <= g.nbcases; n++) ordre.push_back(n);
  std::stable_sort(ordre.begin(), ordre.end(), [&](int16_t a, int16_t b) {
    const casegri &x = g.tabcases[a], &y = g.tabcases[b];
    return x.ligne != y.ligne ? x.ligne < y.ligne : x.colonne < y.colonne;
  });
  lignes.vide();
  elemdef e;
  chaine jeton, ligne;
  const size_t nb = ordre.size(), parts = nblignes > 0 ? static_cast<size_t>(nblignes) : 1;
  for (size_t l = 0; l < parts; l++) {
    // Multiplying before dividing spreads the remainder and leaves no cell out: 10 cells in 3
    // lines give the ranges 0-3, 3-6 and 6-10.
    std::vector<int16_t> bande(ordre.begin() + l * nb / parts, ordre.begin() + (l + 1) * nb / parts);
    // Highest rating first, so each rating needs a single tag per line; the stable sort keeps
    // reading order within a rating.
    std::stable_sort(bande.begin(), bande.end(), [&](int16_t a, int16_t b) { return notes[a] > notes[b]; });
    ligne.vide();
    // Reset for each line, so that its first cell writes a tag and no line relies on the one
    // before.
    int16_t tag = -1;
    for (int16_t n : bande) {
      if (notes[n] != tag) {
        tag = notes[n];
        ligne.ajoute3(ligne.estvide() ? "" : ",", "%", txtint(tag));
      }
      e.lit(g.listecases.element(n));
      e.chiffre = solution[n];
      e.ecrit(jeton);
      ligne.ajoute2(",", jeton.texte());
    }
    lignes.ajoute(ligne.texte());
  }
}
