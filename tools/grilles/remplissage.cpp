#include "tools/grilles/remplissage.h"

#include "tools/grilles/solveur.h"

namespace {

// Depth-first with the solver's propagation; cells and digits in random
// order among equals, so each seed gives its own filling. Gives up after a
// budget of dead ends so a bad start is retried rather than searched out.
bool cherche(const plateau& p, etat& e, alea& a, int& budget) {
  if (!propage(p, e)) return false;
  if (e.vides == 0) return true;
  int16_t moins = 7;
  std::vector<int16_t> egales;
  for (int16_t c = 1; c <= p.nbcases; c++) {
    if (e.val[c] != 0) continue;
    int16_t n = nbchiffres(e.cand[c]);
    if (n < moins) {
      moins = n;
      egales.clear();
    }
    if (n == moins) egales.push_back(c);
  }
  int16_t c = egales[a.tire(static_cast<uint32_t>(egales.size()))];
  std::vector<int> chiffres;
  for (int d = 1; d <= 6; d++)
    if (e.cand[c] & bitde(d)) chiffres.push_back(d);
  a.melange(chiffres);
  for (int d : chiffres) {
    etat essai = e;
    if (pose(p, essai, c, d) && cherche(p, essai, a, budget)) {
      e = std::move(essai);
      return true;
    }
    if (--budget <= 0) return false;
  }
  return false;
}

}  // namespace

jeu remplit(const plateau& p, alea& a) {
  for (int tour = 0; tour < 50; tour++) {
    etat e;
    depart(p, p.vide(), e);
    int budget = 2000;
    if (cherche(p, e, a, budget)) return e.val;
  }
  return p.vide();
}
