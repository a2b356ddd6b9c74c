#include "tools/grilles/symetrie.h"

#include <cstddef>
#include <map>

namespace {

// A turn by 60 degrees about the origin: A becomes B, B becomes C.
triangle tourne(const triangle& t) {
  noeud r{static_cast<int16_t>(-t.n.b), static_cast<int16_t>(t.n.a + t.n.b)};
  // The ":AB" triangle turns into the one with corners R, R+B, R+C, which is
  // the ":AF" triangle of R+C; the ":AF" one into the ":AB" triangle of R.
  return t.ab ? triangle{plus(r, pas(2)), false} : triangle{r, true};
}

// The mirror across the A-D line: B becomes F.
triangle reflete(const triangle& t) {
  return {{static_cast<int16_t>(t.n.a + t.n.b), static_cast<int16_t>(-t.n.b)}, !t.ab};
}

triangle decale(const triangle& t, noeud v) { return {plus(t.n, v), t.ab}; }

using image = std::vector<triangle>;

// The images of the cells under a linear map given by its image of each
// cell, then the translation that sends the first image onto some cell of
// the set with the set onto itself. Empty when there is none.
std::vector<int16_t> permutation(const std::vector<triangle>& cellules, const image& im) {
  std::map<triangle, int16_t> numero;
  for (size_t i = 0; i < cellules.size(); i++) numero[cellules[i]] = static_cast<int16_t>(i + 1);
  for (const triangle& cible : cellules) {
    if (cible.ab != im[0].ab) continue;
    noeud v{static_cast<int16_t>(cible.n.a - im[0].n.a), static_cast<int16_t>(cible.n.b - im[0].n.b)};
    std::vector<int16_t> perm(cellules.size() + 1, 0);
    bool ok = true;
    for (size_t i = 0; i < cellules.size() && ok; i++) {
      auto it = numero.find(decale(im[i], v));
      ok = it != numero.end();
      if (ok) perm[i + 1] = it->second;
    }
    bool identite = true;
    for (size_t i = 1; i < perm.size() && ok; i++) identite = identite && perm[i] == static_cast<int16_t>(i);
    if (ok && !identite) return perm;
  }
  return {};
}

image transforme(const std::vector<triangle>& cellules, int tours, bool miroir) {
  image im;
  for (triangle t : cellules) {
    if (miroir) t = reflete(t);
    for (int k = 0; k < tours; k++) t = tourne(t);
    im.push_back(t);
  }
  return im;
}

}  // namespace

std::vector<std::vector<int16_t>> orbites(const std::vector<triangle>& cellules) {
  std::vector<int16_t> perm;
  if (!cellules.empty()) {
    perm = permutation(cellules, transforme(cellules, 3, false));
    for (int k = 0; k < 6 && perm.empty(); k++) perm = permutation(cellules, transforme(cellules, k, true));
    if (perm.empty()) perm = permutation(cellules, transforme(cellules, 2, false));
  }
  std::vector<std::vector<int16_t>> groupes;
  std::vector<bool> vu(cellules.size() + 1, false);
  for (int16_t c = 1; c <= static_cast<int16_t>(cellules.size()); c++) {
    if (vu[c]) continue;
    std::vector<int16_t> g;
    for (int16_t x = c; !vu[x]; x = perm.empty() ? x : perm[x]) {
      vu[x] = true;
      g.push_back(x);
    }
    groupes.push_back(g);
  }
  return groupes;
}
