/*
 * Checks how the values of a hexa are read through its row in tabhexa, how a hexa is found by
 * name, and what the commands of edithexa do. Reading needs fthexacases to have filled the six
 * slots of a row. A command that changes the hexa list drops the tables, while one without effect
 * keeps them and the grid's state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/noms.h"
#include "lib/nombres.h"
#include "tests/board/grille_aide.h"

namespace {

using Groupes = GrilleTest;

TEST_F(Groupes, ValeursDesHexas) {
  grille g;
  prepare(g, {"XB", "XAB"});
  g.fthexacases();
  const hexagri& h = g.tabhexa[1];
  g.setvaleur(h.cases[0], 4);
  g.setvaleur(h.cases[5], 6);
  int16_t v[6];
  g.valeurshexa(1, v);
  EXPECT_EQ(std::vector<int16_t>(v, v + 6), (std::vector<int16_t>{4, 0, 0, 0, 0, 6}));
  EXPECT_EQ(g.hexacontient(1, 4), 1);
  EXPECT_EQ(g.hexacontient(1, 6), 1);
  EXPECT_EQ(g.hexacontient(1, 5), 0);
  // An empty cell reads as 0, so 0 must not count as a value the hexa holds, even though some of
  // its cells are empty.
  for (int16_t k = 0; k <= g.nbtabhexa; ++k) EXPECT_EQ(g.hexacontient(k, 0), 0) << k;
  // The cell of slot 0 lies in the other hexa too when the two share it.
  bool partagee = false;
  for (int16_t c : g.tabhexa[2].cases) partagee = partagee || c == h.cases[0];
  EXPECT_EQ(g.hexacontient(2, 4), partagee ? 1 : 0);
}

// Rows beyond the table, and a table whose slots were never built, read as
// empty hexas.
TEST_F(Groupes, HexasAbsents) {
  grille g;
  prepare(g, {"XB"});
  // The nines show that valeurshexa writes the zeros itself and does not just leave the array
  // alone.
  int16_t v[6] = {9, 9, 9, 9, 9, 9};
  g.valeurshexa(1, v);
  EXPECT_EQ(std::vector<int16_t>(v, v + 6), std::vector<int16_t>(6, 0));
  g.fthexacases();
  g.setvaleur(g.tabhexa[1].cases[2], 3);
  EXPECT_EQ(g.hexacontient(1, 3), 1);
  EXPECT_EQ(g.hexacontient(2, 3), 0);
  EXPECT_EQ(g.hexacontient(-1, 3), 0);
  g.valeurshexa(7, v);
  EXPECT_EQ(std::vector<int16_t>(v, v + 6), std::vector<int16_t>(6, 0));
  grille sanstable;
  construit(sanstable, {"XB"});
  EXPECT_EQ(sanstable.hexacontient(1, 1), 0);
}

TEST_F(Groupes, IndiceParNomDeHexa) {
  grille g;
  construit(g, {"XAAB", "XB", "XCC"});
  // A2B is AAB with its run compacted, and in ABDAA the D undoes an A. The side W after the node
  // is ignored. DA leads back to the origin and finds nothing, and neither does a name that still
  // has its X.
  const int16_t aab = g.indicehexa("AAB");
  ASSERT_GT(aab, 0);
  for (const char* nom : {"AAB", "aab", "A2B", "BAA", "ABDAA", "AABW"}) EXPECT_EQ(g.indicenomhexa(nom), aab) << nom;
  EXPECT_EQ(g.indicenomhexa("cc"), g.indicehexa("CC"));
  for (const char* nom : {"", "C", "DA", "XAAB"}) EXPECT_EQ(g.indicenomhexa(nom), 0) << nom;
}

TEST_F(Groupes, AjouterUnHexaPerdLesSolutions) {
  grille g;
  prepare(g, {"XB", "BWRJ%100", "DDD:AB"});
  ASSERT_EQ(g.nbcases, 7);
  g.edithexa(2, "bb");
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"B", "BB"}));
  EXPECT_TRUE(g.listesol.estvide());
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 0);
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.bcocour, nullptr);
  // The cells come back from the hexas alone: the lone triangle is gone.
  g.ftcases();
  // The hexas B and BB are neighbours and share two cells: 12 - 2 = 10.
  EXPECT_EQ(g.nbcases, 10);
  EXPECT_EQ(g.indicecase("DDD:AB"), 0);
}

TEST_F(Groupes, CommandesSansEffet) {
  grille g;
  prepare(g, {"XB", "XAB", "BWRJ%100"});
  const etatgrille avant = etatde(g);
  // Command 2 adds, 8 and 9 remove. BA D comes back to B, which is there already; AB sorts first,
  // so it cannot be removed; C is no hexa of this grid.
  const std::vector<std::pair<int16_t, const char*>> commandes = {
      {2, "ab"}, {2, "BA D"}, {8, "AB"}, {8, "ab"}, {9, "AB"}, {8, "C"}, {9, "C"}, {3, "B"}, {18, "x"}, {2, ""}};
  for (const auto& c : commandes) {
    g.edithexa(c.first, c.second);
    EXPECT_EQ(etatde(g), avant) << c.first << " " << c.second;
    EXPECT_NE(g.tabcases, nullptr) << c.first << " " << c.second;
  }
}

TEST_F(Groupes, SupprimerUnHexa) {
  // Each command gets a new grid, since the removal changes it. b2 reads as BB, which is not first
  // and so can go.
  for (int16_t commande : {8, 9}) {
    grille g;
    prepare(g, {"XB", "XBB", "XAAB"});
    ASSERT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAB", "B", "BB"}));
    g.edithexa(commande, "b2");
    EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAB", "B"})) << commande;
    EXPECT_EQ(g.tabcases, nullptr);
  }
}

// A hexa added and removed again gives the hexa list back, unless it sorts
// first: the first hexa is never removed.
TEST_F(Groupes, AjoutPuisRetraitRendLaListe) {
  std::srand(5);
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    for (int essai = 0; essai < 10; ++essai) {
      const std::vector<std::string> avant = elements(g.listehexa);
      std::string chemin;
      for (int k = hasard(1, 14); k > 0; --k) chemin += static_cast<char>('A' + hasard(0, 6));
      chaine nouveau;
      nomcanonlong(nouveau, chemin.c_str());
      // Skips paths that end at the origin and hexas already there: the add would do nothing, and
      // the removal could then take a hexa of the original list.
      if (nouveau.estvide() || g.indicehexa(nouveau.texte()) > 0) continue;
      g.edithexa(2, chemin.c_str());
      ASSERT_EQ(g.listehexa.nombre(), static_cast<int32_t>(avant.size()) + 1) << chemin;
      const bool premier = g.indicehexa(nouveau.texte()) == 1;
      g.edithexa(8, chemin.c_str());
      if (premier) EXPECT_EQ(g.indicehexa(nouveau.texte()), 1) << nom << " " << chemin;
      else EXPECT_EQ(elements(g.listehexa), avant) << nom << " " << chemin;
      // Refills the list by hand for the next round, since a hexa that sorted first is still in
      // it.
      g.listehexa.vide();
      for (const std::string& h : avant) g.listehexa.ajoute(h.c_str());
    }
  }
}

}  // namespace
