/*
 * Checks the pool of temporary strings and the list of files to wipe. A call such as wi adds one
 * string to the shared piletemp and returns a pointer to it, good until the pool is cut back past
 * it. marquetemp notes the present size, and videtempmarque cuts back to the latest note. Pool and
 * notes are global, so the fixture empties them around each test.
 */
#include "lib/piletemp.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/fichiers.h"
#include "tests/lib/dossier_essai.h"

namespace {

class Piletemp : public ::testing::Test {
 protected:
  void SetUp() override {
    videtemp();
    marquestemp.vide();
  }
  void TearDown() override {
    videtemp();
    marquestemp.vide();
  }
};

TEST_F(Piletemp, TextesDuPool) {
  // wi2 keeps the last two characters of the number, so 123 gives 23 and -15 loses its sign; wi4
  // puts its zeros after the sign, so -3 gives -003.
  struct {
    std::string obtenu, attendu;
  } cas[] = {
      {wi(-42), "-42"},
      {wivirg(7), "7,"},
      {wcar('x'), "x"},
      {wi2(5), "05"},
      {wi2(123), "23"},
      {wi2(-5), "-5"},
      {wi2(-15), "15"},
      {wi2(7), "07"},
      {wi4(12345), "2345"},
      {wi4(12), "0012"},
      {wi4(-3), "-003"},
      {wgauche(5, "ab"), "ab   "},
      {wgauche(5, "abcdef"), "abcdef"},
      {wdroite(5, "ab"), "   ab"},
      {wdroite(-1, "ab"), "ab"},
      {wtexte("t"), "t"},
      {wtexte(nullptr), ""},
      {wconcat2("a", "b"), "ab"},
      {wconcat3("a", nullptr, "c"), "ac"},
      {wchoix(1, "a", "b"), "a"},
      {wchoix(0, "a", "b"), "b"},
      {wconcatn(3, "a", "b", "c"), "abc"},
      {wconcatn(0), ""},
  };
  for (auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
  // One entry for each call, even for null or no arguments. Braced values are evaluated in order,
  // so the newest is the empty text of wconcatn(0).
  EXPECT_EQ(piletemp.nombre(), static_cast<int32_t>(sizeof cas / sizeof cas[0]));
  EXPECT_STREQ(piletemp.element(1), "");  // the newest first
}

TEST_F(Piletemp, TamponMisAZero) {
  char* b = wbuf(5);
  // Six zeros for a size of 5: the buffer has room for the ending zero.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(b[k], 0) << k;
  b[0] = 'q';
  EXPECT_STREQ(piletemp.element(1), "q");  // the pool lends the buffer itself
  char* vide = wbuf(-4);
  EXPECT_EQ(vide[0], 0);
  EXPECT_EQ(piletemp.nombre(), 2);
}

TEST_F(Piletemp, ViderJusquAuneTailleEtMarques) {
  for (int k = 0; k < 5; ++k) wi(k);
  videtempjusque(3);
  EXPECT_EQ(piletemp.nombre(), 3);
  EXPECT_STREQ(piletemp.element(1), "2");  // the newest went first
  videtempjusque(-3);
  EXPECT_EQ(piletemp.nombre(), 0);

  wi(1);
  wi(2);
  marquetemp();
  char* garde = wi(3);
  marquetemp();
  wi(4);
  wi(5);
  // Newest mark first: the second was set at three strings, the first at two, so the next call
  // cuts back to 3.
  EXPECT_STREQ(marquestemp.texte(), "3,2,");
  videtempmarque();
  EXPECT_EQ(piletemp.nombre(), 3);
  EXPECT_STREQ(garde, "3");  // made before the mark: still valid
  videtempmarque();
  EXPECT_EQ(piletemp.nombre(), 2);
  EXPECT_STREQ(marquestemp.texte(), "");
  videtempmarque();  // no mark left: the whole pool goes
  EXPECT_EQ(piletemp.nombre(), 0);
}

class Effacements : public DossierEssai {};

TEST_F(Effacements, ListeDeFichiersAEffacer) {
  listeeffac l;
  l.ajoute(chemin("a.txt").c_str());
  l.ajoute(chemin("b.txt").c_str());
  l.ajoute(chemin("A.TXT").c_str());
  EXPECT_EQ(l.nombre(), 2);  // names compare ignoring case
  ecris(chemin("a.txt"), "secret");
  ecris(chemin("b.txt"), "secret");
  ecris(chemin("c.txt"), "garde");
  l.efface();
  // Wiping also empties the list; c.txt was never listed and stays.
  EXPECT_EQ(l.nombre(), 0);
  EXPECT_EQ(noms(), "c.txt,");
  {
    listeeffac d;
    d.ajoute(chemin("c.txt").c_str());
  }  // the destructor wipes nothing
  EXPECT_EQ(lis(chemin("c.txt")), "garde");
  EXPECT_EQ(effacements.nombre(), 0);
}

}  // namespace
