// Play on the board through the real window procedure: left clicks at the
// cell centres that the view gives after the first paint, right clicks on
// the pencil-mark slots, presses on nodes released near and far, each
// outcome heard and seen in the window's picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "front/histo.h"
#include "front/jeu.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

typedef std::vector<std::pair<uint32_t, uint32_t>> suite;
const suite REFUS = {{800, 5}, {1200, 5}};
const suite EFFACE = {{250, 80}, {200, 80}, {150, 80}};
const suite MARQUES = {{200, 50}};

class Plateau : public Scene {
 protected:
  grillevue& g = tabgrilles[0];

  // A quarter of a cell around a point of the window.
  int autour(const dibessai& d, COLORREF c, POINT p) const { return d.compteautour(c, p.x, p.y, g.taillepx / 4); }
  // The first empty cell with a digit that is not one of its candidates.
  void caseinterdite(int16_t& n, int16_t& d) {
    g.calccandidats();
    for (n = caselibre(g); n > 0; n = caselibre(g, n))
      for (d = 1; d <= 6; ++d)
        if (!g.estcandidat(n, d)) return;
    FAIL() << "no cell refuses a digit";
  }
};

TEST_F(Plateau, ChiffrePoseEffaceRefuseEtIndice) {
  ASSERT_EQ(modecour, MODE_JEU);
  const int16_t n = caselibre(g);
  const int16_t d = g.tabcases[n].val;
  chiffrecour = d;
  const POINT p = centrecase(n);
  EXPECT_EQ(autour(*image(), COUL_MAGENTA, p), 0);

  clic(p);
  EXPECT_EQ(g.valeur(n), d);
  EXPECT_EQ(casecour, n);
  EXPECT_TRUE(sons().empty());
  EXPECT_GT(autour(*image(), COUL_MAGENTA, p), 10) << "the player's digit is magenta";
  EXPECT_EQ(histocoups.nombre(), 1);

  // The same digit again erases, with its three falling tones.
  clic(p);
  EXPECT_EQ(g.valeur(n), 0);
  EXPECT_EQ(sons(), EFFACE);
  EXPECT_EQ(autour(*image(), COUL_MAGENTA, p), 0);
  EXPECT_EQ(histocoups.nombre(), 0) << "a placement and its erasure leave no trace";

  // A digit that is no candidate is refused.
  int16_t m = 0, interdit = 0;
  caseinterdite(m, interdit);
  sons().clear();
  chiffrecour = interdit;
  clic(centrecase(m));
  EXPECT_EQ(g.valeur(m), 0);
  EXPECT_EQ(sons(), REFUS);

  // A clue gives its digit and stays.
  const int16_t k = caseindice(g);
  sons().clear();
  clic(centrecase(k));
  EXPECT_EQ(chiffrecour, g.valeur(k));
  EXPECT_TRUE(g.estdonnee(k));
  EXPECT_TRUE(sons().empty());
}

// A release without its press on the board (the press went to a panel
// button, or outside the window) plays nothing: not even the cell of the
// press before.
TEST_F(Plateau, UnRelachementSansAppuiNeJoueRien) {
  const int16_t n = caselibre(g);
  chiffrecour = g.tabcases[n].val;
  clic(centrecase(n));
  ASSERT_EQ(g.valeur(n), chiffrecour);
  souris(WM_LBUTTONUP, centrecase(n));
  peins();
  EXPECT_EQ(g.valeur(n), chiffrecour) << "the same digit again would have erased it";
  EXPECT_TRUE(sons().empty());
}

TEST_F(Plateau, MarquesAuBoutonDroitPuisGomme) {
  const int16_t n = caselibre(g);
  const POINT p = centrecase(n);
  clicdroit(p);
  EXPECT_EQ(g.tabcases[n].marques, 63) << "a cell without marks gets all six";
  auto d = image();
  int32_t x = 0, y = 0;
  for (int16_t slot = 1; slot <= 6; ++slot) {
    g.posmarque(n, slot, x, y);
    EXPECT_GT(d->compteautour(COUL_BLEU, client(x, y).x, client(x, y).y, 3), 0) << "mark " << slot;
  }
  // A click on slot 4 switches its mark off, and its blue goes.
  g.posmarque(n, 4, x, y);
  clicdroit(client(x, y));
  EXPECT_EQ(g.tabcases[n].marques, 63 - 8);
  EXPECT_EQ(image()->compteautour(COUL_BLEU, client(x, y).x, client(x, y).y, 3), 0);
  EXPECT_TRUE(sons().empty());
  EXPECT_EQ(histocoups.nombre(), 0) << "marks are not moves";

  // The eraser on that empty cell clears its marks, with one low tone.
  chiffrecour = 0;
  clic(p);
  EXPECT_EQ(g.tabcases[n].marques, 0);
  EXPECT_EQ(sons(), MARQUES);
}

TEST_F(Plateau, MarqueSousLePointeurAvecCviz) {
  cviz = 1;
  const int16_t n = caselibre(g);
  int32_t x = 0, y = 0;
  g.posmarque(n, 2, x, y);
  clicdroit(client(x, y));
  EXPECT_EQ(g.tabcases[n].marques, 2) << "only the mark of slot 2";
}

// Rings: a node clicked becomes the newest, red; the others move down to
// green and orange; the newest clicked again clears all three.
TEST_F(Plateau, AnneauxDesNoeuds) {
  ASSERT_GE(g.nbcentres, 4);
  const COLORREF couleurs[3] = {COUL_ROUGE, COUL_VERT, COUL_ORANGE};
  for (int16_t k = 1; k <= 4; ++k) clic(noeud(k));
  EXPECT_EQ(anneaux[0], 4);
  EXPECT_EQ(anneaux[1], 3);
  EXPECT_EQ(anneaux[2], 2);
  auto d = image();
  const int16_t rayon = g.taillepx;
  for (int16_t k = 2; k <= 4; ++k) {
    const POINT p = noeud(k);
    EXPECT_GT(d->compteautour(couleurs[4 - k], p.x, p.y, rayon), 0) << "node " << k;
  }
  clic(noeud(4));
  EXPECT_EQ(anneaux[0] + anneaux[1] + anneaux[2], 0);
  d = image();
  for (COLORREF c : couleurs) EXPECT_EQ(d->compte(c, 0, 0, d->larg - 1, d->haut - 1), 0);
}

// A press on a node released 10 px away does nothing.
TEST_F(Plateau, NoeudLacheADixPixels) {
  const POINT p = noeud(1);
  clic(p, {p.x + 10, p.y});
  EXPECT_EQ(anneaux[0], 0);
  EXPECT_EQ(decalx, 0.0f);
}

// The window stands so far right that the board overflows the screen: a
// press on a node released 30 px to the left drags the board that far.
class Deborde : public Plateau {
 protected:
  std::string fichierdepart() const override { return fichierdebord(); }
};

TEST_F(Deborde, NoeudTraineLePlateau) {
  ASSERT_GT(debordx, 0);
  const POINT p = noeud(1);
  const int16_t avantx = feuillecour->origx;
  clic(p, {p.x - 30, p.y});
  EXPECT_EQ(anneaux[0], 0);
  EXPECT_FLOAT_EQ(decalx, -30.0f / g.taillepx);
  EXPECT_EQ(feuillecour->origx, avantx - 30);
}

TEST_F(Plateau, LeSelecteurChoisitSonChiffre) {
  for (int16_t i = 0; i < 6; ++i) {
    souris(WM_LBUTTONDOWN, {pointssel[i].x, pointssel[i].y});
    souris(WM_LBUTTONUP, {pointssel[i].x, pointssel[i].y});
    EXPECT_EQ(chiffrecour, numselchiffre(i)) << i;
  }
}

// The status label names the cell under the mouse, and is empty elsewhere.
TEST_F(Plateau, LeStatutSuitLaSouris) {
  const int16_t n = caselibre(g);
  souris(WM_MOUSEMOVE, centrecase(n));
  chaine attendu;
  g.textecase(attendu, 1, n, " ");
  EXPECT_EQ(texte(poignee<HWND>(hwndstatut)), attendu.texte());
  EXPECT_FALSE(attendu.estvide());
  souris(WM_MOUSEMOVE, {2, 2});
  EXPECT_EQ(texte(poignee<HWND>(hwndstatut)), "");
}

}  // namespace
