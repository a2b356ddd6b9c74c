/*
 * Checks the integer geometry of the hexagonal lattice and the step counts laid over it. A geohexa
 * turns a size and a rotation into six pixel steps, A to F; a vechexa reads a path into six
 * counts, reduces them, renders them as text and multiplies them by those steps to get pixels.
 * Expected values are written out as integers because rounding, truncation and 16-bit wrapping are
 * part of the contract. Changing the size or rotation must refresh the steps without a separate
 * call to calcule.
 */
#include "board/geohexa.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct pas {
  int x, y;
};

void attendpas(const geohexa& g, const pas (&att)[6]) {
  for (int16_t k = 0; k < 6; ++k) {
    EXPECT_EQ(g.pasx(k), att[k].x) << "direction " << k;
    EXPECT_EQ(g.pasy(k), att[k].y) << "direction " << k;
  }
}

TEST(Geohexa, VecteursAuxTaillesDuJeu) {
  geohexa g;
  EXPECT_EQ(g.cote, 30);
  EXPECT_EQ(g.rot, 0);
  EXPECT_EQ(g.valide, 0);
  g.calcule();
  EXPECT_EQ(g.valide, 1);
  // B is half of 30 across and 30 * 0.866 = 25.98 down, rounded to 26. The centres are a third of
  // two adjacent steps: (30 + 15) / 3 = 15 and 26 / 3 = 8 after truncation.
  attendpas(g, {{30, 0}, {15, 26}, {-15, 26}, {-30, 0}, {-15, -26}, {15, -26}});
  EXPECT_EQ(g.xcentre(0), 15);
  EXPECT_EQ(g.ycentre(0), -8);
  EXPECT_EQ(g.xcentre(1), 15);
  EXPECT_EQ(g.ycentre(1), 8);

  g.settaille(40);
  attendpas(g, {{40, 0}, {20, 35}, {-20, 35}, {-40, 0}, {-20, -35}, {20, -35}});
  EXPECT_EQ(g.xcentre(0), 20);
  EXPECT_EQ(g.ycentre(0), -11);
  EXPECT_EQ(g.xcentre(1), 20);
  EXPECT_EQ(g.ycentre(1), 11);
}

// Whatever the size and rotation, the lattice identities hold exactly.
TEST(Geohexa, IdentitesExactesEnEntiers) {
  geohexa g;
  for (int16_t taille : {2, 20, 30, 40, 56, 100}) {
    for (int16_t rot : {0, 15, 30, 45, 90, 173, -60}) {
      g.settaillerot(taille, rot);
      for (int16_t k = 0; k < 6; ++k) {
        // Adding 5 modulo 6 is one direction back. The sums below are what let AC be replaced by B
        // without moving a pixel; rounding the six steps independently could leave them one pixel
        // apart.
        const int16_t opp = mod6(static_cast<int16_t>(k + 3));
        const int16_t av = mod6(static_cast<int16_t>(k + 5)), ap = mod6(static_cast<int16_t>(k + 1));
        EXPECT_EQ(g.pasx(k) + g.pasx(opp), 0);
        EXPECT_EQ(g.pasy(k) + g.pasy(opp), 0);
        EXPECT_EQ(g.pasx(av) + g.pasx(ap), g.pasx(k)) << taille << " " << rot << " " << k;
        EXPECT_EQ(g.pasy(av) + g.pasy(ap), g.pasy(k)) << taille << " " << rot << " " << k;
      }
    }
  }
}

TEST(Geohexa, TailleRendueParePaire) {
  geohexa g;
  // An odd size has no whole half step: 41 would give 20.5, and two halves rounded to 21 make 42
  // instead of 41. Odd sizes go up by one, so -3 becomes -2.
  EXPECT_EQ(g.settaillerot(41, 0), 42);
  EXPECT_EQ(g.pasx(0), 42);
  g.settaille(-3);
  EXPECT_EQ(g.cote, -2);
  EXPECT_EQ(g.pasx(0), -2);
  g.settaille(31);
  EXPECT_EQ(g.cote, 32);
}

TEST(Geohexa, RotationTourneLesVecteurs) {
  geohexa g;
  g.settaillerot(40, 90);
  attendpas(g, {{0, 40}, {-35, 20}, {-35, -20}, {0, -40}, {35, -20}, {35, 20}});
  g.setrot(60);
  // A turn of 60 degrees puts A where B was, at (20, 35), with the size of 40 kept.
  EXPECT_EQ(g.pasx(0), 20);
  EXPECT_EQ(g.pasy(0), 35);
}

TEST(Geohexa, CombinaisonsDeVecteurs) {
  geohexa g;
  g.settaille(40);
  EXPECT_EQ(g.xabc(1, 1, 1), 40);
  // A adds nothing to y, while B and C add 35 each.
  EXPECT_EQ(g.yabc(1, 1, 1), 70);
  EXPECT_EQ(g.xab(2, -1), 60);
  EXPECT_EQ(g.yab(2, -1), -35);
  EXPECT_EQ(g.xab(1000, 0), -25536);  // 40000 wraps to 16 bits
}

// Counts A to F after reading a path.
struct lecture {
  const char* chemin;
  uint16_t nb[6];
};

TEST(Vechexa, LectureDesChemins) {
  // A letter counts one and a digit d right after it adds d - 1, so "A12" is 1 + 0 + 1 = 2 and
  // "A99" is 1 + 8 + 8 = 17. Reading stops at 0, at a leading digit or at a character outside the
  // notation, keeping the counts so far: "B0C" is one B.
  const lecture cas[] = {
      {"", {0, 0, 0, 0, 0, 0}},      {"0", {0, 0, 0, 0, 0, 0}},     {"A3", {3, 0, 0, 0, 0, 0}},
      {"A9A3", {12, 0, 0, 0, 0, 0}}, {"A12", {2, 0, 0, 0, 0, 0}},   {"A99", {17, 0, 0, 0, 0, 0}},
      {"B0C", {0, 1, 0, 0, 0, 0}},   {"AB:AF", {1, 1, 0, 0, 0, 0}}, {"aDd", {1, 0, 0, 2, 0, 0}},
      {"F2E,A", {0, 0, 0, 0, 1, 2}}, {"C D", {0, 0, 1, 0, 0, 0}},   {"3A", {0, 0, 0, 0, 0, 0}},
  };
  vechexa v;
  for (const auto& c : cas) {
    v.lit(c.chemin);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(v.nb[k], c.nb[k]) << c.chemin << " direction " << k;
    EXPECT_EQ(v.lu, 1);
    EXPECT_EQ(v.normal, 0);
  }
}

TEST(Vechexa, NormalisationEtRendus) {
  // Opposites cancel first, then two directions with one between them merge into it. "A3B2D5"
  // leaves B2D2 after A3 cancels D3, and B + D = C gives C2. The short form splits counts above 9,
  // so 17 is written "A9A8".
  const struct {
    const char* chemin;
    const char* longue;
    const char* courte;
  } cas[] = {
      {"", "", ""},
      {"0", "", ""},
      {"AD", "", ""},
      {"BE", "", ""},
      {"CF", "", ""},
      {"AC", "B", "B"},
      {"EA", "F", "F"},
      {"ACE", "", ""},
      {"AAC", "AB", "AB"},
      {"FA", "AF", "AF"},
      {"DDDC", "CDDD", "CD3"},
      {"A99", "AAAAAAAAAAAAAAAAA", "A9A8"},
      {"A9A3", "AAAAAAAAAAAA", "A9A3"},
      {"A9A", "AAAAAAAAAA", "A9A"},
      {"B3C4E", "BBCCCC", "B2C4"},
      {"A3B2D5", "CC", "C2"},
  };
  vechexa v;
  chaine out;
  for (const auto& c : cas) {
    v.lit(c.chemin);
    v.textelong(out);
    EXPECT_STREQ(out.texte(), c.longue) << c.chemin;
    EXPECT_EQ(v.normal, 1);
    v.textecourt(out);
    EXPECT_STREQ(out.texte(), c.courte) << c.chemin;
    // Either rendering parses back to the same counts.
    uint16_t nb[6];
    // The next reading overwrites v.nb, so the reduced counts are copied first.
    for (int k = 0; k < 6; ++k) nb[k] = v.nb[k];
    v.lit(c.courte);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(v.nb[k], nb[k]) << c.chemin;
  }
}

TEST(Vechexa, CacheDesRendus) {
  vechexa v;
  chaine out;
  v.lit("AAC");
  v.textelong(out);
  EXPECT_EQ(v.longfait, 1);
  EXPECT_EQ(v.courtfait, 0);
  EXPECT_STREQ(v.texte.texte(), "AB");
  // A new reading has to drop both cached renderings, or textelong would return the "AB" of the
  // previous path.
  v.lit("A3");
  EXPECT_EQ(v.longfait, 0);
  EXPECT_STREQ(v.texte.texte(), "");
  v.textecourt(out);
  EXPECT_EQ(v.courtfait, 1);
  EXPECT_EQ(v.longfait, 0);
  EXPECT_STREQ(out.texte(), "A3");
  v.textelong(out);
  EXPECT_STREQ(out.texte(), "AAA");
  v.vide();
  EXPECT_EQ(v.lu, 0);
  EXPECT_EQ(v.nb[0], 3);  // the counts stay
}

TEST(Vechexa, OpposeAjouteRetire) {
  vechexa v;
  chaine out;
  v.lit("AAB");
  // Each count moves to the direction three places on: A to D, B to E.
  v.oppose();
  v.textelong(out);
  EXPECT_STREQ(out.texte(), "DDE");
  v.ajoute("A3B");
  v.textelong(out);
  // DDE plus AAAB leaves one A once D cancels A and E cancels B.
  EXPECT_STREQ(out.texte(), "A");
  v.retire("C");
  v.textelong(out);
  EXPECT_STREQ(out.texte(), "AF");  // A - C = A + F
  v.retire("AF");
  v.textelong(out);
  EXPECT_STREQ(out.texte(), "");
}

TEST(Vechexa, PixelsEtCentres) {
  vechexa v;
  v.settaille(40);
  EXPECT_EQ(v.xpixeltexte("AB"), 60);
  EXPECT_EQ(v.ypixeltexte("AB"), 35);
  // Normalising does not move the point.
  v.lit("AAC");
  // Measured on the raw counts: AAC gives 80 - 20 = 60 across and 35 down, the same point as AB.
  const int16_t x = v.xpixel(), y = v.ypixel();
  v.normalise();
  EXPECT_EQ(v.xpixel(), x);
  EXPECT_EQ(v.ypixel(), y);
  v.lit("D");
  // The node D lies at -40 and the centre offset adds 20.
  EXPECT_EQ(v.xcentretri(0), -20);
  EXPECT_EQ(v.ycentretri(0), -11);
  EXPECT_EQ(v.xcentretri(1), -20);
  EXPECT_EQ(v.ycentretri(1), 11);
}

// Counts far beyond the board: the sum wraps to 16 bits like every product,
// even where it passes the 32-bit range on the way.
TEST(Vechexa, PixelsEnArithmetique16Bits) {
  vechexa v;
  v.settaille(20000);
  ASSERT_EQ(v.pasx(1), 10000);
  // Signed counts 30000, 30000, -25536, -25536, -25536, 30000: x sums to
  // 2221440000, which is 31744 modulo 65536.
  const uint16_t nb[6] = {30000, 30000, 40000, 40000, 40000, 30000};
  for (int k = 0; k < 6; ++k) v.nb[k] = nb[k];
  EXPECT_EQ(v.xpixel(), 31744);
  // B cancels F and C cancels E, since their counts match and their vertical steps are opposite.
  EXPECT_EQ(v.ypixel(), 0);
}

void attendpoint(const point& p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(Vechexa, ListesDePoints) {
  vechexa v;
  v.settaille(30);
  point p[19];
  // Six tips, then the first again to close the outline.
  EXPECT_EQ(v.contour(p, 100, 50), 7);
  attendpoint(p[0], 130, 50);
  attendpoint(p[1], 115, 76);
  attendpoint(p[6], 130, 50);

  EXPECT_EQ(v.contourdiag(p, 0, 0), 12);
  // One unbroken line draws the rim and the three diagonals. After F it closes the rim at A,
  // crosses to D, follows the rim to E, crosses to B, follows the rim to C and crosses to F.
  const int ordre[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
  for (int16_t k = 0; k < 12; ++k) {
    const int16_t d = static_cast<int16_t>(ordre[k]);
    attendpoint(p[k], v.pasx(d), v.pasy(d));
  }

  // Three points per triangle, starting at the centre, plus a final centre make 6 * 3 + 1 = 19,
  // the size of p. The centre that opens the next triangle also closes the current one.
  EXPECT_EQ(v.triangles(p, 7, 9), 4);
  attendpoint(p[18], 7, 9);
  // Triangle 5 closes from F back to A.
  attendpoint(p[15], 7, 9);
  attendpoint(p[16], 7 + 15, 9 - 26);
  attendpoint(p[17], 7 + 30, 9);

  EXPECT_EQ(v.centrestri(p, 100, 100), 6);
  // y subtracted, divisions truncated toward zero: 100 - 26 / 3, 100 + 26 / 3.
  attendpoint(p[0], 115, 92);
  attendpoint(p[3], 85, 108);
}

TEST(Vechexa, TableDesCentres) {
  vechexa v;
  v.settaille(30);
  point p[6];
  EXPECT_EQ(v.centrestable(p, 10, 20), 6);
  attendpoint(p[0], 25, 12);
  attendpoint(p[1], 25, 28);
  // There are two kinds of triangle; slots 2 to 5 repeat the centre of kind 0.
  for (int i = 2; i < 6; ++i) attendpoint(p[i], 25, 12);
}

}  // namespace
