/*
 * Checks the tables built on top of cells and hexas: couples of neighbouring hexas, pairs of cells
 * facing each other, groups of four cells and the stack of cells. Rows are numbered from 1, and a
 * 0 in a row means an unused slot. remplpartenaires copies the pairs into the neighbour tables, so
 * both must exist before it runs. Each table has a flag in octetsvalid that its release resets,
 * and a new grid drops a stack sized for the old one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/grille.h"
#include "board/noms.h"
#include "tests/board/grille_aide.h"

namespace {

using Paires = GrilleTest;

// Gives n * n full hexas; for n = 2 the tokens are XA9, XA9B, XA9A and XA9AB.
std::vector<std::string> losange(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) v.push_back("XA9" + std::string(i, 'A') + std::string(j, 'B'));
  return v;
}

// Brings a name to its long canonical form before the search, since a short or unordered name such
// as A9ABC:AB is not how the list holds it. A result of 0 means no such cell.
int16_t numero(grille& g, const char* nom) {
  chaine c;
  nomcanonlong(c, nom);
  return g.indicecase(c.texte());
}

std::vector<int16_t> ligne(const lignecouple& l) { return std::vector<int16_t>(l, l + 10); }

TEST_F(Paires, CouplesDeDeuxHexasPleins) {
  grille g;
  construit(g, {"XB", "XBA"});
  g.ftcouples();
  ASSERT_EQ(g.nbcouplescc, 1);
  EXPECT_EQ(g.nbcouples, g.nbcouplescc + g.nbcouplescp);
  // The "cc:" line sorts first.
  const lignecouple& c = g.tabcouples[1];
  // Both triangles touch the nodes B and BA, so they are the two cells the hexas share. They fill
  // slots 0 and 1, lower number first.
  const int16_t s1 = numero(g, "B:AB"), s2 = numero(g, "B:AF");
  EXPECT_EQ(c[0], std::min(s1, s2));
  EXPECT_EQ(c[1], std::max(s1, s2));
  for (int k = 2; k < 10; ++k) {
    EXPECT_GT(c[k], 0);
    EXPECT_NE(c[k], s1);
    EXPECT_NE(c[k], s2);
  }
  // Slots 2 to 5 and 6 to 9 hold the four remaining cells of each hexa, sorted within their own
  // group only: 2 + 4 + 4 = 10.
  EXPECT_TRUE(std::is_sorted(c + 2, c + 6));
  EXPECT_TRUE(std::is_sorted(c + 6, c + 10));
}

TEST_F(Paires, CoupleAvecUnHexaPartiel) {
  grille g;
  // Node AB holds the two cells it shares with B and one more: three.
  construit(g, {"XB", "AB:AB"});
  ASSERT_EQ(g.nbhexasp, 1);
  g.ftcouples();
  ASSERT_EQ(g.nbcouples, 1);
  EXPECT_EQ(g.nbcouplescp, 1);
  const std::vector<int16_t> c = ligne(g.tabcouples[1]);
  // Of the three cells of the partial hexa two are shared, which leaves one for slot 6 and zeros
  // after it.
  EXPECT_EQ(c[6], numero(g, "AB:AB"));
  EXPECT_EQ(c[7] + c[8] + c[9], 0);
}

TEST_F(Paires, PairesEnFaceAFace) {
  grille g;
  construit(g, losange(4));
  g.ftpaires();
  ASSERT_GT(g.nbpaires[0], 0);
  EXPECT_EQ(g.nbpaires[0], g.nbpaires[1]);
  EXPECT_EQ(g.tabpairescour, g.tabpaires[0]);
  // Across the hexa of node A9AB: its C:AB and E:AF neighbours.
  const std::string n = "A9AB";
  const int16_t a = numero(g, (n + "C:AB").c_str()), b = numero(g, (n + "E:AF").c_str());
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  bool trouve = false;
  for (int16_t i = 1; i <= g.nbpaires[0]; ++i) {
    const pairecases& p = g.tabpaires[0][i];
    EXPECT_GT(p.a, 0);
    EXPECT_GT(p.b, 0);
    // The order of the two cells inside a pair is left open.
    trouve = trouve || (p.a == a && p.b == b) || (p.a == b && p.b == a);
  }
  EXPECT_TRUE(trouve);
}

TEST_F(Paires, PartenairesTroisAuPlus) {
  grille g;
  construit(g, losange(4));
  g.ftpaires();
  ASSERT_GE(g.nbpaires[0], 4);
  // Overwrites the first four pairs so that cell 1 has the partners 11, 12, 13 and 14, one more
  // than slots 12 to 14 can take.
  for (int16_t i = 1; i <= 4; ++i) g.tabpaires[0][i] = {1, static_cast<int16_t>(10 + i)};
  g.ftbco();
  g.remplpartenaires();
  EXPECT_EQ(g.octetsvalid[OK_PARTENAIRES], 1);
  for (lignebco* t : g.bco) {
    EXPECT_EQ(t[1][12], 11);
    EXPECT_EQ(t[1][13], 12);
    EXPECT_EQ(t[1][14], 13);
    // Cell 14 still lists cell 1, although cell 1 had no room for it. Pairs left from ftpaires may
    // involve cell 14 too, so any of its three slots will do.
    EXPECT_EQ(t[14][12] == 1 || t[14][13] == 1 || t[14][14] == 1, true);
  }
  chaine texte;
  g.textepartenaires(texte);
  EXPECT_EQ(std::string(texte.texte()).substr(0, 15), "//001 11,12,13,");
  // Releasing the pairs also empties the partner slots in the neighbour tables.
  g.libpaires();
  for (int k = 12; k < 15; ++k) EXPECT_EQ(g.bco[0][1][k], 0);
  EXPECT_EQ(g.octetsvalid[OK_PARTENAIRES], 0);
}

TEST_F(Paires, QuatreCases) {
  grille g;
  construit(g, losange(3));
  g.ftquatre();
  ASSERT_NE(g.tabquatre, nullptr);
  ASSERT_GT(g.nbquatre, 0);
  for (int16_t i = 1; i <= g.nbquatre; ++i)
    for (int16_t c : g.tabquatre[i]) EXPECT_GT(c, 0);
  g.libquatre();
  // With this setting on, ftquatre builds nothing and leaves its flag at 0.
  g.contextedem = 1;
  g.contex();
  g.ftquatre();
  EXPECT_EQ(g.tabquatre, nullptr);
  EXPECT_EQ(g.octetsvalid[OK_QUATRE], 0);
  g.contextedem = 0;
  g.contex();
}

TEST_F(Paires, PileDesCases) {
  grille g;
  construit(g, {"XB"});
  g.ftpile();
  ASSERT_NE(g.pilecases, nullptr);
  EXPECT_EQ(g.tabpile.nombre, 6);
  EXPECT_EQ(g.pile.pas, 6);
  EXPECT_EQ(g.tabpile.nbnonnuls(), 0);
  g.libpile();
  EXPECT_EQ(g.pilecases, nullptr);
  EXPECT_EQ(g.octetsvalid[OK_PILE], 0);
  // A second release finds the pointer already null and must do nothing.
  g.libpile();
}

// A stack made before the cell table is sized for the old cell count: a new
// grid must not keep it (the most constrained cell would write past it).
TEST_F(Paires, LaPileSuitLaTableDesCases) {
  grille g;
  construit(g, {"XB"});
  g.ftpile();
  construit(g, rangee(5));
  EXPECT_EQ(g.pilecases, nullptr);
  EXPECT_EQ(g.octetsvalid[OK_PILE], 0);
  g.fttabcases();
  g.ftpile();
  EXPECT_EQ(g.tabpile.nombre, g.nbcases);
  // casemoinscand compares candidates, so they are computed first.
  g.calccandidats();
  const int16_t c = g.casemoinscand();
  EXPECT_TRUE(c >= 1 && c <= g.nbcases) << c;
  // One left in the grid at its end is freed with it.
  grille h;
  construit(h, {"XB"});
  h.ftpile();
}

}  // namespace
