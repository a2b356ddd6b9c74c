/*
 * Checks start-up and system queries through the globals they fill, such as cheminexe, argscmd and
 * titreappli. The Initlib tests feed litcmdline chosen texts through two hooks, which read
 * module_vu and ligne_vue at each call, so a case sets both before calling it. The Systeme tests
 * use the real machine, with expectations that differ by platform, and set the once-only flags by
 * hand to see whether a step runs again.
 */
#include "lib/initlib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/message.h"
#include "lib/plateforme.h"
#include "lib/xdate.h"
#include "tests/lib/boites_essai.h"

namespace {

// A null here makes the hook itself return null, which is how the cases stand for an unknown path
// or line.
const char* module_vu = "";
const char* ligne_vue = "";
// The cases point to string literals, which cannot be freed, so a hook hands its caller a fresh
// new[] block.
char* copie(const char* t) {
  char* r = new char[std::strlen(t) + 1];
  std::strcpy(r, t);
  return r;
}
char* module_essai() { return module_vu ? copie(module_vu) : nullptr; }
char* ligne_essai() { return ligne_vue ? copie(ligne_vue) : nullptr; }

class Initlib : public ::testing::Test {
 protected:
  void SetUp() override {
    plat_setcheminmodule(module_essai);
    plat_setlignecommande(ligne_essai);
  }
  void TearDown() override {
    plat_setcheminmodule(nullptr);
    plat_setlignecommande(nullptr);
    // Must come after both hooks are removed: it refills the globals from the real process, where
    // the reverse order would leave the last case's texts in them.
    litcmdline();
  }
};

TEST_F(Initlib, LigneDeCommandeSansLeCheminDuProgramme) {
  struct {
    const char* module;
    const char* ligne;
    const char* chemin;
    const char* args;
  } cas[] = {
      {"C:\\Jeux\\K.exe", "c:\\jeux\\k.EXE -x", "C:/Jeux/K.exe", " -x"},
      {"C:\\Jeux\\K.exe", "  C:\\Jeux\\K.exe a\\b", "C:/Jeux/K.exe", "   a/b"},
      {"C:\\Jeux\\K.exe", "\"C:\\Jeux\\K.exe\" -x", "C:/Jeux/K.exe", "\"C:/Jeux/K.exe\" -x"},
      {"C:\\Jeux\\K.exe", "killexe=game.exe", "C:/Jeux/K.exe", "killexe=game.exe"},
      {"/opt/k", "/opt/k killexe=game.exe", "/opt/k", " killexe=game.exe"},
      // An unknown path takes nothing out of the line.
      {nullptr, "C:\\Jeux\\K.exe", "", "C:/Jeux/K.exe"},
      {"", "x", "", "x"},
      {"C:/a.exe", nullptr, "C:/a.exe", ""},
  };
  // The path is matched without regard to case or slash direction and cut out, and the blanks
  // around it stay: two before and one after give the three of the second case. A path in quotes
  // is left in the line.
  for (auto& c : cas) {
    module_vu = c.module;
    ligne_vue = c.ligne;
    litcmdline();
    EXPECT_STREQ(cheminexe.texte(), c.chemin) << (c.ligne ? c.ligne : "(none)");
    EXPECT_STREQ(argscmd.texte(), c.args) << (c.ligne ? c.ligne : "(none)");
  }
}

TEST_F(Initlib, LeVraiCheminDuProgramme) {
  plat_setcheminmodule(nullptr);
  plat_setlignecommande(nullptr);
  litcmdline();
  std::string chemin = cheminexe.texte();
  EXPECT_EQ(chemin.find('\\'), std::string::npos);
  EXPECT_NE(chemin.find("tests_lib"), std::string::npos) << chemin;
  EXPECT_EQ(std::strchr(argscmd.texte(), '\\'), nullptr);
}

TEST_F(Initlib, TitreCoupeEtEtatApresDemarrage) {
  module_vu = "C:/K.exe";
  ligne_vue = "C:/K.exe";
  initlib("Un titre bien plus long que trente-quatre lettres");
  EXPECT_STREQ(titreappli, "Un titre bien plus long que trente");
  // The title keeps 34 characters, which here ends exactly after trente.
  EXPECT_EQ(std::strlen(titreappli), 34u);
  EXPECT_EQ(aleafait, 1);
  EXPECT_STREQ(argscmd.texte(), "");
  EXPECT_NE(std::strcmp(bufdate, "aaaammjj"), 0);
  initlib(nullptr);
  EXPECT_STREQ(titreappli, "");
}

TEST(Systeme, EcranEtZoneUtile) {
  litecran();
  EXPECT_EQ(demilargeur, largeurecran / 2);
  EXPECT_EQ(demihauteur, hauteurecran / 2);
  EXPECT_LE(largeurutile, largeurecran);
  EXPECT_LE(hauteurutile, hauteurecran);
#ifdef _WIN32
  EXPECT_EQ(largeurecran, 1280);  // the test display
  EXPECT_EQ(hauteurecran, 1024);
  EXPECT_GT(largeurutile, 0);
  EXPECT_GT(hauteurutile, 0);
#else
  EXPECT_EQ(largeurecran, 0);  // no display in the native tree
  EXPECT_EQ(largeurutile, 0);
#endif
}

TEST(Systeme, UtilisateurEtVolumes) {
  // Emptied first, so that the name found below can only come from this call.
  nomutilisateur.vide();
  litutilisateur();
  char* u = plat_utilisateur();
  ASSERT_NE(u, nullptr);
  EXPECT_STREQ(nomutilisateur.texte(), u);
  EXPECT_GT(std::strlen(u), 0u);
  // The caller owns the returned text.
  delete[] u;

  chaine nom;
  nom.affecte("ancien");
#ifdef _WIN32
  EXPECT_TRUE(volumepresent('c'));
  char* r = nomvolume(nom, 'c');
  // The result is the buffer of nom itself, so it must not be freed.
  EXPECT_EQ(r, nom.texte());
  EXPECT_FALSE(volumepresent('q'));
#else
  EXPECT_FALSE(volumepresent('c'));
#endif
  // nom held a text before, so an empty one shows that an absent volume overwrites it.
  nomvolume(nom, 'q');
  EXPECT_STREQ(nom.texte(), "");
}

TEST(Systeme, AleaSemeUneFois) {
  initalea();
  EXPECT_EQ(aleafait, 1);
  std::srand(42);
  int a = std::rand();
  std::srand(42);
  initalea();
  initlibdeuxb();  // the initialisers seed through initalea too
  // The same seed must give the same first draw. If either call had seeded again, the sequence
  // would have restarted elsewhere.
  EXPECT_EQ(std::rand(), a);
  // Clearing the flag allows one more seeding, which sets it again.
  aleafait = 0;
  initlibdeuxb();
  EXPECT_EQ(aleafait, 1);
}

TEST(Systeme, AutotestUneSeuleFoisEtSansBoite) {
  EXPECT_FALSE(autotest());
  BoitesEssai boites;
  autotestfait = 0;
  // With false nothing runs and the flag stays down.
  verifauto(false);
  EXPECT_EQ(autotestfait, 0);
  verifauto(true);
  verifauto(true);
  EXPECT_EQ(autotestfait, 1);
  EXPECT_TRUE(boites.vues.empty());
}

TEST(Systeme, CrochetsDeTraceRendentLeurArgument) {
  int x = 0;
  EXPECT_EQ(traceval(17), 17);
  EXPECT_EQ(tracepoint(&x), &x);
  EXPECT_EQ(tracepointc(&x), &x);
  EXPECT_EQ(passepoint(&x), &x);
  EXPECT_STREQ(prefixetrace, "//");
}

}  // namespace
