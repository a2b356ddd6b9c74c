/*
 * Checks reading and writing by lines, and above all that a failed save loses nothing. Reading
 * tests write raw bytes with ecris and collect lines through litout or a liste; writing tests
 * compare the exact bytes left on disk. For saves, noms also shows that no temporary file stays
 * beside the target. Failures are provoked by a writer that stops after a set number of bytes, by
 * targets that cannot be written and, outside Windows, by a read-only folder.
 */
#include "lib/lignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/chaine.h"
#include "lib/fichiers.h"
#include "lib/liste.h"
#include "tests/lib/dossier_essai.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

typedef std::vector<std::string> lignes;

class Lignes : public DossierEssai {
 protected:
  // Every line the reader returns before the end, and the text it returns
  // with the end flag.
  lignes litout(const std::string& octets, std::string* finale = nullptr) {
    std::string p = chemin("l.txt");
    ecris(p, octets);
    // Neither 0 nor 1, so the check below proves that opening sets the flag.
    uint8_t fin = 7;
    FILE* f = ouvrelire(p.c_str(), fin);
    EXPECT_EQ(fin, 0);
    lignes r;
    // The flag rises on the read after the last line, not with it, so a last line without a line
    // end is still collected. The text returned with the flag is the default, not a line.
    while (!fin) {
      char* t = lirelignedef(f, fin, "DEF");
      if (fin && finale) *finale = t;
      if (!fin) r.push_back(t);
      // The reader returns a new[] text each time, the default included, and the caller frees it.
      delete[] t;
    }
    fermefichier(f);
    return r;
  }

  lignes items(const liste& l) {
    lignes r;
    // List positions run from 1 to nombre().
    for (int32_t n = 1; n <= l.nombre(); ++n) r.push_back(l.element(n));
    return r;
  }
};

TEST_F(Lignes, QuatreFinsDeLigneEtBlancsFinaux) {
  // Two different end characters in a row make one line end, in either order; two equal ones make
  // two, so "a\r\rb" has a blank line in the middle. Trailing spaces are dropped but a tab is
  // kept. The case with a NUL gives its length, 8, because the string would otherwise stop at that
  // byte.
  struct {
    std::string octets;
    lignes attendu;
  } cas[] = {
      {"a\r\nb\n\rc\rd\n", {"a", "b", "c", "d"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
      {"x", {"x"}},
      {"", {}},
      {"ab   \r\n", {"ab"}},
      {"   \r\nz", {"", "z"}},
      {"a\t\r\n", {"a\t"}},
      {std::string("ab\0cd\r\nz", 8), {"ab", "z"}},  // a NUL ends the text
      {std::string(300, 'q') + "\n", {std::string(300, 'q')}},
  };
  for (auto& c : cas) {
    std::string finale;
    EXPECT_EQ(litout(c.octets, &finale), c.attendu);
    EXPECT_EQ(finale, "DEF");
  }
}

TEST_F(Lignes, DerniereLigneSansFinPuisLaFin) {
  std::string p = chemin("x.txt");
  ecris(p, "x");
  uint8_t fin;
  FILE* f = ouvrelire(p.c_str(), fin);
  chaine c;
  c.lit(f, fin);
  EXPECT_STREQ(c.texte(), "x");
  EXPECT_EQ(fin, 0);
  c.litligne(f, fin);
  EXPECT_STREQ(c.texte(), "");
  EXPECT_EQ(fin, 1);
  // Reading again past the end is allowed and keeps the flag up.
  c.lit(f, fin);
  EXPECT_EQ(fin, 1);
  fermefichier(f);
}

TEST_F(Lignes, LigneTropLongueGardeSesPremiersOctets) {
  std::string longue(40000, 'a');
  // A line keeps at most 32767 bytes. Index 32766 is the last one kept, so b must end the line and
  // c must be gone.
  longue[32766] = 'b';
  longue[32767] = 'c';
  lignes l = litout(longue + "   \r\nsuite\r\n");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].size(), 32767u);
  EXPECT_EQ(l[0].back(), 'b');
  EXPECT_EQ(l[1], "suite");  // the rest of the long line was read and dropped
  lignes juste = litout(std::string(32767, 'z') + "\n");
  EXPECT_EQ(juste[0].size(), 32767u);
}

TEST_F(Lignes, ChargerUneListe) {
  std::string p = chemin("l.txt");
  ecris(p, "a\r\n   \r\n  b\r\n\r\nc");
  liste l;
  l.charge(p.c_str());
  // charge skips blank lines, where chargetout keeps them as empty elements. Both keep leading
  // spaces.
  EXPECT_EQ(items(l), (lignes{"a", "  b", "c"}));
  liste t;
  t.chargetout(p.c_str());
  EXPECT_EQ(items(t), (lignes{"a", "", "  b", "", "c"}));
  t.charge(chemin("absent").c_str());
  // A missing file leaves the list as it was.
  EXPECT_EQ(t.nombre(), 5);
  ecris(p, "");
  liste v;
  v.charge(p.c_str());
  v.chargetout(p.c_str());
  EXPECT_EQ(v.nombre(), 0);
}

TEST_F(Lignes, SauverEcritExactementLesLignes) {
  std::string p = chemin("s.txt");
  liste l;
  l.ajoute("x");
  l.ajoute("y");
  EXPECT_TRUE(l.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "x\r\ny\r\n");
  EXPECT_EQ(noms(), "s.txt,");  // nothing left beside it
  l.ajoute("z");
  EXPECT_TRUE(l.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "x\r\ny\r\nz\r\n");
  liste vide;
  EXPECT_TRUE(vide.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "");
  EXPECT_TRUE(l.sauveajout(p.c_str()));
  EXPECT_TRUE(l.sauveajout(p.c_str()));
  EXPECT_EQ(lis(p), "x\r\ny\r\nz\r\nx\r\ny\r\nz\r\n");
  EXPECT_EQ(l.nombre(), 3);
  // Like sauve, this replaces the file, but it empties the list once the save has succeeded.
  EXPECT_TRUE(l.sauvevide(p.c_str()));
  EXPECT_EQ(lis(p), "x\r\ny\r\nz\r\n");
  EXPECT_EQ(l.nombre(), 0);
}

TEST_F(Lignes, EcrirePremierEtVider) {
  std::string p = chemin("e.txt");
  liste l;
  l.ajoute("un");
  l.ajoute("deux");
  FILE* f = ouvreecrire(p.c_str());
  // Writes the first element and removes it from the list, so the next call writes what follows.
  EXPECT_TRUE(l.ecritpremier(f));
  EXPECT_EQ(l.nombre(), 1);
  EXPECT_TRUE(l.ecritvide(f));
  EXPECT_TRUE(l.ecritpremier(f));  // an empty list writes an empty line
  // With an empty list this writes nothing, so the file ends with the single blank line from the
  // call before.
  EXPECT_TRUE(l.ecrit(f));
  EXPECT_TRUE(fermefichier(f));
  EXPECT_EQ(lis(p), "un\r\ndeux\r\n\r\n");
  l.affiche("titre");
}

// A writer that lets a given number of bytes through and then fails, as a
// full disk would.
size_t reste_permis = 0;
// The allowance is shared by successive calls and shrinks with each. A count smaller than n is
// what tells the library that the write failed.
size_t ecrivain_limite(const void* o, size_t n, FILE* f) {
  size_t k = n < reste_permis ? n : reste_permis;
  reste_permis -= k;
  return std::fwrite(o, 1, k, f);
}

TEST_F(Lignes, SauvegardeInterrompueGardeLAncienFichier) {
  std::string p = chemin("progres.txt");
  const std::string ancien = "ver=1\r\ngri=3\r\n";
  liste l;
  for (const char* t : {"ver=2", "gri=4", "tca=20", "chro=1"}) l.ajoute(t);
  // The four texts plus \r\n for each: 22 + 8 = 30 bytes.
  const size_t total = 5 + 5 + 6 + 6 + 4 * 2;
  // The cuts fall before anything, inside a text, between \r and \n (6), just after the first line
  // (7), inside the third (15) and one byte before the end (29).
  for (size_t permis : {size_t(0), size_t(1), size_t(6), size_t(7), size_t(15), total - 1}) {
    ecris(p, ancien);
    reste_permis = permis;
    plat_setecrivain(ecrivain_limite);
    EXPECT_FALSE(l.sauve(p.c_str())) << permis;
    // The failed save above has used up the allowance, so this one cannot write a single byte. It
    // must still keep the list, since it may empty it only after a success.
    EXPECT_FALSE(l.sauvevide(p.c_str())) << permis;
    plat_setecrivain(nullptr);
    EXPECT_EQ(lis(p), ancien) << permis;
    EXPECT_EQ(noms(), "progres.txt,") << permis;
    EXPECT_EQ(l.nombre(), 4) << permis;  // nothing lost on either side
  }
  // Exactly enough for the lines: the save succeeds without sending anything more through the
  // writer.
  reste_permis = total;
  plat_setecrivain(ecrivain_limite);
  EXPECT_TRUE(l.sauve(p.c_str()));
  plat_setecrivain(nullptr);
  EXPECT_EQ(lis(p), "ver=2\r\ngri=4\r\ntca=20\r\nchro=1\r\n");
}

TEST_F(Lignes, SauvegardeImpossibleGardeLAncienFichier) {
  liste l;
  l.ajoute("neuf");
  // The target is a folder.
  std::filesystem::create_directories(dossier / "rep");
  // The folder must survive: a save that cleared the way for its file first would remove it.
  EXPECT_FALSE(l.sauve(chemin("rep").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "rep"));
  // The folder does not exist.
  EXPECT_FALSE(l.sauve(chemin("absent/x.txt").c_str()));
  EXPECT_FALSE(l.sauveajout(chemin("absent/x.txt").c_str()));
  // No name at all: nothing is written, not even beside it.
  ecris(chemin(".tmp"), "autre");
  std::filesystem::path avant = std::filesystem::current_path();
  // A stray file made from an empty name would land in the current folder, so that is moved to
  // where noms() can see it.
  std::filesystem::current_path(dossier);
  EXPECT_FALSE(l.sauve(""));
  EXPECT_FALSE(l.sauve(nullptr));
  EXPECT_FALSE(l.sauvevide(""));
  std::filesystem::current_path(avant);
  EXPECT_EQ(lis(chemin(".tmp")), "autre");
  EXPECT_EQ(l.nombre(), 1);
  EXPECT_EQ(noms(), ".tmp,rep,");
}

#ifndef _WIN32
// A folder that its user cannot write into: the temporary file cannot be
// made beside the target. Root writes anywhere, so the test then acts as
// an ordinary user for the save.
TEST_F(Lignes, DossierEnLectureSeuleGardeLAncienFichier) {
  std::filesystem::create_directories(dossier / "ro");
  std::string p = chemin("ro/p.txt");
  ecris(p, "ancien\r\n");
  // Removes the write permission, without which no file can be created in or renamed into the
  // folder.
  ASSERT_EQ(chmod(chemin("ro").c_str(), 0555), 0);
  bool racine = geteuid() == 0;
  ASSERT_EQ(racine ? seteuid(65534) : 0, 0);
  liste l;
  l.ajoute("neuf");
  bool sauve = l.sauve(p.c_str());
  // The rights come back before the checks, because the permissions are then changed again and
  // later tests need them; the result waits in a local.
  ASSERT_EQ(racine ? seteuid(0) : 0, 0);
  chmod(chemin("ro").c_str(), 0755);
  EXPECT_FALSE(sauve);
  EXPECT_EQ(lis(p), "ancien\r\n");
  // One entry, the old file itself: no temporary file was left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier / "ro"), {}), 1);
}
#endif

TEST_F(Lignes, ItemsEnLignes) {
  std::string p = chemin("i.txt");
  FILE* f = ouvreecrire(p.c_str());
  EXPECT_TRUE(ecrisitems(f, "a,,c"));
  EXPECT_TRUE(ecrisitems(f, " c ,b,"));
  EXPECT_TRUE(ecrisitemsn(f, 2, "x"));
  // A count below zero writes no line, as the single pair of x lines shows.
  EXPECT_TRUE(ecrisitemsn(f, -1, "y"));
  EXPECT_TRUE(ecrislignef2(f, "d", "e"));
  // The null part is skipped and the others still form one line, fg.
  EXPECT_TRUE(ecrislignef3(f, "f", nullptr, "g"));
  EXPECT_TRUE(ecrisligne4(f, "h", "i", "j", "k"));
  EXPECT_TRUE(ecrislignef(f, ""));
  EXPECT_TRUE(ecriscrlf(f));
  fermefichier(f);
  EXPECT_EQ(lis(p), "a\r\n\r\nc\r\n c \r\n\r\nx\r\nx\r\nde\r\nfg\r\nhijk\r\n\r\n\r\n");

  ecrisitemsprefixe("k=", "1, 2 ,,3", false, p.c_str());
  // Items are trimmed before the prefix is put in front, and an empty item still gives a line with
  // the prefix alone.
  EXPECT_EQ(lis(p), "k=1\r\nk=2\r\nk=\r\nk=3\r\n");
  ecrisitemsprefixe("", "z", true, p.c_str());
  EXPECT_EQ(lis(p), "k=1\r\nk=2\r\nk=\r\nk=3\r\nz\r\n");
}

TEST_F(Lignes, TerminerAjouterFiltrer) {
  struct {
    std::string avant, apres;
  } fins[] = {{"", "\r\n"},       {"\r\n", "\r\n\r\n"}, {"abc\r\n", "abc\r\n"},
              {"abc", "abc\r\n"}, {"ab\n", "ab\n\r\n"}, {"a", "a\r\n"}};
  std::string p = chemin("t.txt");
  for (auto& c : fins) {
    ecris(p, c.avant);
    terminefichier(p.c_str());
    EXPECT_EQ(lis(p), c.apres) << c.avant;
  }
  terminefichier(chemin("absent").c_str());
  EXPECT_FALSE(present(chemin("absent")));

  std::string s = chemin("s.txt");
  ecris(s, "a\r\n\r\nb");
  ecris(p, "x");
  // The target has no line end, so it gets one first; otherwise x and a would share a line. With 0
  // blank lines are copied, with 1 they are dropped.
  ajoutefichier(s.c_str(), p.c_str(), 0);
  EXPECT_EQ(lis(p), "x\r\na\r\n\r\nb\r\n");
  ecris(p, "x\r\n");
  ajoutefichier(s.c_str(), p.c_str(), 1);
  EXPECT_EQ(lis(p), "x\r\na\r\nb\r\n");
  ajoutefichier(chemin("absent").c_str(), p.c_str(), 0);
  EXPECT_EQ(lis(p), "x\r\na\r\nb\r\n");

  ecris(s, "ab\r\nAB\r\n\r\nabc\r\nd\r\n");
  struct {
    bool repetes, prefixes;
    // Both filters ignore case. The first drops repeats, so AB goes after ab; the second drops a
    // line that begins the following one, so ab goes before AB and AB before abc. Blank lines go
    // in all four cases.
    std::string sortie;
  } filtres[] = {{true, true, "abc\r\nd\r\n"},
                 {true, false, "ab\r\nabc\r\nd\r\n"},
                 {false, true, "abc\r\nd\r\n"},
                 {false, false, "ab\r\nAB\r\nabc\r\nd\r\n"}};
  for (auto& c : filtres) {
    filtrefichier(s.c_str(), p.c_str(), c.repetes, c.prefixes);
    EXPECT_EQ(lis(p), c.sortie) << c.repetes << c.prefixes;
  }
  filtrefichier(chemin("absent").c_str(), p.c_str(), true, true);
  // A missing source still empties the target, which held the last result.
  EXPECT_EQ(lis(p), "");
}

TEST_F(Lignes, CompterEtMesurer) {
  std::string p = chemin("c.txt");
  ecris(p, "a\r\n  \r\n\r\nb");
  EXPECT_EQ(comptelignes(p.c_str()), 4);
  EXPECT_EQ(comptelignesnonvides(p.c_str()), 2);
  EXPECT_EQ(comptelignes(chemin("absent").c_str()), 0);
  // 3 + 4 + 2 + 1 bytes, line ends included.
  EXPECT_EQ(taillefichiernom(p.c_str()), 10);
  EXPECT_EQ(taillefichiernom(chemin("absent").c_str()), 0);
  uint8_t fin;
  FILE* f = ouvrelire(p.c_str(), fin);
  std::fgetc(f);
  std::fgetc(f);
  EXPECT_EQ(taillefichier(f), 10);
  // Two bytes, a and \r, were read before the size was asked for, so \n must come next.
  EXPECT_EQ(std::fgetc(f), '\n');  // the position is kept
  fermefichier(f);
}

}  // namespace
