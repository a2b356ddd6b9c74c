/*
 * Checks that definition tokens build the right hexas, cells and solutions, and that ecritdef
 * writes a grid back as tokens that build it again. Building fills the lists; fttabcases and
 * ftsolcases then make the cell table and apply the solutions, which gives ecritdef the states it
 * writes.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Definition = GrilleTest;

// The cell BC:AB already belongs to the hexa BC, so the count is 6, not 7. R is third from P,
// hence the 3.
TEST_F(Definition, HexaEtCaseAvecSolution) {
  grille g;
  construit(g, {"XBC", "BCWRJ%100"});
  EXPECT_EQ(elements(g.listehexa), std::vector<std::string>{"BC"});
  EXPECT_EQ(g.nbcases, 6);
  EXPECT_EQ(elements(g.listesol), std::vector<std::string>{"BC:AB=3,100"});
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 1);
  EXPECT_EQ(g.tabcases, nullptr);  // tables come on demand
}

TEST_F(Definition, LHexaDeLOrigine) {
  grille g;
  construit(g, {"X"});
  EXPECT_EQ(g.nbhexas, 1);
  EXPECT_EQ(g.nbcases, 6);
  EXPECT_TRUE(g.listesol.estvide());
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 0);
  EXPECT_EQ(g.indicehexa(""), 0);  // the origin's name is never found
}

// The later token replaces the whole solution even with a lower rating: T gives 5, and 80 wins
// over 90. junk and AG make no cell.
TEST_F(Definition, LeDernierJetonDUneCaseGagne) {
  grille g;
  construit(g, {"AWQJ%90", "AWTJ%80", "junk", "AG"});
  EXPECT_EQ(g.nbcases, 1);
  EXPECT_EQ(elements(g.listesol), std::vector<std::string>{"A:AB=5,80"});
  grille h;
  construit(h, {"AWNJ%80"});  // the given letter of 5: the same grid
  EXPECT_EQ(elements(h.listesol), elements(g.listesol));
  EXPECT_EQ(elements(h.listecases), elements(g.listecases));
}

TEST_F(Definition, NumerosSelonLesNoms) {
  grille g;
  construit(g, {"CWPJ", "AWQJ", "BWRJ"});
  EXPECT_EQ(elements(g.listecases), (std::vector<std::string>{"A:AB", "B:AB", "C:AB"}));
  construit(g, {});
  EXPECT_EQ(g.nbcases, 0);
  EXPECT_TRUE(g.listehexa.estvide());
}

TEST_F(Definition, EcritureDesJetons) {
  grille g;
  construit(g, {"XB", "BWRJ%100", "BVSJ%80"});
  g.fttabcases();
  g.ftsolcases();  // B:AB becomes a clue holding 3; B:AF is known by its 4
  const int16_t joueur = g.indicecase("C:AB"), sousjoueur = g.indicecase("B:AF");
  g.setvaleur(joueur, 4);
  g.setvaleur(sousjoueur, 2);
  g.ecritdef();
  // The solution digit wins over the player's; the hexa merges into the
  // first cell token of its node.
  EXPECT_EQ(elements(g.listedef), (std::vector<std::string>{"BVSL%80", "CWSL", "XBWRM%100"}));
  // With its value erased, the clue's state letter goes from M to K; the digit comes from the
  // solution, so R stays.
  g.tabcases[g.indicecase("B:AB")].valeur = 0;
  g.ecritdef();
  EXPECT_EQ(elements(g.listedef)[2], "XBWRK%100");
  g.tabcases[sousjoueur].valeur = 0;
  g.ecritdef();
  EXPECT_EQ(elements(g.listedef)[0], "BVSJ%80");
}

// XAB joins ABWPJ, the first token of node AB in list order, although ABVQJ sorts before it.
// ABCWPJ belongs to another node, and XC finds no cell token, so it stays alone. The result comes
// out sorted.
TEST_F(Definition, FusionDesHexas) {
  grille g;
  liste l;
  for (const char* j : {"XAB", "ABWPJ", "ABVQJ", "XC", "ABCWPJ"}) l.ajoute(j);
  g.fusionnehexas(l);
  EXPECT_EQ(elements(l), (std::vector<std::string>{"ABCWPJ", "ABVQJ", "XABWPJ", "XC"}));
}

// Written as tokens and read back, a grid has the same hexas, cells and
// solutions.
TEST_F(Definition, AllerRetour) {
  // The seed fixes the engine's numbers, but the standard leaves the distributions' method open,
  // so the tokens may differ between libraries.
  std::mt19937 alea(2112);
  std::uniform_int_distribution<int> lettre(0, 5), longueur(1, 6), chiffre(1, 6), note(50, 130), pile(0, 3);
  for (int essai = 0; essai < 30; ++essai) {
    liste jetons;
    for (int k = 0; k < 5; ++k) {
      std::string chemin;
      for (int i = longueur(alea); i > 0; --i) chemin += static_cast<char>('A' + lettre(alea));
      jetons.ajoute(("X" + chemin).c_str());
      const std::string forme = pile(alea) ? "W" : "V";
      std::string c = chemin + forme + static_cast<char>('P' + chiffre(alea) - 1) + "J";
      if (pile(alea)) c += "%" + std::to_string(note(alea));
      jetons.ajoute(c.c_str());
    }
    grille a, b;
    a.setfromgrivecdef(jetons);
    a.fttabcases();
    a.ftsolcases();
    a.ecritdef();
    b.setfromgrivecdef(a.listedef);
    ASSERT_EQ(elements(b.listecases), elements(a.listecases));
    ASSERT_EQ(elements(b.listehexa), elements(a.listehexa));
    ASSERT_EQ(elements(b.listesol), elements(a.listesol));
  }
}

}  // namespace
