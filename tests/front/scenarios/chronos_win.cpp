// The grids' chronometers in the running game, against the clock of the
// test: the current grid's time counts while the grid has an empty cell, no
// box is open and the game is not minimised; the timer's message shows it;
// a message of the main window while a box is open leaves the pool of
// temporary texts to the handler that opened the box.
#include "tests/front/scenarios/partie_win.h"

#include "front/chargegri.h"
#include "front/chronos.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "lib/message.h"
#include "lib/piletemp.h"

namespace {

void attends(uint32_t secondes) { partie::maintenant += secondes * 1000; }

// The box of a question: it lasts ten seconds, and its own loop hands the
// main window a timer tick meanwhile.
int32_t pileaupendant = -1;
int32_t repondeur(const char*, const char*, uint32_t) {
  attends(10);
  SendMessageA(partie::fenetre(), WM_TIMER, 1, 0);
  pileaupendant = piletemp.nombre();
  return PLAT_IDYES;
}

void tictac() { SendMessageA(partie::fenetre(), WM_TIMER, 1, 0); }

TEST(Chronos, LeTempsDeLaGrilleEnJeu) {
  partie p;
  ASSERT_EQ(p.demarre(), 0);
  p.pompe();
  ASSERT_EQ(numgri, 1);
  ASSERT_EQ(chro, 1);
  attends(75);
  tictac();
  EXPECT_EQ(chronos[1].secondes(), 75);
  // Centred in the label: 4 - 7 / 2 blanks in front.
  EXPECT_STREQ(textechrono().texte(), " 1mn 15s");

  {
    SCOPED_TRACE("minimised, then restored");
    ShowWindow(partie::fenetre(), SW_MINIMIZE);
    p.pompe();
    EXPECT_EQ(enpause, 1);
    attends(10);
    tictac();
    EXPECT_EQ(chronos[1].secondes(), 75);
    ShowWindow(partie::fenetre(), SW_RESTORE);
    p.pompe();
    EXPECT_EQ(enpause, 0);
    attends(5);
    EXPECT_EQ(chronos[1].secondes(), 80);
  }
  {
    SCOPED_TRACE("a question box open for ten seconds");
    plat_setrepondeur(repondeur);
    // A handler holds a pooled text across its box.
    const char* tenu = wtexte("tenu");
    const int32_t pile = piletemp.nombre();
    setactif(0);
    ouinon("?", 0);
    setactif(1);
    plat_setrepondeur(nullptr);
    EXPECT_EQ(pileaupendant, pile);
    EXPECT_STREQ(tenu, "tenu");
    EXPECT_EQ(chronos[1].secondes(), 80);
    attends(1);
    EXPECT_EQ(chronos[1].secondes(), 81);
  }
  {
    SCOPED_TRACE("a full grid");
    grillevue& g = tabgrilles[0];
    int16_t derniere = 0;
    for (int16_t n = 1; n <= g.nbcases; ++n)
      if (g.valeur(n) == 0) {
        g.setvaleur(n, g.tabcases[n].val);
        derniere = n;
      }
    ASSERT_GT(derniere, 0);
    setactif(0);
    setactif(1);
    attends(30);
    EXPECT_EQ(chronos[1].secondes(), 81);
    g.setvaleur(derniere, 0);
    setactif(1);
    attends(2);
    EXPECT_EQ(chronos[1].secondes(), 83);
  }
  {
    SCOPED_TRACE("another grid loaded");
    chargegrille(2, "");
    p.pompe();
    EXPECT_EQ(numgri, 2);
    attends(7);
    EXPECT_EQ(chronos[1].secondes(), 83);
    EXPECT_EQ(chronos[2].secondes(), 7);
  }
}

}  // namespace
