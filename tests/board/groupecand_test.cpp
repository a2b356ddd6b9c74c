/*
 * Exercises a group of up to six positions, each holding a mask of candidate digits that can be
 * read by digit or by position. Candidates go in through 0-based indices, while in a mask digit or
 * position k is bit k - 1, so index 3 is position 4. Each test fills its own group, selects digits
 * or positions with a mask, then checks the counts or the narrowing done by restreint.
 */
#include "board/groupecand.h"

#include <gtest/gtest.h>

namespace {

// Bits of digits or positions.
int16_t masque(std::initializer_list<int> n) {
  int16_t m = 0;
  for (int k : n) m = static_cast<int16_t>(m | (1 << (k - 1)));
  return m;
}

TEST(Groupecand, GroupeRemisAZero) {
  groupecand g;
  g.setcand(2, 63);
  g.setcase(2, 40);
  g.setpositions(7);
  g.raz();
  EXPECT_EQ(g.nombre, 6);
  for (int16_t d = 1; d <= 6; ++d) {
    EXPECT_EQ(g.positionsde(d), 0);
    EXPECT_EQ(g.nbpositions(d), 0);
  }
  EXPECT_EQ(g.nbchiffres(), 0);
  EXPECT_EQ(g.nbchiffrespos(), 0);
  EXPECT_EQ(g.unionpositions(), 0);
  EXPECT_EQ(g.cases[2], 0);
}

TEST(Groupecand, PositionsEtChiffres) {
  groupecand g;
  g.setnombre(4);
  g.setcand(0, static_cast<uint8_t>(masque({1, 2})));
  g.setcand(1, static_cast<uint8_t>(masque({2})));
  g.setcand(3, static_cast<uint8_t>(masque({2, 6})));
  // Beyond nombre: not part of the group.
  g.setcand(4, static_cast<uint8_t>(masque({3, 4, 5})));
  // Digit 2 is held at indices 0, 1 and 3, that is positions 1, 2 and 4, so the mask is 1 + 2 + 8
  // = 11.
  EXPECT_EQ(g.positionsde(2), masque({1, 2, 4}));
  EXPECT_EQ(g.nbpositions(2), 2);
  EXPECT_EQ(g.nbpositions(1), 1);
  EXPECT_EQ(g.nbpositions(3), 0);
  EXPECT_EQ(g.positionsde(0), 0);
  EXPECT_EQ(g.positionsde(7), 0);
  EXPECT_EQ(g.nbchiffres(), 3);
  g.setpositions(masque({4, 5}));
  // The selected positions are not cut at nombre: index 3 gives 2 and 6, index 4 gives 3, 4 and 5,
  // hence five digits.
  EXPECT_EQ(g.nbchiffrespos(), 5);
  g.setchiffres(masque({1, 6}));
  EXPECT_EQ(g.unionpositions(), masque({1, 4}));
  // Indices outside the six positions change and read nothing.
  g.setcand(6, 63);
  g.setcand(-1, 63);
  g.setcase(6, 9);
  EXPECT_EQ(g.cand(6), 0);
  EXPECT_EQ(g.cand(-1), 0);
  // More than six positions count as six.
  g.setnombre(40);
  EXPECT_EQ(g.nbchiffres(), 6);
}

TEST(Groupecand, SousEnsembleCache) {
  groupecand g;
  g.setcand(0, static_cast<uint8_t>(masque({2, 3, 5})));
  g.setcand(1, static_cast<uint8_t>(masque({1, 3})));
  g.setcand(3, static_cast<uint8_t>(masque({1, 2, 5})));
  g.setcand(4, static_cast<uint8_t>(masque({4, 6})));
  const int16_t a = masque({2, 5});
  g.setchiffres(a);
  // Digits 2 and 5 occur at indices 0 and 3 and nowhere else. Two digits need both positions, so 3
  // leaves index 0 and 1 leaves index 3.
  EXPECT_TRUE(g.restreint(a));
  EXPECT_EQ(g.cand(0), masque({2, 5}));
  EXPECT_EQ(g.cand(3), masque({2, 5}));
  EXPECT_EQ(g.cand(1), masque({1, 3}));
  EXPECT_EQ(g.cand(4), masque({4, 6}));
  // The result tells whether a candidate was removed; a second pass finds nothing left to remove.
  EXPECT_FALSE(g.restreint(a));
}

TEST(Groupecand, RegleSansEffet) {
  const struct {
    int16_t chiffres;
    const char* quoi;
  } cas[] = {
      {masque({2, 3}), "3 is a candidate in one position only"},
      {masque({1, 2, 5}), "1, 2 and 5 spread over four positions"},
  };
  for (const auto& c : cas) {
    groupecand g;
    g.setcand(0, static_cast<uint8_t>(masque({2, 3, 5})));
    g.setcand(2, static_cast<uint8_t>(masque({1, 2})));
    g.setcand(3, static_cast<uint8_t>(masque({1, 2, 5})));
    g.setcand(5, static_cast<uint8_t>(masque({1, 4})));
    g.setchiffres(c.chiffres);
    EXPECT_FALSE(g.restreint(c.chiffres)) << c.quoi;
    EXPECT_EQ(g.cand(0), masque({2, 3, 5})) << c.quoi;
    EXPECT_EQ(g.cand(3), masque({1, 2, 5})) << c.quoi;
  }
}

}  // namespace
