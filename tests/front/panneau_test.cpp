// The side panel's rows: each control's place and the bottom of the column,
// which the window's shape and height follow.
#include "front/panneau.h"

#include <gtest/gtest.h>

#include "board/grillesint.h"
#include "front/chronos.h"
#include "front/selchiffre.h"

namespace {

class Panneau : public ::testing::Test {
 protected:
  // chro and nbgribout are globals that disposepanneau lays the column out from, so each test's
  // changes are undone here, or a later test in the same program would start from them.
  void TearDown() override {
    chro = 1;
    nbgribout = 5;
  }
  // The ASSERT leaves only this helper when the id has no place: the null pointer is not read, but
  // the calling test goes on.
  static void place(int16_t id, int16_t x, int16_t y, int16_t l, int16_t h) {
    const placecontrole* p = placede(id);
    ASSERT_NE(p, nullptr) << id;
    EXPECT_EQ(p->x, x) << id;
    EXPECT_EQ(p->y, y) << id;
    EXPECT_EQ(p->largeur, l) << id;
    EXPECT_EQ(p->hauteur, h) << id;
  }
};

TEST_F(Panneau, AvecLeChronometre) {
  chro = 1;
  nbgribout = 5;
  disposepanneau();
  // The column ends with control 22: top 465 plus height 20 gives 485.
  EXPECT_EQ(ypanneau, 485);
  EXPECT_EQ(nbplaces, 22);
  place(36, 30, 20, 50, 20);
  place(34, 40, 40, 30, 20);
  place(30, 40, 120, 30, 20);
  place(21, 40, 160, 15, 20);
  place(10, 55, 160, 15, 20);
  place(24, 45, 180, 20, 20);
  place(12, 45, 200, 20, 20);
  place(28, 30, 230, 50, 15);
  place(8, 40, 250, 15, 20);
  place(13, 40, 350, 30, 20);
  place(27, 45, 395, 20, 20);
  place(22, 45, 465, 20, 20);
  place(23, 30, 490, 30, 30);
  place(26, 730, 530, 30, 30);
  // The second label is the chronometer's.
  int labels = 0;
  // Id 28 is placed twice and placede returns a single place, the one at y 230, so the second is
  // found by walking the array.
  for (int16_t k = 0; k < nbplaces; ++k) {
    if (placespanneau[k].id != 28) continue;
    EXPECT_TRUE(placespanneau[k].statique);
    if (++labels == 2) {
      EXPECT_EQ(placespanneau[k].y, 375);
    }
  }
  EXPECT_EQ(labels, 2);
  EXPECT_EQ(yversion, 10);
  EXPECT_EQ(ygribout, 40);
  EXPECT_EQ(yniveau, 150);
  EXPECT_EQ(ychiffrecour, 282);
  EXPECT_EQ(ysel, 290);
}

TEST_F(Panneau, SansChronometreNiBoutonsDeGrille) {
  chro = 0;
  nbgribout = 5;
  disposepanneau();
  // Without the chronometer the end of the column rises by 15, from 485 to 470, as does control
  // 27, from 395 to 380, and one place fewer is filled.
  EXPECT_EQ(ypanneau, 470);
  place(27, 45, 380, 20, 20);
  EXPECT_EQ(nbplaces, 21);

  chro = 1;
  nbgribout = 1;
  disposepanneau();
  // With nbgribout at 1, control 34 gets no place and what follows moves up by 100: control 21
  // from 160 to 60, the bottom from 485 to 385.
  EXPECT_EQ(placede(34), nullptr);
  place(21, 40, 60, 15, 20);
  place(10, 55, 60, 15, 20);
  EXPECT_EQ(ypanneau, 385);
}

}  // namespace
