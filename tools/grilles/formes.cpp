/*
 * Builds figures as sets of hexa centres, then checks and draws the grids they give. The builders
 * work on coordinates alone, and a centre produced twice counts once because a forme is a set.
 * defautsforme and dessin go through the board model's grid instead, so they judge and show what
 * the game would build.
 */
#include "tools/grilles/formes.h"

#include <algorithm>

#include "board/topo.h"
#include "board/topo_outils.h"
#include "tools/grilles/adaptateur.h"

forme hexagone(int r, noeud centre) { return anneau(0, r, centre); }

forme anneau(int r1, int r2, noeud centre) {
  forme f;
  for (int a = -r2; a <= r2; a++)
    for (int b = -r2; b <= r2; b++) {
      noeud n{static_cast<int16_t>(a), static_cast<int16_t>(b)};
      int d = distance(n);
      // The distance is taken before the move to centre, so the ring keeps its shape wherever it
      // is put.
      if (d >= r1 && d <= r2) f.insert(plus(n, centre));
    }
  return f;
}

forme triangleplein(int cote, noeud coin) {
  forme f;
  // Rows shrink by one centre each: cote 5 gives 5 + 4 + 3 + 2 + 1 = 15.
  for (int a = 0; a < cote; a++)
    for (int b = 0; a + b < cote; b++) f.insert(plus(coin, {static_cast<int16_t>(a), static_cast<int16_t>(b)}));
  return f;
}

forme bras(int k, int longueur, int epaisseur, noeud depart) {
  forme f;
  noeud rang = depart;
  for (int e = 0; e < epaisseur; e++) {
    noeud n = rang;
    for (int i = 0; i < longueur; i++) {
      // Steps before inserting, so depart itself is not part of the arm and the caller must supply
      // it if wanted.
      n = plus(n, pas(k));
      f.insert(n);
    }
    rang = plus(rang, pas(k + 1));
  }
  return f;
}

forme etoile(int r) {
  forme f = hexagone(r);
  // Point k: x steps of direction k and y of k + 1, beyond the side of the
  // hexagon (x + y above r), within the triangle whose apex is r·(k + k+1).
  for (int k = 0; k < 6; k++)
    for (int x = 0; x <= r; x++)
      for (int y = r + 1 - x; y <= r; y++) {
        // With r = 2 the pairs (x, y) are (1, 2), (2, 1) and (2, 2), so each point adds three
        // centres.
        noeud n{};
        for (int s = 0; s < x; s++) n = plus(n, pas(k));
        for (int s = 0; s < y; s++) n = plus(n, pas(k + 1));
        f.insert(n);
      }
  return f;
}

forme unionde(const forme& a, const forme& b) {
  forme f = a;
  f.insert(b.begin(), b.end());
  return f;
}

forme deplace(const forme& f, noeud vecteur) {
  forme g;
  for (const noeud& n : f) g.insert(plus(n, vecteur));
  return g;
}

bool hexasconnexes(liste& pleins) {
  if (pleins.estvide()) return false;
  liste vus, pile;
  vus.ajoute(pleins.tete->texte);
  pile.ajoute(pleins.tete->texte);
  chaine voisins, n;
  while (pile.nonvide()) {
    pile.depile(n);
    noeudsvoisins(voisins, n.texte());
    pourchaqueitem(voisins.texte(), [&](const char* v) {
      // A name is stacked only when first seen, which ends the walk; the final comparison of
      // counts needs a list without duplicates.
      if (dans(pleins, v) && vus.ajoutesiabsent(v)) pile.ajoute(v);
    });
  }
  return vus.nombre() == pleins.nombre();
}

std::string defautsforme(const forme& centres) {
  grille g;
  grilledeforme(centres, g);
  if (nbtrianglesdans("", g.listecases) == 6) return "a full hexa lies on the origin";
  g.ftpos();
  cadregri r;
  g.cadre(r);
  if (g.nbcases == 0 || r.gauche > 0 || r.droite < 0 || r.bas > 0 || r.haut < 0) return "the box misses the origin";
  if (!hexasconnexes(g.listehexa)) return "the full hexas are not one group";
  return "";
}

std::string dessin(grille& g, const jeu* valeurs) {
  g.fttabcases();
  std::vector<std::string> lignes(g.nblignes, std::string(g.nbcolonnes, '.'));
  for (int16_t n = 1; n <= g.nbcases; n++) {
    const casegri& c = g.tabcases[n];
    // A missing or short valeurs reads as 0, which draws the cell's shape instead of a digit.
    int v = valeurs && n < static_cast<int16_t>(valeurs->size()) ? (*valeurs)[n] : 0;
    lignes[c.ligne - 1][c.colonne - 1] = v > 0 ? static_cast<char>('0' + v) : g.caseab(n) ? '^' : 'v';
  }
  std::string s;
  for (std::string& l : lignes) {
    while (!l.empty() && l.back() == '.') l.pop_back();
    s += l + "\n";
  }
  return s;
}
