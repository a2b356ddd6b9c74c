/*
 * Checks the geometry in both directions: from a node or triangle name to pixels, and from a pixel
 * to the nearest cell, hexa or node. Names alone are enough for posnom, centretri and noeudproche,
 * which work on an empty grid. The searches for cells and hexas read the grid's own lists and
 * tables, with cell centres stored by ftpos. Each of those searches has a limited reach and
 * returns 0 beyond it.
 */
#include <gtest/gtest.h>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

using Positions = GrilleTest;

TEST_F(Positions, NoeudsEtTriangles) {
  grille g;
  int16_t x, y;
  struct cas {
    const char* nom;
    int16_t x, y;
  };
  // With size 40, A moves by (40, 0) and B by (20, 35). AB:AF is read up to the colon, 40 + 20 =
  // 60, and D2 means two steps along D.
  const cas noeuds[] = {{"", 0, 0}, {"A", 40, 0}, {"B", 20, 35}, {"AB:AF", 60, 35}, {"D2", -80, 0}};
  for (const cas& c : noeuds) {
    g.posnom(c.nom, x, y);
    EXPECT_EQ(x, c.x) << c.nom;
    EXPECT_EQ(y, c.y) << c.nom;
  }
  // The centre is the mean of the corners (0, 0), (40, 0) and (20, 35), cut to whole pixels: 60 /
  // 3 = 20 and 35 / 3 = 11.
  g.centretri(":AB", x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 11);
  g.centretri("a:af", x, y);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, -11);
  EXPECT_EQ(g.largeurtri(), 40);
  EXPECT_EQ(g.hauteurtri(), 35);
  // Distance is the sum of both offsets, 20 + 11, not the straight line of about 23.
  EXPECT_EQ(g.disttrinoeud(":AB", ""), 31);
}

TEST_F(Positions, ContoursDesTriangles) {
  grille g;
  geotri t;
  g.geotrinom(t, ":AB");
  // The fourth point repeats the first to close the outline.
  const point ab[4] = {{0, 0}, {40, 0}, {20, 35}, {0, 0}};
  const point af[4] = {{0, 0}, {40, 0}, {20, -35}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.p[i].x, ab[i].x);
    EXPECT_EQ(t.p[i].y, ab[i].y);
  }
  construit(g, {":AF"});
  g.geotricase(1, t);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.p[i].x, af[i].x);
    EXPECT_EQ(t.p[i].y, af[i].y);
  }
}

TEST_F(Positions, PetitContour) {
  grille g;
  point p[7];
  g.contourpetit(100, 50, p);
  // The small rose of radius 13 has the lattice steps of size 14.
  const point attendu[6] = {{114, 50}, {107, 62}, {93, 62}, {86, 50}, {93, 38}, {107, 38}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p[i].x, attendu[i].x) << i;
    EXPECT_EQ(p[i].y, attendu[i].y) << i;
  }
  EXPECT_EQ(p[6].x, p[0].x);
  EXPECT_EQ(p[6].y, p[0].y);
}

TEST_F(Positions, CaseLaPlusProche) {
  grille g;
  prepare(g, {"B:AB", "B:AF"});
  g.ftpos();
  const int16_t ab = g.indicecase("B:AB"), af = g.indicecase("B:AF");
  // Centres (40, 46) and (40, 24).
  EXPECT_EQ(g.caseproche(40, 46), ab);
  EXPECT_EQ(g.caseproche(20, 46), ab);                 // exactly 40 / 2 away
  EXPECT_EQ(g.caseproche(40, 67), 0);                  // 21 away
  EXPECT_EQ(g.caseproche(40, 35), ab < af ? ab : af);  // a tie: the lower number
  // Without a cell table the search finds nothing.
  grille sanstable;
  EXPECT_EQ(sanstable.caseproche(0, 0), 0);
}

TEST_F(Positions, HexasEtNoeudsProches) {
  grille g;
  construit(g, {"XB", "AB:AB"});
  ASSERT_EQ(g.nbhexas, 1);
  // Partial hexas are numbered after the full ones, so node AB is hexa 2 below.
  ASSERT_EQ(g.nbhexasp, 1);
  EXPECT_EQ(g.hexaproche(26, 35), 1);  // node B at (20, 35), reach 6
  EXPECT_EQ(g.hexaproche(27, 35), 0);
  // No full hexa near node AB (60, 35); the partial one within 10.
  EXPECT_EQ(g.hexaprochetout(70, 35), 2);
  EXPECT_EQ(g.hexaprochetout(71, 35), 0);
  EXPECT_EQ(g.hexaprochetout(20, 35), 1);
  const int16_t c = g.centreproche(21, 36);
  ASSERT_GT(c, 0);
  EXPECT_STREQ(g.listecentres.element(c), "B");
  EXPECT_EQ(g.centreproche(30, 35), 0);
}

TEST_F(Positions, NoeudProche) {
  grille g;
  chaine n;
  g.noeudproche(n, 0, 0);
  EXPECT_EQ(texte(n), "");
  g.noeudproche(n, 101, 36);  // near node AAB (100, 35)
  EXPECT_EQ(texte(n), "AAB");
  g.noeudproche(n, -62, -33);  // near node DE (-60, -35)
  EXPECT_EQ(texte(n), "DE");
  EXPECT_EQ(g.presorigine(6, 0), 1);
  // Again the offsets are added: 4 + 3 = 7 is out of reach, though the straight line is only 5.
  EXPECT_EQ(g.presorigine(4, -3), 0);
}

}  // namespace
