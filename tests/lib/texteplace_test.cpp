/*
 * Checks text helpers that mostly edit a caller's char buffer in place, along with a few that
 * write to a chaine. Most cases are tables of a text before, an operation and the text after, run
 * by one shared loop on a fresh copy. The helpers take no buffer size, so each buffer has to hold
 * the longest result. Numbering differs between helpers, some counting characters from 1 and
 * others from 0, and the rows fix which is which. Out-of-range arguments are expected to be
 * clipped or to leave the text alone.
 */
#include "lib/texteplace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/chaine.h"

namespace {

TEST(TextePlace, Caracteres) {
  EXPECT_EQ(majcar('a'), 'A');
  EXPECT_EQ(majcar('z'), 'Z');
  EXPECT_EQ(majcar('é'), 'é');
  // '{' directly follows 'z' and '@' directly precedes 'A', so these rows check the ends of the
  // letter range. Accented letters are left as they are.
  EXPECT_EQ(majcar('{'), '{');
  EXPECT_EQ(mincar('A'), 'a');
  EXPECT_EQ(mincar('É'), 'É');
  EXPECT_EQ(mincar('@'), '@');
  EXPECT_EQ(carvisible('\t'), '.');
  EXPECT_EQ(carvisible(' '), ' ');
  // Where char is signed this byte is negative, yet it must not be taken for a control character.
  EXPECT_EQ(carvisible('\xE9'), '\xE9');
  EXPECT_TRUE(estchiffre('0'));
  EXPECT_FALSE(estchiffre('a'));
}

TEST(TextePlace, Mesures) {
  char t[] = "  ab  ";
  EXPECT_EQ(longueur(nullptr), 0);
  EXPECT_EQ(longueur(t), 6);
  EXPECT_TRUE(estvide(nullptr));
  EXPECT_TRUE(nonvide(t));
  EXPECT_TRUE(nonblanc(t));
  EXPECT_FALSE(nonblanc("   "));
  EXPECT_EQ(fintexte(t), t + 6);
  EXPECT_EQ(derniercar("ab"), 'b');
  EXPECT_EQ(derniercar(""), 0);
  EXPECT_EQ(nbblancsdebut(t), 2);
  EXPECT_EQ(apresblancs(t), t + 2);
  // Trailing blanks are not counted but leading ones are: two blanks and "ab" make 4.
  EXPECT_EQ(longsansblancs(t), 4);
  EXPECT_EQ(longsansblancs("   "), 0);
  // The second argument is read as pairs of bounds, a to z and 0 to 9. The count stops at '_',
  // after three characters.
  EXPECT_EQ(nbdebutplages("ab1_c", "az09"), 3);
  videtexte(t);
  EXPECT_STREQ(t, "");
}

TEST(TextePlace, CasseEtCopies) {
  chaine c;
  EXPECT_STREQ(copiemaj(c, "Été ok"), "ÉTé OK");
  EXPECT_STREQ(copiemin(c, "ÉTÉ OK"), "ÉtÉ ok");
  char v[8];
  // Four of the five characters are copied, with the tab and the newline turned into dots, and a
  // terminator follows.
  copievisible("a\tb\nc", 4, v);
  EXPECT_STREQ(v, "a.b.");
  chaine d;
  d.affecte("x");
  char t[] = "abc";
  deplacecar(d, t);
  EXPECT_STREQ(d.texte(), "xa");
  EXPECT_STREQ(t, "bc");
  char vide[1] = "";
  deplacecar(d, vide);
  EXPECT_STREQ(d.texte(), "xa");
  // Here the source lies inside the destination: 'x' is added at the end and removed from the
  // front of the same buffer, turning "xa" into "ax".
  deplacecar(d, d.texte());
  EXPECT_STREQ(d.texte(), "ax");
  texteinit(c, "AB");
  EXPECT_STREQ(c.texte(), "{65,66,0}");
  // The code is written unsigned, 233 and not -23, and the closing 0 stands for the terminator.
  texteinit(c, "é");
  EXPECT_STREQ(c.texte(), "{233,0}");
}

// One in-place operation: the text before, the operation, the text after.
struct cas {
  const char* avant;
  // A helper that takes just the text is named directly in a row; one with more arguments is
  // wrapped in a lambda that fixes them.
  void (*op)(char*);
  const char* apres;
};

// Runs the rows from debut up to but not including fin. The 64 bytes must hold the text before,
// the text after and their terminators, since the operation grows the text in this same buffer.
void verifie(const cas* debut, const cas* fin) {
  for (const cas* k = debut; k != fin; ++k) {
    char t[64];
    std::strcpy(t, k->avant);
    k->op(t);
    EXPECT_STREQ(t, k->apres) << "'" << k->avant << "' -> '" << k->apres << "'";
  }
}

TEST(TextePlace, CouperGarderRemplir) {
  // Counts beyond the length are accepted: cutting 9 from "abc" empties it, and keeping 5 of "ab"
  // keeps it whole. completeblancs does not shorten a longer text, whereas blancsn replaces the
  // content. A negative count gives an empty text.
  const cas table[] = {
      {"abc", [](char* t) { coupegauche(t, 2); }, "c"},      {"abc", [](char* t) { coupegauche(t, 9); }, ""},
      {"abc", [](char* t) { coupegauche(t, 0); }, "abc"},    {"abc", [](char* t) { coupedroite(t, 1); }, "ab"},
      {"abc", [](char* t) { coupedroite(t, 5); }, ""},       {"abc", [](char* t) { coupedroite(t, 3); }, ""},
      {"ab", [](char* t) { tronque(t, 5); }, "ab"},          {"abcd", [](char* t) { tronque(t, 2); }, "ab"},
      {"abcdef", [](char* t) { gardedroite(t, 2); }, "ef"},  {"ab", [](char* t) { gardedroite(t, 5); }, "ab"},
      {"ab", [](char* t) { completeblancs(t, 4); }, "ab  "}, {"abc", [](char* t) { completeblancs(t, 2); }, "abc"},
      {"abc", [](char* t) { blancsn(t, 3); }, "   "},        {"abc", [](char* t) { blancsn(t, -1); }, ""},
      {"abc", [](char* t) { remplit(t, 2, '*'); }, "**"},    {"abc", [](char* t) { remplit(t, -2, '*'); }, ""},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, OterDesCaracteres) {
  // otefinvirgules removes the whole tail of blanks and commas, while finvirgule leaves one comma
  // if the tail had any: "a, ,," becomes "a" with the first and "a," with the second. otedoubles
  // drops later repeats wherever they stand, whereas uncaractere shortens runs of one given
  // character.
  const cas table[] = {
      {"  a b  ", trimgauche, "a b  "},
      {"  a b  ", trimdroite, "  a b"},
      {" a b c ", oteblancs, "abc"},
      {"xxaxx", [](char* t) { otedebutcar(t, 'x'); }, "axx"},
      {"xxaxx", [](char* t) { otefincar(t, 'x'); }, "xxa"},
      {"xxxx", [](char* t) { otefincar(t, 'x'); }, ""},
      {"--a-", [](char* t) { otedebutde(t, "-+"); }, "a-"},
      {"--a-", [](char* t) { otefinde(t, "-+"); }, "--a"},
      {"--a-", [](char* t) { otefinde(t, ""); }, "--a-"},
      {"a, ,,", otefinvirgules, "a"},
      {" , ,", otefinvirgules, ""},
      {"a, ,,", finvirgule, "a,"},
      {"a , ,", finvirgule, "a ,"},
      {"a,b", finvirgule, "a,b"},
      {"a  ", finvirgule, "a"},
      {" , ,", finvirgule, ""},
      {"banana", [](char* t) { otecar(t, 'a'); }, "bnn"},
      {"\xE9t\xE9", [](char* t) { otecar(t, '\xE9'); }, "t"},
      {"abcab", otedoubles, "abc"},
      {"a,,,b,,", [](char* t) { uncaractere(t, ','); }, "a,b,"},
      {",,a", unevirgule, ",a"},
      {"dcba", trilettres, "abcd"},
      // Signed bytes: 0xE9 sorts before the ASCII letters.
      {"b\xE9"
       "a",
       trilettres,
       "\xE9"
       "ab"},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, RemplacerDesCaracteres) {
  // Replacing by 0 ends the text at that point. remplacepaire ignores a list of odd length. With
  // traduit, a source character that has no counterpart stays unchanged, and of two equal sources
  // the first wins, the reverse of fixepaires in tabcar.
  const cas table[] = {
      {"a.b.c", [](char* t) { remplacecar(t, '.', '/'); }, "a/b/c"},
      {"ab;cd", [](char* t) { remplacecar(t, ';', 0); }, "ab"},
      {"a.b", [](char* t) { remplacepaire(t, ".-"); }, "a-b"},
      {"a.b", [](char* t) { remplacepaire(t, ".-+"); }, "a.b"},
      {"abc", [](char* t) { traduit(t, "ab", "xyz"); }, "xyc"},
      {"abc", [](char* t) { traduit(t, "abc", "xy"); }, "xyc"},
      {"aab", [](char* t) { traduit(t, "aa", "xy"); }, "xxb"},
      {"a\\b\\c", versslash, "a/b/c"},
      {"a/b", versantislash, "a\\b"},
      {"l\x92"
       "eau",
       apostrophes, "l'eau"},
      {"gar\xE7on", sanscedille, "garcon"},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, CopiesBornees) {
  char t[16];
  // The filler shows how far copien writes: with 5 asked and "abc" given, zeros run through t[5]
  // and t[6] is still 'z'. The pointer returned is the end of the copied text, not of the padding.
  std::memset(t, 'z', sizeof t);
  EXPECT_EQ(copien(t, 5, "abc"), t + 3);
  EXPECT_STREQ(t, "abc");
  EXPECT_EQ(t[4], 0);
  EXPECT_EQ(t[5], 0);
  EXPECT_EQ(t[6], 'z');
  EXPECT_EQ(copien(t, 2, "abc"), t + 2);
  EXPECT_STREQ(t, "ab");
  copieoctets(t, "a\0b", 3);
  // The copied bytes contain a zero, where a string comparison would stop, hence memcmp.
  EXPECT_EQ(std::memcmp(t, "a\0b\0", 4), 0);
  copiemax(t, 2, "abc");
  EXPECT_STREQ(t, "ab");
  copiemax(t, 9, "abc");
  EXPECT_STREQ(t, "abc");
}

TEST(TextePlace, EcrireEtInserer) {
  // ecrisa takes a position from 1 and a maximum count. From position 0, X falls before the text
  // and is lost, so YZ lands on positions 1 and 2. rotationbloc counts from 0 and puts the block
  // before the character that stood at the target index: moving 0 to 1 before index 5 of "abcdef"
  // gives "cdeabf". A target inside the block changes nothing. echangeitems numbers the items from
  // 1 and accepts them in either order.
  const cas table[] = {
      {"abcdef", [](char* t) { ecrisa(t, 5, 9, "XYZ"); }, "abcdXY"},
      {"abcdef", [](char* t) { ecrisa(t, 0, 9, "XYZ"); }, "YZcdef"},
      {"abcdef", [](char* t) { ecrisa(t, 2, 1, "XYZ"); }, "aXcdef"},
      {"abc", [](char* t) { ecrisa(t, 9, 9, "XYZ"); }, "abc"},
      {"abcdef", [](char* t) { ecrisatexte(t, 2, "XY"); }, "aXYdef"},
      {"abef", [](char* t) { inserepos(t, 3, "cd"); }, "abcdef"},
      {"abc", [](char* t) { inserepos(t, 1, "x"); }, "xabc"},
      {"ab", [](char* t) { inserepos(t, 3, "xyz"); }, "abxyz"},
      {"ab", [](char* t) { inserepos(t, 7, "xyz"); }, "abxyz"},
      {"ab", [](char* t) { inserepos(t, 2, ""); }, "ab"},
      {"ab", [](char* t) { inserepos0(t, 0, "x"); }, "xab"},
      {"abcdef", [](char* t) { rotationbloc(t, 3, 4, 1); }, "adebcf"},
      {"abcdef", [](char* t) { rotationbloc(t, 4, 5, 1); }, "aefbcd"},
      {"abcdef", [](char* t) { rotationbloc(t, 0, 1, 5); }, "cdeabf"},
      {"abcdef", [](char* t) { rotationbloc(t, 2, 3, 3); }, "abcdef"},
      {"abcdef", [](char* t) { rotationbloc(t, 3, 2, 0); }, "abcdef"},
      {"a,bb,c,ddd", [](char* t) { echangeitems(t, 2, 4); }, "a,ddd,c,bb"},
      {"a,bb,c,ddd", [](char* t) { echangeitems(t, 4, 2); }, "a,ddd,c,bb"},
      {"a,bb,c,ddd", [](char* t) { echangeitems(t, 1, 2); }, "bb,a,c,ddd"},
      {",x,yy", [](char* t) { echangeitems(t, 1, 3); }, "yy,x,"},
      {"a,b,", [](char* t) { echangeitems(t, 1, 2); }, "b,a,"},
      {"a,b", [](char* t) { echangeitems(t, 1, 3); }, "a,b"},
      {"a,b", [](char* t) { echangeitems(t, 0, 2); }, "a,b"},
      {"a,b", [](char* t) { echangeitems(t, 2, 2); }, "a,b"},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, ItemsLoinDansUnLongTexte) {
  // Item offsets beyond the 16-bit range are walked wide.
  std::string t = "a," + std::string(40000, 'x') + ",b,c";
  // Both items are one character long, so the exchange in place keeps the length and the size held
  // by the std::string stays right.
  echangeitems(&t[0], 1, 3);
  EXPECT_EQ(t, "b," + std::string(40000, 'x') + ",a,c");
  // Two characters, 40000 more and a comma come first, so item 3 starts at 40003, above the 16-bit
  // limit of 32767.
  EXPECT_EQ(pointitem(3, &t[0]), &t[40003]);
}

TEST(TextePlace, Inversions) {
  // inversepart counts from 1 and inverseplage from 0, both with an inclusive end. A bound outside
  // the text cancels the whole operation instead of being clipped.
  const cas table[] = {
      {"abc", inversetexte, "cba"},
      {"", inversetexte, ""},
      {"abcde", [](char* t) { inversepart(t, 2, 4); }, "adcbe"},
      {"abcde", [](char* t) { inversepart(t, 0, 4); }, "abcde"},
      {"abcde", [](char* t) { inversepart(t, 2, 6); }, "abcde"},
      {"abcde", [](char* t) { inverseplage(t, 0, 1); }, "bacde"},
      {"abcde", [](char* t) { inverseplage(t, -1, 1); }, "abcde"},
      {"abcde", [](char* t) { inverseplage(t, 3, 5); }, "abcde"},
      {"abcde", [](char* t) { inversen(t, 3); }, "cbade"},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, ItemsParNumeroEtPlages) {
  EXPECT_EQ(offsetitem(3, "a,bb,c"), 5);
  // A number past the last item gives the length of the text, that is, its terminator; 1 or less
  // gives 0.
  EXPECT_EQ(offsetitem(9, "a,bb,c"), 6);
  EXPECT_EQ(offsetitem(1, "a,bb,c"), 0);
  EXPECT_EQ(offsetitem(-2, "a,bb,c"), 0);
  char t[] = "a,bb,c";
  EXPECT_EQ(pointitem(2, t), t + 2);
  struct plage {
    int16_t longueur, debut, nombre, debutclip, nombreclip;
  };
  // Positions count from 1. Starting at -1 with 4 characters, two fall before the text, so 2
  // remain from position 1. Starting at 7 in a length of 5, the count becomes 5 - 7 + 1 = -1, so a
  // caller must treat any count below 1 as empty.
  const plage table[] = {
      {5, -1, 4, 1, 2}, {5, 4, 5, 4, 2}, {5, 2, 2, 2, 2}, {5, 7, 2, 7, -1}, {5, 0, 1, 1, 0},
  };
  for (const plage& p : table) {
    int16_t d = p.debut, n = p.nombre;
    cliprange(p.longueur, d, n);
    EXPECT_EQ(d, p.debutclip) << p.debut << "," << p.nombre;
    EXPECT_EQ(n, p.nombreclip) << p.debut << "," << p.nombre;
  }
}

TEST(TextePlace, Echanges) {
  int32_t a = 1, b = 2;
  echangeint(a, b);
  EXPECT_EQ(a * 10 + b, 21);
  int16_t x = 3, y = 4;
  echangeshort(x, y);
  EXPECT_EQ(x * 10 + y, 43);
  char c = 'a', d = 'b';
  echangecar(c, d);
  EXPECT_EQ(c, 'b');
  // Both arrays need room for the longer text: 14 characters and a terminator.
  char t[16] = "court", u[16] = "bien plus long";
  echangetextes(t, u);
  EXPECT_STREQ(t, "bien plus long");
  EXPECT_STREQ(u, "court");
  echangeoctets(t, u, 2);
  EXPECT_STREQ(t, "coen plus long");
  EXPECT_STREQ(u, "biurt");
}

TEST(TextePlace, RemplacementsSurPlace) {
  // The search ignores case, and a limit of 0 still replaces once. Inserted text is not searched
  // again, otherwise "a" to "aa" would not end. xsecureplace refuses a replacement longer than
  // what it replaces, so the text cannot grow. nettoieslash shortens runs of each kind of slash
  // separately. nettoiepoints also acts on a leading "..", which turns a parent path into "./x".
  const cas table[] = {
      {"aXbxc", [](char* t) { remplacerec(t, 999, "x", "yy"); }, "ayybyyc"},
      {"aXbxc", [](char* t) { remplacerec(t, 1, "x", "yy"); }, "ayybxc"},
      {"aXbxc", [](char* t) { remplacerec(t, 0, "x", "yy"); }, "ayybxc"},
      {"aaa", [](char* t) { remplacerec(t, 999, "a", "aa"); }, "aaaaaa"},
      {"abc", [](char* t) { remplacerec(t, 999, "", "z"); }, "abc"},
      {"a(s)b", [](char* t) { xsecureplace(t, 999, "(s)", "xyzw"); }, "a(s)b"},
      {"# et #", [](char* t) { xsecureplace(t, 1, "#", "1"); }, "1 et #"},
      {"mot(s)", [](char* t) { pluriel(t, 1); }, "mot"},
      {"mot(s)", [](char* t) { pluriel(t, 2); }, "mots"},
      {"a///b", nettoieslash, "a/b"},
      {"a\\\\\\b//c", nettoieslash, "a\\b/c"},
      {"a...b", nettoiepoints, "a.b"},
      {"../x", nettoiepoints, "./x"},
  };
  verifie(std::begin(table), std::end(table));
}

TEST(TextePlace, Indente) {
  struct indent {
    const char* avant;
    int16_t n;
    const char* apres;
  };
  // The number is the wanted count of leading blanks, not an amount to add: 4 on two blanks gives
  // four, and 0 removes them. A negative number leaves the text alone.
  const indent table[] = {
      {"  x", 4, "    x"}, {"  x", 0, "x"}, {"  x", 2, "  x"}, {"  x", -1, "  x"}, {"", 2, "  "},
  };
  for (const indent& k : table) {
    chaine c;
    c.affecte(k.avant);
    c.indente(k.n);
    EXPECT_STREQ(c.texte(), k.apres) << k.avant << "," << k.n;
  }
}

}  // namespace
