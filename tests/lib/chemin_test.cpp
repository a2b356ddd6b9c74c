/*
 * Checks how chemin splits a path into unit, folder, name and extension, and how a format puts
 * those parts together again. The helpers de and compose turn an object into plain values, so that
 * tables of cases can compare it whole. Later tests replace single parts, split texts without a
 * chemin, and search a scratch folder for a free numbered file name; that search depends on the
 * files written just before it.
 */
#include "lib/chemin.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/dossiers.h"
#include "tests/lib/dossier_essai.h"

namespace {

struct parties {
  std::string unite, rep, nom, ext;
};
bool operator==(const parties& a, const parties& b) {
  return a.unite == b.unite && a.rep == b.rep && a.nom == b.nom && a.ext == b.ext;
}
// Lets a failed comparison print the four parts readably.
std::ostream& operator<<(std::ostream& o, const parties& p) {
  return o << "[" << p.unite << "|" << p.rep << "|" << p.nom << "|" << p.ext << "]";
}
parties de(const chemin& c) { return {c.unite, c.rep.texte(), c.nom.texte(), c.ext.texte()}; }

std::string compose(const chemin& c, const char* format) {
  chaine r;
  return c.compose(format, r);
}

TEST(Chemin, DecomposerEtRecomposer) {
  // Backslashes become slashes and the unit is put in capitals. The extension starts at the first
  // dot, so "archive.tar.gz" gives ".tar.gz". The recomposed text can differ from the source: a
  // path without an extension ends with a dot, and the doubled slash kept in the folder of
  // "//srv/x.y" becomes single.
  struct {
    const char* texte;
    parties attendu;
    const char* urfx;
  } cas[] = {
      {"c:\\dir\\sub\\name.txt", {"C:", "/dir/sub/", "name", ".txt"}, "C:/dir/sub/name.txt"},
      {"archive.tar.gz", {"", "", "archive", ".tar.gz"}, "archive.tar.gz"},
      {" my file .txt", {"", "", "my file", ".txt"}, "my file.txt"},
      {"C:/dir/name", {"C:", "/dir/", "name", ""}, "C:/dir/name."},
      {"a/b/", {"", "a/b/", "", ""}, "a/b/."},
      {"name. txt", {"", "", "name", ".txt"}, "name.txt"},
      {"name.", {"", "", "name", ""}, "name."},
      {"//srv/x.y", {"", "//srv/", "x", ".y"}, "/srv/x.y"},
      {"abcdef:/x.y", {"ABCDEF:", "/", "x", ".y"}, "ABCDEF:/x.y"},
      // Longer than the unit's field: not a unit, the text stays in the path.
      {"abcdefgh:/x.y", {"", "abcdefgh:/", "x", ".y"}, "abcdefgh:/x.y"},
      {"a very long name:x", {"", "", "a very long name:x", ""}, "a very long name:x."},
  };
  for (auto& c : cas) {
    chemin p;
    p.decompose(c.texte);
    EXPECT_EQ(de(p), c.attendu) << c.texte;
    EXPECT_EQ(compose(p, "URFX"), c.urfx) << c.texte;
  }
}

TEST(Chemin, Formats) {
  chemin p;
  p.decompose("C:/dir/name.txt");
  // The letters may be in either case and are followed in the order written, so "XF" puts the
  // extension first. Blanks are skipped, and "Q" adds nothing.
  struct {
    const char* format;
    const char* texte;
  } cas[] = {{"URFX", "C:/dir/name.txt"},
             {"fx", "name.txt"},
             {"F", "name"},
             {"X", ".txt"},
             {"UR", "C:/dir/"},
             {"U", "C:"},
             {"R F", "/dir/name"},
             {" u r f x ", "C:/dir/name.txt"},
             {"Q", ""},
             {"XF", ".txtname"}};
  for (auto& c : cas) EXPECT_EQ(compose(p, c.format), c.texte) << c.format;
  char tampon[64];
  EXPECT_STREQ(p.composebuf("FX", tampon), "name.txt");
  EXPECT_EQ(p.lecteur(), 'C');
  p.vide();
  EXPECT_EQ(p.lecteur(), 0);
  EXPECT_EQ(compose(p, "URFX"), ".");

  // ".." loses a dot in every composition.
  p.fixerep("../x");
  p.fixenom("a.txt");
  EXPECT_EQ(compose(p, "URFX"), "./x/a.txt");

  chemin t;
  t.decompose("c:/a//b/n.e");
  // Types 3 and 4 both give the folder, without and with its last slash; the numbers 0 and 5 give
  // an empty text.
  struct {
    int16_t type;
    const char* texte;
  } types[] = {{1, "n.e"}, {2, "C:/a/b/n.e"}, {3, "C:/a/b"}, {4, "C:/a/b/"}, {5, ""}, {0, ""}};
  chaine r;
  for (auto& c : types) EXPECT_STREQ(t.composetype(c.type, r), c.texte) << c.type;
  EXPECT_STREQ(t.composetypebuf(3, tampon), "C:/a/b");
}

TEST(Chemin, DossierNomEtExtension) {
  chemin p;
  p.fixenom("x.y");
  // Setting the folder replaces the unit as well, so "a/" below clears "d:". A missing last slash
  // is added, and an empty folder becomes "/".
  p.fixerep("d:\\jeux");
  EXPECT_EQ(de(p), (parties{"d:", "/jeux/", "x", ".y"}));  // the unit as written
  p.fixerep("a/");
  EXPECT_EQ(de(p), (parties{"", "a/", "x", ".y"}));
  p.fixerep("");
  EXPECT_EQ(p.rep.texte(), std::string("/"));
  // A dot is put in front unless the text is empty or already starts with one after its blanks.
  struct {
    const char* texte;
    const char* ext;
  } exts[] = {{"txt", ".txt"}, {".txt", ".txt"}, {"", ""}, {"  .gz", "  .gz"}};
  for (auto& c : exts) {
    p.fixeext(c.texte);
    EXPECT_STREQ(p.ext.texte(), c.ext) << c.texte;
  }
  p.fixecourant();
  chaine ici;
  repcourant(ici);
  // The folder inside a chemin ends with a slash, whereas repcourant gives it without one.
  EXPECT_EQ(compose(p, "UR"), std::string(ici.texte()) + "/");
}

TEST(Chemin, NomsEtDossiersDeTextes) {
  chaine r;
  struct {
    const char* texte;
    const char* fichier;
    const char* dossier;
  } cas[] = {{"a\\b/c.txt", "c.txt", "a/b"},
             {"C:/a/b/c.txt", "c.txt", "C:/a/b"},
             {"c.txt", "c.txt", ""},
             {"/x", "x", ""},
             {" a / b ,c / d.txt", " d.txt", "a/b ,c"},  // "," is part of a name
             {"a//b", "b", "a"}};
  // The folder comes back without its last slash. Blanks around the slashes go from the folder,
  // but the file name keeps its leading one, as in " d.txt".
  for (auto& c : cas) {
    EXPECT_STREQ(nomfichier(r, c.texte), c.fichier) << c.texte;
    EXPECT_STREQ(nomrep(r, c.texte), c.dossier) << c.texte;
  }
  chaine d, t;
  d.affecte("C:/a");
  t.affecte("b/c.txt");
  // The folder part of t moves to the end of d, leaving the bare file name. A text without a
  // folder leaves both unchanged.
  coupechemin(d, t);
  EXPECT_STREQ(d.texte(), "C:/a/b");
  EXPECT_STREQ(t.texte(), "c.txt");
  t.affecte("seul.txt");
  coupechemin(d, t);
  EXPECT_STREQ(d.texte(), "C:/a/b");
  EXPECT_STREQ(t.texte(), "seul.txt");
}

// Inside the test body the fixture's helper chemin hides the class.
class CheminLibre : public DossierEssai {};

TEST_F(CheminLibre, PremierNomLibre) {
  ::chemin p;
  p.fixerep(dossier.generic_string().c_str());
  ecris(chemin("log1.txt"), "");
  ecris(chemin("log2.txt"), "");
  chaine r;
  // The "#" stands for the number, tried from 1 when no start is given: 1 and 2 are taken, so 3 is
  // free. A start of 7 is kept at once, since no such file exists.
  EXPECT_EQ(p.premierlibre("log#.txt", r), 3);
  EXPECT_EQ(std::string(r.texte()), chemin("log3.txt"));
  EXPECT_EQ(p.premierlibre(2, "log#.txt", r), 3);
  EXPECT_EQ(p.premierlibre(7, "log#.txt", r), 7);
  // Without a "#" the number goes between the name and the extension, and an empty extension still
  // leaves its dot, as in "out1.".
  EXPECT_EQ(p.premierlibre("save.txt", r), 1);
  EXPECT_EQ(std::string(r.texte()), chemin("save1.txt"));
  EXPECT_EQ(p.premierlibre("out", r), 1);
  EXPECT_EQ(std::string(r.texte()), chemin("out1."));
  EXPECT_EQ(p.premierlibre(32759, "log#.txt", r), 32759);
  ecris(chemin("log32759.txt"), "");
  // The search does not go beyond 32759: with that file present it returns 0 and empties the text.
  EXPECT_EQ(p.premierlibre(32759, "log#.txt", r), 0);
  EXPECT_STREQ(r.texte(), "");
}

}  // namespace
