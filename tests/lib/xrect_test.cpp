/*
 * Checks the rectangle, point and colour helpers against literal expected values. The rectangle
 * cases apply several calls to one object and compare all four sides through attendcotes after
 * each, so the later expectations build on the earlier calls.
 */
#include "lib/xrect.h"

#include <gtest/gtest.h>

#include "lib/couleurs.h"
#include "lib/points.h"

namespace {

void attendcotes(const xrect& r, int g, int h, int d, int b) {
  EXPECT_EQ(r.gauche, g);
  EXPECT_EQ(r.haut, h);
  EXPECT_EQ(r.droite, d);
  EXPECT_EQ(r.bas, b);
}

TEST(Xrect, CarreCentreTronqueLaMoitie) {
  xrect r(0);
  r.carre(40);
  attendcotes(r, -20, -20, 20, 20);
  r.carre(41);
  attendcotes(r, -20, -20, 20, 20);
  // Halving rounds toward zero: -7 / 2 gives -3, so the left side is 3 and the right -3.
  r.carre(-7);
  attendcotes(r, 3, 3, -3, -3);  // no reordering
}

TEST(Xrect, SetReordonneSeulementAvecLeDrapeau) {
  xrect auto_(1);
  auto_.set(10, 5, 2, 8);
  attendcotes(auto_, 2, 5, 10, 8);
  auto_.set(1, 9, 4, 3);
  attendcotes(auto_, 1, 3, 4, 9);
  // Zero and a negative flag both keep the sides as given; the reordering above came with flag 1.
  for (int n : {0, -1}) {
    xrect brut(n);
    brut.set(10, 5, 2, 8);
    attendcotes(brut, 10, 5, 2, 8);
  }
}

TEST(Xrect, SetdimLargeurNegative) {
  xrect r(1);
  r.setdim(10, 20, -4, 6);
  attendcotes(r, 6, 20, 10, 26);
  xrect brut(0);
  brut.setdim(10, 20, -4, -6);
  attendcotes(brut, 10, 20, 6, 14);
}

TEST(Xrect, DecaleEtSettersNeReordonnentPas) {
  xrect r(1);
  r.set(0, 0, 10, 10);
  r.decale(-3, 4);
  attendcotes(r, -3, 4, 7, 14);
  r.setgauche(50);
  r.sethaut(60);
  attendcotes(r, 50, 60, 7, 14);
  r.setdroite(1);
  r.setbas(2);
  attendcotes(r, 50, 60, 1, 2);
  r.normalise();
  attendcotes(r, 1, 2, 50, 60);
}

TEST(Points, FenetreVersPage) {
  point p[2] = {{110, 60}, {100, 50}};
  // Source and destination are the same array: (110, 60) shifts to (10, 10), then the mirror
  // negates y to give (10, -10).
  decalepoints(p, p, 2, -100, -50);
  miroirpoints(p, p, 2);
  EXPECT_EQ(p[0].x, 10);
  EXPECT_EQ(p[0].y, -10);
  EXPECT_EQ(p[1].x, 0);
  EXPECT_EQ(p[1].y, 0);
}

TEST(Points, SourceDistincteIntacte) {
  const point src[3] = {{1, 2}, {-3, 4}, {5, -6}};
  point dst[3] = {};
  decalepoints(src, dst, 3, 10, 20);
  EXPECT_EQ(dst[1].x, 7);
  EXPECT_EQ(dst[1].y, 24);
  miroirpoints(src, dst, 3);
  EXPECT_EQ(dst[2].x, 5);
  EXPECT_EQ(dst[2].y, 6);
  EXPECT_EQ(src[2].y, -6);
}

TEST(Couleurs, EclaircitAssombritGris) {
  EXPECT_EQ(eclaircit(0xFF0000), 0xFF9999u);
  EXPECT_EQ(eclaircit(0x000000), 0x999999u);
  EXPECT_EQ(assombrit(0xFFFFFF), 0x777777u);
  // Each channel loses 0x88: 0x89 becomes 0x01 and 0xAB becomes 0x23.
  EXPECT_EQ(assombrit(0x89ABCD), 0x012345u);
  const struct {
    int p;
    uint32_t attendu;
  } cas[] = {{0, 0xFFFFFF}, {100, 0}, {30, 0xB2B2B2}, {50, 0x7F7F7F}, {-100, 0xFEFEFE}};
  for (const auto& c : cas) EXPECT_EQ(gris(c.p), c.attendu) << c.p;
}

}  // namespace
