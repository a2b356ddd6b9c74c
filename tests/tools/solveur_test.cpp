#include "tools/grilles/solveur.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/grilles/adaptateur.h"
#include "tools/grilles/evaluation.h"
#include "tools/grilles/formes.h"

namespace {

jeu lis(const std::string& chiffres) {
  jeu j(chiffres.size() + 1, 0);
  for (size_t i = 0; i < chiffres.size(); i++) j[i + 1] = static_cast<int8_t>(chiffres[i] - '0');
  return j;
}

plateau unhexa() { return plateaude(forme{noeud{0, 0}}); }
// Two neighbouring hexas: they share the two cells of node (0, 0).
plateau deuxhexas() { return plateaude(forme{noeud{0, 0}, noeud{1, 0}}); }
// Six hexas in a triangle, 22 cells.
plateau triangle22() { return plateaude(triangleplein(3)); }

TEST(Plateau, RefuseLesLiensFauxEtLesRangeesPleines) {
  plateau p;
  p.dimensionne(14);
  EXPECT_FALSE(p.lie(1, 1));
  EXPECT_FALSE(p.lie(0, 2));
  EXPECT_FALSE(p.lie(1, 15));
  for (int16_t c = 2; c <= 13; c++) EXPECT_TRUE(p.lie(1, c));
  EXPECT_FALSE(p.lie(1, 14));  // a thirteenth neighbour has no slot
  EXPECT_TRUE(p.lie(1, 5));    // linking twice is harmless
  EXPECT_TRUE(p.prepare());
  EXPECT_EQ(p.voisins[1][0], 2);
  EXPECT_EQ(p.voisins[1][11], 13);
  p.voisins[2][0] = 3;  // one-way link
  EXPECT_FALSE(p.prepare());
}

TEST(Plateau, HexaDeCellulesNonVoisinesRefuse) {
  plateau p = unhexa();
  p.hexas.push_back({1, 2, 3, 4, 5, 5});
  EXPECT_FALSE(p.prepare());
}

TEST(Plateau, RegleDeJeu) {
  plateau p = deuxhexas();
  ASSERT_EQ(p.nbcases, 10);
  jeu j = p.vide();
  EXPECT_TRUE(respecteregle(p, j, false));
  EXPECT_FALSE(respecteregle(p, j, true));
  j[p.hexas[0][0]] = 3;
  j[p.hexas[0][3]] = 3;
  EXPECT_FALSE(respecteregle(p, j, false));
  j[p.hexas[0][3]] = 7;
  EXPECT_FALSE(respecteregle(p, j, false));
}

TEST(Solveur, UnHexaVideASixFactorielleSolutions) {
  plateau p = unhexa();
  jeu sol;
  EXPECT_EQ(comptesolutions(p, p.vide(), 1000, &sol), 720);
  EXPECT_TRUE(respecteregle(p, sol, true));
  EXPECT_EQ(comptesolutions(p, p.vide(), 2), 2);
  EXPECT_EQ(comptesolutions(p, p.vide(), 0), 0);
}

TEST(Solveur, IndicesQuiSeHeurtent) {
  plateau p = unhexa();
  EXPECT_EQ(comptesolutions(p, lis("110000"), 2), 0);
  EXPECT_EQ(comptesolutions(p, lis("170000"), 2), 0);
  EXPECT_EQ(comptesolutions(p, lis("1"), 2), 0);  // wrong size
}

TEST(Solveur, DeuxSolutions) {
  plateau p = unhexa();
  jeu sol;
  EXPECT_EQ(comptesolutions(p, lis("123400"), 10, &sol), 2);
  EXPECT_EQ(sol[1], 1);
  EXPECT_TRUE(respecteregle(p, sol, true));
}

// The four other cells of the first hexa hold 1 to 4, so its two shared
// cells need 5 and 6; a 5 in the second hexa leaves them one digit: no
// solution, though no two clues clash.
jeu sanssolution(const plateau& p) {
  jeu j = p.vide();
  const auto& h1 = p.hexas[0];
  const auto& h2 = p.hexas[1];
  int d = 1;
  for (int16_t c : h1)
    if (std::find(h2.begin(), h2.end(), c) == h2.end()) j[c] = static_cast<int8_t>(d++);
  for (int16_t c : h2)
    if (std::find(h1.begin(), h1.end(), c) == h1.end()) {
      j[c] = 5;
      break;
    }
  return j;
}

TEST(Solveur, SansSolutionSansConflitDirect) {
  plateau p = deuxhexas();
  ASSERT_EQ(p.hexas.size(), 2u);
  jeu j = sanssolution(p);
  ASSERT_TRUE(respecteregle(p, j, false));
  EXPECT_EQ(comptesolutions(p, j, 2), 0);
  EXPECT_EQ(evalue(p, j).solutions, 0);
}

TEST(Solveur, SolutionUniqueRetrouvee) {
  plateau p = triangle22();
  jeu sol;
  EXPECT_EQ(comptesolutions(p, lis("4130020010050060000300"), 2, &sol), 1);
  EXPECT_EQ(sol, lis("4136526412551463162352"));
}

TEST(Solveur, PropagationTrouveLesDeuxSortesDeSingletons) {
  plateau p = unhexa();
  etat e;
  ASSERT_TRUE(depart(p, lis("123450"), e));
  ASSERT_TRUE(propage(p, e));
  EXPECT_EQ(e.vides, 0);
  EXPECT_EQ(e.val[6], 6);
  // No cell has one candidate, but 6 has one place left in the hexa.
  ASSERT_TRUE(depart(p, p.vide(), e));
  for (int16_t c = 1; c <= 5; c++) e.cand[c] &= static_cast<uint8_t>(~bitde(6));
  EXPECT_EQ(posecache(p, e), 1);
  EXPECT_EQ(e.val[6], 6);
}

}  // namespace
