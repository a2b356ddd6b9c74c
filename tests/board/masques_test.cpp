/*
 * Checks the arithmetic on six-bit digit masks, where digit d is bit d - 1 and 63 means all six
 * digits. Lookup tables for bits, complements, combinations and the digits of each mask are built
 * once for the suite, and the tests then read them directly or through small functions. The tables
 * are global and shared by the tests, so one that overwrites them has to leave them rebuilt.
 * Arguments out of range are expected to answer 0.
 */
#include "board/masques.h"

#include <gtest/gtest.h>

#include "lib/chaine.h"

#include <cstring>
#include <vector>

namespace {

class Masques : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    inittabchiffres();
    inittabmasques();
  }
};

// Copies n values so that EXPECT_EQ compares contents and not addresses; n must not exceed the
// array.
std::vector<int16_t> vers(const int16_t* a, int n) { return std::vector<int16_t>(a, a + n); }

TEST_F(Masques, TablesDesChiffres) {
  const int16_t bits[8] = {0, 1, 2, 4, 8, 16, 32, 64};
  // For digits 1 to 6 the complement is 63 minus the bit, as 63 - 8 = 55 for digit 4. Entries 0
  // and 7 stay 0, although 7 does have a bit, 64.
  const int16_t compl_[8] = {0, 62, 61, 59, 55, 47, 31, 0};
  EXPECT_EQ(vers(bitchiffre, 8), vers(bits, 8));
  EXPECT_EQ(vers(complchiffre, 8), vers(compl_, 8));
  EXPECT_EQ(bitdechiffre(0), 0);
  EXPECT_EQ(bitdechiffre(7), 64);
  EXPECT_EQ(compldechiffre(7), 0);
  EXPECT_EQ(compldechiffre(4), 55);
  EXPECT_EQ(nbbitsde(0), 0);
  EXPECT_EQ(nbbitsde(63), 6);
  EXPECT_EQ(nbbitsde(42), 3);
}

TEST_F(Masques, Accesseurs) {
  EXPECT_TRUE(achiffre(3, 4));
  EXPECT_FALSE(achiffre(3, 3));
  EXPECT_FALSE(achiffre(0, 63));
  EXPECT_EQ(complement63(5), 58);
  EXPECT_EQ(etbits(12, 10), 8);
  EXPECT_EQ(oubits(12, 10), 14);
  const struct {
    int16_t n, m, attendu;
  } cas[] = {{1, 1, 1}, {1, 2, 0}, {6, 32, 1}, {6, 31, 0}, {0, 63, 0}, {7, 64, 0}, {-1, 63, 0}};
  // The digit must lie in 1 to 6: 7 answers 0 even against mask 64, which holds its bit.
  for (const auto& c : cas) EXPECT_EQ(bitn(c.n, c.m), c.attendu) << c.n << " " << c.m;
}

TEST_F(Masques, Combinaisons) {
  EXPECT_EQ(tabcomb[2][6], 15);
  // The first index is the number chosen, the second the number available. Choosing none counts as
  // 0 here, not as the usual 1.
  EXPECT_EQ(tabcomb[0][6], 0);
  EXPECT_EQ(tabcomb[3][6], 20);
  EXPECT_EQ(tabcomb[6][6], 1);
  EXPECT_EQ(tabcomb[4][3], 0);
  EXPECT_EQ(tabcomb[1][1], 1);
  const int16_t fact[7] = {1, 1, 2, 6, 24, 120, 720};
  for (int16_t n = 0; n <= 6; ++n) EXPECT_EQ(factorielle(n), fact[n]);
  EXPECT_EQ(factorielle(7), 0);
  EXPECT_EQ(factorielle(-1), 0);
  EXPECT_EQ(combinaison(0, 5), 0);
  EXPECT_EQ(combinaison(6, 5), 0);
  // The larger factorial over the smaller: 5! / 2! = 120 / 2 = 60.
  EXPECT_EQ(quotfact(2, 5), 60);
  EXPECT_EQ(quotfact(5, 2), 0);
  EXPECT_EQ(quotfact(0, 3), 0);
  EXPECT_EQ(nbpaires(4), 6);
  EXPECT_EQ(nbpaires(1), 0);
  EXPECT_EQ(nbpaires(7), 0);
  EXPECT_EQ(nbtriples(6), 20);
  EXPECT_EQ(nbtriples(2), 0);
}

// Beyond 6 the factorial is 0: these must answer 0, not divide by it.
TEST_F(Masques, ArgumentsAuDelaDeSixDonnentZero) {
  EXPECT_EQ(combinaison(3, 7), 0);
  EXPECT_EQ(combinaison(7, 8), 0);
  EXPECT_EQ(quotfact(7, 8), 0);
  EXPECT_EQ(quotfact(3, 7), 0);
}

TEST_F(Masques, ChiffresDuMasque) {
  const int16_t ligne0[7] = {0, 1, 2, 3, 4, 5, 6};
  const int16_t ligne63[7] = {6, 1, 2, 3, 4, 5, 6};
  // A row holds the count, then the digits in the mask, then those outside it, both ascending.
  // Mask 5 is 1 + 4, so the row is 2, then 1 3, then 2 4 5 6.
  const int16_t ligne5[7] = {2, 1, 3, 2, 4, 5, 6};
  const int16_t ligne42[7] = {3, 2, 4, 6, 1, 3, 5};
  EXPECT_EQ(vers(chiffresmasque[0], 7), vers(ligne0, 7));
  EXPECT_EQ(vers(chiffresmasque[63], 7), vers(ligne63, 7));
  EXPECT_EQ(vers(chiffresmasque[5], 7), vers(ligne5, 7));
  EXPECT_EQ(vers(chiffresmasque[42], 7), vers(ligne42, 7));
  // Entry 0 is a filler, so pairs are numbered 1 to 15 and triples 1 to 20, in ascending order of
  // mask.
  const int16_t paires[16] = {0, 3, 5, 6, 9, 10, 12, 17, 18, 20, 24, 33, 34, 36, 40, 48};
  const int16_t triples[21] = {0, 7, 11, 13, 14, 19, 21, 22, 25, 26, 28, 35, 37, 38, 41, 42, 44, 49, 50, 52, 56};
  EXPECT_EQ(vers(masquespaires, 16), vers(paires, 16));
  EXPECT_EQ(vers(masquestriples, 21), vers(triples, 21));
}

TEST_F(Masques, CalcmasquesDonneLesMemesTables) {
  int16_t lignes[64][7], paires[16], triples[21];
  std::memcpy(lignes, chiffresmasque, sizeof lignes);
  std::memcpy(paires, masquespaires, sizeof paires);
  std::memcpy(triples, masquestriples, sizeof triples);
  // Cleared first, so that the comparison below can only succeed if calcmasques refills the tables
  // itself.
  std::memset(chiffresmasque, 0, sizeof chiffresmasque);
  std::memset(masquespaires, 0, sizeof masquespaires);
  std::memset(masquestriples, 0, sizeof masquestriples);
  calcmasques();
  EXPECT_EQ(std::memcmp(lignes, chiffresmasque, sizeof lignes), 0);
  EXPECT_EQ(std::memcmp(paires, masquespaires, sizeof paires), 0);
  EXPECT_EQ(std::memcmp(triples, masquestriples, sizeof triples), 0);
}

TEST_F(Masques, ChiffreDeBit) {
  const int16_t bits[] = {1, 2, 4, 8, 16, 32};
  for (int16_t d = 1; d <= 6; ++d) EXPECT_EQ(chiffredebit(bits[d - 1]), d);
  for (int16_t m : {0, 3, 64, -1}) EXPECT_EQ(chiffredebit(m), 0) << m;
}

TEST_F(Masques, ChiffresdeEtSeparechiffres) {
  // The nines show that unused entries are zeroed and not left as they were.
  int16_t out[7] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(chiffresde(out, 41), 3);
  const int16_t att[7] = {1, 4, 6, 0, 0, 0, 0};
  EXPECT_EQ(vers(out, 7), vers(att, 7));
  EXPECT_EQ(chiffresde(out, 0), 0);
  EXPECT_EQ(vers(out, 7), std::vector<int16_t>(7, 0));

  int16_t dans[6], hors[6];
  // 41 is 32 + 8 + 1, so digits 1, 4 and 6 go to dans and the other three to hors; the count is
  // that of dans.
  EXPECT_EQ(separechiffres(dans, hors, 41), 3);
  const int16_t attdans[6] = {1, 4, 6, 0, 0, 0}, atthors[6] = {2, 3, 5, 0, 0, 0};
  EXPECT_EQ(vers(dans, 6), vers(attdans, 6));
  EXPECT_EQ(vers(hors, 6), vers(atthors, 6));
  EXPECT_EQ(separechiffres(dans, hors, 63), 6);
  EXPECT_EQ(vers(hors, 6), std::vector<int16_t>(6, 0));
}

TEST_F(Masques, ChiffresDesPairesEtTriples) {
  const struct {
    bool triple;
    char kind;
    int16_t i, retour;
    int16_t out[6];
  } cas[] = {
      {false, 'C', 1, 2, {1, 2, 0, 0, 0, 0}}, {false, 'R', 1, 4, {3, 4, 5, 6, 0, 0}},
      {false, 'T', 2, 2, {1, 3, 2, 4, 5, 6}}, {false, 'X', 1, 0, {0, 0, 0, 0, 0, 0}},
      {true, 'C', 20, 3, {4, 5, 6, 0, 0, 0}}, {true, 'R', 20, 3, {1, 2, 3, 0, 0, 0}},
      {true, 'T', 2, 3, {1, 2, 4, 3, 5, 6}},  {true, 'c', 1, 0, {0, 0, 0, 0, 0, 0}},
  };
  // 'C' writes the digits of the numbered pair or triple, 'R' the remaining ones, 'T' both in that
  // order while still returning the size of the first part. Pair 2 is mask 5, so 'T' gives 1 3
  // then 2 4 5 6. Another letter, lower case 'c' included, clears the output and returns 0.
  for (const auto& c : cas) {
    int16_t out[6] = {9, 9, 9, 9, 9, 9};
    const int16_t r = c.triple ? chiffrestriple(c.kind, out, c.i) : chiffrespaire(c.kind, out, c.i);
    EXPECT_EQ(r, c.retour) << c.kind << c.i;
    EXPECT_EQ(vers(out, 6), vers(c.out, 6)) << c.kind << c.i;
  }
}

TEST_F(Masques, TexteDuMasque) {
  const struct {
    int16_t m;
    const char* texte;
  } cas[] = {{7, "(1;2;3)"}, {8, "(4)"}, {0, "()"}, {63, "(1;2;3;4;5;6)"}, {40, "(4;6)"}};
  chaine out;
  for (const auto& c : cas) {
    textemasque(out, c.m);
    EXPECT_STREQ(out.texte(), c.texte) << c.m;
  }
}

TEST_F(Masques, Zeros) {
  int16_t s[4] = {1, 2, 3, 4};
  char c[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(zeroshorts(3, s), 3);
  EXPECT_EQ(zerochars(2, c), 2);
  const int16_t atts[4] = {0, 0, 0, 4};
  EXPECT_EQ(vers(s, 4), vers(atts, 4));
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 'c');
}

}  // namespace
