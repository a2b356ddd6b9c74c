// A cell code from any text, read in every mode against a built-in grid
// (the first byte picks it), and put into comma fields.
//
// Besides surviving: a value is 0 to 6, a given flag 0 or 1, a cell number
// one of the grid's; the cell name a code gives reads as the same cell; the
// fields start with the hexa mark "X," or "-,"; and a path of direction
// letters alone compacts and expands back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/compacte.h"
#include "board/grille.h"
#include "board/topo.h"
#include "fuzz/fuzz_aide.h"
#include "fuzz/grilles_aide.h"
#include "lib/chaine.h"
#include "lib/texteplace.h"

namespace {

grille& grilleinterne(int k) {
  grille* g = prepareinterne(k);
  verifie(g != nullptr, "built-in grid not found", nomsinternes[k]);
  return *g;
}

int16_t lis(const grille& g, const char* texte, int16_t mode) {
  chaine code;
  code.affecte(texte);
  return g.litcode(code, mode);
}

bool seulementaf(const std::string& t) {
  for (char c : t)
    if (c < 'A' || c > 'F') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool pret = (initmodes(), true);
  (void)pret;
  if (size == 0) return 0;
  const grille& g = grilleinterne(data[0] % nbinternes);
  const std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
  const char* t = texte.c_str();

  const int16_t valeur = lis(g, t, 1), donne = lis(g, t, 2), numero = lis(g, t, 3);
  verifie(valeur >= 0 && valeur <= 6, "value out of range", t);
  verifie(donne == 0 || donne == 1, "given flag out of range", t);
  verifie(donne == 0 || valeur > 0, "a given without a value", t);
  verifie(numero >= 0 && numero <= g.nbcases, "cell number out of range", t);
  verifie(lis(g, t, 0) == 0 && lis(g, t, 5) == 0, "an unknown mode read something", t);

  chaine nom;
  nom.affecte(t);
  verifie(g.litcode(nom, 4) == 0, "the name mode gave a number", t);
  if (nom.nonvide() && !nom.egale(t))
    verifie(lis(g, nom.texte(), 3) == numero, "the cell name reads as another cell", t);
  if (nom.estvide()) verifie(numero == 0, "a cell without a name", t);

  chaine champs, maj;
  champs.affecte(t);
  grille::normecode(champs);
  copiemaj(maj, t);
  verifie(champs.debutpar(maj.car(1) == 'X' ? "X," : "-,"), "fields without their mark", t);

  if (seulementaf(texte)) {
    chaine chemin;
    chemin.affecte(t);
    compactelettres(nullptr, chemin);
    verifie(chemin.longueur() <= static_cast<int16_t>(texte.size()), "the compact path is longer", t);
    grille::developpelettres(chemin);
    verifie(chemin.egale(t), "the compact path expands to another", t);
  }
  return 0;
}
