// Small grids for the tests of the grid object.
#ifndef KUTO_TESTS_BOARD_GRILLE_AIDE_H
#define KUTO_TESTS_BOARD_GRILLE_AIDE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/grille.h"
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

#endif
