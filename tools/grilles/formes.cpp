#include "tools/grilles/formes.h"

#include <algorithm>
#include <climits>
#include <map>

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

// Pixel-free box test: a cell's centre lies at a + b/2 + (1/2 for both
// shapes) across and b + 1/3 (or - 1/3) up, in steps; the grid's box adds a
// cell size around the centres, more than one step, so the origin is inside
// when it lies within one step of the centres' extremes.
bool boitecontientorigine(const std::vector<triangle>& cellules) {
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (const triangle& t : cellules) {
    double x = t.n.a + t.n.b * 0.5 + 0.5;
    double y = (t.n.b + (t.ab ? 1.0 / 3 : -1.0 / 3)) * 0.8660254;
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  return xmin - 1 <= 0 && 0 <= xmax + 1 && ymin - 1 <= 0 && 0 <= ymax + 1;
}

bool connexe(const forme& pleins) {
  if (pleins.empty()) return false;
  forme vus{*pleins.begin()};
  std::vector<noeud> pile{*pleins.begin()};
  while (!pile.empty()) {
    noeud n = pile.back();
    pile.pop_back();
    for (int k = 0; k < 6; k++) {
      noeud m = plus(n, pas(k));
      if (pleins.count(m) && vus.insert(m).second) pile.push_back(m);
    }
  }
  return vus.size() == pleins.size();
}

}  // namespace

std::string defautsforme(const forme& centres) {
  auto cellules = cellulesde(centres);
  forme pleins = hexaspleinsde(cellules);
  if (pleins.count(noeud{})) return "a full hexa lies on the origin";
  if (!boitecontientorigine(cellules)) return "the box misses the origin";
  if (!connexe(pleins)) return "the full hexas are not one group";
  return "";
}

std::string dessin(const std::vector<triangle>& cellules, const jeu* valeurs) {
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
