#include "lib/decodetexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "lib/chaine.h"

namespace {

// The encoder runs at compile time.
static_assert(codetexte("").octets[0] == 0);
static_assert(codetexte("A").octets[0] == 'H');
// The build refuses a literal beyond the reader's 151 chars.
static_assert(textecodable(LONGMAXDECODE + 1) && !textecodable(LONGMAXDECODE + 2));

std::string etape(void (*f)(char*), const char* t) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s", t);
  f(buf);
  return buf;
}

TEST(Decodetexte, ReordonnementsSansTable) {
  struct cas {
    const char* texte;
    const char* apres2;
    const char* apres3;
  };
  const cas table[] = {
      {"", "", ""},
      {"a", "a", "a"},
      {"ab", "ab", "ba"},
      {"abc", "acb", "bac"},
      {"abcdef", "cbafed", "daebfc"},
      {"abcdefg", "cbagfed", "daebfcg"},
  };
  for (const cas& c : table) {
    EXPECT_EQ(etape(decodeetape2, c.texte), c.apres2) << c.texte;
    EXPECT_EQ(etape(decodeetape3, c.texte), c.apres3) << c.texte;
  }
  // Both steps in turn: 'abc' becomes 'acb', then 'cab'.
  EXPECT_EQ(etape(decodeetape3, etape(decodeetape2, "abc").c_str()), "cab");
}

TEST(Decodetexte, AlphabetsPermutesEtTable) {
  chaine clair, code;
  decodetable(clair, code);
  std::string a = clair.texte(), b = code.texte();
  ASSERT_EQ(a.size(), b.size());
  std::string ta = a, tb = b;
  std::sort(ta.begin(), ta.end());
  std::sort(tb.begin(), tb.end());
  EXPECT_EQ(ta, tb);
  EXPECT_EQ(std::unique(ta.begin(), ta.end()), ta.end());
  // Substitution alone maps the coded alphabet onto the plain one and
  // leaves other bytes.
  EXPECT_EQ(etape(decodeetape1, b.c_str()), a);
  EXPECT_EQ(etape(decodeetape1, " !\xE9"), " !\xE9");
}

TEST(Decodetexte, TextesCourtsEtLimite) {
  EXPECT_STREQ(decodetexte(""), "");
  EXPECT_STREQ(decodetexte(nullptr), "");
  EXPECT_STREQ(decodetexte("H"), "A");  // only substituted
  std::string long200(200, '.');
  EXPECT_EQ(std::string(decodetexte(long200.c_str())).size(), 151u);
}

TEST(Decodetexte, LeTamponEstReecrit) {
  static constexpr auto a = codetexte("premier texte");
  static constexpr auto b = codetexte("second");
  char* p = decodetexte(a.octets);
  EXPECT_STREQ(p, "premier texte");
  char* q = decodetexte(b.octets);
  EXPECT_EQ(p, q);
  EXPECT_STREQ(p, "second");
}

TEST(Decodetexte, MacroStockeLeCode) {
  const char* code = TEXTECODE("Défaire, 2029-5 : %85 #x");
  EXPECT_STRNE(code, "Défaire, 2029-5 : %85 #x");
  EXPECT_STREQ(decodetexte(code), "Défaire, 2029-5 : %85 #x");
}

// Encode then decode gives every text back, for every length up to the
// limit and for bytes inside and outside the alphabets.
template <std::size_t N>
void allerretour(std::mt19937& alea) {
  char clair[N];
  std::uniform_int_distribution<int> octet(1, 255);
  std::uniform_int_distribution<int> place(0, static_cast<int>(sizeof alphabetclair) - 2);
  for (int essai = 0; essai < 4; ++essai) {
    for (std::size_t i = 0; i + 1 < N; ++i)
      clair[i] = essai % 2 ? static_cast<char>(octet(alea)) : alphabetclair[place(alea)];
    clair[N - 1] = 0;
    textecode<N> code = codetexte(clair);
    ASSERT_STREQ(decodetexte(code.octets), clair) << "longueur " << N - 1;
  }
}

template <std::size_t... I>
void touteslongueurs(std::mt19937& alea, std::index_sequence<I...>) {
  (allerretour<I + 1>(alea), ...);
}

TEST(Decodetexte, CodageInverseExact) {
  std::mt19937 alea(117);
  touteslongueurs(alea, std::make_index_sequence<LONGMAXDECODE + 1>());
}

TEST(Decodetexte, AutresSchemas) {
  chaine r;
  brouille1(r, "abcd");
  // Lowered by 5, then +2 at even and -2 at odd places, then reversed.
  EXPECT_STREQ(r.texte(), "]`[^");
  char t[32] = "abcdefghij";
  brouille2(t);
  EXPECT_STREQ(t, "dgafbechij");
  char u[32] = "ab defghij";
  brouille3(u);
  // The blank becomes "_", the block of seven is lowered and reordered,
  // the rest reversed.
  EXPECT_STREQ(u, "c\\g`c`cjih");
}

}  // namespace
