// The rings of the clicked nodes: the newest first, the oldest dropped,
// the newest clicked again clearing all three.
#include "front/souris.h"

#include <gtest/gtest.h>

#include "front/fenprinc.h"

namespace {

TEST(Anneaux, DecalageEtEffacement) {
  struct cas {
    int16_t noeud;
    int16_t nouveau, milieu, ancien;
  };
  const cas suite[] = {
      {7, 7, 0, 0}, {3, 3, 7, 0}, {9, 9, 3, 7},
      {4, 4, 9, 3}, {9, 9, 4, 9},  // a node already ringed but not the newest is ringed again
      {9, 0, 0, 0},                // the newest again: all three go
      {5, 5, 0, 0},
  };
  for (int16_t& a : anneaux) a = 0;
  for (const cas& c : suite) {
    aredessiner = 0;
    clicnoeud(c.noeud);
    EXPECT_EQ(anneaux[0], c.nouveau) << c.noeud;
    EXPECT_EQ(anneaux[1], c.milieu) << c.noeud;
    EXPECT_EQ(anneaux[2], c.ancien) << c.noeud;
    EXPECT_EQ(aredessiner, 1);
  }
  for (int16_t& a : anneaux) a = 0;
  aredessiner = 0;
}

}  // namespace
