// Small grids for the tests of the grid object.
#ifndef KUTO_TESTS_BOARD_GRILLE_AIDE_H
#define KUTO_TESTS_BOARD_GRILLE_AIDE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/grillesint.h"
#include "board/topo.h"

// The board model's tables (digit masks, name patterns) are built once.
class GrilleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initmodes(); }
};

inline void construit(grille& g, std::initializer_list<const char*> jetons) {
  liste l;
  for (const char* j : jetons) l.ajoute(j);
  g.setfromgrivecdef(l);
}

// Built, with the cell table and the neighbour tables.
inline void prepare(grille& g, std::initializer_list<const char*> jetons) {
  construit(g, jetons);
  g.fttabcases();
  g.ftbco();
}

inline std::vector<std::string> elements(const liste& l) {
  std::vector<std::string> v;
  for (maillon* m = l.tete; m; m = m->suivant) v.push_back(m->texte);
  return v;
}

inline std::string texte(const chaine& c) { return c.texte(); }

// Cells of full hexas: a row of n hexas one step apart in direction A,
// starting at node B (so that no hexa lies at the origin).
inline std::vector<std::string> rangee(int n) {
  std::vector<std::string> v;
  std::string noeud = "B";
  for (int i = 0; i < n; ++i, noeud += "A") v.push_back("X" + noeud);
  return v;
}

inline void construit(grille& g, const std::vector<std::string>& jetons) {
  liste l;
  for (const std::string& j : jetons) l.ajoute(j.c_str());
  g.setfromgrivecdef(l);
}

// The names of the built-in grids, in button order.
inline std::vector<std::string> nomsinternes() {
  setlistegriint();
  std::vector<std::string> v;
  chaine reste, item;
  reste.affecte(listegriint.texte());
  while (reste.nonvide()) {
    item.champ(reste.contenu);
    v.push_back(item.texte());
  }
  return v;
}

// A built-in grid as the game loads it: its definition at its level, the
// cell and neighbour tables, then the refresh before the first drawing,
// which puts its clues in place.
inline bool chargeinterne(grille& g, const std::string& nom) {
  lignesgri.vide();
  niveaugri = 0;
  if (!trouvegriint(nom.c_str())) return false;
  liste jetons;
  jetonsdelignes(lignesgri, jetons);
  lignesgri.vide();
  g.setnom(nom.c_str());
  g.setfromgrivecdef(jetons);
  g.setniveau(niveaugri);
  g.fttabcases();
  g.ftbco();
  g.ftdessin();
  return true;
}

// What a grid holds for a player and an editor: its hexas and cells by
// name, the state of each cell, and its solutions.
struct etatgrille {
  std::vector<std::string> hexas;
  std::vector<std::string> cases;
  // Per cell: value, given flag, solution digit and rating.
  std::vector<std::vector<int>> etats;
  std::vector<std::string> solutions;

  bool operator==(const etatgrille& b) const {
    return hexas == b.hexas && cases == b.cases && etats == b.etats && solutions == b.solutions;
  }
};

inline etatgrille etatde(const grille& g) {
  etatgrille e{elements(g.listehexa), elements(g.listecases), {}, elements(g.listesol)};
  for (int16_t n = 1; g.tabcases && n <= g.nbcases; ++n) {
    const casegri& c = g.tabcases[n];
    e.etats.push_back({c.valeur, c.donnee, c.val, c.niv});
  }
  return e;
}

inline std::ostream& operator<<(std::ostream& o, const etatgrille& e) {
  o << e.hexas.size() << " hexas, " << e.cases.size() << " cells, " << e.solutions.size() << " solutions:";
  for (const std::string& s : e.solutions) o << " " << s;
  return o;
}

#endif
