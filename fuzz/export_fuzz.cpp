// Exported lines from any text. The first byte gives the level (0 to 7),
// the rest holds lines, read back as an export: the tokens of the packed
// lines after each header "D," name ",-". The grid built from them at that
// level, with its tables and clues, is exported and read back, and then the
// same lines are grouped as definition lines and loaded as the grid's own
// cells.
//
// Besides surviving: once read back from its export, a grid exports as the
// same lines for good (the first round drops what the format does not
// keep, and turns a rating such as 750 into the tag it contains, 75, which
// may change the clues; after that nothing may change), grouped lines come
// out sorted, and loading cells keeps the cell count and the cell list in
// step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/export.h"
#include "board/grille.h"
#include "board/topo.h"
#include "fuzz/fuzz_aide.h"
#include "fuzz/grilles_aide.h"
#include "lib/chaine.h"
#include "lib/liste.h"

namespace {

// Grids of a few hexas reach every rule; larger ones only slow the run.
const int32_t jetonsmaxi = 12;

std::vector<std::string> elements(const liste& l) {
  std::vector<std::string> v;
  for (const maillon* m = l.tete; m; m = m->suivant) v.push_back(m->texte);
  return v;
}

void construit(grille& g, liste& jetons, int16_t niveau) {
  g.setfromgrivecdef(jetons);
  g.setniveau(niveau);
  g.fttabcases();
  g.ftbco();
  g.ftdessin();
}

// The grid read back from an export and exported again under its name.
void reexporte(const liste& lignes, int16_t niveau, liste& sortie) {
  liste jetons;
  chaine nom;
  jetonsdexport(lignes, jetons, nom);
  grille g;
  construit(g, jetons, niveau);
  g.exporte(nom.texte(), sortie);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int16_t niveau = 0;
  std::string texte;
  liste lignes, jetons;
  if (!niveauetlignes(data, size, niveau, texte, lignes)) return 0;

  chaine nom;
  jetonsdexport(lignes, jetons, nom);
  for (int32_t n = jetons.nombre(); n > jetonsmaxi; --n) jetons.supprimedernier();
  grille g;
  construit(g, jetons, niveau);
  liste premier, second, troisieme;
  g.exporte("f", premier);
  reexporte(premier, niveau, second);
  reexporte(second, niveau, troisieme);
  verifie(elements(troisieme) == elements(second), "a grid read from its export exports otherwise", texte.c_str());

  liste groupees;
  groupees.copie(lignes);
  g.groupeexport(groupees);
  verifie(groupees.esttriee(), "grouped lines out of order", texte.c_str());

  g.listedef.vide();
  g.listedef.copie(lignes);
  g.chargecodes(16);
  verifie(g.nbcases == g.listecases.nombre(), "cell count differs from the cell list", texte.c_str());
  g.chargecodes(17);
  g.ftbco();
  g.calccandidats();
  g.ftdessin();
  for (int16_t n = 1; n <= g.nbcases; ++n)
    verifie(g.valeur(n) >= 0 && g.valeur(n) <= 6, "value out of range", g.listecases.element(n));
  return 0;
}
