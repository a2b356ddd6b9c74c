#include "front/chronos.h"

#include <gtest/gtest.h>

#include "front/progres.h"
#include "tests/front/jeu_aide.h"

namespace {

class Chronos : public JeuChronometre {
 protected:
  void remplit() {
    for (int16_t n = caselibre(*g); n; n = caselibre(*g, n)) g->setvaleur(n, g->tabcases[n].val);
  }
};

TEST_F(Chronos, LeTempsNeCourtQuEnJeu) {
  setactif(1);
  EXPECT_EQ(chronomarche, 1);
  attends(10);
  EXPECT_EQ(chronos[1].secondes(), 10);
  // A box open for ten seconds adds nothing.
  setactif(0);
  attends(10);
  setactif(1);
  EXPECT_EQ(chronos[1].secondes(), 10);
  // Nor does a minimised window.
  setpause(1);
  EXPECT_EQ(chronomarche, 0);
  attends(7);
  setpause(0);
  attends(3);
  EXPECT_EQ(chronos[1].secondes(), 13);
  // Only the current grid's stopwatch runs.
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(chronos[i].secondes(), 0) << i;
  numgri = 2;
  setactif(1);
  attends(4);
  EXPECT_EQ(chronos[1].secondes(), 13);
  EXPECT_EQ(chronos[2].secondes(), 4);
}

TEST_F(Chronos, UneGrillePleineGardeSonTemps) {
  setactif(1);
  attends(20);
  remplit();
  setactif(0);  // the end of the grid
  attends(30);
  EXPECT_EQ(chronos[1].secondes(), 20);
  // A later box does not start it again while the grid is full.
  setactif(1);
  attends(30);
  EXPECT_EQ(chronos[1].secondes(), 20);
  EXPECT_EQ(chronos[1].marche, 0);
  // Undone, the grid is open again; minimising and restoring do not make
  // the window active, the next box's end does.
  setactif(0);
  g->setvaleur(caselibre(*g), 0);
  setpause(1);
  setpause(0);
  attends(5);
  EXPECT_EQ(chronos[1].secondes(), 20);
  setactif(1);
  attends(5);
  EXPECT_EQ(chronos[1].secondes(), 25);
}

// On the rules pages the current view is one that holds no grid: a box
// shown there does not start the grid's stopwatch.
TEST_F(Chronos, RienNeCourtSurLesPagesDeRegles) {
  grillevue pages;
  setgrillecour(&pages, 1);
  setactif(0);
  setactif(1);
  attends(10);
  EXPECT_EQ(chronos[1].secondes(), 0);
  choixgrille(0);
  setactif(1);
  attends(10);
  EXPECT_EQ(chronos[1].secondes(), 10);
}

TEST_F(Chronos, SansOptionRienNeCompte) {
  chro = 0;
  setactif(1);
  attends(10);
  EXPECT_EQ(chronos[1].secondes(), 0);
  affchrono();
  EXPECT_STREQ(textechrono().texte(), "");
}

TEST_F(Chronos, TexteDuLabel) {
  demarre = 0;
  affchrono();
  EXPECT_STREQ(textechrono().texte(), "");
  demarre = 1;
  struct cas {
    int32_t secondes;
    const char* texte;
  };
  const cas table[] = {
      {0, "   0s"},                             // "0s", 2 chars: 4 - 1 blanks
      {5, "   5s"},       {42, "   42s"},       // " 42s" as the stopwatch writes it, 2 more
      {65, " 1mn 05s"},                         // 7 chars: 1 blank
      {3725, " 1h 02mn"}, {36000, "10h 00mn"},  // 8 chars: none
  };
  for (const cas& c : table) {
    chronos[1].raz();
    chronos[1].ajoutesec(c.secondes);
    affchrono();
    EXPECT_STREQ(textechrono().texte(), c.texte) << c.secondes;
  }
}

}  // namespace
