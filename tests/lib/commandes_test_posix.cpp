#include <gtest/gtest.h>

#include "lib/commandes.h"
#include "lib/plateforme.h"

namespace {

// No desktop, no text editor: nothing is started.
TEST(CommandesPosix, SansEditeurOuvrenotepadRepondFaux) {
  EXPECT_EQ(plat_editeur(), nullptr);
  EXPECT_FALSE(ouvrenotepad("notes.txt"));
}

}  // namespace
