/*
 * Compares the text that textemessage builds for each message number, in English and in French,
 * with layouts written here from named pieces. The plain pieces come from textemessage.inc, and
 * one test decodes every stored piece to show that it matches its plain text. The language is the
 * global anglais, and message 3 also depends on the display mode of tabgrilles[0], so the fixture
 * puts both back after each test.
 */
#include "front/textemessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "front/grillevue.h"
#include "lib/decodetexte.h"

namespace {

struct morceauclair {
  idmorceau id;
  const char* nom;
  const char* clair;
};

// The macro turns each entry of the list into a row and takes the identifier itself as the name,
// so a name in braces is spelled exactly like its idmorceau value.
const morceauclair clairs[] = {
#define MORCEAU(id, clair) {id, #id, clair},
#include "front/textemessage.inc"
#undef MORCEAU
};

// A layout written with the pieces' names in braces, expanded with their
// plain texts.
std::string deplie(const std::string& modele) {
  std::map<std::string, std::string> parnom;
  for (const morceauclair& m : clairs) parnom[m.nom] = m.clair;
  std::string r;
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '{') {
      r += modele[i];
      continue;
    }
    const size_t fin = modele.find('}', i);
    // at() throws on a name missing from the table, so a misspelt piece fails the test instead of
    // leaving a gap.
    r += parnom.at(modele.substr(i + 1, fin - i - 1));
    i = fin;
  }
  return r;
}

std::string message(uint8_t langue, int16_t n, const char* t1 = "", const char* t2 = "") {
  anglais = langue;
  chaine r;
  // The string starts with old text, which would show if textemessage only appended, or left it
  // alone for an unknown number.
  r.affecte("old");
  textemessage(r, n, t1, t2);
  return r.texte();
}

class Textemessage : public ::testing::Test {
 protected:
  void SetUp() override { choixgrille(0); }
  void TearDown() override {
    anglais = 0;
    tabgrilles[0].setmodeaff(MODE_TRIANGLES);
  }
};

TEST_F(Textemessage, ChaqueMorceauStockeSeDecodeEnSonTexte) {
  ASSERT_EQ(sizeof clairs / sizeof clairs[0], static_cast<size_t>(NBMORCEAUX));
  int anglaises = 0, francaises = 0;
  for (const morceauclair& m : clairs) {
    const char* code = morceaucode(m.id);
    ASSERT_NE(code, nullptr) << m.nom;
    EXPECT_STRNE(code, m.clair) << m.nom;  // stored coded, not plain
    EXPECT_STREQ(decodetexte(code), m.clair) << m.nom;
    (m.nom[0] == 'E' ? anglaises : francaises)++;
  }
  // The messages' own pieces and the two of the failed save.
  EXPECT_EQ(anglaises, 25 + 2);
  // 27 English and 33 French pieces make 60, the value NBMORCEAUX must have by the first check; a
  // piece added to the list changes these sums.
  EXPECT_EQ(francaises, 31 + 2);
  // Valid ids run from 0 to NBMORCEAUX - 1; the neighbours on both sides give null.
  EXPECT_EQ(morceaucode(-1), nullptr);
  EXPECT_EQ(morceaucode(NBMORCEAUX), nullptr);
}

TEST_F(Textemessage, ChaqueMessageDansLesDeuxLangues) {
  struct cas {
    int16_t numero;
    const char* anglais;
    const char* francais;
  };
  // What stands outside the braces is the fixed wording, the separators and the text passed in.
  // Message 5 uses its text twice, so 3 appears in two places.
  const cas table[] = {
      {2, "{E2A} {E2B}\n{E2C} {E2D} {E2E}", "{F2A} {F2B}\n{F2C} {F2D} {F2E}"},
      {3, "{E3A} {E3C}\n{E3D} {E3E}", "{F3A}\n{F3C}\n{F3D}\n{F3E}\n{F3F}"},
      {4, "Load Grid #3 ?", "{F4A}3 ?"},
      {5, "Grid #3 is already in use.\n\nReload grid #3 ?", "{F5A}3{F5B}\n\n{F5C}3 ?"},
      {6, "{E6A}\n\n*** BRAVO ***", "{F6A}\n\n*** BRAVO ***"},
      {7, "Grid: Nord\n96 cells.", "Grille Nord\n96 cases."},
      {8, "{E8A}", "{F8A}"},
      {9, "{E9A}", "{F9A}"},
      {10, "{E10A}", "Retour valeurs fixes?"},
      {11, "{E11A}", "{F11A}"},
      {12, "{E12A}", "{F12A}"},
      {13, "\n{E13A} {E13B}\n{E13C}\n{E13D}", "\n{F13A} {F13B}\n{F13C} {F13D}\n{F13E}"},
      {14, "{E14A}\n{E14B}", "{F14A}\n{F14B}\n{F14C}"},
      {15, "{E15A}\n{E15B}\n{E15C}", "{F15A}\n{F15B}\n{F15C}"},
      {16, "{E16A}\n{E16B}", "{F16A}\n{F16B}"},
  };
  for (const cas& c : table) {
    const char* t1 = c.numero == 7 ? "Nord" : "3";
    const char* t2 = c.numero == 7 ? "96" : "";
    std::string en = deplie(c.anglais), fr = deplie(c.francais);
    // The plain piece of message 6 still holds the mark zukv where the number goes, so the
    // expected text needs the same exchange.
    if (c.numero == 6) {
      en.replace(en.find("zukv"), 4, "3");
      fr.replace(fr.find("zukv"), 4, "3");
    }
    EXPECT_EQ(message(1, c.numero, t1, t2), en) << c.numero;
    EXPECT_EQ(message(0, c.numero, t1, t2), fr) << c.numero;
  }
}

TEST_F(Textemessage, AffichageEnCerclesAutrePiece) {
  // In circles E3B replaces E3C, while in French F3B alone replaces both F3C and F3D: four lines
  // instead of five.
  tabgrilles[0].setmodeaff(MODE_CERCLES);
  EXPECT_EQ(message(1, 3), deplie("{E3A} {E3B}\n{E3D} {E3E}"));
  EXPECT_EQ(message(0, 3), deplie("{F3A}\n{F3B}\n{F3E}\n{F3F}"));
}

TEST_F(Textemessage, FelicitationEtSonEmplacement) {
  for (const morceauclair& m : clairs) {
    if (m.id == E6A || m.id == F6A) {
      EXPECT_NE(std::strstr(m.clair, "zukv"), nullptr) << m.nom;
    }
  }
  // Only the first placeholder is replaced, and only by a number that fits.
  const std::string court = message(1, 6, "5");
  EXPECT_EQ(court.find("zukv"), std::string::npos);
  EXPECT_NE(court.find("Grid 5 "), std::string::npos);
  // Five characters are more than the four of the mark, so the mark stays and the number is left
  // out.
  const std::string long_ = message(1, 6, "12345");
  EXPECT_NE(long_.find("zukv"), std::string::npos);
  EXPECT_EQ(long_.find("12345"), std::string::npos);
}

TEST_F(Textemessage, NumerosHorsTableEtTextesAbsents) {
  // The table runs from 2 to 16, so 1 and 17 are its nearest neighbours outside.
  for (int16_t n : {int16_t{0}, int16_t{1}, int16_t{17}, int16_t{-1}, int16_t{32767}}) {
    EXPECT_EQ(message(1, n), "") << n;
    EXPECT_EQ(message(0, n), "") << n;
  }
  anglais = 1;
  chaine r;
  textemessage(r, MSG_GRILLE, nullptr, nullptr);
  // Null texts count as empty: message 7 keeps its fixed words around two gaps.
  EXPECT_STREQ(r.texte(), "Grid: \n cells.");
  // A text that is not coded comes back unchanged.
  EXPECT_STREQ(texteclair("tel quel"), "tel quel");
}

}  // namespace
