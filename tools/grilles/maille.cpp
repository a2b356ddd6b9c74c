/*
 * Converts between node coordinates and the board model's names, with the lattice steps and
 * distance the shape builders use. Names go out as a path of A or D and B or E steps, and come
 * back by folding all six directions onto A and B.
 */
#include "tools/grilles/maille.h"

#include <cstdlib>

#include "board/noms.h"
#include "lib/compare.h"

noeud pas(int k) {
  static const int16_t pa[6] = {1, 0, -1, -1, 0, 1};
  static const int16_t pb[6] = {0, 1, 1, 0, -1, -1};
  // Brings any k into 0 to 5, negatives too: -1 becomes 5.
  k = ((k % 6) + 6) % 6;
  return {pa[k], pb[k]};
}

noeud plus(noeud n, noeud m) { return {static_cast<int16_t>(n.a + m.a), static_cast<int16_t>(n.b + m.b)}; }

int16_t distance(noeud n) {
  int a = n.a, b = n.b;
  // Opposite signs share diagonal steps: (2, -1) gives (2 + 1 + 1) / 2 = 2, while (1, 1) gives (1
  // + 1 + 2) / 2 = 2.
  return static_cast<int16_t>((std::abs(a) + std::abs(b) + std::abs(a + b)) / 2);
}

void nomnoeud(chaine& out, noeud n) {
  chaine chemin;
  chemin.repetecar(static_cast<int16_t>(std::abs(n.a)), n.a < 0 ? 'D' : 'A');
  chaine suite;
  suite.repetecar(static_cast<int16_t>(std::abs(n.b)), n.b < 0 ? 'E' : 'B');
  chemin.ajoute(suite.texte());
  nomcanonlong(out, chemin.texte());
}

noeud noeudde(const char* nom) {
  vechexa v;
  v.lit(nom);
  v.normalise();
  auto pasde = [&](int k) { return static_cast<int>(static_cast<int16_t>(v.nb[k])); };
  // C is B - A and F is A - B.
  return {static_cast<int16_t>(pasde(0) - pasde(2) - pasde(3) + pasde(5)),
          static_cast<int16_t>(pasde(1) + pasde(2) - pasde(4) - pasde(5))};
}

triangle trianglede(const char* nomcellule) { return {noeudde(nomcellule), contienti(nomcellule, ":AB")}; }
