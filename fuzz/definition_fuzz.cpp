// Definition lines from any text. The first byte gives the level (0 to 7),
// the rest holds lines of comma fields, cut as the loader of built-in grids
// cuts them: "%" fields tag the tokens after them in their line ("%0" for
// none), "#" fields are comments. Every token is read on its own and
// written back; the grid is built from the tokens at that level, its cell
// and neighbour tables built, its candidates computed, then everything the
// drawing and the solving aids derive from it.
//
// Besides surviving, a written token must read back as the same cell, the
// grid's cells must be its sorted canonical names, and no digit may stay a
// candidate next to a cell that holds it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/elemdef.h"
#include "board/grille.h"
#include "board/grillesint.h"
#include "board/noms.h"
#include "board/topo.h"
#include "fuzz/fuzz_aide.h"
#include "fuzz/grilles_aide.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/liste.h"

namespace {

bool memenoeud(elemdef& a, elemdef& b) {
  a.normalise();
  b.normalise();
  return std::memcmp(a.nb, b.nb, sizeof a.nb) == 0;
}

// A triangle written back reads as the same cell with the same digit, and
// the same rating when it was high enough to be written.
void verifiejeton(const char* jeton) {
  elemdef e;
  e.lit(jeton);
  verifie(e.chiffre >= 0 && e.chiffre <= 6, "digit out of range", jeton);
  chaine hexa, tri;
  e.nomhexa(hexa);
  e.nomtri(tri);
  if (!e.triangle) return;
  chaine ecrit;
  e.ecrit(ecrit);
  elemdef relu;
  relu.lit(ecrit.texte());
  verifie(relu.triangle && relu.ab == e.ab && relu.marquex == e.marquex, "written token changed its shape", jeton);
  verifie(memenoeud(relu, e), "written token moved to another node", jeton);
  verifie(relu.chiffre == e.chiffre, "written token changed its digit", jeton);
  verifie(relu.note == (e.note >= 50 ? e.note : 0), "written token changed its rating", jeton);
  chaine trirelu;
  relu.nomtri(trirelu);
  verifie(trirelu.egale(tri.texte()), "written token names another cell", jeton);
}

// A grid of a few hexas reaches every rule of the builders; the real grids
// of some 200 cells only slow the run down (their first tokens are kept).
const int32_t jetonsmaxi = 12;

void verifiegrille(grille& g) {
  verifie(g.nbcases == g.listecases.nombre(), "cell count differs from the cell list", g.nom.texte());
  verifie(g.listecases.esttriee(), "cell list not sorted", g.nom.texte());
  chaine canon;
  for (const maillon* m = g.listecases.tete; m; m = m->suivant) {
    nomcanonlong(canon, m->texte);
    verifie(canon.egale(m->texte), "cell name not canonical", m->texte);
    verifie(!m->suivant || !egali(m->texte, m->suivant->texte), "cell listed twice", m->texte);
  }
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    verifie(g.valeur(n) >= 0 && g.valeur(n) <= 6, "value out of range", g.listecases.element(n));
    verifie(g.candidats(n) <= 63, "candidates out of range", g.listecases.element(n));
    const int16_t v = g.valeur(n);
    if (v <= 0 || !g.elimvoisins) continue;
    for (int16_t k = 0; k < NBVOISINS; ++k) {
      const int16_t w = g.voisin(n, k);
      verifie(w >= 0 && w <= g.nbcases, "neighbour out of range", g.listecases.element(n));
      if (w > 0 && g.valeur(w) == 0)
        verifie(!g.estcandidat(w, v), "a neighbour's digit is still a candidate", g.listecases.element(w));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int16_t niveau = 0;
  std::string lignes;
  liste texte, jetons;
  if (!niveauetlignes(data, size, niveau, lignes, texte)) return 0;
  jetonsdelignes(texte, jetons);
  for (int32_t n = jetons.nombre(); n > jetonsmaxi; --n) jetons.supprimedernier();
  for (const maillon* m = jetons.tete; m; m = m->suivant) verifiejeton(m->texte);

  grille g;
  g.setfromgrivecdef(jetons);
  g.setniveau(niveau);
  g.fttabcases();
  g.ftbco();
  g.calccandidats();
  g.ftdessin();
  g.calccandidats();
  verifiegrille(g);
  g.fttout();
  g.ecritdef();
  return 0;
}
