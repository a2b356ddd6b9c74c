// The executable-name rule with real processes: this test program copies
// itself into a temporary folder and runs the copies. A copy started with
// KUTO_REGLE_EXE in its environment applies the rule instead of running the
// tests, and appends "name|command line|delays|result" to KUTO_REGLE_SORTIE
// (delays: the sleeps the rule asked for, e.g. "300", empty for none).
#include "lib/nomexe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "lib/chaine.h"
#include "lib/chemin.h"
#include "lib/fichiers.h"
#include "lib/initlib.h"
#include "tests/lib/dossier_essai.h"

namespace {

void fixeenv(const char* nom, const char* valeur) {
#ifdef _WIN32
  _putenv_s(nom, valeur ? valeur : "");
#else
  if (valeur) setenv(nom, valeur, 1);
  else unsetenv(nom);
#endif
}

std::string delais;
// Only a copy that the rule started waits for real: the parent whose file
// it deletes may still be running, and Windows keeps a running program's
// file. Every other program records the delay and goes on at once.
bool relance = false;
void dormeur(uint32_t ms) {
  delais += (delais.empty() ? "" : ",") + std::to_string(ms);
  if (relance) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Enfant : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* nom = std::getenv("KUTO_REGLE_EXE");
    if (!nom || !nom[0]) return;
    plat_setdort(dormeur);
    initlib("essai");
    relance = std::getenv("KUTO_REGLE_RELANCE") != nullptr;
    fixeenv("KUTO_REGLE_RELANCE", "1");  // seen by the copy this one may start
    bool r = verifnomexe(nom, true);
    chaine fichier;
    nomfichier(fichier, cheminexe.texte());
    if (FILE* f = std::fopen(std::getenv("KUTO_REGLE_SORTIE"), "ab")) {
      std::fprintf(f, "%s|%s|%s|%d\n", fichier.texte(), argscmd.texte(), delais.c_str(), r ? 1 : 0);
      std::fclose(f);
    }
    std::exit(0);
  }
};
::testing::Environment* const enfant = ::testing::AddGlobalTestEnvironment(new Enfant);

class RegleExe : public DossierEssai {
 protected:
  std::string programme;  // this test program
  std::string sortie;

  void SetUp() override {
    DossierEssai::SetUp();
    char* p = plat_cheminmodule();
    programme = p;
    delete[] p;
    std::filesystem::create_directories(dossier / "sortie");
    sortie = chemin("sortie/sortie.txt");
  }

  void copie(const std::string& vers) {
    ASSERT_TRUE(std::filesystem::copy_file(programme, vers, std::filesystem::copy_options::overwrite_existing));
  }

  // Runs a program with the command line, the folder ici being the current
  // folder, and waits for its end.
  void lance(const std::string& prog, const std::string& ligne, const std::string& ici) {
    std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(ici);
    fixeenv("KUTO_REGLE_EXE", "K-U-TO-demo173");
    fixeenv("KUTO_REGLE_SORTIE", sortie.c_str());
    bool lance = lanceexe(prog.c_str(), true, ligne.c_str());
    fixeenv("KUTO_REGLE_EXE", nullptr);
    fixeenv("KUTO_REGLE_SORTIE", nullptr);
    std::filesystem::current_path(avant);
    ASSERT_TRUE(lance) << prog;
  }

  // The lines the programs wrote, waiting for the count expected (a copy
  // started by the rule runs on after its parent has ended).
  std::vector<std::string> resultats(size_t attendus) {
    std::vector<std::string> r;
    for (int essai = 0; essai < 600; ++essai) {
      r.clear();
      std::string t = lis(sortie);
      for (size_t debut = 0, fin; t != "(absent)" && (fin = t.find('\n', debut)) != std::string::npos; debut = fin + 1)
        r.push_back(t.substr(debut, fin - debut));
      if (r.size() >= attendus) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return r;
  }

  // The name, the delays and the result of a line, without the command
  // line (a program started without one reads differently on each system).
  static std::string sanslignes(const std::string& r) {
    const size_t fin = r.rfind('|', r.rfind('|') - 1);
    return r.substr(0, r.find('|')) + r.substr(fin);
  }
  // The delays and the result of a line.
  static std::string fin(const std::string& r) { return r.substr(r.rfind('|', r.rfind('|') - 1)); }

  std::string noms(const std::string& sous) const {
    std::string r;
    std::vector<std::string> v;
    for (auto& e : std::filesystem::directory_iterator(dossier / sous)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    for (auto& n : v) r += n + ",";
    return r;
  }
};

TEST_F(RegleExe, SousUnAutreNomSeCopieSeRelanceEtEffaceLAncien) {
  std::filesystem::create_directories(dossier / "jeu");
  std::string jeu = chemin("jeu");
  copie(jeu + "/game.exe");
  lance(jeu + "/game.exe", "", jeu);
  std::vector<std::string> r = resultats(1);
  ASSERT_EQ(r.size(), 1u);
  // Only the copy wrote: it ran under the expected name, told of game.exe.
  EXPECT_EQ(r[0].substr(0, r[0].find('|')), "K-U-TO-demo173.exe");
  EXPECT_NE(r[0].find("killexe=game.exe|"), std::string::npos) << r[0];
  EXPECT_EQ(fin(r[0]), "|300|1");
  EXPECT_EQ(noms("jeu"), "K-U-TO-demo173.exe,");
  EXPECT_TRUE(memesoctets((jeu + "/K-U-TO-demo173.exe").c_str(), programme.c_str()));
}

TEST_F(RegleExe, SousLeNomAttenduRienNeSeCopie) {
  std::filesystem::create_directories(dossier / "jeu");
  std::string jeu = chemin("jeu");
  copie(jeu + "/k-u-to-DEMO173.EXE");
  lance(jeu + "/k-u-to-DEMO173.EXE", "", jeu);
  std::vector<std::string> r = resultats(1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(sanslignes(r[0]), "k-u-to-DEMO173.EXE||1");
  EXPECT_EQ(noms("jeu"), "k-u-to-DEMO173.EXE,");
}

TEST_F(RegleExe, SansCopiePossibleLeProgrammeContinue) {
  std::filesystem::create_directories(dossier / "jeu");
  std::filesystem::create_directories(dossier / "ailleurs");
  std::string jeu = chemin("jeu");
  copie(jeu + "/game.exe");
  // Started from another folder, which holds a file of its name.
  ecris(chemin("ailleurs/game.exe"), "autre");
  lance(jeu + "/game.exe", "", chemin("ailleurs"));
  // The expected name is taken by a folder: the copy fails.
  std::filesystem::create_directories(dossier / "jeu" / "K-U-TO-demo173.exe");
  lance(jeu + "/game.exe", "", jeu);
  // Started by the rule itself: never copies again.
  lance(jeu + "/game.exe", "killexe=rien.exe", chemin("ailleurs"));
  std::filesystem::remove(dossier / "jeu" / "K-U-TO-demo173.exe");
  lance(jeu + "/game.exe", "killexe=rien.exe", jeu);
  // The old copy goes, but this program still runs under another name.
  copie(jeu + "/x.exe");
  lance(jeu + "/game.exe", "killexe=x.exe", jeu);
  std::vector<std::string> r = resultats(5);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(sanslignes(r[0]), "game.exe||0");
  EXPECT_EQ(sanslignes(r[1]), "game.exe||0");
  EXPECT_NE(r[2].find("killexe=rien.exe||0"), std::string::npos) << r[2];
  EXPECT_NE(r[3].find("killexe=rien.exe||0"), std::string::npos) << r[3];
  EXPECT_NE(r[4].find("killexe=x.exe|300|0"), std::string::npos) << r[4];
  EXPECT_EQ(noms("jeu"), "game.exe,");
  EXPECT_EQ(lis(chemin("ailleurs/game.exe")), "autre");
}

TEST_F(RegleExe, KillexeNEffaceQuUneCopieIdentiqueDansSonDossier) {
  std::filesystem::create_directories(dossier / "jeu");
  std::string jeu = chemin("jeu");
  std::string prog = jeu + "/K-U-TO-demo173.exe";
  copie(prog);
  copie(chemin("x.exe"));     // identical, one folder up
  copie(jeu + "/x.exe");      // identical, reached only by a plain name
  copie(jeu + "/x.txt");      // identical, not an ".exe"
  copie(jeu + "/autre.exe");  // a different file: one byte changed
  {
    FILE* f = std::fopen((jeu + "/autre.exe").c_str(), "rb+");
    ASSERT_NE(f, nullptr);
    std::fseek(f, -1, SEEK_END);
    int c = std::fgetc(f);
    std::fseek(f, -1, SEEK_END);
    std::fputc(c ^ 1, f);
    std::fclose(f);
  }
  const char* refuses[] = {"killexe=../x.exe",
                           "killexe=C:x.exe",
                           "killexe=jeu/x.exe",
                           "killexe=x.txt",
                           "killexe=autre.exe",
                           "killexe=K-U-TO-demo173.exe",
                           "killexe=k-u-to-demo173.EXE",
                           "killexe=",
                           "killexe=absent.exe",
                           "kill=x.exe",
                           "x.exe"};
  for (const char* ligne : refuses) lance(prog, ligne, jeu);
  std::vector<std::string> r = resultats(sizeof refuses / sizeof refuses[0]);
  ASSERT_EQ(r.size(), sizeof refuses / sizeof refuses[0]);
  // Nothing to delete: not even the delay is spent.
  for (size_t k = 0; k < r.size(); ++k) EXPECT_EQ(fin(r[k]), "||1") << refuses[k];
  EXPECT_EQ(noms("jeu"), "K-U-TO-demo173.exe,autre.exe,x.exe,x.txt,");
  EXPECT_TRUE(present(chemin("x.exe")));

  // An identical copy of a plain ".exe" name in its folder goes, whatever
  // the case of the prefix and the blanks around it.
  lance(prog, "  KILLEXE=  x.exe", jeu);
  r = resultats(r.size() + 1);
  EXPECT_EQ(fin(r.back()), "|300|1");
  EXPECT_EQ(noms("jeu"), "K-U-TO-demo173.exe,autre.exe,x.txt,");
  EXPECT_TRUE(present(chemin("x.exe")));
}

// The file waited for must still be there while the delay runs.
std::string differe;
void dormeurdiffere(uint32_t ms) {
  delais += std::to_string(ms) + (existefichier(differe.c_str()) ? "" : " after the deletion");
}

TEST(EffaceDifere, AttendPuisEfface) {
  std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("kuto-differe-" + std::to_string(plat_processus()));
  std::string t = differe = p.generic_string();
  plat_setdort(dormeurdiffere);
  struct remetsommeil {
    ~remetsommeil() { plat_setdort(nullptr); }
  } garde;
  EXPECT_TRUE(effacedifere(t.c_str(), 50, false));  // nothing there: no wait
  EXPECT_EQ(delais, "");
  for (int32_t delai : {50, 0}) {
    for (bool sur : {false, true}) {
      FILE* f = std::fopen(t.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fputs("x", f);
      std::fclose(f);
      delais.clear();
      EXPECT_TRUE(effacedifere(t.c_str(), delai, sur));
      EXPECT_EQ(delais, delai ? "50" : "");
      EXPECT_FALSE(existefichier(t.c_str()));
    }
  }
  EXPECT_FALSE(lanceexe("", false, ""));
  EXPECT_FALSE(lanceexe(nullptr, false, ""));
  EXPECT_FALSE(lanceexesortie((t + "-absent").c_str(), "x"));  // nothing started: nothing ends
  EXPECT_FALSE(lanceexefin((t + "-absent").c_str()));
}

}  // namespace
