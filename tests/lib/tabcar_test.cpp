/*
 * Checks a character table and the accent-removing helpers on short texts edited in place. Cases
 * set mappings by pair or by range, then read them back through translated text, the table itself
 * or the pairs written to two chaine. Mappings accumulate until reinit or identite, so the order
 * of calls within a case matters. A literal such as 'é' has to compile to one byte, 233.
 */
#include "lib/tabcar.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lib/chaine.h"

namespace {

TEST(Tabcar, Codes) {
  EXPECT_EQ(codecar(static_cast<char>(-1)), 255);
  EXPECT_EQ(codecar('A'), 65);
  EXPECT_EQ(codecar('é'), 233);
  EXPECT_EQ(codesigne(200), -56);
  EXPECT_EQ(codesigne(127), 127);
  EXPECT_EQ(codesigne(-129), 127);
  EXPECT_EQ(codeboucle(300), 44);
  EXPECT_EQ(codeboucle(-1), 255);
  EXPECT_EQ(codeboucle(255), 255);
}

TEST(Tabcar, PairesEtTraduction) {
  tabcar t;
  char texte[] = "FACE";
  // Each byte is looked up once: F becomes A and is not carried on to B.
  EXPECT_EQ(t.traduitpaires(texte, "ABCDEF", "BCDEFA"), 4);
  EXPECT_STREQ(texte, "ABDF");
  chaine s, c;
  t.paires(s, c);
  EXPECT_STREQ(s.texte(), "ABCDEF");
  EXPECT_STREQ(c.texte(), "BCDEFA");
  EXPECT_TRUE(t.bijection());
  EXPECT_EQ(t.special, 0);
}

TEST(Tabcar, PairesRefuseesOuRepetees) {
  tabcar t;
  t.fixepaires("ab", "xyz");
  t.fixepaires("", "");
  EXPECT_EQ(t.table['a'], 'a');
  // With a repeated source the last pair wins, and 'a' then shares the target 'y' with 'y' itself.
  t.fixepaires("aa", "xy");
  EXPECT_EQ(t.table['a'], 'y');
  EXPECT_FALSE(t.bijection());
  t.fixepaires("\t", "_");
  EXPECT_EQ(t.special, 1);
  t.reinit();
  EXPECT_EQ(t.special, 0);
  EXPECT_EQ(t.table['a'], 'a');
}

TEST(Tabcar, PlagesEtBijection) {
  tabcar t;
  EXPECT_TRUE(t.bijection());
  t.fixeplage(97, 122, 42);
  char texte[] = "Ab-cz";
  t.traduit(texte);
  EXPECT_STREQ(texte, "A*-**");
  t.identite();
  // A range whose start exceeds its end sets nothing; one that runs past 255 stops there.
  t.fixeplage(5, 4, 0);
  EXPECT_TRUE(t.bijection());
  t.fixeplage(250, 400, 0);
  EXPECT_EQ(t.table[255], 0);
  t.identite();
  t.fixepaire('a', 'b');
  EXPECT_FALSE(t.bijection());
  t.fixepaire('b', 'a');
  EXPECT_TRUE(t.bijection());
}

TEST(Tabcar, PairesNeMontrentQueLesChangementsImprimables) {
  tabcar t;
  // A pair with a control character on either side is left out of the listing.
  t.fixepaire('\x01', 'x');
  t.fixepaire('y', '\x02');
  t.fixepaire('é', 'e');
  chaine s, c;
  s.affecte("avant");
  t.paires(s, c);
  EXPECT_STREQ(s.texte(), "é");
  EXPECT_STREQ(c.texte(), "e");
}

TEST(Tabcar, SansAccents) {
  struct cas {
    const char *texte, *maj, *min;
  };
  // The two calls cover different letters: í loses its accent in sansaccentmin, while Í keeps its
  // own in sansaccentmaj.
  const cas table[] = {
      {"ÉTÉ", "ETE", "ÉTÉ"},
      {"été", "été", "ete"},
      {"ÁÀÄÂÉÊÈËÎÏÔÖÛÜ", "AAAAEEEEIIOOUU", "ÁÀÄÂÉÊÈËÎÏÔÖÛÜ"},
      {"áàâäéèêëíîïóôöúùûüñ", "áàâäéèêëíîïóôöúùûüñ", "aaaaeeeeiiiooouuuun"},
      {"ÍÓÚÙÑç", "ÍÓÚÙÑç", "ÍÓÚÙÑç"},
  };
  for (const cas& k : table) {
    char t[64];
    std::strcpy(t, k.texte);
    sansaccentmaj(t);
    EXPECT_STREQ(t, k.maj);
    std::strcpy(t, k.texte);
    sansaccentmin(t);
    EXPECT_STREQ(t, k.min);
  }
}

}  // namespace
