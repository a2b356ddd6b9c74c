/*
 * Checks the number helpers: writers that return short texts, hexadecimal, flags, bounds,
 * wrapping, division, random draws and rounding. The writers share the zonetemp area and its
 * position, so a text they return lasts only until the area comes round again, and tests that
 * check offsets call zonefraiche first. Most of the tables aim at limits: negative numbers, zero,
 * crossed bounds and the ends of the integer types.
 */
#include "lib/nombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Starts the scratch area afresh, every byte set to a sentinel.
void zonefraiche() {
  std::memset(zonetemp, 'Z', sizeof zonetemp);
  zonetemppos = 0;
  zonetempsuite = nullptr;
}

TEST(Nombres, ZoneTempTourneEnRestantDansSesBornes) {
  zonefraiche();
  char* premier = txtint(12);
  // "12" and its final zero take 3 bytes. The position moves by what was written, not by the 16
  // bytes reserved, so the next text starts right after.
  EXPECT_EQ(premier, zonetemp);
  EXPECT_EQ(zonetemppos, 3);
  EXPECT_EQ(zonetempsuite, zonetemp + 3);
  char* second = txtint(345);
  EXPECT_EQ(second, zonetemp + 3);
  EXPECT_STREQ(premier, "12");
  // Every reservation of 16 bytes fits; the area restarts once the offset
  // plus the size reaches 150.
  int16_t avant = zonetemppos;
  char* t = nullptr;
  // The limit ends the loop even if the area never restarts; the check after it then fails instead
  // of the test hanging.
  for (int garde = 0; garde < 100; ++garde) {
    avant = zonetemppos;
    t = txtint(1000);
    if (t == zonetemp) break;
    EXPECT_LE(t + 16, zonetemp + sizeof zonetemp);
  }
  EXPECT_EQ(t, zonetemp);
  // avant is the offset before the last call, so the restart is shown not to come too early.
  EXPECT_GE(avant + 16, 150);
  EXPECT_EQ(zonetemppos, 5);
}

TEST(Nombres, EcrivainsCoupesALeurReservation) {
  zonefraiche();
  char* r = txtreel(1e30f);
  // The full number would be much longer. It is cut to 20 characters and a zero, which fill bytes
  // 0 to 20, so byte 21 keeps its sentinel.
  EXPECT_EQ(std::strlen(r), 20u);
  EXPECT_EQ(zonetemp[21], 'Z');
  zonefraiche();
  // The last offset where such a text fits: 128 + 21 is 149, still under 150. Bytes 128 to 148 are
  // written and 149 is not.
  zonetemppos = 128;
  zonetempsuite = zonetemp + 128;
  r = txtreel(-3e38f);
  EXPECT_EQ(r, zonetemp + 128);
  EXPECT_EQ(zonetemp[149], 'Z');
  // A width of 40 is held to 11 characters.
  EXPECT_STREQ(txtintn(5, 40), "00000000005");
}

TEST(Nombres, Ecrivains) {
  // Each text is checked as soon as it is written.
  auto verifie = [](const char* obtenu, const char* attendu) { EXPECT_STREQ(obtenu, attendu); };
  verifie(txtint(0), "0");
  verifie(txtint(INT_MIN), "-2147483648");
  // The width counts characters from the right: 2024 on 2 gives "24". Padding zeros go in front of
  // the sign, so -5 on 3 gives "0-5", and a width of 0 or less gives an empty text.
  verifie(txtintn(5, 3), "005");
  verifie(txtintn(2024, 2), "24");
  verifie(txtintn(-5, 3), "0-5");
  verifie(txtintn(-123, 2), "23");
  verifie(txtintn(7, 0), "");
  verifie(txtintn(7, -2), "");
  verifie(txtreel(1.5f), "1.500000");
  verifie(txtreel(-0.25f), "-0.250000");
  verifie(txtlong(0), "0");
  verifie(txtlong(-42), "-42");
  verifie(txtlong(INT64_MAX), "9223372036854775807");
  verifie(txtlong(INT64_MIN), "-9223372036854775808");
  verifie(pluriels(1), "");
  verifie(pluriels(2), "s");
  verifie(pluriels(-3), "");
  verifie(txtcar('x'), "x");
  verifie(txtouinon(0), "non");
  // Only the low 16 bits are looked at, and those of 65536 are all zero.
  verifie(txtouinon(65536), "non");
  verifie(txtouinon(-1), "oui");
  // In the options, a U in either case asks for capitals and a 1 for the first letter alone.
  verifie(txtouinonopt(1, "U1"), "O");
  verifie(txtouinonopt(0, "u"), "NON");
  verifie(txtouinonopt(1, "1"), "o");
  verifie(txtouinonopt(0, ""), "non");
}

// Both pointers are used in one expression, so the second call must not write over the first text.
TEST(Nombres, DeuxTextesTemporairesEnsemble) {
  const char* a = txtint(7);
  const char* b = txtint(8);
  EXPECT_EQ(std::string(a) + "/" + b, "7/8");
}

// Zeros are removed only after a point, so "100" stays whole. One point at most goes with them:
// "1..0" ends as "1.".
TEST(Nombres, Otezeros) {
  struct cas {
    const char *avant, *apres;
  };
  const cas table[] = {
      {"12.500", "12.5"}, {"3.000", "3"}, {"100", "100"}, {"0.0", "0"}, {"10.", "10"}, {"1..0", "1."},
  };
  for (const cas& c : table) {
    char t[16];
    std::strcpy(t, c.avant);
    otezeros(t);
    EXPECT_STREQ(t, c.apres) << c.avant;
  }
}

// A width keeps the low digits, 0xABC on 2 giving "BC", or pads on the left, with F for a negative
// number even past eight digits. Width 0 or less writes the digits needed, but a negative number
// then gives its last digit only: -2 is "E".
TEST(Nombres, Hexadecimal) {
  struct cas {
    int32_t valeur;
    int16_t largeur;
    const char* texte;
  };
  const cas table[] = {
      {255, 0, "FF"},   {255, 4, "00FF"}, {255, 1, "F"},         {-1, 4, "FFFF"},        {0, 0, "0"},
      {-1, 0, "F"},     {-2, 0, "E"},     {0x12345, 0, "12345"}, {-2, 10, "FFFFFFFFFE"}, {INT_MAX, 0, "7FFFFFFF"},
      {0xABC, 2, "BC"}, {5, -3, "5"},
  };
  for (const cas& c : table) {
    char t[40];
    EXPECT_EQ(txthex(t, c.largeur, c.valeur), static_cast<int16_t>(std::strlen(c.texte)));
    EXPECT_STREQ(t, c.texte) << c.valeur << "," << c.largeur;
  }
  char t[16] = "x=";
  ajoutetxthex(t, 2, 10);
  EXPECT_STREQ(t, "x=0A");
  EXPECT_EQ(std::strlen(refhexa), 16u);
  // The minus sign counts as one, and formatzeros builds its width from that count: -5 gives 2.
  EXPECT_EQ(nbchiffres(-123), 4);
  EXPECT_EQ(nbchiffres(0), 1);
  formatzeros(t, 123);
  EXPECT_STREQ(t, "%03D");
  formatzeros(t, -5);
  EXPECT_STREQ(t, "%02D");
}

TEST(Nombres, Booleens) {
  EXPECT_EQ(non(0), 1);
  EXPECT_EQ(non(5), 0);
  EXPECT_EQ(non('\0'), 1);
  EXPECT_EQ(non('a'), 0);
  EXPECT_EQ(nonbool(0), 1);
  EXPECT_EQ(nonshort(static_cast<int16_t>(65536)), 1);
  EXPECT_EQ(nonshort2(3), 0);
  EXPECT_EQ(oui(-7), 1);
  EXPECT_EQ(ouishort(0), 0);
  EXPECT_FALSE(pair(-3));
  // In C++ the remainder of -3 by 2 is -1, so comparing it with 1 would miss negative odd numbers.
  EXPECT_TRUE(impair(-3));
  EXPECT_TRUE(pair(INT_MIN));
  // Only the low byte of the condition counts: that of 0x100 is zero, so the second choice is
  // taken.
  EXPECT_EQ(choix(0x100, 1, 2), 2);
  EXPECT_EQ(choix(0x101, 1, 2), 1);
  EXPECT_EQ(bascule(3, 3, 5), 5);
  EXPECT_EQ(bascule(5, 3, 5), 3);
  // A value that is neither of the two goes to the first.
  EXPECT_EQ(bascule(4, 3, 5), 3);
}

TEST(Nombres, Entiers) {
  EXPECT_EQ(distmanh(1, 2, 4, -2), 7);
  EXPECT_NEAR(degrad(180), 3.14159265f, 1e-6);
  EXPECT_EQ(maxi(2, -3), 2);
  EXPECT_EQ(maxi3(2, 9, -3), 9);
  EXPECT_EQ(mini(2, -3), -3);
  EXPECT_EQ(mini3(2, 9, -3), -3);
  EXPECT_TRUE(entre(3, 3, 5));
  EXPECT_FALSE(entre(6, 3, 5));
  EXPECT_TRUE(entre2(9, 1, 2, 8, 9));
  EXPECT_FALSE(entre2(5, 1, 2, 8, 9));
  // Compared on 16 bits, where 65537 becomes 1; egalint below compares all 32.
  EXPECT_TRUE(egalshort(65537, 1));
  EXPECT_FALSE(egalint(65537, 1));
  EXPECT_TRUE(egalint2(3, 1, 3));
  EXPECT_TRUE(egalint3(3, 1, 2, 3));
  EXPECT_FALSE(egalint3(4, 1, 2, 3));
  // When the bounds are crossed the upper one wins.
  EXPECT_EQ(borne(5, 7, 3), 3);
  EXPECT_EQ(borne(-5, 0, 9), 0);
  EXPECT_EQ(borne(15, 0, 9), 9);
}

// Values wrap inside bas to haut, both included, and tours counts the turns with their sign: on 1
// to 7, -20 + 3 * 7 = 1 gives -3. A range from 0 to INT_MAX has a span that no longer fits in 32
// signed bits. When haut is below bas the value comes back as it was, with 0 turns.
TEST(Nombres, Boucles) {
  struct cas {
    int32_t a, bas, haut, resultat, tours;
  };
  const cas table[] = {
      {8, 1, 7, 1, 1},
      {0, 1, 7, 7, -1},
      {15, 1, 7, 1, 2},
      {5, 1, 7, 5, 0},
      {-20, 1, 7, 1, -3},
      {1000000000, 0, 9, 0, 100000000},
      {INT_MIN, 0, INT_MAX, 0, -1},
      {5, 3, 2, 5, 0},
      {7, 4, 4, 4, 3},
  };
  for (const cas& c : table) {
    // Starts at a value no case expects, so a result of 0 turns must really have been written.
    int32_t tours = 99;
    EXPECT_EQ(boucle(c.a, c.bas, c.haut), c.resultat) << c.a;
    EXPECT_EQ(boucletours(c.a, c.bas, c.haut, tours), c.resultat) << c.a;
    EXPECT_EQ(tours, c.tours) << c.a;
  }
}

// A divisor of zero or less, or a negative dividend, gives 0 for both instead of dividing.
// Otherwise the two agree: 71 * 30000000 + 17483647 is INT_MAX.
TEST(Nombres, ModuloEtQuotient) {
  struct cas {
    int32_t a, b, modulo, quotient;
  };
  const cas table[] = {
      {1234, 10, 4, 123},
      {7, 7, 0, 1},
      {6, 7, 6, 0},
      {5, 0, 0, 0},
      {-5, 3, 0, 0},
      {5, -3, 0, 0},
      {INT_MAX, 2000000000, 147483647, 1},
      {INT_MAX, 30000000, 17483647, 71},
  };
  for (const cas& c : table) {
    EXPECT_EQ(modulo(c.a, c.b), c.modulo) << c.a << "," << c.b;
    EXPECT_EQ(quotient(c.a, c.b), c.quotient) << c.a << "," << c.b;
  }
}

// The upper bound is left out, so 3 to 7 draws 3, 4, 5 or 6, and a thousand draws should show all
// four. An empty or reversed range gives its lower bound. The widest range has a span larger than
// an int32_t can hold.
TEST(Nombres, HasardDansSonIntervalle) {
  std::srand(1);
  std::set<int32_t> vus;
  for (int k = 0; k < 1000; ++k) {
    int32_t v = hasard(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 6);
    vus.insert(v);
  }
  EXPECT_EQ(vus.size(), 4u);
  EXPECT_EQ(hasard(5, 5), 5);
  EXPECT_EQ(hasard(5, 2), 5);
  int32_t large = hasard(INT_MIN, INT_MAX);
  EXPECT_LT(large, INT_MAX);
}

// Halves go away from zero, 2.5 to 3 and -2.5 to -3. Results outside int16_t stop at its limits,
// and NaN, which compares false with any limit, must give 0.
TEST(Nombres, Arrondi) {
  struct cas {
    float x;
    int16_t attendu;
  };
  const cas table[] = {
      {2.5f, 3},         {-2.5f, -3},   {2.49f, 2},      {-2.49f, -2},       {0.f, 0},
      {32767.4f, 32767}, {1e9f, 32767}, {-1e9f, -32768}, {-32768.f, -32768},
  };
  for (const cas& c : table) EXPECT_EQ(arrondi(c.x), c.attendu) << c.x;
  EXPECT_EQ(arrondi(std::nanf("")), 0);
}

}  // namespace
