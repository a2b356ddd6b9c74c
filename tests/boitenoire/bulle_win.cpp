// A tip goes once the pointer has left the window, even when it jumps
// straight out of a button: no mouse message of the window or of its
// buttons says so.
#include <gtest/gtest.h>

#include "tests/boitenoire/joueur_win.h"

namespace {

TEST(Bulle, LaBulleSEnVaQuandLePointeurQuitteLaFenetre) {
  joueur j("bulle");
  ASSERT_TRUE(j.demarre());
  // One jump from the rules button to far outside the window: no mouse
  // move of the window or of its buttons says that the pointer left.
  ASSERT_EQ(j.bulle(24), "  Règle du jeu  ");
  ASSERT_TRUE(j.e.survole(ailleurs));
  fenvue v;
  EXPECT_TRUE(attends([&] { return !j.e.fenetre("RWTTIP", v); }, 3000)) << "the tip stays after the pointer left";
}

}  // namespace
