/*
 * Checks the digit marks of a cell, kept as bits in tabcases, and the places where they are drawn.
 * A layout call fills posmarqab and posmarqaf, one offset per digit for each triangle orientation.
 * posmarque adds the offset to the cell centre, and marqueproche goes back from a pixel to a
 * digit, or 0 when no slot is in reach. The cell centres come from ftpos, which therefore runs
 * first.
 */
#include <gtest/gtest.h>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Marques = GrilleTest;

TEST_F(Marques, BasculeEtEffacement) {
  grille g;
  prepare(g, {"XB"});
  // Digit d flips bit d - 1: 3 gives 4, then 5 gives 20, and 3 again leaves 16. The digits 0 and 9
  // below change nothing.
  g.basculemarque(1, 3);
  EXPECT_EQ(g.tabcases[1].marques, 4);
  g.basculemarque(1, 5);
  g.basculemarque(1, 3);
  EXPECT_EQ(g.tabcases[1].marques, 16);
  g.basculemarque(1, 0);
  g.basculemarque(1, 9);
  EXPECT_EQ(g.tabcases[1].marques, 16);
  EXPECT_EQ(g.ademarques(), 1);
  g.effacemarquescase(1);
  EXPECT_EQ(g.ademarques(), 0);
  g.basculemarque(6, 1);  // any cell counts, not only the one being played
  EXPECT_EQ(g.ademarques(), 1);
  g.effacemarques();
  EXPECT_EQ(g.ademarques(), 0);
}

TEST_F(Marques, DispositionTriangulaire) {
  grille g;
  g.dispmarquestri();
  const point ab[6] = {{0, 11}, {-5, 3}, {5, 3}, {-10, -5}, {0, -5}, {10, -5}};
  // A half turn of the table above: af[i] is minus ab[5 - i], so (10, -5) at index 5 becomes (-10,
  // 5) at index 0.
  const point af[6] = {{-10, 5}, {0, 5}, {10, 5}, {-5, -3}, {5, -3}, {0, -11}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g.posmarqab[i].x, ab[i].x) << i;
    EXPECT_EQ(g.posmarqab[i].y, ab[i].y) << i;
    EXPECT_EQ(g.posmarqaf[i].x, af[i].x) << i;
    EXPECT_EQ(g.posmarqaf[i].y, af[i].y) << i;
  }
}

TEST_F(Marques, DispositionEnLignes) {
  grille g;
  g.dispmarqueslignes();
  const point attendu[6] = {{-6, 4}, {0, 4}, {6, 4}, {-6, -4}, {0, -4}, {6, -4}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g.posmarqab[i].x, attendu[i].x);
    EXPECT_EQ(g.posmarqaf[i].y, attendu[i].y);
  }
}

TEST_F(Marques, PlaceLaPlusProche) {
  grille g;
  prepare(g, {"XB"});
  g.ftpos();
  const int16_t ab = g.indicecase("B:AB"), af = g.indicecase("B:AF");
  // Before any layout all slots lie at the centre.
  EXPECT_EQ(g.marqueproche(ab, g.xpixcase(ab), g.ypixcase(ab)), 1);
  EXPECT_EQ(g.marqueproche(ab, static_cast<int16_t>(g.xpixcase(ab) + 7), g.ypixcase(ab)), 0);
  g.dispmarquestri();
  int32_t x, y;
  for (int16_t d = 1; d <= 6; ++d) {
    // Digit d uses slot d - 1, and its own position must lead back to it.
    g.posmarque(af, d, x, y);
    EXPECT_EQ(g.marqueproche(af, static_cast<int16_t>(x), static_cast<int16_t>(y)), d);
  }
  g.posmarque(ab, 2, x, y);
  EXPECT_EQ(x, g.xpixcase(ab) - 5);
  EXPECT_EQ(y, g.ypixcase(ab) + 3);
  // Halfway between slots 2 (-5, 3) and 3 (5, 3): the lower one.
  EXPECT_EQ(g.marqueproche(ab, g.xpixcase(ab), static_cast<int16_t>(g.ypixcase(ab) + 3)), 2);
  // Six pixels away is within reach (40 / 6), seven is not.
  EXPECT_EQ(g.marqueproche(ab, static_cast<int16_t>(g.xpixcase(ab) - 11), static_cast<int16_t>(g.ypixcase(ab) + 3)), 2);
  EXPECT_EQ(g.marqueproche(ab, static_cast<int16_t>(g.xpixcase(ab) - 12), static_cast<int16_t>(g.ypixcase(ab) + 3)), 0);
}

}  // namespace
