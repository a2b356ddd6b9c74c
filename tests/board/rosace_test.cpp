/*
 * Checks the vertex offsets a rosace computes for its labelled directions, and the sums of those
 * offsets it gives for letter paths. Six vertices set by init lie on the lattice, where a digit
 * repeats a letter; other counts give plain polygons. Objects are set up again within a test, so
 * earlier calls matter: the rotation set before initreseau shows in its vertices.
 */
#include "board/rosace.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct att {
  int16_t x, y;
};

// The count is checked first so that the loop cannot read past the table. ASSERT leaves only this
// helper; the calling test goes on.
void attendsommets(const rosace& r, std::initializer_list<att> a) {
  ASSERT_EQ(r.n, static_cast<int16_t>(a.size()));
  int k = 0;
  for (const att& s : a) {
    EXPECT_EQ(r.sommets[k].x, s.x) << "vertex " << k;
    EXPECT_EQ(r.sommets[k].y, s.y) << "vertex " << k;
    ++k;
  }
}

TEST(Rosace, NeuveSurLesPasDuReseau) {
  rosace r;
  EXPECT_EQ(r.n, 6);
  EXPECT_EQ(r.demin, 3);
  EXPECT_EQ(r.rayon, 20);
  EXPECT_EQ(r.sommetsreseau, 1);
  attendsommets(r, {{20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}, {10, -17}});
  for (int k = 0; k < 6; ++k) {
    const char lettre[2] = {static_cast<char>('A' + k), 0};
    EXPECT_STREQ(r.sommets[k].lettre, lettre);
  }
}

TEST(Rosace, TailleImpaireEtPolygones) {
  rosace r;
  r.init(6, 41);
  // On the six-vertex lattice an odd size is rounded up to even: offsets use 42 while rayon keeps
  // 41. Four vertices use 41 as it is.
  EXPECT_EQ(r.cote, 42);
  EXPECT_EQ(r.rayon, 41);
  EXPECT_EQ(r.sommets[0].x, 42);

  r.init(4, 41);
  EXPECT_EQ(r.sommetsreseau, 0);
  EXPECT_EQ(r.rayon, 41);
  EXPECT_EQ(r.demin, 2);
  attendsommets(r, {{41, 0}, {0, 41}, {-41, 0}, {0, -41}});
  EXPECT_STREQ(r.sommets[3].lettre, "D");

  r.init(3, 10);
  attendsommets(r, {{10, 0}, {-5, 9}, {-5, -9}});
}

TEST(Rosace, Rotation) {
  rosace r;
  r.init(6, 30);
  r.setrot(90);
  EXPECT_EQ(r.sommets[0].x, 0);
  EXPECT_EQ(r.sommets[0].y, 30);
  EXPECT_FLOAT_EQ(r.angle, 90);
  EXPECT_EQ(r.rot, 90);

  r.init(4, 10);
  r.setrot(45);
  attendsommets(r, {{7, 7}, {-7, 7}, {-7, -7}, {7, -7}});
}

TEST(Rosace, DecalagesDesChemins) {
  rosace r;
  r.init(6, 30);
  // Reading stops at the colon: A (30, 0) plus B (15, 26) gives (45, 26). Adding AF too would
  // bring y back to 0.
  EXPECT_EQ(r.ychemin("AB:AF"), 26);
  EXPECT_EQ(r.xchemin("AB:AF"), 45);
  EXPECT_EQ(r.ychemin(""), 0);
  EXPECT_EQ(r.xchemin("A3"), 90);  // digits repeat on the lattice

  r.init(4, 10);
  EXPECT_EQ(r.xchemin("AB0 A:CD"), 20);
  EXPECT_EQ(r.ychemin("AB0 A:CD"), 10);
  EXPECT_EQ(r.ychemin("A3"), 0);  // no repetition off the lattice
  // Characters that name no vertex are skipped.
  EXPECT_EQ(r.xchemin("AEFZ!"), 10);
  EXPECT_EQ(r.ychemin("bB"), 10);

  // Each character names the vertex it labels.
  r.init(40, 100);
  // Labels follow character order from 'A', and 'A' + 32 is 'a'. A lower-case letter therefore
  // names a vertex here, though it was skipped with four.
  EXPECT_STREQ(r.sommets[32].lettre, "a");
  EXPECT_EQ(r.xchemin("a"), r.sommets[32].x);
  EXPECT_EQ(r.ychemin("a"), r.sommets[32].y);
  EXPECT_NE(r.sommets[32].y, r.sommets[0].y);
}

// The doubled-coordinate mode writes six vertices whatever n.
TEST(Rosace, ModeReseauDouble) {
  rosace r;
  r.setrot(90);
  r.initreseau(3, 10);
  EXPECT_EQ(r.modereseau, 1);
  EXPECT_EQ(r.sommetsreseau, 0);
  EXPECT_EQ(r.cote, 20);  // the lattice base is left alone
  const att doubles[6] = {{0, 20}, {-10, 10}, {-10, -10}, {0, -20}, {10, -10}, {10, 10}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(r.sommets[k].x, doubles[k].x) << k;
    EXPECT_EQ(r.sommets[k].y, doubles[k].y) << k;
  }
  r.init(6, 20);
  EXPECT_EQ(r.modereseau, 0);
  EXPECT_EQ(r.sommetsreseau, 1);
}

TEST(Rosace, RazEtLibere) {
  rosacecase r;
  r.setmarque();
  EXPECT_EQ(r.marque, 1);
  r.libere();
  EXPECT_EQ(r.sommets, nullptr);
  EXPECT_EQ(r.sommetsreseau, 0);
  r.calcule();  // no table: nothing to compute
  r.init(0, 10);
  EXPECT_EQ(r.sommets, nullptr);
  EXPECT_EQ(r.xchemin("A"), 0);
  r.raz();
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(r.marque, 0);
}

}  // namespace
