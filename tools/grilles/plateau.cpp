/*
 * Builds and checks the plain board that the solver runs on. dimensionne() sizes the tables, lie()
 * and ajoutehexa() fill them, and prepare() must come last: it checks the links in both directions
 * and derives hexasde from hexas. Each neighbour row stays packed with its zeros at the end, and
 * respecteregle() later reads these rows to compare digits.
 */
#include "tools/grilles/plateau.h"

#include <algorithm>

#include "board/topo.h"

void initoutils() {
  static const bool fait = (initmodes(), true);
  (void)fait;
}

void plateau::dimensionne(int16_t n) {
  nbcases = n < 0 ? 0 : n;
  voisins.assign(nbcases + 1, {});
  hexas.clear();
  hexasde.assign(nbcases + 1, {});
}

namespace {

bool insere(std::array<int16_t, 12>& ligne, int16_t c) {
  // A link already there counts as success, since ajoutehexa() may meet a pair that another hexa
  // has linked before.
  if (std::find(ligne.begin(), ligne.end(), c) != ligne.end()) return true;
  auto libre = std::find(ligne.begin(), ligne.end(), int16_t{0});
  if (libre == ligne.end()) return false;
  *libre = c;
  // Only the filled slots are sorted, so the free zeros stay last: 3, 9 plus 5 gives 3, 5, 9, 0.
  std::sort(ligne.begin(), libre + 1);
  return true;
}

}  // namespace

bool plateau::lie(int16_t a, int16_t b) {
  if (a < 1 || b < 1 || a > nbcases || b > nbcases || a == b) return false;
  return insere(voisins[a], b) && insere(voisins[b], a);
}

bool plateau::ajoutehexa(const std::array<int16_t, 6>& cellules) {
  for (int i = 0; i < 6; i++)
    for (int j = i + 1; j < 6; j++)
      if (!lie(cellules[i], cellules[j])) return false;
  hexas.push_back(cellules);
  return true;
}

bool plateau::sontvoisins(int16_t a, int16_t b) const {
  if (a < 1 || a > nbcases) return false;
  const auto& l = voisins[a];
  return b > 0 && std::find(l.begin(), l.end(), b) != l.end();
}

bool plateau::prepare() {
  initoutils();
  if (static_cast<int>(voisins.size()) != nbcases + 1) return false;
  hexasde.assign(nbcases + 1, {});
  for (int16_t c = 1; c <= nbcases; c++)
    for (int16_t v : voisins[c]) {
      if (v == 0) continue;
      if (v == c || v > nbcases || !sontvoisins(v, c)) return false;
    }
  for (size_t h = 0; h < hexas.size(); h++) {
    const auto& hx = hexas[h];
    for (int i = 0; i < 6; i++) {
      for (int j = i + 1; j < 6; j++)
        if (!sontvoisins(hx[i], hx[j])) return false;
      // The index is in range here: sontvoisins() has accepted hx[i] in a pair, the sixth cell as
      // the second of one.
      hexasde[hx[i]].push_back(static_cast<int16_t>(h));
    }
  }
  return true;
}

bool respecteregle(const plateau& p, const jeu& valeurs, bool complet) {
  if (static_cast<int>(valeurs.size()) != p.nbcases + 1) return false;
  for (int16_t c = 1; c <= p.nbcases; c++) {
    int8_t v = valeurs[c];
    if (v < 0 || v > 6 || (complet && v == 0)) return false;
    if (v == 0) continue;
    for (int16_t n : p.voisins[c])
      if (n > 0 && valeurs[n] == v) return false;
  }
  return true;
}
