// The rules mode's state: opening it parks the play of the grid in use
// (its progress, its history with the redo tail, its chronometer), the
// page buttons page within the first and the last page, and the return
// over the grid loaded again brings every value, mark and entry back.
#include "front/regles.h"

#include <gtest/gtest.h>

#include <string>

#include "front/appli.h"
#include "front/chronos.h"
#include "front/dessingri.h"
#include "front/fenprinc.h"
#include "front/histo.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/pages.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/toolty.h"
#include "lib/nombres.h"
#include "tests/front/jeu_aide.h"

namespace {

std::string entrees(const liste& l) {
  std::string r;
  for (const maillon* m = l.tete; m; m = m->suivant) r += std::string(r.empty() ? "" : " ") + m->texte;
  return r;
}

bool abulle(int16_t id) { return bulles.textes.indice(txtint(id)) > 0; }

class Regles : public JeuChronometre {
 protected:
  void SetUp() override {
    JeuChronometre::SetUp();
    setmode(MODE_JEU);
    histocoups.vide();
    setactif(1);
    textesbulles();
  }
  void TearDown() override {
    histocoups.vide();
    histosauve.vide();
    jeusauve.vide();
    JeuChronometre::TearDown();
  }
  int16_t solution(int16_t n) const { return g->tabcases[n].val; }
  void pose(int16_t n) {
    g->setvaleur(n, solution(n));
    notecoup(COUP_VALEUR, solution(n), n);
  }
  // What the grid button does before the return: the grid as it was
  // saved (here: nothing saved), its history empty.
  void recharge() {
    chargejeu();
    setmode(MODE_JEU);
    histocoups.vide();
  }
};

TEST_F(Regles, LAllerRetourRendValeursMarquesHistoriqueEtTemps) {
  const int16_t a = caselibre(*g), b = caselibre(*g, a), m = caselibre(*g, b);
  pose(a);
  pose(b);
  defaitrefait(DEFAIT);
  g->tabcases[m].marques = 9;
  ASSERT_EQ(g->valeur(b), 0);
  const std::string historique = entrees(histocoups);
  ASSERT_EQ(histocoups.nombre(), 2);
  attends(30);
  sixflag = 1;
  fleches[0] = 1;
  pagecour = 4;

  entreregles();
  EXPECT_EQ(modecour, MODE_PAGES);
  EXPECT_EQ(grillecour, &tabgrilles[1]) << "the pages draw nothing of the grid";
  EXPECT_EQ(pagecour, pagemin);
  EXPECT_EQ(sixflag, 0);
  for (uint8_t f : fleches) EXPECT_EQ(f, 0);
  EXPECT_EQ(histocoups.nombre(), 0) << "the history is parked, not copied";
  EXPECT_EQ(entrees(histosauve), historique);
  EXPECT_EQ(poshistosauve, 1);
  EXPECT_TRUE(abulle(23) && abulle(25) && abulle(26));
  EXPECT_FALSE(abulle(8) || abulle(24)) << "only the page buttons have tips";
  // The chronometer stands still on the pages.
  EXPECT_EQ(actif, 0);
  attends(100);
  EXPECT_EQ(chronos[1].secondes(), 30);

  recharge();
  ASSERT_EQ(g->valeur(a), 0);
  ASSERT_EQ(g->tabcases[m].marques, 0);
  aredessiner = 0;
  miseenpageok = 1;
  sortregles();
  EXPECT_EQ(modecour, MODE_JEU);
  EXPECT_EQ(grillecour, &tabgrilles[0]);
  EXPECT_EQ(g->valeur(a), solution(a));
  EXPECT_EQ(g->valeur(b), 0);
  EXPECT_EQ(g->tabcases[m].marques, 9);
  EXPECT_EQ(entrees(histocoups), historique);
  EXPECT_EQ(histocoups.position, 1);
  EXPECT_TRUE(abulle(8) && abulle(24));
  EXPECT_FALSE(abulle(23) || abulle(25)) << "the page buttons' tips are gone";
  EXPECT_EQ(miseenpageok, 0) << "the window takes the board's shape again";
  EXPECT_EQ(aredessiner, 1);
  // Redo and undo walk the history of before the pages.
  defaitrefait(REFAIT);
  EXPECT_EQ(g->valeur(b), solution(b));
  defaitrefait(DEFAIT);
  defaitrefait(DEFAIT);
  EXPECT_EQ(g->valeur(a), 0);
  // And the time runs again from where it stopped.
  EXPECT_EQ(actif, 1);
  attends(5);
  EXPECT_EQ(chronos[1].secondes(), 35);
}

// Without a grid number nothing is parked, and the return leaves the start
// mode with an empty history, the panel's tips back.
TEST_F(Regles, SansGrilleLeRetourVaAuDebut) {
  pose(caselibre(*g));
  numgri = 0;
  jeusauve.affecte("AB");
  entreregles();
  EXPECT_EQ(modecour, MODE_PAGES);
  EXPECT_STREQ(jeusauve.texte(), "AB");
  EXPECT_EQ(histosauve.nombre(), 0);
  sortregles();
  EXPECT_EQ(modecour, MODE_DEBUT);
  EXPECT_EQ(histocoups.nombre(), 0);
  EXPECT_TRUE(abulle(24));
  EXPECT_FALSE(abulle(23));
}

// The page buttons keep within the first and the last page, and the page
// is drawn again even when it stays.
TEST_F(Regles, PagesDansLeursBornes) {
  struct cas {
    int16_t depuis, pas, vers;
  };
  const cas table[] = {{1, -1, 1}, {1, 1, 2}, {5, -1, 4}, {5, 1, 6}, {8, 1, 9}, {9, 1, 9}, {2, -1, 1}};
  for (const cas& c : table) {
    pagecour = c.depuis;
    aredessiner = 0;
    tournepage(c.pas);
    EXPECT_EQ(pagecour, c.vers) << c.depuis << " " << c.pas;
    EXPECT_EQ(aredessiner, 1) << c.depuis << " " << c.pas;
  }
}

}  // namespace
