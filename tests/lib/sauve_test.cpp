// Saves that replace a file: a target that is a link is the file it names
// and the link stays; the temporary file is never opened through a link
// nor taken from another save; the file keeps its permissions; rival
// savers never leave a mix of their versions.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "lib/liste.h"
#include "lib/plateforme.h"
#include "tests/lib/dossier_essai.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

class Sauve : public DossierEssai {
 protected:
  liste neuve;
  void SetUp() override {
    DossierEssai::SetUp();
    neuve.ajoute("neuf");
  }

  // A link where the system lets a test make one (Wine says it made it
  // but does not).
  static bool lien(const std::string& vers, const std::string& nom) {
    std::error_code e;
    fs::create_symlink(vers, nom, e);
    return !e && fs::is_symlink(fs::symlink_status(nom, e));
  }
  static std::string versoudrien(const std::string& nom) {
    std::error_code e;
    return fs::read_symlink(nom, e).generic_string();
  }

  // The name the next save of p tries first.
  std::string premiernom(const std::string& p) {
    char* nom = nullptr;
    FILE* f = plat_creepres(p.c_str(), nom);
    EXPECT_NE(f, nullptr);
    std::string n = nom ? nom : "";
    if (f) std::fclose(f);
    delete[] nom;
    fs::remove(n);
    return n;
  }
};

TEST_F(Sauve, LienVersLaCible) {
  ecris(chemin("t.txt"), "ancien\r\n");
  if (!lien("t.txt", chemin("l.txt"))) GTEST_SKIP() << "no links here";
  EXPECT_TRUE(neuve.sauve(chemin("l.txt").c_str()));
  EXPECT_EQ(lis(chemin("t.txt")), "neuf\r\n");
  EXPECT_EQ(versoudrien(chemin("l.txt")), "t.txt");
  EXPECT_EQ(noms(), "l.txt,t.txt,");

  // Two links, each relative to its own folder: the file is saved where the
  // last one leads, its temporary file made there.
  fs::create_directories(dossier / "a");
  fs::create_directories(dossier / "b");
  ecris(chemin("b/t.txt"), "ancien\r\n");
  ASSERT_TRUE(lien("../b/t.txt", chemin("a/l1")));
  ASSERT_TRUE(lien("a/l1", chemin("l2")));
  EXPECT_TRUE(neuve.sauve(chemin("l2").c_str()));
  EXPECT_EQ(lis(chemin("b/t.txt")), "neuf\r\n");
  EXPECT_EQ(versoudrien(chemin("l2")), "a/l1");
  EXPECT_EQ(versoudrien(chemin("a/l1")), "../b/t.txt");
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "b"), {}), 1);

  // A link to a file not made yet: the save makes it.
  ASSERT_TRUE(lien("nouveau.txt", chemin("l3")));
  EXPECT_TRUE(neuve.sauve(chemin("l3").c_str()));
  EXPECT_EQ(lis(chemin("nouveau.txt")), "neuf\r\n");
  EXPECT_EQ(versoudrien(chemin("l3")), "nouveau.txt");

  // Links that loop lead to no file: the save fails and makes none.
  ASSERT_TRUE(lien("l5", chemin("l4")));
  ASSERT_TRUE(lien("l4", chemin("l5")));
  const std::string avant = noms();
  EXPECT_FALSE(neuve.sauve(chemin("l4").c_str()));
  EXPECT_EQ(noms(), avant);
}

// What another save left at the names a save tries, or planted there, is
// never opened: a file there keeps its bytes, a link there its target.
TEST_F(Sauve, NomsProvisoiresDejaPris) {
  const std::string p = chemin("p.txt");
  ecris(p, "ancien\r\n");
  const std::string premier = premiernom(p);
  ecris(premier, "une autre sauvegarde");
  EXPECT_TRUE(neuve.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "neuf\r\n");
  EXPECT_EQ(lis(premier), "une autre sauvegarde");
  fs::remove(premier);

  ecris(chemin("victime.txt"), "intacte");
  if (!lien("victime.txt", premier)) GTEST_SKIP() << "no links here";
  neuve.ajoute("encore");
  EXPECT_TRUE(neuve.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "neuf\r\nencore\r\n");
  EXPECT_EQ(lis(chemin("victime.txt")), "intacte");
  EXPECT_EQ(versoudrien(premier), "victime.txt");
}

#ifndef _WIN32
TEST_F(Sauve, DroitsGardes) {
  const std::string p = chemin("p.txt");
  for (mode_t m : {0640, 0604, 0700, 0755, 0444}) {
    ecris(p, "ancien\r\n");
    ASSERT_EQ(chmod(p.c_str(), m), 0);
    EXPECT_TRUE(neuve.sauve(p.c_str())) << std::oct << m;
    struct stat s {};
    ASSERT_EQ(stat(p.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, m) << std::oct << m;
    EXPECT_EQ(lis(p), "neuf\r\n");
  }
  // A new file gets what any new file gets.
  const mode_t masque = umask(022);
  umask(masque);
  EXPECT_TRUE(neuve.sauve(chemin("n.txt").c_str()));
  struct stat s {};
  ASSERT_EQ(stat(chemin("n.txt").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0666 & ~masque);
}
#else
TEST_F(Sauve, DroitsGardes) {
  const std::string p = chemin("p.txt");
  ecris(p, "ancien\r\n");
  ASSERT_TRUE(SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_TRUE(neuve.sauve(p.c_str()));
  EXPECT_EQ(GetFileAttributesA(p.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(lis(p), "neuf\r\n");
  EXPECT_TRUE(neuve.sauve(chemin("n.txt").c_str()));
  EXPECT_EQ(GetFileAttributesA(chemin("n.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}
#endif

// A version big enough to take many writes.
std::string version(char c) {
  std::string v;
  for (int k = 0; k < 600; ++k) v += std::string(40, c) + std::to_string(k) + "\r\n";
  return v;
}

void sauvesouvent(char c, const std::string& p, int fois, std::atomic<int>* echecs) {
  liste l;
  for (int k = 0; k < 600; ++k) l.ajoute((std::string(40, c) + std::to_string(k)).c_str());
  for (int k = 0; k < fois; ++k)
    if (!l.sauve(p.c_str()) && echecs) ++*echecs;
}

// Two savers of their own versions again and again: whatever a reader
// finds between their saves is one whole version, and so is what stays.
// A save may fail (Windows refuses to replace a file that the reader holds
// open); it then says so.
TEST_F(Sauve, SauveursRivaux) {
  const std::string p = chemin("p.txt");
  const std::string a = version('A'), b = version('B'), ancien = "ancien\r\n";
  ecris(p, ancien);
  constexpr int fois = 150;
  std::atomic<bool> fini{false};
  std::atomic<int> echecs{0};
#ifndef _WIN32
  // Two processes, as two copies of the program would be.
  pid_t enfants[2];
  for (int i = 0; i < 2; ++i) {
    enfants[i] = fork();
    ASSERT_GE(enfants[i], 0);
    if (enfants[i] == 0) {
      std::atomic<int> perdus{0};
      sauvesouvent(i ? 'B' : 'A', p, fois, &perdus);
      _exit(perdus == 0 ? 0 : 1);
    }
  }
  std::thread attente([&] {
    for (pid_t e : enfants) {
      int etat = 0;
      waitpid(e, &etat, 0);
      if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) ++echecs;
    }
    fini = true;
  });
#else
  std::thread attente([&] {
    std::thread sa(sauvesouvent, 'A', p, fois, &echecs), sb(sauvesouvent, 'B', p, fois, &echecs);
    sa.join();
    sb.join();
    fini = true;
  });
#endif
  int lectures = 0;
  while (!fini) {
    const std::string lu = lis(p);
    if (lu == "(absent)") continue;  // Windows: opened while being replaced
    ASSERT_TRUE(lu == ancien || lu == a || lu == b) << "a mix of " << lu.size() << " bytes after " << lectures;
    ++lectures;
  }
  attente.join();
  const std::string reste = lis(p);
  EXPECT_TRUE(reste == a || reste == b);
  EXPECT_EQ(noms(), "p.txt,");
#ifndef _WIN32
  EXPECT_EQ(echecs, 0);  // nothing here refuses a replacement
#else
  EXPECT_LT(echecs, 2 * fois);
#endif
}

}  // namespace
