/*
 * Checks how cell codes are read, split into fields, loaded into a grid and written as trace text.
 * litcode reads a single code, while chargecodes goes through listedef: 16 adds the cells named
 * there, and 17 then fills their states in tabcases. Expected cell numbers come from indicecase,
 * since they depend on the sorted names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/compacte.h"
#include "board/export.h"
#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Codes = GrilleTest;

// Works on a new chaine at each call, because litcode can rewrite its argument, as mode 4 does.
int16_t lit(const grille& g, const char* code, int16_t mode) {
  chaine c;
  c.affecte(code);
  return g.litcode(c, mode);
}

// The last character holds both value and flag: J to O is a given, P to U is not. So L, third from
// J, reads as 3 given, and S, fourth from P, as 4 not given; the digit 8 reads as 8 - 6 = 2,
// given. An absent cell, as in CC:AB3, keeps value and flag but gets number 0.
TEST_F(Codes, LectureDesCodes) {
  grille g;
  prepare(g, {"XB"});
  const int16_t ab = g.indicecase("B:AB"), af = g.indicecase("B:AF");
  const struct {
    const char* code;
    int16_t valeur, donnee, numero;
  } cas[] = {
      {"B:AB3", 3, 1, ab},  {"B:AB8", 2, 1, ab},    {"B:ABL", 3, 1, ab}, {"B:ABS", 4, 0, ab}, {"BWK", 2, 1, ab},
      {"bvu", 6, 0, af},    {" B :AB P", 1, 0, ab}, {"B:ABZ", 0, 0, ab}, {"B:AB0", 0, 0, ab}, {"B:AB", 0, 0, ab},
      {"B:AB33", 0, 0, ab}, {"CC:AB3", 3, 1, 0},     {"B3", 0, 0, 0},     {"XB:AB3", 0, 0, 0}, {"", 0, 0, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(lit(g, c.code, 1), c.valeur) << c.code;
    EXPECT_EQ(lit(g, c.code, 2), c.donnee) << c.code;
    EXPECT_EQ(lit(g, c.code, 3), c.numero) << c.code;
    EXPECT_EQ(lit(g, c.code, 0), 0) << c.code;
    EXPECT_EQ(lit(g, c.code, 5), 0) << c.code;
  }
}

// Mode 4 returns 0 and leaves its result in the text: the value letter goes and W or V becomes :AB
// or :AF, but a node such as A3 stays compact.
TEST_F(Codes, NomDeLaCase) {
  grille g;
  const struct {
    const char* code;
    const char* nom;
  } cas[] = {{"B:AB3", "B:AB"}, {"bvq", "B:AF"}, {"A3 W", "A3:AB"}, {"B", ""}, {"XBW", "XBW"}, {"B:A", "B:A"}};
  for (const auto& c : cas) {
    chaine t;
    t.affecte(c.code);
    EXPECT_EQ(g.litcode(t, 4), 0);
    EXPECT_EQ(texte(t), c.nom) << c.code;
  }
}

// The code of every cell, its name and its picture letter, expanded or
// compact, reads back as its value, flag and number.
TEST_F(Codes, CodesDesCasesRelus) {
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    for (int16_t n = 1; n <= g.nbcases; ++n) {
      // An empty cell lends its solution digit. With neither, lettrevaleur gives 0, the appended
      // string is empty, and the bare name must read as value 0.
      const int16_t v = g.valeur(n) > 0 ? g.valeur(n) : g.tabcases[n].val;
      const int16_t donne = g.estdonnee(n);
      chaine code;
      code.affecte(g.listecases.element(n));
      if (n % 2) compactenom(nullptr, code);
      code.ajoute(std::string(1, static_cast<char>(lettrevaleur(v, donne))).c_str());
      EXPECT_EQ(g.litcode(code, 1), v) << code.texte();
      EXPECT_EQ(g.litcode(code, 2), donne) << code.texte();
      EXPECT_EQ(g.litcode(code, 3), n) << code.texte();
    }
  }
}

// A text splits into X or a dash, the node with its runs compacted, the side, then letters and the
// rest. In B0W the 0 fits no side, so that field stays empty and 0W is kept whole.
TEST_F(Codes, CodesEnChamps) {
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {
      {"XA3BW", "X,A3B,W,"},
      {"aaab:afqk", "-,A3B,:AF,Q,K,"},
      {"", "-,,"},
      {"X", "X,,"},
      {"B", "-,B,"},
      {"BWJZZ", "-,B,W,J,ZZ"},
      {"BBWQ%100", "-,B2,W,Q,%100"},
      {"B0W", "-,B,,0W"},
      {"A9A3WP", "-,A9A3,W,P,"},
  };
  for (const auto& c : cas) {
    chaine t;
    t.affecte(c.avant);
    grille::normecode(t);
    EXPECT_EQ(texte(t), c.apres) << c.avant;
  }
}

// Cells named by the definition lines join the grid; the tables numbered
// by the old cells go, so the next ones have room for every cell.
TEST_F(Codes, ChargerLesCellules) {
  grille g;
  prepare(g, {"XB"});
  g.listedef.ajoute("dddwpj");
  g.listedef.ajoute("XB");
  g.listedef.ajoute("A:AF");
  g.chargecodes(16);
  EXPECT_EQ(g.nbcases, 8);
  EXPECT_EQ(g.nbcases, g.listecases.nombre());
  EXPECT_GT(g.indicecase("DDD:AB"), 0);
  EXPECT_GT(g.indicecase("A:AF"), 0);
  EXPECT_TRUE(g.listecases.esttriee());
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.bcocour, nullptr);
  g.fttabcases();
  g.ftbco();
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, 1);
  g.calccandidats();
  // Loading the same lines again adds nothing and keeps the tables.
  g.chargecodes(16);
  EXPECT_EQ(g.nbcases, 8);
  EXPECT_NE(g.tabcases, nullptr);
}

// After the side come the digit, P to U for 1 to 6, and the state: M is a given holding its digit,
// L an entered value, J an empty cell whose digit goes to val alone. DDDWPM names a cell outside
// the grid, which 17 does not add.
TEST_F(Codes, EtatsDesCellules) {
  grille g;
  prepare(g, {"XB"});
  g.listedef.ajoute("BWRM%100");
  g.listedef.ajoute("bvql%90");
  g.listedef.ajoute("CVSJ");
  g.listedef.ajoute("DDDWPM");
  g.chargecodes(17);
  const casegri& ab = g.tabcases[g.indicecase("B:AB")];
  EXPECT_EQ(std::vector<int>({ab.valeur, ab.donnee, ab.val, ab.niv}), (std::vector<int>{3, 1, 3, 100}));
  const casegri& af = g.tabcases[g.indicecase("B:AF")];
  EXPECT_EQ(std::vector<int>({af.valeur, af.donnee, af.val, af.niv}), (std::vector<int>{2, 0, 2, 90}));
  const casegri& b2 = g.tabcases[g.indicecase("C:AF")];
  EXPECT_EQ(std::vector<int>({b2.valeur, b2.donnee, b2.val, b2.niv}), (std::vector<int>{0, 0, 4, 0}));
  EXPECT_EQ(g.nbcases, 6);
}

// The definition lines written from a grid load its cells' states back
// into a fresh copy of it.
TEST_F(Codes, EtatsRelusDesLignes) {
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    g.ecritdef();
    grille copie;
    construit(copie, {});
    copie.listedef.copie(g.listedef);
    // This load must come first: copie has no cells yet, and 17 fills states without adding cells.
    copie.chargecodes(16);
    copie.chargecodes(17);
    EXPECT_EQ(etatde(copie).etats, etatde(g).etats) << nom;
    EXPECT_EQ(elements(copie.listecases), elements(g.listecases)) << nom;
  }
}

TEST_F(Codes, TextesDeTrace) {
  grille g;
  prepare(g, {"XB", "BWRJ%100", "BVQJ"});
  g.ftdessin();
  liste l;
  g.tracesolutions(l);
  EXPECT_EQ(elements(l), std::vector<std::string>{"ca " + std::to_string(g.indicecase("B:AB")) + ": val 3, niv 100"});
  chaine t;
  ASSERT_TRUE(g.tracevaleurs(t, "ab", "c", ""));
  EXPECT_EQ(texte(t), "abc,                " +
                          std::string("000000").replace(static_cast<size_t>(g.indicecase("B:AB") - 1), 1, "3"));
  // Starts at 1 for the successful call above. Tracing has a limit: at most 150 calls succeed,
  // then the answer is false.
  int oui = 1;
  for (int i = 0; i < 200; ++i) oui += g.tracevaleurs(t, "a", "", "") ? 1 : 0;
  EXPECT_LE(oui, 150);
  EXPECT_FALSE(g.tracevaleurs(t, "a", "", ""));
}

}  // namespace
