/*
 * Checks how the grid works out the digits still possible in its cells, and the operations built
 * on that. Candidates are a mask with bit d - 1 for digit d, so 63 means all six; calccandidats
 * rebuilds the masks from the values placed and the neighbour tables. Cells are numbered from 1,
 * and 0 stands for no cell. Tests set values or masks directly, then recalculate or place a digit
 * and read the masks back.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/grille.h"
#include "lib/chaine.h"
#include "tests/board/grille_aide.h"

namespace {

class Candidats : public GrilleTest {
 protected:
  // Nine hexas in a 3 by 3 rhombus, from node A9 to A9AABB. The cell table must exist before ftbco
  // fills the neighbour tables that voisin reads.
  void SetUp() override {
    std::vector<std::string> v;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) v.push_back("XA9" + std::string(i, 'A') + std::string(j, 'B'));
    construit(g, v);
    g.fttabcases();
    g.ftbco();
  }
  bool voisins(int16_t a, int16_t b) const {
    for (int16_t k = 0; k < NBVOISINS; ++k)
      if (g.voisin(a, k) == b) return true;
    return false;
  }
  grille g;
};

TEST_F(Candidats, GrilleVideToutPermis) {
  g.calccandidats();
  for (int16_t n = 1; n <= g.nbcases; ++n) EXPECT_EQ(g.candidats(n), 63);
}

TEST_F(Candidats, UnChiffrePlace) {
  const int16_t c = 20;
  g.setvaleur(c, 4);
  g.calccandidats();
  // A filled cell keeps its own digit as its mask: 4 is bit 3, so 8. Its neighbours lose that bit,
  // 63 - 8 = 55.
  EXPECT_EQ(g.candidats(c), 8);
  int16_t nbvoisins = 0;
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    if (n == c) continue;
    const bool v = voisins(c, n);
    nbvoisins = static_cast<int16_t>(nbvoisins + v);
    EXPECT_EQ(g.candidats(n), v ? 55 : 63) << n;
    EXPECT_EQ(g.estcandidat(n, 4), !v);
  }
  // Six triangles meet at each corner of an inner cell, so 3 * 5 = 15 others, less the 3 across
  // its sides that are counted at two corners.
  EXPECT_EQ(nbvoisins, 12);
  for (int16_t d : {0, 7, 9, -1}) EXPECT_FALSE(g.estcandidat(1, d)) << d;
}

TEST_F(Candidats, VoisinsParUnSeulCoin) {
  // Across the centre of the hexa of node A9A: its ":AB" and the ":AF" of
  // node A9A + D, which share only that node.
  const int16_t a = g.indicecase("AAAAAAAAAA:AB");
  const int16_t b = g.indicecase("AAAAAAAAA:AF");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  g.setvaleur(a, 4);
  g.calccandidats();
  EXPECT_FALSE(g.estcandidat(b, 4));
}

TEST_F(Candidats, UnVoisinRempliNEstPasTouche) {
  const int16_t a = 20, b = g.voisin(20, 0);
  g.setvaleur(a, 4);
  g.setvaleur(b, 2);
  g.calccandidats();
  EXPECT_EQ(g.candidats(b), 2);
  EXPECT_EQ(g.candidats(a), 8);
}

TEST_F(Candidats, SansEliminationDesVoisins) {
  g.elimvoisins = 0;
  g.setvaleur(20, 4);
  g.calccandidats();
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    if (n == 20) continue;
    EXPECT_EQ(g.candidats(n), 63);
  }
  g.gelcandidats = 1;
  g.setvaleur(20, 0);
  g.calccandidats();
  // Recalculating would have given 63 now that the cell is empty.
  EXPECT_EQ(g.candidats(20), 8);  // frozen
}

// Every one of the three partner slots is struck, not only the first: on
// a board of 5 x 5 hexas some cells have three partners.
TEST_F(Candidats, Partenaires) {
  std::vector<std::string> v;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) v.push_back("XA9" + std::string(i, 'A') + std::string(j, 'B'));
  grille h;
  construit(h, v);
  h.fttabcases();
  h.ftbco();
  h.ftpartenaires();
  auto voisinsde = [&](int16_t a, int16_t b) {
    for (int16_t k = 0; k < NBVOISINS; ++k)
      if (h.voisin(a, k) == b) return true;
    return false;
  };
  // Wants three filled partner slots, none of which is also a neighbour. The neighbour rule would
  // strike the digit from such a cell anyway and hide what the partner rule does.
  auto troispartenaires = [&](int16_t n) {
    for (int16_t k = 0; k < 3; ++k)
      if (!h.voisin2(n, k) || voisinsde(n, h.voisin2(n, k))) return false;
    return true;
  };
  int16_t a = 0;
  for (int16_t n = 1; n <= h.nbcases && !a; ++n)
    if (troispartenaires(n)) a = n;
  ASSERT_GT(a, 0);
  h.setvaleur(a, 5);
  auto chaquepartenaire = [&](bool candidat) {
    for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(h.estcandidat(h.voisin2(a, k), 5), candidat) << "slot " << k;
  };
  // Mind the direction of this switch: at 1 the partners keep the digit, at 0 they lose it.
  elimpartenaires = 1;
  h.calccandidats();
  chaquepartenaire(true);
  elimpartenaires = 0;
  h.calccandidats();
  chaquepartenaire(false);
  h.contextedem = 1;
  h.contex();
  h.calccandidats();
  chaquepartenaire(true);
  h.contextedem = 0;
  h.contex();
  // This global outlives the test, unlike the fields of h, so it is left at 1 for the tests that
  // follow.
  elimpartenaires = 1;
}

TEST_F(Candidats, PlacerRenvoieCeQuiAChange) {
  g.calccandidats();
  EXPECT_TRUE(g.placevaleur(20, 3));
  EXPECT_EQ(g.candidats(20), 4);
  EXPECT_FALSE(g.placevaleur(20, 3));  // nothing left to strike
  // Gives one neighbour its 3 back, so that placing the same digit again has something to strike.
  g.setcandidats(g.voisin(20, 0), 63);
  EXPECT_TRUE(g.placevaleur(20, 3));
  EXPECT_EQ(g.placechiffre(20, 3), 0);
  EXPECT_TRUE(g.changecandidats(20, 5));
  EXPECT_FALSE(g.changecandidats(20, 5));
  EXPECT_FALSE(g.otecandidat(0, 1));
  // The mask 5 does contain digit 1, so the refusal comes from the cell being filled.
  EXPECT_FALSE(g.otecandidat(20, 1));  // a filled cell
}

TEST_F(Candidats, PleineDesQueToutEstRempli) {
  EXPECT_FALSE(g.pleine());
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, 1);  // wrong, but full
  EXPECT_TRUE(g.pleine());
  g.setvaleur(g.nbcases, 0);
  EXPECT_FALSE(g.pleine());
  grille vide;
  // With no cells there is no empty one to find.
  EXPECT_TRUE(vide.pleine());
}

// For random fillings, an empty cell keeps exactly the digits that none of
// the cells sharing a corner with it holds.
TEST_F(Candidats, ProprieteDeLaRegle) {
  std::mt19937 alea(2108);
  std::uniform_int_distribution<int> chiffre(0, 6);
  for (int essai = 0; essai < 20; ++essai) {
    // Odd rounds mix digits and empty cells, often with equal digits side by side; a filled cell
    // must still keep its own digit. Even rounds clear the grid to follow one 6 by itself.
    for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, static_cast<int16_t>(essai % 2 ? chiffre(alea) : 0));
    if (essai % 2 == 0) g.setvaleur(static_cast<int16_t>(1 + essai), 6);
    g.calccandidats();
    for (int16_t n = 1; n <= g.nbcases; ++n) {
      uint16_t attendu = 63;
      if (g.valeur(n) > 0) {
        attendu = static_cast<uint16_t>(1 << (g.valeur(n) - 1));
      } else {
        for (int16_t k = 0; k < NBVOISINS; ++k) {
          const int16_t v = g.voisin(n, k);
          if (v && g.valeur(v) > 0) attendu = static_cast<uint16_t>(attendu & ~(1 << (g.valeur(v) - 1)));
        }
      }
      ASSERT_EQ(g.candidats(n), attendu) << n;
    }
  }
}

TEST_F(Candidats, TexteEtCaseLaPlusContrainte) {
  // 21 is 1 + 4 + 16, bits 0, 2 and 4, hence digits 1, 3 and 5.
  g.setcandidats(3, 21);
  char* t = g.textecandidats(3);
  EXPECT_STREQ(t, "1-3-5");
  // The caller owns the returned text and has to release it.
  liberemem(t);
  EXPECT_EQ(g.casemoinscand(), 0);  // no stack storage
  g.ftpile();
  g.calccandidats();
  // Two cells tie at two candidates against six elsewhere; either may be returned, so the loop
  // accepts both.
  g.setcandidats(7, 3);
  g.setcandidats(9, 3);
  for (int essai = 0; essai < 10; ++essai) {
    const int16_t c = g.casemoinscand();
    EXPECT_TRUE(c == 7 || c == 9) << c;
  }
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, 1);
  EXPECT_EQ(g.casemoinscand(), 0);
}

TEST_F(Candidats, EssaiAuHasard) {
  g.fthexacases();
  ASSERT_GE(g.nbhexas, 2);
  g.essaihasard();
  // One full hexa, never the last, holds 1 to 6.
  int16_t remplis = 0, rangee = 0;
  for (int16_t k = 1; k <= g.nbhexas; ++k) {
    int16_t masque = 0;
    for (int16_t c : g.tabhexa[k].cases)
      if (g.valeur(c) > 0) masque = static_cast<int16_t>(masque | (1 << (g.valeur(c) - 1)));
    // Neighbouring hexas share cells and may be partly filled. A mask of 63 takes six different
    // digits, which singles out the complete one.
    if (masque == 63) ++remplis, rangee = k;
  }
  EXPECT_EQ(remplis, 1);
  EXPECT_LT(rangee, g.nbhexas);
  grille un;
  construit(un, {"XB"});
  un.fttabcases();
  un.fthexacases();
  un.essaihasard();  // one hexa: no range to draw from
  for (int16_t n = 1; n <= un.nbcases; ++n) EXPECT_EQ(un.valeur(n), 0);
}

TEST_F(Candidats, PetitsOutils) {
  int16_t a[3] = {1, 2, 3}, b[3] = {0, 0, 9};
  // Destination first, then the count: b becomes 1, 2, 9, and the untouched 9 brings the sum to
  // 12.
  copieshorts(b, 2, a);
  EXPECT_EQ(b[0] + b[1] + b[2], 12);
  chaine t;
  t.affecte("ab");
  // Columns count from 1: two spaces fill columns 3 and 4 so that "x" lands in 5.
  placetexte(t, 5, "x");
  EXPECT_STREQ(t.texte(), "ab  x");
  // Column 2 is already taken, so the text is appended and nothing is overwritten.
  placetexte(t, 2, "y");
  EXPECT_STREQ(t.texte(), "ab  xy");
}

}  // namespace
