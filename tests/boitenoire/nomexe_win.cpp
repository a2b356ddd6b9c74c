// The program started under another name than its own: it copies itself
// under its own name, starts the copy and ends with code 0 without ever
// showing a window; the copy deletes the old file and runs on, so that
// exactly one game window appears. Under its own name written in other
// letters, it copies nothing and runs itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"

namespace {

struct cas {
  const char* nom;
  // The name the running game ends up with.
  const char* final;
};

class Nomexe : public ::testing::TestWithParam<cas> {};

std::string base(const std::string& chemin) { return chemin.substr(chemin.find_last_of("\\/") + 1); }

TEST_P(Nomexe, UneSeuleFenetreSousLeBonNom) {
  const cas c = GetParam();
  essai e(std::string("nomexe-") + c.nom);
  e.copiejeu(c.nom);
  const std::string octets = e.lis(c.nom);
  ASSERT_TRUE(e.survole(ailleurs));
  ASSERT_TRUE(e.lance(c.nom));
  const DWORD premier = e.processus();
  const bool copie = std::string(c.nom) != c.final;

  // Every window of the game seen until the copy is up and the old file
  // is gone, then for another half second: the first process shows none.
  size_t plus = 0;
  bool duPremier = false;
  fenvue vue;
  const auto regarde = [&] {
    size_t n = 0;
    for (const fenvue& v : e.fenetres()) {
      if (copie && v.processus == premier && v.visible) duPremier = true;
      if (v.classe == "DemoKUTO") ++n;
    }
    plus = std::max(plus, n);
    return e.fenetre("DemoKUTO", vue) && (!copie || !e.existe(c.nom));
  };
  ASSERT_TRUE(attends(regarde, 20000)) << "no window under " << c.final;
  attends([&] { return regarde() && false; }, 500);
  EXPECT_EQ(plus, 1u);
  EXPECT_FALSE(duPremier);
  EXPECT_EQ(base(vue.image), c.final);
  EXPECT_EQ(e.fichiers(), std::vector<std::string>{c.final});
  EXPECT_EQ(e.lis(c.final), octets);
  if (copie) {
    EXPECT_EQ(e.attendsfin(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Noms, Nomexe,
                         ::testing::Values(cas{"jeu.exe", "K-U-TO-demo173.exe"},
                                           cas{"k-u-to-DEMO173.EXE", "k-u-to-DEMO173.EXE"}),
                         [](const ::testing::TestParamInfo<cas>& i) { return i.index == 0 ? "AutreNom" : "Casse"; });

}  // namespace
