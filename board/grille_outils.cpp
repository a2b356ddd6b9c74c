/*
 * Turns names into list positions by searching upper-cased pairs that are sorted once at
 * construction.
 */
#include "board/grille_outils.h"

#include <algorithm>

#include "lib/texteplace.h"

namespace {

std::string cle(const char* nom) {
  std::string s(nom ? nom : "");
  for (char& c : s) c = majcar(c);
  return s;
}

}  // namespace

indexnoms::indexnoms(const liste& l) {
  pourchaquenumero(l, [&](int16_t n, const char* nom) { noms.emplace_back(cle(nom), n); });
  // Equal names keep the smallest position first.
  std::sort(noms.begin(), noms.end());
}

int16_t indexnoms::indice(const char* nom) const {
  if (!nom || !*nom) return 0;
  const std::string k = cle(nom);
  // Pairing k with 0 lands at or before its first entry, so a repeated name gives its smallest
  // position.
  auto p = std::lower_bound(noms.begin(), noms.end(), std::make_pair(k, int16_t{0}));
  return p != noms.end() && p->first == k ? p->second : 0;
}
