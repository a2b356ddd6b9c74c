// The made cursors' pictures and hot spots, and the busy count that shows
// the wait cursor.
#include "front/curseurs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/jeu.h"

namespace {

// A pixel of a made cursor: '.' transparent, '#' black, 'o' white, '~'
// the screen inverted.
char pixel(const plancurseur& c, int x, int y) {
  const int octet = y * COTECURSEUR / 8 + x / 8;
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  const bool et = c.et[octet] & bit, ou = c.ou[octet] & bit;
  return et ? (ou ? '~' : '.') : (ou ? 'o' : '#');
}

int compte(const plancurseur& c, char p) {
  int n = 0;
  for (int y = 0; y < COTECURSEUR; ++y)
    for (int x = 0; x < COTECURSEUR; ++x) n += pixel(c, x, y) == p;
  return n;
}

TEST(Curseurs, NeufFaitsDeuxDuSysteme) {
  struct cas {
    int16_t index;
    int16_t x, y;
    bool noirsurblanc;  // the arrow: a white inside
  };
  const cas table[] = {{0, 16, 16, false},
                       {1, 1, 1, true},
                       {2, 1, 1, true},
                       {3, 1, 1, true},
                       {4, 1, 1, true},
                       {5, 1, 1, true},
                       {6, 1, 1, true},
                       {CURSEUR_HEXA, 16, 16, false},
                       {CURSEUR_EFFACE, 15, 22, false}};
  for (const cas& c : table) {
    ASSERT_TRUE(curseurfait(c.index));
    const plancurseur* p = plancurs(c.index);
    ASSERT_NE(p, nullptr) << c.index;
    EXPECT_EQ(p->xchaud, c.x) << c.index;
    EXPECT_EQ(p->ychaud, c.y) << c.index;
    // The hot spot is on the black of the picture, which has a clear
    // outside to show the board through.
    EXPECT_EQ(pixel(*p, c.x, c.y), '#') << c.index;
    EXPECT_GT(compte(*p, '.'), COTECURSEUR * COTECURSEUR / 2) << c.index;
    EXPECT_EQ(compte(*p, '~'), 0) << c.index;
    if (c.noirsurblanc) {
      EXPECT_GT(compte(*p, 'o'), 20) << c.index;
    } else {
      // Black or transparent only: the XOR plane is all zero.
      const uint8_t zero[OCTETSPLAN] = {};
      EXPECT_EQ(std::memcmp(p->ou, zero, OCTETSPLAN), 0) << c.index;
    }
  }
  const int16_t autres[] = {CURSEUR_ATTENTE, CURSEUR_FLECHE, -1, NBCURSEURS};
  for (int16_t i : autres) {
    EXPECT_FALSE(curseurfait(i)) << i;
    EXPECT_EQ(plancurs(i), nullptr) << i;
  }
}

// The six arrows share their pointer and differ by their digit alone, drawn
// below and right of it.
TEST(Curseurs, LeChiffreSousLaFleche) {
  const plancurseur& un = *plancurs(1);
  for (int16_t a = 1; a <= 6; ++a) {
    const plancurseur& c = *plancurs(a);
    for (int y = 0; y < COTECURSEUR; ++y)
      for (int x = 0; x < COTECURSEUR; ++x) {
        const bool zonechiffre = x >= 16 && y >= 14;
        if (!zonechiffre) {
          EXPECT_EQ(pixel(c, x, y), pixel(un, x, y)) << a << " at " << x << "," << y;
        }
      }
    for (int16_t b = static_cast<int16_t>(a + 1); b <= 6; ++b)
      EXPECT_NE(std::memcmp(c.et, plancurs(b)->et, OCTETSPLAN), 0) << a << " and " << b;
  }
}

class Attente : public ::testing::Test {
 protected:
  void SetUp() override {
    nbattente = 0;
    modecour = MODE_JEU;
    survolhexa = effaceencours = 0;
    chiffrecour = 3;
    curseurcour = 3;
  }
  void TearDown() override {
    nbattente = 0;
    modecour = 0;
    curseurcour = 999;
  }
};

TEST_F(Attente, ImbriqueeLeSablierUneFois) {
  debutattente();
  EXPECT_EQ(curseurcour, CURSEUR_ATTENTE);
  // The state changes meanwhile; the cursor waits for the count.
  chiffrecour = 5;
  curseurcour = 999;
  debutattente();
  EXPECT_EQ(nbattente, 2);
  EXPECT_EQ(curseurcour, 999);
  finattente();
  EXPECT_EQ(nbattente, 1);
  EXPECT_EQ(curseurcour, 999);
  finattente();
  EXPECT_EQ(nbattente, 0);
  EXPECT_EQ(curseurcour, 5);
}

TEST_F(Attente, SansDebutRienNeBouge) {
  curseurcour = 999;
  finattente();
  EXPECT_EQ(nbattente, 0);
  EXPECT_EQ(curseurcour, 999);
  debutattente();
  EXPECT_EQ(nbattente, 1);
  EXPECT_EQ(curseurcour, CURSEUR_ATTENTE);
}

}  // namespace
