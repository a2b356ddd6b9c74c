/*
 * Checks the tables that link cells to their neighbours, hexas, pixel positions and solutions.
 * Expected neighbours are worked out afresh from corner names and compared with what ftbco stored.
 * Solutions travel both ways: ftsolcases copies the list into the cells and applies the threshold,
 * and casesversol writes the cells back to the list. Positions and applied solutions live in the
 * cell table, so releasing it also resets their flags.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Tables = GrilleTest;

// Hexas at A9 + i.A + j.B for i, j from 0 to n - 1.
std::vector<std::string> losange(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) v.push_back("XA9" + std::string(i, 'A') + std::string(j, 'B'));
  return v;
}

std::set<std::string> coins(const char* cellule) {
  chaine t, reste, item;
  coinstri(t, cellule);
  std::set<std::string> s;
  reste.affecte(t.texte());
  while (reste.nonvide()) {
    // Each call takes the next name off the front of reste, which is what ends the loop.
    item.champ(reste.contenu);
    s.insert(item.texte());
  }
  return s;
}

TEST_F(Tables, VoisinsParUnCoinCommun) {
  grille g;
  construit(g, losange(4));
  g.fttabcases();
  g.ftbco();
  // An empty set at index 0 lines the vector up with cell numbers, which start at 1 and follow the
  // order of listecases.
  std::vector<std::set<std::string>> c(1);
  for (maillon* m = g.listecases.tete; m; m = m->suivant) c.push_back(coins(m->texte));
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    std::set<int16_t> attendu, trouve;
    for (int16_t k = 1; k <= g.nbcases; ++k) {
      // A cell is not its own neighbour; any other cell with at least one corner in common is.
      if (k == n) continue;
      for (const std::string& s : c[n])
        if (c[k].count(s)) attendu.insert(k);
    }
    int16_t avant = 0;
    for (int16_t k = 0; k < NBVOISINS; ++k) {
      const int16_t v = g.voisin(n, k);
      // Zero marks an unused slot, found on cells at the edge of the board.
      if (!v) continue;
      EXPECT_GT(v, avant) << "ascending, each once";
      avant = v;
      trouve.insert(v);
    }
    EXPECT_EQ(trouve, attendu) << n;
    for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(g.voisin2(n, k), 0);
  }
  // A cell inside the board has exactly twelve.
  const int16_t dedans = g.indicecase((std::string(11, 'A') + "BB:AB").c_str());
  ASSERT_GT(dedans, 0);
  int16_t nb = 0;
  for (int16_t k = 0; k < NBVOISINS; ++k) nb = static_cast<int16_t>(nb + (g.voisin(dedans, k) > 0));
  EXPECT_EQ(nb, 12);
  EXPECT_EQ(g.bcocour, g.bco[0]);
  // Both copies of the table must start out identical.
  for (int16_t n = 1; n <= g.nbcases; ++n)
    for (int k = 0; k < NBSLOTSBCO; ++k) ASSERT_EQ(g.bco[0][n][k], g.bco[1][n][k]);
}

TEST_F(Tables, CaseIsolee) {
  grille g;
  prepare(g, {"B:AB"});
  ASSERT_EQ(g.nbcases, 1);
  for (int16_t k = 0; k < NBVOISINS; ++k) EXPECT_EQ(g.voisin(1, k), 0);
}

TEST_F(Tables, CasesDesHexas) {
  grille g;
  construit(g, {"XB", "XBA"});
  g.fthexacases();
  ASSERT_EQ(g.nbhexas, 2);
  ASSERT_GT(g.nbhexasp, 0);
  chaine tri, reste, item;
  // The table keeps the cells of a full hexa in the order in which trianglesnoeud names them.
  trianglesnoeud(tri, g.listehexa.element(1));
  reste.affecte(tri.texte());
  for (int16_t k = 0; k < 6; ++k) {
    item.champ(reste.contenu);
    EXPECT_EQ(g.tabhexa[1].cases[k], g.indicecase(item.texte()));
  }
  EXPECT_EQ(g.tabhexa[1].nb, 6);
  for (int16_t r = g.nbhexas + 1; r <= g.nbhexastot; ++r) {
    const hexagri& h = g.tabhexa[r];
    EXPECT_GE(h.nb, 3);
    EXPECT_LE(h.nb, 5);
    // A partial hexa has its cells packed at the front and zeros behind, so a loop may stop at nb.
    for (int16_t k = 0; k < 6; ++k) EXPECT_EQ(h.cases[k] > 0, k < h.nb);
  }
  // Invalidation empties the rows but keeps the table, which is still read below.
  g.invhexacases();
  EXPECT_EQ(g.tabhexa[1].cases[0], 0);
  EXPECT_EQ(g.octetsvalid[OK_HEXACASES], 0);
}

TEST_F(Tables, Positions) {
  grille g;
  construit(g, {"XB"});
  g.ftpos();
  int16_t x, y;
  g.centretri("B:AF", x, y);
  const int16_t n = g.indicecase("B:AF");
  EXPECT_EQ(g.xpixcase(n), x);
  EXPECT_EQ(g.ypixcase(n), y);
  EXPECT_EQ(g.xhexa(1), 20);
  EXPECT_EQ(g.yhexa(1), 35);
  // A new size makes the stored positions stale, so they read as 0 until ftpos runs again; node B
  // then lies at 50 / 2 = 25.
  g.settaillecase(50);
  EXPECT_EQ(g.octetsvalid[OK_POS], 0);
  EXPECT_EQ(g.xhexa(1), 0);
  g.ftpos();
  EXPECT_EQ(g.xhexa(1), 25);
  g.libtabcases();
  EXPECT_EQ(g.octetsvalid[OK_POS], 0);
}

TEST_F(Tables, SolutionsDansLesCases) {
  grille g;
  // The token BWRJ%100 gives cell B:AB digit 3 with rating 100, while BVSJ gives B:AF digit 4
  // without a rating.
  construit(g, {"XB", "BWRJ%100", "B:AF", "BVSJ"});
  g.listesol.fixe("ZZZ:AB", "4,100");  // no cell of the grid
  g.ftsolcases();
  const casegri& c = g.tabcases[g.indicecase("B:AB")];
  EXPECT_EQ(c.val, 3);
  EXPECT_EQ(c.niv, 100);
  EXPECT_EQ(c.valeur, 3);  // a clue at threshold 100
  EXPECT_EQ(c.donnee, 1);
  const casegri& d = g.tabcases[g.indicecase("B:AF")];
  EXPECT_EQ(d.val, 4);
  EXPECT_EQ(d.niv, 0);  // no rating: never a clue
  EXPECT_EQ(d.valeur, 0);
  EXPECT_EQ(d.donnee, 0);
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 1);
  EXPECT_EQ(g.seuilapplique, 100);
  g.libtabcases();
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 0);
  EXPECT_EQ(g.seuilapplique, 0);
  // The solution list outlives the cell table: this call makes the table again and refills it.
  g.ftsolcases();
  EXPECT_EQ(g.valeur(g.indicecase("B:AB")), 3);
}

TEST_F(Tables, SansSolutionsLesChampsSontVides) {
  grille g;
  prepare(g, {"XB"});
  // Leftover values that ftsolcases must clear when the grid has no solutions.
  g.tabcases[1].val = 5;
  g.tabcases[1].niv = 90;
  g.tabcases[1].donnee = 1;
  g.ftsolcases();
  EXPECT_EQ(g.tabcases[1].val + g.tabcases[1].niv + g.tabcases[1].donnee, 0);
  g.ftniveau();
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 0);
}

// Every cell with a digit keeps it as its solution, clue or not.
TEST_F(Tables, SolutionsDepuisLesCases) {
  grille g;
  construit(g, {"XB", "BWRJ%100", "BVSJ%80"});
  g.ftsolcases();
  const int16_t vide = g.indicecase("C:AB");
  // A digit entered by hand has no rating, so it is saved as 6,0. B:AF, rated 80 and not shown at
  // threshold 100, keeps 4,80, and cells without a digit add no entry.
  g.setvaleur(vide, 6);
  g.casesversol();
  chaine v;
  g.listesol.valeur("B:AB", v);
  EXPECT_EQ(texte(v), "3,100");
  g.listesol.valeur("B:AF", v);
  EXPECT_EQ(texte(v), "4,80");
  g.listesol.valeur("C:AB", v);
  EXPECT_EQ(texte(v), "6,0");
  EXPECT_EQ(g.listesol.nombre(), 3);
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 1);
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 1);
}

// Before the cell table exists there are no cells to read: the definition's
// solutions stay, and the table made next still receives them.
TEST_F(Tables, SolutionsDepuisLesCasesSansTable) {
  grille g;
  construit(g, {"XB", "BWRJ%100"});
  g.casesversol();
  EXPECT_EQ(elements(g.listesol), std::vector<std::string>{"B:AB=3,100"});
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 0);
  g.ftsolcases();
  EXPECT_EQ(g.valeur(g.indicecase("B:AB")), 3);
}

}  // namespace
