/*
 * Checks how the selected digit, chiffrecour, follows the keyboard, the panel and clicks on the
 * six triangles. A fake key reader and a fake foreground test replace the real ones, so a test
 * sets touchesbas and devant, polls with lisclavier and reads the result from globals. Those
 * globals outlive each test: the fixture sets the selection ones again before every case, and the
 * geometry test sets its own.
 */
#include "front/selchiffre.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <set>

#include "front/clavier.h"
#include "front/fenprinc.h"

namespace {

// Keys reported as down. They stay down from one poll to the next until a test changes the set.
std::set<int32_t> touchesbas;
bool devant = true;

int16_t lecteur(int32_t touche) { return touchesbas.count(touche) ? int16_t{1} : int16_t{0}; }
bool premierplan() { return devant; }

class Selchiffre : public ::testing::Test {
 protected:
  void SetUp() override {
    setlecteurtouches(lecteur);
    setpremierplan(premierplan);
    touchesbas.clear();
    devant = true;
    chiffrecour = 1;
    sixcompte = 0;
    sixflag = 0;
    aredessiner = 0;
  }
  void TearDown() override {
    setlecteurtouches(nullptr);
    setpremierplan(nullptr);
  }
};

int32_t principal(int d) { return TOUCHE_0 + d; }
int32_t pave(int d) { return TOUCHE_PAVE0 + d; }

TEST_F(Selchiffre, ToucheEtChiffreAttendu) {
  struct cas {
    const char* quoi;
    std::initializer_list<int32_t> touches;
    int16_t avant;
    int16_t apres;
    bool redessin;
  };
  // Within one poll the main row is applied first, then the keypad, then Tab, each on the result
  // of the one before. With 4 selected, main 1 and Tab give 1, then 2. Tab goes round from 6 to 1,
  // and from the eraser, 0, to 1 as well.
  const cas table[] = {
      {"nothing down", {}, 3, 3, false},
      {"main 2", {principal(2)}, 1, 2, true},
      {"main 0, the eraser", {principal(0)}, 1, 0, true},
      {"main 2 and 4: the first in key order", {principal(4), principal(2)}, 1, 2, true},
      {"keypad 5", {pave(5)}, 1, 5, true},
      {"main 3, then keypad 5", {principal(3), pave(5)}, 1, 5, true},
      {"keypad 6 and main 6", {pave(6), principal(6)}, 1, 6, true},
      {"main 7 is no digit key", {principal(7)}, 1, 1, false},
      {"Tab after 3", {TOUCHE_TAB}, 3, 4, true},
      {"Tab after 6", {TOUCHE_TAB}, 6, 1, true},
      {"Tab after the eraser", {TOUCHE_TAB}, 0, 1, true},
      {"main 1, then Tab", {principal(1), TOUCHE_TAB}, 4, 2, true},
      {"the digit already selected", {principal(4)}, 4, 4, false},
  };
  for (const cas& c : table) {
    touchesbas = c.touches;
    chiffrecour = c.avant;
    aredessiner = 0;
    lisclavier();
    EXPECT_EQ(chiffrecour, c.apres) << c.quoi;
    EXPECT_EQ(aredessiner != 0, c.redessin) << c.quoi;
  }
}

TEST_F(Selchiffre, LeClavierNEstLuQueFenetreDevant) {
  devant = false;
  // All three sources at once. With the window behind, digit 1 stays and no redraw is asked for;
  // in front, the same keys take it to 5, then 3 by the keypad, then 4 by Tab.
  touchesbas = {principal(5), pave(3), TOUCHE_TAB};
  lisclavier();
  EXPECT_EQ(chiffrecour, 1);
  EXPECT_EQ(aredessiner, 0);
  devant = true;
  lisclavier();
  EXPECT_EQ(chiffrecour, 4);
}

TEST_F(Selchiffre, SixSelectionsDeSix) {
  touchesbas = {principal(6)};
  // A held 6 counts again at each poll though the digit no longer changes. The count stops at 6,
  // so polls 7 and 8 change nothing and ask for no redraw.
  for (int sondage = 1; sondage <= 8; ++sondage) {
    aredessiner = 0;
    lisclavier();
    EXPECT_EQ(chiffrecour, 6);
    EXPECT_EQ(sixcompte, sondage < 6 ? sondage : 6) << sondage;
    EXPECT_EQ(sixflag, sondage >= 6 ? 1 : 0) << sondage;
    // The digit changes at the first poll, the look at the sixth.
    EXPECT_EQ(aredessiner, sondage == 1 || sondage == 6 ? 1 : 0) << sondage;
  }
  touchesbas = {principal(1)};
  aredessiner = 0;
  // Another digit ends the run: one poll clears both the count and the flag.
  lisclavier();
  EXPECT_EQ(sixflag, 0);
  EXPECT_EQ(sixcompte, 0);
  EXPECT_EQ(aredessiner, 1);
}

TEST_F(Selchiffre, SourcesDeSelection) {
  // From the selector or a clue the board is always redrawn.
  for (char source : {SRC_SELECTEUR, SRC_CLUE}) {
    chiffrecour = 3;
    aredessiner = 0;
    // The digit is already 3, so the redraw comes from the source alone; the same repeat by key, 4
    // on 4 in the table above, asks for none.
    choisitchiffresrc(source, 3);
    EXPECT_EQ(aredessiner, 1) << source;
  }
  choisitchiffre(2);
  EXPECT_EQ(chiffrecour, 2);
  // Outside 0 to 6 nothing happens.
  for (int16_t n : {-1, 7, 99}) {
    aredessiner = 0;
    choisitchiffresrc(SRC_SELECTEUR, n);
    EXPECT_EQ(chiffrecour, 2) << n;
    EXPECT_EQ(aredessiner, 0) << n;
  }
  // Six 6s from the panel count as well.
  for (int k = 0; k < 6; ++k) choisitchiffre(6);
  EXPECT_EQ(sixflag, 1);
  choisitchiffre(0);
  EXPECT_EQ(sixflag, 0);
}

TEST_F(Selchiffre, GeometrieEtClics) {
  selplace = 0;
  rayonsel = 0;
  passel = 0;
  EXPECT_EQ(clicselchiffre(55, 100), 0);  // not yet placed
  xpanneau = 55;
  ysel = 0;
  placeselchiffre();
  EXPECT_EQ(rayonsel, 30);
  EXPECT_EQ(passel, 30);
  EXPECT_EQ(selplace, 0);  // the panel has not given its place yet
  ysel = 400;
  placeselchiffre();
  EXPECT_EQ(selplace, 1);
  EXPECT_EQ(xcentresel, 55);
  // The centre lies one radius below ysel: 400 + 30.
  EXPECT_EQ(ycentresel, 430);

  // Digits by triangle index: 1 first, then down from 6 to 2. A click on a triangle's centre must
  // agree with numselchiffre.
  const int16_t chiffres[6] = {1, 6, 5, 4, 3, 2};
  for (int16_t i = 0; i < 6; ++i) {
    EXPECT_EQ(numselchiffre(i), chiffres[i]);
    EXPECT_EQ(clicselchiffre(pointssel[i].x, pointssel[i].y), chiffres[i]) << i;
    EXPECT_EQ(textessel[i].x, pointssel[i].x);
    EXPECT_EQ(textessel[i].y, pointssel[i].y - 8);
    // The inner centres lie within the radius, the outer ones twice as far.
    const int32_t d = std::abs(pointssel[i].x - 55) + std::abs(pointssel[i].y - 430);
    const int32_t d2 = std::abs(pointssel[i + 6].x - 55) + std::abs(pointssel[i + 6].y - 430);
    // d adds the x and y distances, so it is never less than the straight distance and 30 bounds
    // both. The tolerance of 2 below leaves room for rounding to whole pixels.
    EXPECT_LE(d, 30);
    EXPECT_NEAR(d2, 2 * d, 2);
  }
  EXPECT_EQ(numselchiffre(-1), 0);
  EXPECT_EQ(numselchiffre(6), 0);
  // Nearer an outer point than every triangle centre: no digit.
  const point& dedans = pointssel[0];
  const point& dehors = pointssel[6];
  // Three quarters of the way out: over a gap of 20, that is 15 from the inner point and 5 from
  // the outer one.
  const int32_t x = dedans.x + 3 * (dehors.x - dedans.x) / 4, y = dedans.y + 3 * (dehors.y - dedans.y) / 4;
  EXPECT_EQ(clicselchiffre(x, y), 0);
  // Halfway, the triangle centre comes first.
  EXPECT_EQ(clicselchiffre((dedans.x + dehors.x) / 2, (dedans.y + dehors.y) / 2), 1);
  // Farther than the radius from every point.
  EXPECT_EQ(clicselchiffre(55 + 200, 430), 0);
  // Once final, a later ysel moves only the centre fields.
  ysel = 500;
  placeselchiffre();
  EXPECT_EQ(ycentresel, 530);
  EXPECT_EQ(clicselchiffre(dedans.x, dedans.y), 1);
}

}  // namespace
