// Programs started with one argument must receive it whole: a small helper
// program writes the arguments it got into args.txt of its current folder.
#include "lib/commandes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/plateforme.h"
#include "tests/lib/dossier_essai.h"

namespace {

// The current folder is the scratch folder while the object lives.
struct dossiercourant {
  std::filesystem::path avant = std::filesystem::current_path();
  explicit dossiercourant(const std::filesystem::path& ici) { std::filesystem::current_path(ici); }
  ~dossiercourant() { std::filesystem::current_path(avant); }
};

class Commandes : public DossierEssai {
 protected:
  std::filesystem::path aide;  // the helper, beside this test program

  void SetUp() override {
    DossierEssai::SetUp();
    char* p = plat_cheminmodule();
    std::filesystem::path moi(p);
    delete[] p;
    aide = moi.parent_path() / ("montreargs" + moi.extension().string());
    ASSERT_TRUE(std::filesystem::exists(aide)) << aide;
  }

  // What the program reported when started from the scratch folder.
  std::string arguments(const std::string& programme, const char* argument) {
    dossiercourant ici(dossier);
    EXPECT_TRUE(lancecommande(programme.c_str(), argument)) << programme;
    return lis(chemin("args.txt"));
  }
};

TEST_F(Commandes, LArgumentArriveEntierQuoiQuIlContienne) {
  const char* const cas[] = {
      "simple",
      "deux  blancs\tet une tabulation",
      "des \"guillemets\" et un \" seul",
      "shell $HOME; echo x | y & z > w < v `id` $(id) * ? ~ #",
      "cmd %PATH% ^& !x! (a) ;b,c",
      "barres \\\\\"q\\ a\\b",
      "fin en barres\\\\",
      "\\\"",
      "",
  };
  for (const char* a : cas) {
    std::filesystem::remove(chemin("args.txt"));
    EXPECT_EQ(arguments(aide.generic_string(), a), "1\n<" + std::string(a) + ">\n") << a;
  }
}

TEST_F(Commandes, UnCheminDeProgrammeAvecDesBlancs) {
  std::filesystem::create_directories(dossier / "un dossier");
  std::filesystem::path copie = dossier / "un dossier" / ("montre args" + aide.extension().string());
  ASSERT_TRUE(std::filesystem::copy_file(aide, copie));
  EXPECT_EQ(arguments(copie.generic_string(), "x y"), "1\n<x y>\n");
}

TEST_F(Commandes, UnProgrammeAbsentNeSeLancePas) {
  dossiercourant ici(dossier);
  EXPECT_FALSE(lancecommande(chemin("absent.exe").c_str(), "a"));
  EXPECT_FALSE(lancecommande("", "a"));
  EXPECT_FALSE(lancecommande(nullptr, "a"));
  EXPECT_EQ(noms(), "");
}

// The interpreter reads the whole text: redirections and the chaining of
// two commands are its own.
TEST_F(Commandes, LInterpreteurLitLaLigneEntiere) {
  dossiercourant ici(dossier);
  EXPECT_TRUE(lancesysteme("echo un>un.txt && echo deux>deux.txt"));
  EXPECT_EQ(noms(), "deux.txt,un.txt,");
  EXPECT_EQ(lis(chemin("un.txt")).substr(0, 2), "un");
  EXPECT_EQ(lis(chemin("deux.txt")).substr(0, 4), "deux");
}

}  // namespace
