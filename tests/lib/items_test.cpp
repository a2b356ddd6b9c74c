/*
 * Checks the functions that take items off the front of a comma-separated text. They shorten the
 * caller's buffer in place, so each case is first copied from its literal into a local array, and
 * both the item and what is left are compared. Variants of one operation share a table through a
 * function pointer, which shows where they differ: trimming, upper case and who holds the result.
 */
#include "lib/items.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "lib/chaine.h"

namespace {

TEST(Items, Comptes) {
  struct cas {
    const char* texte;
    int16_t nb, long1;
  };
  // A comma closes an item and opens no new one at the end: "a,b," has 2 items and "," has 1, but
  // "a,,b" has 3. The length is that of the raw first item, blanks included, so " ab " measures 4.
  const cas table[] = {
      {"a,b", 2, 1}, {"a,b,", 2, 1}, {"a,,b", 3, 1},   {",", 1, 0},      {"  ", 0, 2},
      {"", 0, 0},    {"ab", 1, 2},   {"a,b,  ", 2, 1}, {" ab ,c", 2, 4},
  };
  for (const cas& c : table) {
    EXPECT_EQ(nbitems(c.texte), c.nb) << "'" << c.texte << "'";
    EXPECT_EQ(longitem(c.texte), c.long1) << "'" << c.texte << "'";
  }
}

TEST(Items, PopsDansUnTampon) {
  struct cas {
    void (*op)(char*, char*);
    const char *liste, *item, *reste;
  };
  // All but the brut form trim the item; the coupe forms also trim what is left.
  const cas table[] = {
      {coupeitem, " x , y", "x", "y"},
      {extraititem, " x , y", "x", " y"},
      {extraititemmaj, " ab , y", "AB", " y"},
      {coupeitemmaj, " ab , y", "AB", "y"},
      {extraititembrut, " x , y", " x ", " y"},
      {coupeitem, "abc", "abc", ""},
      {extraititembrut, "abc", "abc", ""},
      {coupeitem, "", "", ""},
      {extraititem, ",b", "", "b"},
  };
  for (const cas& c : table) {
    // The old text in item shows that an empty item is really written.
    char liste[32], item[32] = "avant";
    std::strcpy(liste, c.liste);
    c.op(item, liste);
    EXPECT_STREQ(item, c.item) << "'" << c.liste << "'";
    EXPECT_STREQ(liste, c.reste) << "'" << c.liste << "'";
  }
}

TEST(Items, PopsEnTexteNeuf) {
  struct cas {
    char* (*op)(char*);
    const char *liste, *item, *reste;
  };
  // Here brut leaves only the remainder untrimmed: the item itself still loses its outer blanks,
  // unlike with extraititembrut.
  const cas table[] = {
      {newitem, "abc", "abc", ""},
      {newitem, " a b , c,d", "a b", "c,d"},
      {newitemmaj, " a b , c,d", "A B", "c,d"},
      {newitembrut, " a b , c,d", "a b", " c,d"},
      {newitembrutmaj, "x,  y", "X", "  y"},
      {newitem, "", "", ""},
  };
  for (const cas& c : table) {
    char liste[32];
    std::strcpy(liste, c.liste);
    char* item = c.op(liste);
    EXPECT_STREQ(item, c.item) << "'" << c.liste << "'";
    EXPECT_STREQ(liste, c.reste) << "'" << c.liste << "'";
    liberemem(item);
  }
}

TEST(Items, Valeurs) {
  struct cas {
    const char* liste;
    int32_t valeur;
    const char* reste;
  };
  // Reading stops at the first character that is not a digit, yet the whole item is removed:
  // "12abc,7" gives 12 and leaves 7. Each minus flips the sign, so three give -5, while a plus is
  // not a digit and gives 0. Overflow wraps: 4294967296 is 2 to the power 32, hence 0.
  const cas table[] = {
      {"12abc,7", 12, "7"},
      {"- 12", -12, ""},
      {"--5", 5, ""},
      {"- - -5", -5, ""},
      {"+5", 0, ""},
      {"abc", 0, ""},
      {" 4 , 5", 4, "5"},
      {"2147483647", INT_MAX, ""},
      {"-2147483648", INT_MIN, ""},
      {"4294967296", 0, ""},
  };
  for (const cas& c : table) {
    char liste[32];
    std::strcpy(liste, c.liste);
    EXPECT_EQ(itement(liste), c.valeur) << "'" << c.liste << "'";
    EXPECT_STREQ(liste, c.reste);
  }
  char l[] = "3,4";
  std::pair<int32_t, int32_t> p = itemsint2(l);
  EXPECT_EQ(p.first, 3);
  EXPECT_EQ(p.second, 4);
  EXPECT_STREQ(l, "");
  char r[] = " 2.5 , x";
  EXPECT_FLOAT_EQ(itemreel(r), 2.5f);
  EXPECT_STREQ(r, "x");
  char e[] = "Deb,5";
  // The item is consumed whether it matches or not, so a second test sees the next one.
  EXPECT_TRUE(itemegal(e, "deb"));
  EXPECT_STREQ(e, "5");
  EXPECT_FALSE(itemegal(e, "6"));
  EXPECT_STREQ(e, "");
}

TEST(Items, Sauts) {
  struct cas {
    const char* liste;
    int16_t n;
    const char* reste;
  };
  // A count of zero or less changes nothing, and the remainder is not trimmed.
  const cas table[] = {
      {"a,b,c", 1, "b,c"},    {"a,b,c", 3, ""},  {"a,b,c", 0, "a,b,c"},
      {"a,b,c", -1, "a,b,c"}, {"a,b,c,", 3, ""}, {"a, b", 1, " b"},
  };
  for (const cas& c : table) {
    char liste[32];
    std::strcpy(liste, c.liste);
    sauteitems(liste, c.n);
    EXPECT_STREQ(liste, c.reste) << c.liste << "," << c.n;
  }
}

TEST(Items, Lischiffres) {
  struct cas {
    const char* texte;
    int32_t valeur;
    const char* reste;
  };
  // Unlike itement, this takes no sign: "-5" gives 0 and stays whole. Only blanks and digits are
  // removed, and 4294967298 wraps to 2.
  const cas table[] = {
      {"  123ab", 123, "ab"}, {"-5", 0, "-5"}, {"", 0, ""}, {"007", 7, ""}, {"4294967298x", 2, "x"},
  };
  for (const cas& c : table) {
    char t[32];
    std::strcpy(t, c.texte);
    EXPECT_EQ(lischiffres(t), c.valeur) << "'" << c.texte << "'";
    EXPECT_STREQ(t, c.reste);
  }
}

TEST(Items, ChampDeChaine) {
  char liste[] = " a , b,,c";
  chaine c;
  c.champ(liste);
  EXPECT_STREQ(c.texte(), "a");
  EXPECT_STREQ(liste, "b,,c");
  c.champmaj(liste);
  EXPECT_STREQ(c.texte(), "B");
  c.champ(liste);
  // The empty item between the two commas replaces the B held before.
  EXPECT_STREQ(c.texte(), "");
  EXPECT_STREQ(liste, "c");
}

}  // namespace
