/*
 * Runs the folder functions on a real temporary tree: existence, creation, listing by type and
 * pattern, formatting of one entry, step-by-step search, deletion and copy. The fixture rebuilds
 * two files and a subfolder holding a third before each test, and their sizes and names are what
 * the expected texts are made of. Most tests pass the folder as an absolute path; the last one
 * moves the process into it to try an empty folder name.
 */
#include "lib/dossiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/chaine.h"
#include "lib/liste.h"
#include "tests/lib/dossier_essai.h"

namespace {

typedef std::vector<std::string> textes;

class Dossiers : public DossierEssai {
 protected:
  std::string f;  // the folder, "/" separators
  void SetUp() override {
    // The base goes first: it names and empties the folder that the following lines fill.
    DossierEssai::SetUp();
    f = dossier.generic_string();
    std::filesystem::create_directories(dossier / "sous");
    ecris(chemin("a.txt"), "12345");
    ecris(chemin("b.dat"), "xy");
    ecris(chemin("sous/c.txt"), "c");
  }
  // The listing, sorted: the search gives no order of its own.
  textes liste_(int16_t type, const char* motifs, const char* jetons = "") {
    liste l;
    listerepmotifs(type, l, f.c_str(), motifs, jetons);
    textes r;
    // List elements are numbered from 1 up to and including nombre().
    for (int32_t n = 1; n <= l.nombre(); ++n) r.push_back(l.element(n));
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_F(Dossiers, ExistenceCreationEtDossierCourant) {
  EXPECT_TRUE(existe(f.c_str()));
  EXPECT_TRUE(existe(chemin("a.txt").c_str()));
  EXPECT_FALSE(existe(chemin("absent").c_str()));
  EXPECT_FALSE(existe(nullptr));
  EXPECT_TRUE(existedans(f.c_str(), "sous"));
  EXPECT_FALSE(existedans(f.c_str(), "rien"));

  EXPECT_TRUE(creerep(chemin("neuf").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "neuf"));
  EXPECT_FALSE(creerep(chemin("neuf").c_str()));
  // A file of that name also blocks the creation, and its content must survive.
  EXPECT_FALSE(creerep(chemin("a.txt").c_str()));
  EXPECT_EQ(lis(chemin("a.txt")), "12345");
  // Only the last level is created; missing parents make it fail.
  EXPECT_FALSE(creerep(chemin("x/y/z").c_str()));

  chaine c;
  repcourant(c);
  EXPECT_EQ(std::string(c.texte()), std::filesystem::current_path().generic_string());
  EXPECT_EQ(std::string(c.texte()).find('\\'), std::string::npos);
}

TEST_F(Dossiers, ListesParType) {
  // Types 2, 3 and 4 list files only, 9 and 10 folders only; 3 and 10 put the folder before the
  // name.
  EXPECT_EQ(liste_(2, "*"), (textes{"a.txt", "b.dat"}));
  EXPECT_EQ(liste_(3, "*"), (textes{f + "/a.txt", f + "/b.dat"}));
  EXPECT_EQ(liste_(4, "*.TXT"), (textes{f + ",a.txt"}));
  EXPECT_EQ(liste_(9, "*"), (textes{"sous"}));
  EXPECT_EQ(liste_(10, "*"), (textes{f + "/sous"}));
  EXPECT_EQ(liste_(6, "a.txt", "N-T"), (textes{"a.txt-5"}));
  // In the token text N is the name, T the size, R the folder and B a blank. Case is ignored, real
  // blanks are dropped and other chars such as "-" are kept, so " n B t R" gives "b.dat 2"
  // followed by the folder.
  EXPECT_EQ(liste_(6, "b.dat", " n B t R"), (textes{"b.dat 2" + f}));
  EXPECT_EQ(liste_(6, "b.dat", "(fi)"), (textes{f + "/b.dat"}));
  // A pattern may carry a subfolder: it steers the search, but type 2 still gives the bare name.
  EXPECT_EQ(liste_(2, "sous/*.txt"), (textes{"c.txt"}));
  EXPECT_EQ(liste_(3, "sous/*"), (textes{f + "/sous/c.txt"}));
  // Blanks around a pattern are trimmed and an empty pattern is skipped.
  EXPECT_EQ(liste_(2, " *.txt , , *.dat "), (textes{"a.txt", "b.dat"}));
  EXPECT_EQ(liste_(2, "rien*"), textes{});
  EXPECT_EQ(liste_(2, ""), textes{});

  textes cinq = liste_(5, "a.txt");
  ASSERT_EQ(cinq.size(), 1u);
  EXPECT_EQ(cinq[0].find(','), std::string::npos);  // every "," became ";"
  // Four separators make five fields, with the name first and the size just before the folder.
  EXPECT_EQ(std::count(cinq[0].begin(), cinq[0].end(), ';'), 4);
  EXPECT_EQ(cinq[0].substr(0, 6), "a.txt;");
  EXPECT_NE(cinq[0].find(";5;" + f), std::string::npos) << cinq[0];

  textes sept = liste_(7, "*");
  ASSERT_EQ(sept.size(), 2u);
  EXPECT_EQ(sept[0].substr(0, 6), "a.txt;");
  // The tail is the folder plus the two chars ";5", so type 7 ends with the size where type 5 ends
  // with the folder.
  EXPECT_EQ(sept[0].substr(sept[0].size() - f.size() - 2), f + ";5");
}

TEST_F(Dossiers, FormatDUneEntree) {
  entreerep e{};
  e.attributs = 32;
  e.taille = 77;
  e.ecriture = 0;
  std::snprintf(e.nom, sizeof e.nom, "%s", "n.x");
  chaine r;
  EXPECT_STREQ(formatentree(r, 2, e, "F", ""), "n.x");
  EXPECT_STREQ(formatentree(r, 3, e, "F", ""), "F/n.x");
  EXPECT_STREQ(formatentree(r, 4, e, "F", ""), "n.x,F");
  EXPECT_STREQ(formatentree(r, 9, e, "F", ""), "");
  EXPECT_STREQ(formatentree(r, 1, e, "F", ""), "incorrect");
  EXPECT_STREQ(formatentree(r, 6, e, "F", "A/T"), "32/77");
  // With 16 the entry counts as a folder, so the file types give an empty text and type 9, empty
  // above, gives the name.
  e.attributs = 16;
  EXPECT_STREQ(formatentree(r, 2, e, "F", ""), "");
  EXPECT_STREQ(formatentree(r, 8, e, "F", ""), "");
  EXPECT_STREQ(formatentree(r, 9, e, "F", ""), "n.x");
}

TEST_F(Dossiers, PasAPasEtTexte) {
  bool premier = true;
  plat_recherche* h = nullptr;
  entreerep e;
  std::string motif = f + "/*.txt";
  // The answer is true when the search is over, not when a file is found. The first call opens the
  // search and clears premier; later calls go on from h.
  EXPECT_FALSE(fichsuivant(premier, motif.c_str(), h, e));
  EXPECT_FALSE(premier);
  EXPECT_STREQ(e.nom, "a.txt");
  EXPECT_TRUE(fichsuivant(premier, motif.c_str(), h, e));
  // The end of the search resets the handle, leaving the caller nothing to close.
  EXPECT_EQ(h, nullptr);
  // Without this the next call would carry on a finished search instead of starting on the new
  // pattern.
  premier = true;
  std::string rien = f + "/rien*";
  EXPECT_TRUE(fichsuivant(premier, rien.c_str(), h, e));

  chaine t;
  // Entries follow the order of the patterns, not of the names, and each is followed by a comma.
  EXPECT_STREQ(textelisterep(t, 2, f.c_str(), "b.dat,a.txt"), "b.dat,a.txt,");
  std::string p = f + "/*.dat";
  EXPECT_STREQ(premierfichier(t, 2, p.c_str()), "b.dat");
  p = f + "/a.txt";
  std::string cinq = liste_(5, "a.txt")[0];
  std::replace(cinq.begin(), cinq.end(), ';', ',');  // the first entry gets its "," back
  EXPECT_STREQ(premierfichier(t, 5, p.c_str()), cinq.c_str());
  p = f + "/rien";
  EXPECT_STREQ(premierfichier(t, 2, p.c_str()), "");
}

TEST_F(Dossiers, EffacerEtCopierUneListe) {
  std::filesystem::create_directories(dossier / "copie");
  // The target lies inside the source folder; as "*" copies files only, it is not copied into
  // itself.
  std::string g = chemin("copie");
  copierep(f.c_str(), g.c_str(), "*");
  EXPECT_EQ(lis(g + "/a.txt"), "12345");
  EXPECT_EQ(lis(g + "/b.dat"), "xy");
  EXPECT_FALSE(present(g + "/sous"));
  effacerep(f.c_str(), "*.txt");
  EXPECT_EQ(noms(), "b.dat,copie,sous,");
  // Deletion doesn't go down into subfolders, even for a name that fits the pattern.
  EXPECT_TRUE(present(chemin("sous/c.txt")));
}

// An empty folder is the current one: the entries name the files found,
// not files of the same names at the root.
TEST_F(Dossiers, DossierVideLeDossierCourant) {
  // Two dots inside a name must not be taken for the parent folder.
  ecris(chemin("n..b.txt"), "nb");
  std::filesystem::path avant = std::filesystem::current_path();
  std::filesystem::current_path(dossier);
  liste l;
  listerepmotifs(3, l, "", "a.*");
  ASSERT_EQ(l.nombre(), 1);
  EXPECT_STREQ(l.element(1), "a.txt");
  // The same list is used again and still ends with one element, so each listing starts by
  // emptying it.
  listerepmotifs(10, l, "", "s*");
  ASSERT_EQ(l.nombre(), 1);
  EXPECT_STREQ(l.element(1), "sous");
  listerepmotifs(3, l, "", "sous/*");
  ASSERT_EQ(l.nombre(), 1);
  EXPECT_STREQ(l.element(1), "sous/c.txt");
  chaine r;
  entreerep e{};
  std::snprintf(e.nom, sizeof e.nom, "%s", "n.x");
  // No "/" is put before the name, since "/n.x" would point at the root.
  EXPECT_STREQ(formatentree(r, 3, e, "", ""), "n.x");

  std::filesystem::create_directories(dossier / "copie");
  copierep("", "copie", "*.txt");  // names copied as they are
  effacerep("", "a.txt");
  // The current folder belongs to the whole process, so it is put back for the later tests;
  // Windows would also refuse to remove a folder that is still current.
  std::filesystem::current_path(avant);
  // Only the a.txt of the current folder is gone; its copy, checked next, remains.
  EXPECT_EQ(noms(), "b.dat,copie,n..b.txt,sous,");
  EXPECT_EQ(lis(chemin("copie/a.txt")), "12345");
  EXPECT_EQ(lis(chemin("copie/n..b.txt")), "nb");
}

}  // namespace
