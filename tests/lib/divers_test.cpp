/*
 * Covers a reader that turns the text of an FNTEX call into a plain string, a line tracer, the
 * tests of bits 0 to 5 and a comparison of a text with a buffer read backwards. The tests share no
 * state. Most are tables of inputs and expected results, including malformed calls and lengths
 * that must be refused.
 */
#include "lib/divers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/chaine.h"

namespace {

TEST(Litfntex, ElementsGuillemetsEtFin) {
  struct cas {
    const char* texte;
    const char* sortie;
    bool lu;
  };
  // Quoted texts are copied with their blanks, xvg yields a comma and vi(...) yields nothing; the
  // commas between elements are dropped. On an error the output keeps what was read so far: "a"
  // before the unknown zz. A text without the prefix comes back whole and counts as read.
  const cas table[] = {
      {"FNTEX(\"ab\",xvg,\"cd\")", "ab,cd", true},
      {"FNTEX(\"ab\"vi(1,2))", "ab", true},
      {"FNTEX(\"ab,xvg,\"cd\")", "ab,xvg,", false},  // the quote of ab left open
      {"sans prefixe \"x\")", "sans prefixe \"x\")", true},
      {"  fntex( \"  a b \" , XVG , vi( x ) )", "  a b ,", true},
      {"FNTEX()", "", true},
      {"FNTEX(xvg,xvg)", ",,", true},
      {"FNTEX(\"ab\"", "ab", false},  // no end marker
      {"FNTEX(vi(1,2", "", false},
      {"FNTEX(\"a\",zz)", "a", false},
      {"FNTEX(\")", "", false},
      {"", "", true},
  };
  for (const cas& c : table) {
    chaine sortie;
    // The old content shows that the output is replaced even when nothing can be read.
    sortie.affecte("ancien");
    EXPECT_EQ(litfntex(sortie, c.texte), c.lu) << c.texte;
    EXPECT_STREQ(sortie.texte(), c.sortie) << c.texte;
  }
}

TEST(Litfntex, LaSortiePeutEtreLeTexteLu) {
  chaine c;
  c.affecte("FNTEX(\"x\",xvg)");
  // The source lives in the output itself, so it must not be cleared before the reading is done.
  EXPECT_TRUE(litfntex(c, c.texte()));
  EXPECT_STREQ(c.texte(), "x,");
  c.affecte("autre");
  EXPECT_TRUE(litfntex(c, c.texte()));
  EXPECT_STREQ(c.texte(), "autre");
}

TEST(Divers, TracelignEcritSurLaSortieStandard) {
  ::testing::internal::CaptureStdout();
  traceligne(3, "bonjour");
  // A null text still ends its line, and the number is never printed.
  traceligne(0, nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "bonjour\n\n");
}

TEST(Divers, BitsZeroACinq) {
  int16_t (*const bits[])(int16_t) = {bit0, bit1, bit2, bit3, bit4, bit5};
  struct cas {
    int16_t v;
    const char* attendu;  // bits 0 to 5
  };
  const cas table[] = {
      {16, "000010"}, {15, "111100"}, {32, "000001"}, {64, "000000"}, {-1, "111111"}, {0x55, "101010"},
  };
  for (const cas& c : table) {
    std::string lu;
    // This relies on each function returning exactly 0 or 1, not the masked value.
    for (auto b : bits) lu += static_cast<char>('0' + b(c.v));
    EXPECT_EQ(lu, c.attendu) << c.v;
  }
}

// The buffer is on the heap at its exact size, so a read outside it shows.
bool miroir(const std::string& tampon, int16_t n, const std::string& texte) {
  std::vector<char> t(tampon.begin(), tampon.end());
  if (t.empty()) t.push_back('?');
  return finmiroir(t.data(), n, texte);
}

TEST(Finmiroir, TexteLuALEnvers) {
  struct cas {
    const char* tampon;
    int16_t n;
    const char* texte;
    bool attendu;
  };
  // In "cba" the indexes 2, 1 and 0 give a, b and c. The text's first char only has to be at or
  // below its buffer char, so 'z' passes for 'a' and a blank fails; the others must be equal.
  // Places past n fall back on the last char allowed: "add" over "dc" meets 'c' for both 'a' and
  // 'd', and the 'd' fails.
  const cas table[] = {
      {"cba", 3, "abc", true},   {"cbz", 3, "abc", true},   {"cb ", 3, "abc", false}, {"cxa", 3, "abc", false},
      {"cbaZZ", 5, "abc", true}, {"a", 1, "aaa", true},     {"a", 1, "aba", false},   {"b", 1, "a", true},
      {"a", 1, "b", false},      {"\x7f", 1, "\xe9", true},  // chars compare signed: 0xE9 is below 0x7F
      {"\xe9", 1, "a", false},   {"dd", 2, "add", true},    {"dc", 2, "add", false},
  };
  for (const cas& c : table)
    EXPECT_EQ(miroir(c.tampon, c.n, c.texte), c.attendu) << c.tampon << " " << c.n << " " << c.texte;
}

TEST(Finmiroir, TexteVideOuLongueurNulleRepondFaux) {
  EXPECT_FALSE(miroir("a", 1, ""));
  EXPECT_FALSE(miroir("abc", 0, "abc"));
  EXPECT_FALSE(miroir("abc", -1, "cba"));
  // The lowest 16-bit value would wrap to 32767 if one were taken off it in 16 bits.
  EXPECT_FALSE(miroir("abc", -32768, "c"));
  EXPECT_FALSE(finmiroir(nullptr, 3, "abc"));
}

}  // namespace
