// The loader of built-in grids: what it leaves in the view, what it leaves
// alone, and the two slot look-ups.
#include "front/chargegri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grillesint.h"
#include "board/topo.h"
#include "front/grillevue.h"

namespace {

class Chargement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initmodes(); }
  void SetUp() override {
    derniercle.vide();
    for (grillevue& v : tabgrilles) {
      v.setnom("");
      v.vide();
    }
  }
};

std::vector<std::string> textes(const liste& l) {
  std::vector<std::string> v;
  for (const maillon* m = l.tete; m; m = m->suivant) v.push_back(m->texte);
  return v;
}

TEST_F(Chargement, GrilleInterneDansSaVue) {
  modeaffgri = 0;
  chargegriint(4, "2029-5");
  const grillevue& v = tabgrilles[4];
  EXPECT_STREQ(v.nomvue.texte(), "2029-5");
  EXPECT_STREQ(v.nom.texte(), "2029-5");
  EXPECT_EQ(niveaugri, 3);
  EXPECT_EQ(v.niveau, 3);
  EXPECT_EQ(modeaffgri, MODE_TRIANGLES);
  EXPECT_TRUE(lignesgri.estvide());
  // The tokens carry the rating of their line's tag: the first line opens
  // with "%100,B4WQJ".
  ASSERT_GT(v.lignesdef.nombre(), 0);
  EXPECT_STREQ(v.lignesdef.element(1), "B4WQJ%100");
  for (const std::string& t : textes(v.lignesdef)) {
    EXPECT_EQ(t.find('#'), std::string::npos) << t;
    EXPECT_NE(t.find('%'), std::string::npos) << t;
  }
  // Built, with its tables, its clues and every candidate computed: no
  // empty cell keeps the digit of a clue it shares a corner with.
  ASSERT_GT(v.nbcases, 0);
  ASSERT_NE(v.tabcases, nullptr);
  ASSERT_NE(v.bcocour, nullptr);
  const int16_t indices = v.nbdonnees();
  EXPECT_GT(indices, 0);
  EXPECT_LT(indices, v.nbcases);
  int16_t barrees = 0;
  for (int16_t n = 1; n <= v.nbcases; ++n) {
    if (v.estdonnee(n)) {
      EXPECT_EQ(v.valeur(n), v.tabcases[n].val) << n;
      continue;
    }
    EXPECT_EQ(v.valeur(n), 0) << n;
    for (int16_t k = 0; k < NBVOISINS; ++k) {
      const int16_t w = v.voisin(n, k);
      if (w <= 0 || !v.estdonnee(w)) continue;
      EXPECT_FALSE(v.estcandidat(n, v.valeur(w))) << n << " beside " << w;
      ++barrees;
    }
  }
  EXPECT_GT(barrees, 0);
  tabgrilles[4].ftdessin();
  EXPECT_EQ(v.nbdonnees(), indices);
}

// Saved progress is read against the clues of the grid just loaded: one
// that puts another digit on a clue is refused whole, one that agrees with
// them is taken.
TEST_F(Chargement, ProgresContreIndiceRefuse) {
  chargegriint(0, "2029-5");
  grillevue& v = tabgrilles[0];
  int16_t indice = 1, libre = 1;
  while (indice <= v.nbcases && !v.estdonnee(indice)) ++indice;
  while (libre <= v.nbcases && v.estdonnee(libre)) ++libre;
  ASSERT_LE(indice, v.nbcases);
  ASSERT_LE(libre, v.nbcases);
  // One code per cell: "G" empty, "A" to "F" the digits 1 to 6.
  std::string progres(static_cast<size_t>(v.nbcases), 'G');
  const int16_t autre = static_cast<int16_t>(v.valeur(indice) % 6 + 1);
  progres[static_cast<size_t>(indice - 1)] = static_cast<char>('A' + autre - 1);
  progres[static_cast<size_t>(libre - 1)] = 'C';
  v.litjeu(progres.c_str());
  v.ftdessin();
  EXPECT_EQ(v.valeur(libre), 0);
  EXPECT_NE(v.valeur(indice), autre);

  progres[static_cast<size_t>(indice - 1)] = static_cast<char>('A' + v.valeur(indice) - 1);
  v.litjeu(progres.c_str());
  v.ftdessin();
  EXPECT_EQ(v.valeur(libre), 3);
}

// Loading the grid already in the view starts it again: the definition is
// not rebuilt, but nothing of the play before survives, and the clues stay.
TEST_F(Chargement, RechargementDeLaMemeGrille) {
  chargegriint(0, "1251-1");
  grillevue& v = tabgrilles[0];
  v.ftdessin();
  const int16_t indices = v.nbdonnees();
  int16_t n = 1;
  while (n < v.nbcases && v.estdonnee(n)) ++n;
  ASSERT_LT(n, v.nbcases);
  v.setvaleur(n, v.tabcases[n].val);
  v.tabcases[n + 1].marques = 5;
  const hexagri* hexas = v.tabhexa;
  chargegriint(0, "1251-1");
  EXPECT_EQ(v.tabhexa, hexas);
  v.ftdessin();
  EXPECT_EQ(v.valeur(n), 0);
  EXPECT_EQ(v.tabcases[n + 1].marques, 0);
  EXPECT_EQ(v.nbdonnees(), indices);
  EXPECT_NE(v.candidats(n), 0);
}

// A grid built in one view is built again in the next view that loads it,
// not taken for the one already there.
TEST_F(Chargement, MemeGrilleDansUneAutreVue) {
  chargegriint(0, "1251-1");
  chargegriint(1, "2306-3");
  chargegriint(0, "2306-3");
  EXPECT_EQ(tabgrilles[0].nbcases, tabgrilles[1].nbcases);
  EXPECT_EQ(tabgrilles[0].nbhexas, tabgrilles[1].nbhexas);
  for (int16_t n = 1; n <= tabgrilles[0].nbcases; ++n)
    EXPECT_EQ(tabgrilles[0].tabcases[n].val, tabgrilles[1].tabcases[n].val) << n;
}

TEST_F(Chargement, NomInconnuLaisseLaVue) {
  chargegriint(0, "2306-3");
  grillevue& v = tabgrilles[0];
  const int16_t cases = v.nbcases;
  const int32_t jetons = v.lignesdef.nombre();
  lignesgri.ajoute("reste d'avant");
  for (const char* nom : {"X", "", "2306-", "2306-3 "}) {
    niveaugri = 9;
    chargegriint(0, nom);
    EXPECT_EQ(niveaugri, 0) << nom;
    EXPECT_STREQ(v.nomvue.texte(), "2306-3");
    EXPECT_EQ(v.nbcases, cases);
    EXPECT_EQ(v.lignesdef.nombre(), jetons);
    EXPECT_TRUE(lignesgri.estvide());
    EXPECT_EQ(modeaffgri, MODE_TRIANGLES);
  }
}

TEST_F(Chargement, RechercheDesVues) {
  EXPECT_EQ(premiergrilibre(), 1);
  chargegriint(1, "1251-2");
  chargegriint(3, "1251-3");
  EXPECT_EQ(premiergrilibre(), 2);
  EXPECT_EQ(cherchenomgri("1251-3"), 3);
  EXPECT_EQ(cherchenomgri("1251-2"), 1);
  EXPECT_EQ(cherchenomgri("absente"), 0);
  // Slot 0 is never searched.
  chargegriint(0, "2108-7");
  EXPECT_EQ(cherchenomgri("2108-7"), 0);
  for (int16_t k = 1; k < NBGRILLES; ++k) tabgrilles[k].setnom("pris");
  EXPECT_EQ(premiergrilibre(), 0);
}

}  // namespace
