#include "tools/grilles/formes.h"

#include <algorithm>
#include <climits>
#include <map>

#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"

forme hexagone(int r, noeud centre) { return anneau(0, r, centre); }

forme anneau(int r1, int r2, noeud centre) {
  forme f;
  for (int a = -r2; a <= r2; a++)
    for (int b = -r2; b <= r2; b++) {
      noeud n{static_cast<int16_t>(a), static_cast<int16_t>(b)};
      int d = distance(n);
      if (d >= r1 && d <= r2) f.insert(plus(n, centre));
    }
  return f;
}

forme triangleplein(int cote, noeud coin) {
  forme f;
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

forme sauf(const forme& a, const forme& b) {
  forme f;
  for (const noeud& n : a)
    if (!b.count(n)) f.insert(n);
  return f;
}

forme deplace(const forme& f, noeud vecteur) {
  forme g;
  for (const noeud& n : f) g.insert(plus(n, vecteur));
  return g;
}

namespace {

bool boitecontientorigine(const figure& f) {
  const int16_t taille = 40;
  vechexa v;
  v.settaille(taille);
  int xmin = 32767, xmax = -32768, ymin = 32767, ymax = -32768;
  for (maillon* m = f.cases.tete; m; m = m->suivant) {
    v.lit(m->texte);
    const int16_t forme = contienti(m->texte, ":AB") ? 1 : 0;
    xmin = std::min<int>(xmin, v.xcentretri(forme));
    xmax = std::max<int>(xmax, v.xcentretri(forme));
    ymin = std::min<int>(ymin, v.ycentretri(forme));
    ymax = std::max<int>(ymax, v.ycentretri(forme));
  }
  return f.cases.nonvide() && xmin - taille <= 0 && 0 <= xmax + taille && ymin - taille <= 0 && 0 <= ymax + taille;
}

}  // namespace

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
      if (dans(pleins, v) && vus.ajoutesiabsent(v)) pile.ajoute(v);
    });
  }
  return vus.nombre() == pleins.nombre();
}

std::string defautsforme(const forme& centres) {
  figure f(centres);
  if (nbtrianglesdans("", f.cases) == 6) return "a full hexa lies on the origin";
  if (!boitecontientorigine(f)) return "the box misses the origin";
  if (!hexasconnexes(f.pleins)) return "the full hexas are not one group";
  return "";
}

std::string dessin(const figure& f, const jeu* valeurs) {
  const std::vector<triangle> cellules = f.triangles();
  // Text row and column as the grid gives them: the ":AB" cell of node
  // (a, b) in row 1 - b, the ":AF" one a row lower, both in column 2a + b.
  std::map<std::pair<int, int>, char> cases;
  int lmin = INT_MAX, lmax = INT_MIN, cmin = INT_MAX, cmax = INT_MIN;
  for (size_t i = 0; i < cellules.size(); i++) {
    const triangle& t = cellules[i];
    int l = 1 - t.n.b + (t.ab ? 0 : 1), c = 2 * t.n.a + t.n.b;
    int v = valeurs && i + 1 < valeurs->size() ? (*valeurs)[i + 1] : 0;
    cases[{l, c}] = v > 0 ? static_cast<char>('0' + v) : t.ab ? '^' : 'v';
    lmin = std::min(lmin, l);
    lmax = std::max(lmax, l);
    cmin = std::min(cmin, c);
    cmax = std::max(cmax, c);
  }
  // The origin's ":AB" cell would sit in row 1, column 0.
  lmin = std::min(lmin, 1);
  lmax = std::max(lmax, 1);
  cmin = std::min(cmin, 0);
  cmax = std::max(cmax, 0);
  std::string s;
  for (int l = lmin; l <= lmax; l++) {
    for (int c = cmin; c <= cmax; c++) {
      auto it = cases.find({l, c});
      s += it != cases.end() ? it->second : (l == 1 && c == 0 ? 'o' : '.');
    }
    while (!s.empty() && s.back() == '.') s.pop_back();
    s += '\n';
  }
  return s;
}
