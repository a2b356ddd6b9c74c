#include "tools/grilles/modeles.h"

namespace {

noeud fois(int n, int k) {
  noeud v{};
  for (int i = 0; i < n; i++) v = plus(v, pas(k));
  return v;
}

// Each figure is moved so that the origin lies on its rim, in a hole or in
// a notch: never on a full hexa, always inside the board's box, and near the
// middle so the cell names stay short.
forme etoile2() { return deplace(etoile(2), {3, 0}); }

forme helice() {
  forme f = hexagone(1);
  for (int k = 0; k < 6; k += 2) f = unionde(f, bras(k, 5, 2));
  return deplace(f, {1, 1});
}

forme huit() { return deplace(unionde(anneau(2, 2), anneau(2, 2, {5, 0})), {-1, 0}); }

forme anneaularge() { return anneau(3, 4); }

// A hexagon with six arms, each forking in two at its end.
forme flocon() {
  forme f = hexagone(2);
  for (int k = 0; k < 6; k++) {
    f = unionde(f, bras(k, 3, 1, fois(2, k)));
    noeud bout = fois(4, k);
    f = unionde(f, unionde(bras(k + 1, 1, 1, bout), bras(k + 5, 1, 1, bout)));
  }
  return deplace(f, {2, 1});
}

forme petittriangle() { return deplace(triangleplein(5), {1, -2}); }
forme petithexagone() { return deplace(hexagone(2), {2, 1}); }

// Three arms two hexas wide: thinner arms need too many clues.
forme trepied() {
  forme f{noeud{}};
  for (int k = 0; k < 6; k += 2) f = unionde(f, bras(k, 2, 2));
  return deplace(f, {1, 0});
}

forme petitanneau() { return anneau(2, 2); }
forme grandtriangle() { return deplace(triangleplein(9), {1, -4}); }

}  // namespace

const modele modeles[10] = {
    {"2029-5", 3, 11, etoile2, 2029005, "six-pointed star"},
    {"2306-3", 4, 13, helice, 2306003, "three-bladed propeller"},
    {"2214-10", 5, 12, huit, 2214010, "two linked rings"},
    {"2108-7", 6, 16, anneaularge, 2108007, "wide ring with a hexagonal hole"},
    {"2404-2", 6, 18, flocon, 2404002, "snowflake with forked arms"},
    {"1251-1", 2, 5, petittriangle, 1251001, "triangle"},
    {"1251-2", 3, 6, petithexagone, 1251002, "hexagon"},
    {"1251-3", 4, 6, trepied, 1251003, "tripod"},
    {"1222-65", 5, 5, petitanneau, 1222065, "ring"},
    {"1239-1", 6, 13, grandtriangle, 1239001, "large triangle"},
};

const char* const ordreboutons[5] = {"1251-1", "2029-5", "2306-3", "2214-10", "2404-2"};
