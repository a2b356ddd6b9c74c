/*
 * Pins down the token notation of a board element in both directions. A token goes through lit
 * into the names and fields, and ecrit turns those back into text; tables fix the two directions
 * separately, then generated tokens check that they agree. One elemdef is reused from token to
 * token, so a digit, flag or rating left over from the previous read would show up in the next
 * case.
 */
#include "board/elemdef.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/liste.h"

namespace {

std::string nomhexa(elemdef& e) {
  chaine c;
  e.nomhexa(c);
  return c.texte();
}

std::string nomtri(elemdef& e) {
  chaine c;
  e.nomtri(c);
  return c.texte();
}

std::string ecrit(elemdef& e) {
  chaine c;
  e.ecrit(c);
  return c.texte();
}

TEST(Elemdef, LectureDesJetons) {
  struct cas {
    const char* jeton;
    const char* hexa;
    const char* tri;
    int16_t chiffre;
    char donne;
    int16_t note;
  };
  // W selects the ":AB" triangle and V the ":AF" one. In the digit letter, P to U give 1 to 6, J
  // to O give 1 to 6 with donne set, and Z gives 0. So the O of "DVOJ%-7" is 'O' - 'J' + 1 = 6,
  // given.
  const cas table[] = {
      {"ABWPJ%85", "", "AB:AB", 1, 0, 85},
      {"A3:AF", "", "AAA:AF", 0, 0, 0},
      {"XBC", "BC", "", 0, 0, 0},
      {"xbc", "BC", "", 0, 0, 0},
      {"XBCWRJ%100", "BC", "BC:AB", 3, 0, 100},
      {"AG", "", "", 0, 0, 0},
      {"0WQJ", "", ":AB", 2, 0, 0},
      {"AVZ", "", "A:AF", 0, 0, 0},
      {"AB:AF%85", "", "AB:AF", 0, 0, 0},
      {" x ca w kj % 90 et la suite", "B", "B:AB", 2, 1, 90},
      {"DVOJ%-7", "", "D:AF", 6, 1, -7},
      {"EVUJ%", "", "E:AF", 6, 0, 0},
      {"A9A3WPJ", "", "AAAAAAAAAAAA:AB", 1, 0, 0},
  };
  elemdef e;
  for (const cas& c : table) {
    e.lit(c.jeton);
    EXPECT_EQ(nomhexa(e), c.hexa) << c.jeton;
    EXPECT_EQ(nomtri(e), c.tri) << c.jeton;
    EXPECT_EQ(e.chiffre, c.chiffre) << c.jeton;
    EXPECT_EQ(e.donne, c.donne) << c.jeton;
    EXPECT_EQ(e.note, c.note) << c.jeton;
  }
}

TEST(Elemdef, MarquesEtSecondeLettre) {
  elemdef e;
  e.lit("XBCWRJ%100");
  EXPECT_TRUE(e.marquex && e.triangle && e.ab);
  EXPECT_FALSE(e.esthexa());
  e.lit("XBC");
  EXPECT_TRUE(e.esthexa());
  e.lit("X");  // the origin's hexa: the name is "" but the mark tells
  EXPECT_TRUE(e.esthexa());
  EXPECT_EQ(nomhexa(e), "");
  e.lit("AWPM");
  EXPECT_EQ(e.second, 3);
  e.lit("AWP");  // the end of the text is code 0
  // 'J' is 74, so the missing letter gives 0 - 74, which is 65462 in 16 bits.
  EXPECT_EQ(e.second, static_cast<uint16_t>(-'J'));
  EXPECT_EQ(ecrit(e), "AWP");
}

TEST(Elemdef, Ecriture) {
  struct cas {
    const char* lu;
    const char* ecrit;
  };
  // Paths come out reduced and short: CA becomes B, since those two steps add up to one B. M is a
  // given 4 and returns as S, the plain 4.
  const cas table[] = {
      {"ABWRJ%85", "ABWRJ%85"},
      {"ABWRJ%40", "ABWRJ"},     // a rating below 50 is not written
      {"ABWMJ%90", "ABWSJ%90"},  // the given letters are not written
      {"AAAAAAAAAAAAVPL", "A9A3VPL"},
      {"XBCWRJ%100", "XBCWRJ%100"},
      {"XCA", "XB"},
      {"A3:AF", "A3VZJ"},  // no digit: "Z", which reads back as 0
      {"BBVZK%60", "B2VZK%60"},
      {"AG", "A"},
  };
  elemdef e;
  for (const cas& c : table) {
    e.lit(c.lu);
    EXPECT_EQ(ecrit(e), c.ecrit) << c.lu;
  }
  // The digit 0 set directly is written "Z" too, never the given 6 "O".
  e.lit("AWPJ%80");
  e.chiffre = 0;
  EXPECT_EQ(ecrit(e), "AWZJ%80");
  e.lit(ecrit(e).c_str());
  EXPECT_EQ(e.chiffre, 0);
  EXPECT_EQ(e.donne, 0);

  liste l;
  l.ajoute("un");
  l.ajoute("deux");
  e.lit("xbbwtj%77");
  // Elements count from 1, so "deux" is the one replaced.
  e.ecritliste(l, 2);
  EXPECT_STREQ(l.element(2), "XB2WTJ%77");
}

TEST(Elemdef, RenduDuNoeudEtCentre) {
  elemdef e;
  e.lit("AAAB:AB");
  e.noeudcourt();
  EXPECT_STREQ(e.noeud.texte(), "A3B");
  e.noeudlong();
  EXPECT_STREQ(e.noeud.texte(), "AAAB");
  e.settaille(40);
  // The size survives the new reading. With an empty node the centre is the triangle's own offset:
  // (40 + 20) / 3 = 20 and 35 / 3 = 11.
  e.lit(":AB");
  EXPECT_EQ(e.xcentrecase(), 20);
  EXPECT_EQ(e.ycentrecase(), 11);
  e.lit("A:AF");
  EXPECT_EQ(e.xcentrecase(), 40 + 20);
  EXPECT_EQ(e.ycentrecase(), -11);
  EXPECT_TRUE(estchiffrehexa('0') && estchiffrehexa('f') && estchiffrehexa('F'));
  EXPECT_FALSE(estchiffrehexa('G') || estchiffrehexa(':') || estchiffrehexa(0));
}

// Written then read back, a token keeps its names and its fields (the
// given flag aside, and a rating below 50), and writes the same text again.
TEST(Elemdef, AllerRetour) {
  std::mt19937 alea(2103);
  std::uniform_int_distribution<int> de(0, 5), pas(0, 12), chiffre(0, 6), lettre(0, 15), note(0, 150);
  elemdef a, b;
  for (int essai = 0; essai < 500; ++essai) {
    std::string chemin;
    for (int k = pas(alea); k > 0; --k) chemin += static_cast<char>('A' + de(alea));
    std::string jeton = (essai % 3 ? "" : "X") + chemin;
    if (essai % 5) {
      jeton += essai % 2 ? "W" : "V";
      int c = chiffre(alea);
      // Digit 4 yields 'S', or 'M' when essai is a multiple of 4. Zero needs its own letter
      // because 'P' - 1 is 'O', a given 6.
      jeton += c ? static_cast<char>((essai % 4 ? 'P' : 'J') + c - 1) : 'Z';
      jeton += static_cast<char>('J' + lettre(alea));
      jeton += "%" + std::to_string(note(alea));
    }
    a.lit(jeton.c_str());
    std::string ecrit1 = ecrit(a);
    b.lit(ecrit1.c_str());
    EXPECT_EQ(nomhexa(b), nomhexa(a)) << jeton;
    EXPECT_EQ(nomtri(b), nomtri(a)) << jeton;
    EXPECT_EQ(b.marquex, a.marquex);
    EXPECT_EQ(b.chiffre, a.chiffre) << jeton;
    EXPECT_EQ(b.second, a.second) << jeton;
    // A rating of 49 is dropped on writing and reads back as 0, while 50 survives.
    EXPECT_EQ(b.note, a.note >= 50 ? a.note : 0) << jeton;
    EXPECT_EQ(ecrit(b), ecrit1);
  }
}

}  // namespace
