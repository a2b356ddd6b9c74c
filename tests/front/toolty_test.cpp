// The tooltip manager's choice: the rectangles tried in order, the number
// selector first, the text of the id under the mouse, and nothing for an
// id without a text. (The popup itself is tested with the running game.)
#include "front/toolty.h"

#include <gtest/gtest.h>

#include "front/selchiffre.h"

namespace {

// The tests share the globals rayonsel and basebulle, so they are set before each test, and
// basebulle is given 777 again afterwards.
class Bulle : public ::testing::Test {
 protected:
  toolty t;
  void SetUp() override {
    rayonsel = 0;
    basebulle = 13;
  }
  void TearDown() override { basebulle = 777; }
};

TEST_F(Bulle, LaOnziemeZoneAgranditLeTableau) {
  for (int16_t k = 1; k <= 10; ++k) t.ajoutezone(k, k, static_cast<int16_t>(k + 5), 0, 10);
  EXPECT_EQ(t.capzones, 10);
  // Ten zones fill the table, so this one raises capzones from 10 to 20. The loop below checks
  // that the older entries survived the move; entries are numbered from 1.
  t.ajoutezone(11, 100, 110, 0, 10);
  EXPECT_EQ(t.capzones, 20);
  EXPECT_EQ(t.nbzones, 11);
  for (int16_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(t.zones[k].id, k);
    EXPECT_EQ(t.zones[k].x1, k);
    EXPECT_EQ(t.zones[k].x2, k + 5);
  }
  EXPECT_EQ(t.zones[11].x1, 100);
}

TEST_F(Bulle, PremiereZoneTrouveeEtTexteAffiche) {
  t.ajoutezone(8, 10, 30, 10, 30);
  t.ajoutezone(9, 20, 40, 10, 30);
  t.settexte(8, "Undo");
  t.settexte(9, "Re-do");
  // The point (25, 20) lies in both rectangles, x 10 to 30 and x 20 to 40, so the order of
  // registration decides.
  EXPECT_EQ(t.souris(nullptr, 25, 20), 8) << "overlapping: the first registered wins";
  EXPECT_EQ(std::string(t.textecour.texte()), "  Undo  ");
  EXPECT_EQ(t.xbulle, 25 + 15);
  EXPECT_EQ(t.ybulle, 20 + 20);
  // Bounds are included.
  EXPECT_EQ(t.souris(nullptr, 40, 30), 9);
  EXPECT_EQ(std::string(t.textecour.texte()), "  Re-do  ");
  EXPECT_EQ(t.souris(nullptr, 41, 30), 0);
}

TEST_F(Bulle, SansTexteRienNestMontre) {
  t.ajoutezone(28, 0, 50, 0, 15);
  EXPECT_EQ(t.souris(nullptr, 5, 5), 0);
  EXPECT_FALSE(t.visible);
  EXPECT_EQ(t.idcour, 0);
}

TEST_F(Bulle, LeSelecteurPasseAvantLesZones) {
  ysel = 290;
  selplace = 0;
  placeselchiffre();
  t.ajoutezone(24, 0, 200, 0, 600);
  t.settexte(24, "Game rules");
  // With basebulle at 13, the text for number 6 belongs to id 13 + 6 = 19, the id expected below
  // although zone 24 is registered too.
  t.settextenum(static_cast<int16_t>(basebulle + 6), "Select number ", 6);
  const int16_t i = 1;  // the triangle of 6
  ASSERT_EQ(numselchiffre(i), 6);
  EXPECT_EQ(t.souris(nullptr, static_cast<int16_t>(pointssel[i].x), static_cast<int16_t>(pointssel[i].y)), 19);
  EXPECT_EQ(std::string(t.textecour.texte()), "  Select number 6  ");
  rayonsel = 0;
  selplace = 0;
}

TEST_F(Bulle, VideTextesGardeLesZones) {
  t.ajoutezone(8, 0, 10, 0, 10);
  t.settexte(8, "Undo");
  t.souris(nullptr, 5, 5);
  // Dropping the texts also forgets the current id, but the rectangle stays: a new text for id 8
  // is enough to make it answer again.
  t.videtextes();
  EXPECT_EQ(t.nbzones, 1);
  EXPECT_EQ(t.idcour, 0);
  EXPECT_TRUE(t.textecour.estvide());
  t.settexte(8, "Défaire");
  t.cache();
  EXPECT_EQ(t.souris(nullptr, 5, 5), 8);
  EXPECT_EQ(std::string(t.textecour.texte()), "  Défaire  ");
}

}  // namespace
