// A progress text from any bytes, read into a built-in grid whose clues are
// in place, as the game reads the saved progress of a grid after loading
// it. The first byte picks the grid, the rest is the text. After the read,
// the refresh before drawing replays what was read, and the candidates are
// computed again.
//
// Besides surviving: no clue changes, every value stays 0 to 6 and every
// mark set within the six digits, nothing is left to replay, and the text
// the grid writes of its state reads back to that state, in either case of
// letters.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/grillesint.h"
#include "board/topo.h"
#include "fuzz/fuzz_aide.h"
#include "fuzz/grilles_aide.h"
#include "lib/chaine.h"

namespace {

struct etat {
  std::vector<int16_t> valeurs;
  std::vector<uint16_t> marques;
  std::vector<uint8_t> donnees;
};

etat etatde(const grille& g) {
  etat e;
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    e.valeurs.push_back(g.tabcases[n].valeur);
    // The marks of a filled cell are not part of its progress.
    e.marques.push_back(g.tabcases[n].valeur > 0 ? uint16_t{0} : g.tabcases[n].marques);
    e.donnees.push_back(g.tabcases[n].donnee);
  }
  return e;
}

struct interne {
  grille* g;
  etat clues;
};

// Each grid is loaded once; every run starts from its clues alone.
interne& grilleinterne(int k) {
  static interne* grilles[nbinternes] = {};
  if (!grilles[k]) {
    grille* g = prepareinterne(k);
    verifie(g != nullptr, "built-in grid not found", nomsinternes[k]);
    verifie(g->nbdonnees() > 0, "built-in grid without clues", nomsinternes[k]);
    grilles[k] = new interne{g, etatde(*g)};
  }
  return *grilles[k];
}

void recommence(grille& g) {
  g.effacejeu();
  g.effacemarques();
  listecoups.vide();
}

void verifieclues(const grille& g, const etat& clues, const char* texte) {
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    verifie(g.tabcases[n].donnee == clues.donnees[i], "a cell became or stopped being a clue", texte);
    if (clues.donnees[i]) verifie(g.tabcases[n].valeur == clues.valeurs[i], "a clue changed its value", texte);
    verifie(g.tabcases[n].valeur >= 0 && g.tabcases[n].valeur <= 6, "value out of range", texte);
    verifie(g.tabcases[n].marques <= 63, "marks out of range", texte);
  }
}

// The read as the game does it: the text, then the refresh before drawing.
void lis(grille& g, const char* texte) {
  g.litjeu(texte);
  g.ftdessin();
  verifie(listecoups.estvide(), "moves left to replay after the refresh", texte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool pret = (initmodes(), true);
  (void)pret;
  if (size == 0) return 0;
  interne& k = grilleinterne(data[0] % nbinternes);
  grille& g = *k.g;
  const std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);

  recommence(g);
  verifieclues(g, k.clues, "(cleared)");
  lis(g, texte.c_str());
  verifieclues(g, k.clues, texte.c_str());
  g.calccandidats();
  for (int16_t n = 1; n <= g.nbcases; ++n) verifie(g.candidats(n) <= 63, "candidates out of range", texte.c_str());

  // What the grid writes of its state reads back to that state.
  const etat lu = etatde(g);
  chaine ecrit;
  g.ecritjeu(3, ecrit);
  for (int minuscules = 0; minuscules < 2; ++minuscules) {
    std::string t = ecrit.texte();
    if (minuscules)
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    recommence(g);
    lis(g, t.c_str());
    const etat relu = etatde(g);
    verifie(relu.valeurs == lu.valeurs && relu.marques == lu.marques, "the written text reads back otherwise",
            t.c_str());
  }
  return 0;
}
