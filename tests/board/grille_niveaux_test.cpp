/*
 * Checks how a requested level becomes the threshold that decides which solutions are shown as
 * clues. setniveau adds the board's bonus to the level and derives seuil from the result, while
 * seuildemande and niveauaff keep what was asked for. setseuil and ftseuil go the other way, from
 * a threshold to a level. Ratings live in the cells, so level 7 and the clue tests need the cell
 * table and its solutions first.
 */
#include <gtest/gtest.h>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Niveaux = GrilleTest;

// A full hexa at node A9 with k of its six neighbours full too.
std::vector<std::string> fleur(int k) {
  const char* d[6] = {"A", "B", "C", "D", "E", "F"};
  std::vector<std::string> v{"XA9"};
  for (int i = 0; i < k; ++i) v.push_back(std::string("XA9") + d[i]);
  return v;
}

TEST_F(Niveaux, TablesDesSeuils) {
  // Levels outside 1 to 7, here 0 and 8, fall back to the threshold of level 1.
  const int16_t table[][2] = {{1, 75}, {2, 80}, {3, 85}, {4, 90}, {5, 95}, {6, 100}, {7, 120}, {0, 75}, {8, 75}};
  for (const auto& c : table) EXPECT_EQ(grille::seuilniveau(c[0]), c[1]) << c[0];
  // Only an exact threshold finds its level; 110 and 0 give level 1.
  const int16_t inverse[][2] = {{75, 1}, {85, 3}, {100, 6}, {120, 7}, {110, 1}, {0, 1}};
  for (const auto& c : inverse) EXPECT_EQ(grille::niveauseuil(c[0]), c[1]) << c[0];
}

TEST_F(Niveaux, BonusDesPlateauxClairsemes) {
  // The central hexa's full neighbours, then the bonus: 3 up to three, then
  // 2, 1, 0.
  const int16_t bonus[7] = {3, 3, 3, 3, 2, 1, 0};
  for (int k = 0; k <= 6; ++k) {
    grille g;
    construit(g, fleur(k));
    g.calcbonushexa();
    EXPECT_EQ(g.bonus, bonus[k]) << k;
  }
}

TEST_F(Niveaux, NiveauEtBonus) {
  grille g;
  construit(g, {"XB"});
  // A lone hexa has bonus 3, so level 3 plays as 6 with threshold 100, while the request stays at
  // 85.
  g.setniveau(3);
  EXPECT_EQ(g.niveaueff, 6);
  EXPECT_EQ(g.seuil, 100);
  EXPECT_EQ(g.seuildemande, 85);
  EXPECT_EQ(g.niveauaff, 3);
  EXPECT_EQ(g.niveaufixe, 1);
  grille dense;
  construit(dense, fleur(6));
  // Six full neighbours give bonus 0, so level 5 keeps its own threshold of 95.
  dense.setniveau(5);
  EXPECT_EQ(dense.niveaueff, 5);
  EXPECT_EQ(dense.seuil, 95);
}

TEST_F(Niveaux, NiveauDiabolique) {
  grille g;
  construit(g, {"XB", "BWRJ%120", "BVSJ%100", "CWPJ%110"});
  g.setniveau(7);  // before the cell table: not diabolic
  EXPECT_EQ(g.niveaueff, 6);
  EXPECT_EQ(g.seuil, 100);
  g.fttabcases();
  g.ftsolcases();
  g.setniveau(7);
  EXPECT_EQ(g.niveaueff, 7);
  EXPECT_EQ(g.niveauaff, 7);
  EXPECT_EQ(g.seuil, 120);
  // The same grid without the cell rated 100. Level 7 now drops to 6, and the ratings 120 and 110
  // are cut to 100 so that those cells still count at the new threshold.
  construit(g, {"XB", "BWRJ%120", "CWPJ%110"});
  g.fttabcases();
  g.ftsolcases();
  g.setniveau(7);
  EXPECT_EQ(g.niveaueff, 6);
  EXPECT_EQ(g.niveauaff, 6);
  EXPECT_EQ(g.seuil, 100);
  EXPECT_EQ(g.seuildemande, 120);
  EXPECT_EQ(g.tabcases[g.indicecase("B:AB")].niv, 100);  // lowered
  EXPECT_EQ(g.tabcases[g.indicecase("C:AB")].niv, 100);
  EXPECT_EQ(g.setseuil(120), 100);
}

TEST_F(Niveaux, SeuilDemande) {
  grille g;
  construit(g, {"XB"});
  EXPECT_EQ(g.setseuil(60), 60);
  EXPECT_EQ(g.niveaufixe, 0);
  // The request of 60, below the 75 of level 1, is replaced by 100, which is level 6.
  g.ftseuil();
  EXPECT_EQ(g.seuildemande, 100);
  EXPECT_EQ(g.niveau, 6);
  g.setseuil(85);
  g.ftseuil();
  EXPECT_EQ(g.niveau, 3);
  EXPECT_EQ(g.seuil, 100);  // level 3 plus the bonus
  // 87 lies between the thresholds of two levels, so the lookup falls back to 1.
  g.setseuil(87);
  g.ftseuil();
  EXPECT_EQ(g.niveau, 1);
}

TEST_F(Niveaux, SeuilAppliqueAuxCases) {
  grille g;
  construit(g, fleur(6));
  liste jetons;
  for (const std::string& j : fleur(6)) jetons.ajoute(j.c_str());
  jetons.ajoute("A9WRJ%95");
  jetons.ajoute("A9VSJ%90");
  g.setfromgrivecdef(jetons);
  g.setniveau(5);  // bonus 0: threshold 95
  g.fttabcases();
  EXPECT_EQ(g.ftseuil(), 0);
  g.ftniveau();
  EXPECT_EQ(g.ftseuil(), 1);
  EXPECT_EQ(g.seuilapplique, 95);
  // Both cells belong to node A9, whose name is written out in the table as nine letters. One is
  // rated 95, equal to the threshold, and becomes a clue; the other, rated 90, stays empty.
  const int16_t egal = g.indicecase("AAAAAAAAA:AB"), dessous = g.indicecase("AAAAAAAAA:AF");
  EXPECT_EQ(g.valeur(egal), 3);
  EXPECT_EQ(g.estdonnee(egal), 1);
  EXPECT_EQ(g.valeur(dessous), 0);
  EXPECT_EQ(g.estdonnee(dessous), 0);
  // The digit entered here equals the solution. Once the threshold falls to 90 the cell turns into
  // a clue with that same digit.
  g.setvaleur(dessous, 4);
  EXPECT_EQ(g.changeseuil(90), 90);
  EXPECT_EQ(g.seuil, 90);
  EXPECT_EQ(g.valeur(dessous), 4);
  EXPECT_EQ(g.estdonnee(dessous), 1);
}

TEST_F(Niveaux, NomsDesNiveaux) {
  chaine n, f, a;
  grille::nomsniveau(n, f, a, 1);
  EXPECT_EQ(texte(n), "1");
  EXPECT_EQ(texte(f), "1-tr\xE8s facile");
  EXPECT_EQ(texte(a), "1-very easy");
  grille::nomsniveau(n, f, a, 4);
  EXPECT_EQ(texte(f), "4-moyen haut");
  EXPECT_EQ(texte(a), "4-high middle");
  grille::nomsniveau(n, f, a, 9);
  EXPECT_EQ(texte(n), "x");
  EXPECT_EQ(texte(f), "xxx");
  EXPECT_EQ(texte(a), "xxx");
}

TEST_F(Niveaux, TexteDuNiveau) {
  grille g;
  construit(g, {"XB"});
  g.setniveau(3);
  struct cas {
    int16_t genre, noms;
    const char* texte;
    int16_t niveau;
  };
  // Level 3 plus bonus 3 gives 6, so the two numbers tell the kinds apart: 12 and the unknown 99
  // report the effective level, the others the displayed one. With noms at 0 the text is the bare
  // number.
  const cas table[] = {
      {11, 0, "3", 3},
      {10, 1, "3-middle", 3},
      {14, 1, "3-moyen", 3},
      {13, 1, "3-middle", 3},
      {12, 1, "6-tr\xE8s difficile", 6},
      {12, 0, "6", 6},
      {15, 1, "3-moyen", 3},
      {99, 1, "6-tr\xE8s difficile", 6},
  };
  chaine t;
  for (const cas& c : table) {
    EXPECT_EQ(g.texteniveau(t, c.genre, c.noms), c.niveau) << c.genre;
    EXPECT_EQ(texte(t), c.texte) << c.genre;
  }
}

}  // namespace
