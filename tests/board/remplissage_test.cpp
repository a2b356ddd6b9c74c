// The random-fill helpers, driven by the library's seeded random numbers:
// their properties are tested, never one order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/nombres.h"
#include "tests/board/grille_aide.h"

namespace {

using Remplissage = GrilleTest;

std::vector<int16_t> voisinsde(const grille& g, int16_t n) {
  std::vector<int16_t> v;
  for (int16_t k = 0; k < NBVOISINS; ++k)
    if (g.voisin(n, k) > 0) v.push_back(g.voisin(n, k));
  return v;
}

// The play rule checked from the lattice itself: around every corner node
// no digit is held by two cells.
bool respecteregle(grille& g) {
  g.ftcentres();
  chaine tri;
  for (const maillon* m = g.listecentres.tete; m; m = m->suivant) {
    std::set<int16_t> vus;
    bool double_ = false;
    trianglesnoeud(tri, m->texte);
    pourchaqueitem(tri.texte(), [&](const char* t) {
      const int16_t v = g.valeur(g.indicecase(t));
      if (v > 0 && !vus.insert(v).second) double_ = true;
    });
    if (double_) return false;
  }
  return true;
}

// Fills the grid cell by cell in the order the helper chooses (any empty
// cell once it finds none with an empty neighbour), digits tried in a random
// order, going back on a dead end.
bool remplit(grille& g, int& budget) {
  if (--budget < 0) return false;
  int16_t n = g.choixcasevide();
  for (int16_t c = 1; n == 0 && c <= g.nbcases; ++c)
    if (g.casevide(c)) n = c;
  if (n == 0) return true;
  EXPECT_TRUE(g.casevide(n));
  g.calccandidats();
  int16_t chiffres[6];
  tabshort ordre;
  ordre.init(6, chiffres);
  ordre.suite(1);
  ordre.melange();
  for (int16_t d : chiffres) {
    g.calccandidats();
    if (!g.estcandidat(n, d)) continue;
    g.setvaleur(n, d);
    if (remplit(g, budget)) return true;
    g.setvaleur(n, 0);
  }
  return false;
}

TEST_F(Remplissage, ChaqueCaseRemplieSelonLaRegle) {
  const std::vector<std::vector<std::string>> grilles = {
      {"XB"}, rangee(3), {"XB", "XAB", "XBB", "XC", "XBC", "XCC"}, rangee(6)};
  for (unsigned graine = 1; graine <= 8; ++graine) {
    for (const auto& jetons : grilles) {
      std::srand(graine);
      grille g;
      construit(g, jetons);
      g.fttabcases();
      g.ftbco();
      // A dead end deep down costs more than starting again.
      bool fait = false;
      for (int essai = 0; !fait && essai < 50; ++essai) {
        for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, 0);
        int budget = 500;
        fait = remplit(g, budget);
      }
      ASSERT_TRUE(fait) << jetons.size() << " hexas, seed " << graine;
      EXPECT_TRUE(g.pleine());
      EXPECT_TRUE(respecteregle(g));
    }
  }
}

// The chosen cell is empty and has the most empty neighbours; among equal
// cells the choice changes with the seed.
TEST_F(Remplissage, ChoixDeLaCaseVide) {
  grille g;
  construit(g, rangee(4));
  g.fttabcases();
  g.ftbco();
  std::srand(7);
  std::set<int16_t> choisies;
  for (int essai = 0; essai < 40; ++essai) {
    for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, hasard(0, 3) == 0 ? int16_t{1} : int16_t{0});
    const int16_t choix = g.choixcasevide();
    int16_t meilleur = 0;
    for (int16_t n = 1; n <= g.nbcases; ++n) {
      int16_t vides = 0;
      for (int16_t c : voisinsde(g, n)) vides = static_cast<int16_t>(vides + (g.casevide(c) ? 1 : 0));
      EXPECT_EQ(g.tabcases[n].distance, g.casevide(n) ? vides : 0) << n;
      if (g.casevide(n) && vides > meilleur) meilleur = vides;
    }
    if (meilleur == 0) {
      EXPECT_EQ(choix, 0);
      continue;
    }
    ASSERT_GT(choix, 0);
    EXPECT_TRUE(g.casevide(choix));
    EXPECT_EQ(g.tabcases[choix].distance, meilleur);
  }
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, 0);
  for (unsigned graine = 1; graine <= 20; ++graine) {
    std::srand(graine);
    choisies.insert(g.choixcasevide());
  }
  EXPECT_GT(choisies.size(), 1u);
}

TEST_F(Remplissage, AucuneCaseAChoisir) {
  grille g;
  construit(g, {"XB"});
  g.fttabcases();
  g.ftbco();
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, n);
  EXPECT_EQ(g.choixcasevide(), 0);
  // Two empty cells apart: neither has an empty neighbour.
  construit(g, rangee(3));
  g.fttabcases();
  g.ftbco();
  const std::vector<int16_t> pres = voisinsde(g, 1);
  int16_t loin = g.nbcases;
  while (loin > 1 && std::set<int16_t>(pres.begin(), pres.end()).count(loin)) --loin;
  ASSERT_GT(loin, 1);
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, n == 1 || n == loin ? int16_t{0} : int16_t{1});
  EXPECT_EQ(g.choixcasevide(), 0);
}

// Every empty cell lies one step further than its nearest neighbour, and a
// cell no chain of neighbours links to a filled one stays at the far mark.
TEST_F(Remplissage, DistancesAuxCasesRemplies) {
  std::srand(11);
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    for (int16_t n = 1; n <= g.nbcases; ++n)
      if (!g.estdonnee(n)) g.setvaleur(n, hasard(0, 8) == 0 ? int16_t{2} : int16_t{0});
    g.distancesremplies();
    const int16_t loin = static_cast<int16_t>(g.nbcases + 5);
    for (int16_t n = 1; n <= g.nbcases; ++n) {
      const int16_t d = g.tabcases[n].distance;
      if (g.caseremplie(n)) {
        EXPECT_EQ(d, 0) << nom;
        continue;
      }
      int16_t proche = loin;
      for (int16_t c : voisinsde(g, n))
        if (g.tabcases[c].distance < proche) proche = g.tabcases[c].distance;
      EXPECT_EQ(d, proche == loin ? loin : proche + 1) << nom << " cell " << n;
    }
  }
}

TEST_F(Remplissage, SansCaseRemplieToutResteLoin) {
  grille g;
  construit(g, rangee(3));
  g.fttabcases();
  g.ftbco();
  g.distancesremplies();
  for (int16_t n = 1; n <= g.nbcases; ++n) EXPECT_EQ(g.tabcases[n].distance, g.nbcases + 5);
}

// Without neighbour slots there are no neighbours, and without cells
// nothing is read or written.
TEST_F(Remplissage, TablesAbsentes) {
  grille g;
  construit(g, rangee(2));
  g.fttabcases();
  g.comptevoisinsvides();
  for (int16_t n = 1; n <= g.nbcases; ++n) EXPECT_EQ(g.tabcases[n].distance, 0);
  EXPECT_EQ(g.choixcasevide(), 0);
  g.setvaleur(1, 3);
  g.distancesremplies();
  EXPECT_EQ(g.tabcases[1].distance, 0);
  EXPECT_EQ(g.tabcases[2].distance, g.nbcases + 5);
  grille vide;
  construit(vide, rangee(2));
  EXPECT_EQ(vide.choixcasevide(), 0);
  vide.distancesremplies();
  EXPECT_EQ(vide.tabcases, nullptr);
}

}  // namespace
