#include "tools/grilles/maille.h"

#include <algorithm>
#include <cstdlib>
#include <map>

noeud pas(int k) {
  static const int16_t pa[6] = {1, 0, -1, -1, 0, 1};
  static const int16_t pb[6] = {0, 1, 1, 0, -1, -1};
  k = ((k % 6) + 6) % 6;
  return {pa[k], pb[k]};
}

noeud plus(noeud n, noeud m) { return {static_cast<int16_t>(n.a + m.a), static_cast<int16_t>(n.b + m.b)}; }

int16_t distance(noeud n) {
  int a = n.a, b = n.b;
  return static_cast<int16_t>((std::abs(a) + std::abs(b) + std::abs(a + b)) / 2);
}

std::array<triangle, 6> trianglesde(noeud n) {
  noeud c = plus(n, pas(2)), d = plus(n, pas(3)), e = plus(n, pas(4));
  return {{{n, true}, {c, false}, {d, true}, {d, false}, {e, true}, {n, false}}};
}

std::array<noeud, 3> coinsde(const triangle& t) {
  return {t.n, plus(t.n, pas(0)), plus(t.n, pas(t.ab ? 1 : 5))};
}

std::vector<triangle> cellulesde(const forme& centres) {
  std::set<triangle> tout;
  for (const noeud& n : centres)
    for (const triangle& t : trianglesde(n)) tout.insert(t);
  return {tout.begin(), tout.end()};
}

forme hexaspleinsde(const std::vector<triangle>& cellules) {
  std::set<triangle> ens(cellules.begin(), cellules.end());
  forme pleins;
  for (const triangle& t : cellules)
    for (const noeud& n : coinsde(t)) {
      auto six = trianglesde(n);
      if (std::all_of(six.begin(), six.end(), [&](const triangle& x) { return ens.count(x) > 0; })) pleins.insert(n);
    }
  return pleins;
}

plateau plateaude(const std::vector<triangle>& cellules) {
  std::map<triangle, int16_t> numero;
  for (size_t i = 0; i < cellules.size(); i++) numero[cellules[i]] = static_cast<int16_t>(i + 1);
  plateau p;
  p.dimensionne(static_cast<int16_t>(cellules.size()));
  for (size_t i = 0; i < cellules.size(); i++)
    for (const noeud& n : coinsde(cellules[i]))
      for (const triangle& t : trianglesde(n)) {
        auto it = numero.find(t);
        if (it != numero.end() && it->second != static_cast<int16_t>(i + 1)) p.lie(static_cast<int16_t>(i + 1), it->second);
      }
  for (const noeud& n : hexaspleinsde(cellules)) {
    std::array<int16_t, 6> six;
    auto tri = trianglesde(n);
    for (int k = 0; k < 6; k++) six[k] = numero[tri[k]];
    p.hexas.push_back(six);
  }
  p.prepare();
  return p;
}
