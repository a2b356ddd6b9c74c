/*
 * Exercises the text searches, the comparisons, the prefix and keyword readers and the integer
 * parsers, mostly with tables that run several related functions over the same inputs, so that one
 * row shows where the variants part. Positions count from 1 and 0 stands for not found, while the
 * three-way comparisons answer 0 for equal, 1 when the first text is greater and 2 when the second
 * is. Functions that edit their text get a writable array, refilled before each case.
 */
#include "lib/compare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/chaine.h"

namespace {

TEST(Compare, RecherchesDeTextes) {
  struct cas {
    const char *texte, *cherche;
    int16_t posi, pos, posifin, posfin, nbocci, nbocc, derniereposi, dernierepos;
  };
  // End positions lie just after the match: "zy" in "xyzzy" starts at 4 and ends at 6. Matches
  // don't overlap, so "aaa" holds "aa" once and its last position is 1, not 2. In "abAB" the
  // search that ignores case counts 2 and ends on 3, the exact one stays on 1. The end of 3 for
  // "Ét" needs É to be a single byte in the compiled literal.
  const cas table[] = {
      {"aBc", "b", 2, 0, 3, 0, 1, 0, 2, 0},    {"abc", "", 0, 0, 0, 0, 0, 0, 0, 0},
      {"ab", "abc", 0, 0, 0, 0, 0, 0, 0, 0},   {"ab", "ab", 1, 1, 3, 3, 1, 1, 1, 1},
      {"abAB", "ab", 1, 1, 3, 3, 2, 1, 3, 1},  {"aaa", "aa", 1, 1, 3, 3, 1, 1, 1, 1},
      {"abXab", "ab", 1, 1, 3, 3, 2, 2, 4, 4}, {"xyzzy", "zy", 4, 4, 6, 6, 1, 1, 4, 4},
      {nullptr, "a", 0, 0, 0, 0, 0, 0, 0, 0},  {"Été", "été", 0, 0, 0, 0, 0, 0, 0, 0},
      {"Été", "Ét", 1, 1, 3, 3, 1, 1, 1, 1},
  };
  for (const cas& c : table) {
    // A std::string can't be built from a null pointer, so the null row needs a printable label.
    SCOPED_TRACE(std::string(c.texte ? c.texte : "(nul)") + " / " + c.cherche);
    EXPECT_EQ(posi(c.texte, c.cherche), c.posi);
    EXPECT_EQ(pos(c.texte, c.cherche), c.pos);
    EXPECT_EQ(contienti(c.texte, c.cherche), c.posi > 0);
    EXPECT_EQ(contient(c.texte, c.cherche), c.pos > 0);
    EXPECT_EQ(posifin(c.texte, c.cherche), c.posifin);
    EXPECT_EQ(posfin(c.texte, c.cherche), c.posfin);
    EXPECT_EQ(nbocci(c.texte, c.cherche), c.nbocci);
    EXPECT_EQ(nbocc(c.texte, c.cherche), c.nbocc);
    EXPECT_EQ(derniereposi(c.texte, c.cherche), c.derniereposi);
    EXPECT_EQ(dernierepos(c.texte, c.cherche), c.dernierepos);
  }
}

TEST(Compare, PointeapresiPointeDansLeTexte) {
  char t[] = "cle=valeur";
  EXPECT_EQ(pointeapresi(t, "CLE="), t + 4);
  EXPECT_EQ(pointeapresi(t, "x"), nullptr);
  const char* c = "abc";
  // The result points just after the match in the caller's own text; a match at the very end gives
  // the terminator, not null.
  EXPECT_EQ(pointeapresi(c, "c"), c + 3);
}

TEST(Compare, Caracteres) {
  EXPECT_EQ(poscar("a,b,c", ','), 2);
  EXPECT_EQ(dernierposcar("a,b,c", ','), 4);
  EXPECT_EQ(poscar("abc", 'x'), 0);
  // The terminator counts as a char to find, at length + 1, here 4.
  EXPECT_EQ(poscar("abc", 0), 4);
  EXPECT_EQ(dernierposcar("abc", 'x'), 0);
  EXPECT_EQ(nbcar("a,b,c", ','), 2);
  EXPECT_EQ(nbcar("", ','), 0);
  // The rank of the wanted comma counts from 1; rank 0 or a rank beyond the last comma gives 0.
  EXPECT_EQ(offsetvirgule(2, "a,b,c"), 4);
  EXPECT_EQ(offsetvirgule(1, "a,b,c"), 2);
  EXPECT_EQ(offsetvirgule(3, "a,b,c"), 0);
  EXPECT_EQ(offsetvirgule(0, "a,b,c"), 0);
  EXPECT_FALSE(dansplages('_', "AZaz09"));
  EXPECT_TRUE(dansplages('m', "AZaz09"));
  EXPECT_TRUE(dansplages('9', "AZaz09"));
  // Bounds are read in pairs, and a last one without its partner opens no range.
  EXPECT_FALSE(dansplages('z', "AZa"));
  // Signed bytes: "é" (0xE9) lies below "A".
  EXPECT_TRUE(dansplages('\xE9',
                         "\x80"
                         "A"));
  EXPECT_FALSE(dansplages('\xE9', "AZ"));
  EXPECT_TRUE(seulementde("abba", "ab"));
  EXPECT_TRUE(seulementde("", "ab"));
  EXPECT_FALSE(seulementde("abc", "ab"));
}

TEST(Compare, Egalites) {
  // Case folding stops at ASCII: É and é stay different.
  EXPECT_FALSE(egali("Été", "éTÉ"));
  EXPECT_TRUE(egali("abc", "ABC"));
  EXPECT_TRUE(egali(nullptr, ""));
  EXPECT_FALSE(egali("ab", "abc"));
  EXPECT_TRUE(egali2("x", "y", "X"));
  EXPECT_FALSE(egali2("x", "y", "z"));
  EXPECT_TRUE(differenti("a", "b"));
  EXPECT_TRUE(egalitrim("  Ab  ", "aB"));
  // Only the first text is trimmed, so the blank before the second one counts.
  EXPECT_FALSE(egalitrim("ab", " ab"));
  EXPECT_TRUE(egaleitem("Ab,x", "aB,y"));
  EXPECT_TRUE(egaleitem("ab", "AB,"));
  // The item stops at the comma, leaving "ab" against "abc"; a shared beginning isn't enough.
  EXPECT_FALSE(egaleitem("ab,", "abc"));
}

TEST(Compare, TroisVoies) {
  struct cas {
    const char *a, *b;
    int16_t ci, nat, num;
  };
  // For "a10" and "a9" the plain order sees '1' below '9' and gives 2, while the two others
  // compare 10 with 9 and give 1. For "a010" and "a10" the values are equal, but comparenum then
  // moves on by the second run's two digits, meets the first text's last '0' against the end and
  // gives 1. "é" ranks above "z", so bytes count as unsigned here, unlike in dansplages.
  const cas table[] = {
      {"abc", "ABD", 2, 2, 2}, {"ab", "a", 1, 1, 1},     {"é", "z", 1, 1, 1},     {"abc", "ABC", 0, 0, 0},
      {"a10", "a9", 2, 1, 1},  {"a010", "a10", 2, 0, 1}, {"x2y", "X2Y", 0, 0, 0}, {"a", "a1", 2, 2, 2},
      {"a0", "a", 1, 1, 1},    {"a00b", "a0b", 2, 0, 2}, {"f2", "f10", 1, 2, 2},  {"", "", 0, 0, 0},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(compareci(c.a, c.b), c.ci);
    EXPECT_EQ(comparenat(c.a, c.b), c.nat);
    EXPECT_EQ(comparenum(c.a, c.b), c.num);
    EXPECT_EQ(comparemode(0, c.a, c.b), c.ci);
    EXPECT_EQ(comparemode(1, c.a, c.b), c.nat);
    // Mode 2 doesn't select comparenum: it answers 0 even for texts that differ.
    EXPECT_EQ(comparemode(2, c.a, c.b), 0);
    EXPECT_EQ(comparetexte(c.a, c.b), c.ci);
  }
  EXPECT_EQ(compareint(3, 3), 0);
  EXPECT_EQ(compareint(4, 3), 1);
  EXPECT_EQ(compareint(-4, 3), 2);
  EXPECT_EQ(compareitem("b,a", "b,z"), 0);
  EXPECT_EQ(compareitem("b,a", "c"), 2);
}

TEST(Compare, ComparenumNeLitPasAuDelaDesTextes) {
  // The shared index jumps past the second text's run, beyond the end of a
  // shorter run in the first text; heap copies let the sanitizer see it.
  struct cas {
    const char *a, *b;
    int16_t attendu;
  };
  // For "7" and "0007x" the values match and the index moves on by 4, where the first text is long
  // over and 'x' remains in the second: 2.
  const cas table[] = {
      {"1", "001", 0}, {"7", "0007x", 2}, {"1x", "01x", 2}, {"12", "9", 1}, {"0", "0000", 0},
  };
  for (const cas& c : table) {
    char* a = copiech(c.a);
    char* b = copiech(c.b);
    EXPECT_EQ(comparenum(a, b), c.attendu) << c.a << " / " << c.b;
    liberemem(a);
    liberemem(b);
  }
}

TEST(Compare, PrefixesEtSuffixes) {
  EXPECT_TRUE(debutpar("  Abc", "ab"));
  EXPECT_TRUE(debutpar("abc", ""));
  EXPECT_FALSE(debutpar(" ab", "abc"));
  // Leading blanks are skipped in the text but not in the prefix.
  EXPECT_FALSE(debutpar("abc", " a"));
  EXPECT_EQ(debutpar2("xyz", "a", "X"), 2);
  // Both prefixes match here and the first one wins, whatever their lengths.
  EXPECT_EQ(debutpar2("abc", "a", "ab"), 1);
  EXPECT_EQ(debutpar2("abc", "b", "c"), 0);
  // An empty suffix never matches, whereas debutpar accepts an empty prefix.
  EXPECT_FALSE(finitpar("abc", ""));
  EXPECT_TRUE(finitpar("abc", "BC"));
  EXPECT_FALSE(finitpar("c", "bc"));
  EXPECT_TRUE(debutcle(" Deb=1", "deb"));
  // The "=" must follow the key directly.
  EXPECT_FALSE(debutcle("deb = 1", "deb"));
}

TEST(Compare, MangeprefixeEtCles) {
  struct cas {
    const char *texte, *prefixe;
    bool cle, mange;
    const char* reste;
  };
  // A match removes the blanks before the prefix and those after it; a refusal leaves the text
  // untouched, leading blanks included. An empty prefix is refused here, unlike in debutpar.
  const cas table[] = {
      {"  deb = 2000", "deb", false, true, "= 2000"},
      {"deb = 2000", "deb", true, false, "deb = 2000"},
      {" DEB=  5", "deb", true, true, "5"},
      {"abc", "", false, false, "abc"},
      {"ab", "abc", false, false, "ab"},
  };
  for (const cas& c : table) {
    // Each row's text must fit in 31 chars plus the terminator.
    char t[32];
    std::strcpy(t, c.texte);
    EXPECT_EQ(c.cle ? mangecle(t, c.prefixe) : mangeprefixe(t, c.prefixe), c.mange) << c.texte;
    EXPECT_STREQ(t, c.reste);
  }
}

TEST(Compare, MotsCles) {
  chaine sortie;
  char t[32] = "fin=3";
  EXPECT_EQ(motcle(sortie, t, "deb=,fin="), 2);
  EXPECT_STREQ(sortie.texte(), "fin=");
  EXPECT_STREQ(t, "3");
  std::strcpy(t, "autre");
  sortie.affecte("x");
  // The empty item between the commas must not match everything. A failure empties the out text
  // but keeps the text read.
  EXPECT_EQ(motcle(sortie, t, "deb=,, fin="), 0);
  EXPECT_STREQ(sortie.texte(), "");
  EXPECT_STREQ(t, "autre");
  std::strcpy(t, " Fin 3");
  // The blank item matches nothing but still takes a rank, which makes "fin" the third.
  EXPECT_EQ(mangemotcle(t, "deb , ,fin"), 3);
  EXPECT_STREQ(t, "3");
  EXPECT_EQ(indicemotcle("fin=3", "deb=,fin="), 2);
  EXPECT_EQ(trouvemotcle(sortie, "DEB=1", "deb=,fin="), 1);
  EXPECT_STREQ(sortie.texte(), "deb=");
  // The out text may hold the keyword list.
  sortie.affecte("x=,fin=");
  EXPECT_EQ(trouvemotcle(sortie, "fin=3", sortie.texte()), 2);
  EXPECT_STREQ(sortie.texte(), "fin=");
}

TEST(Compare, Entiers) {
  struct cas {
    const char* texte;
    int32_t lisentier, lisentier2;
  };
  // After "+-", lisentier gives up with 0 while lisentier2 takes the last sign. 4294967297 is 2^32
  // + 1 and wraps to 1.
  const cas table[] = {
      {" - 12abc", -12, -12},
      {"+-5", 0, -5},
      {"x1", 0, 0},
      {"  + 7", 7, 7},
      {"", 0, 0},
      {nullptr, 0, 0},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", INT32_MIN, INT32_MIN},
      {"4294967297", 1, 1},
  };
  for (const cas& c : table) {
    EXPECT_EQ(lisentier(c.texte), c.lisentier) << (c.texte ? c.texte : "(nul)");
    EXPECT_EQ(lisentier2(c.texte), c.lisentier2) << (c.texte ? c.texte : "(nul)");
  }
  EXPECT_EQ(valsous("ab123cd", 3, 2), 12);
  // The count is an upper limit: reading stops at 'c' after three digits.
  EXPECT_EQ(valsous("ab123cd", 3, 9), 123);
  EXPECT_EQ(valsous("ab", 3, 2), 0);
  EXPECT_EQ(valsous("ab1", 3, 0), 0);
}

}  // namespace
