/*
 * Checks the edits of a grid: hexas added, removed or stretched, values made into solutions, and
 * whole grids moved, turned or mirrored. Removing, stretching and turning drop the tables, so they
 * must be rebuilt before cells are read by number again. The round trips compare etatde before and
 * after, and edits without effect must leave the tables in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/noms.h"
#include "lib/nombres.h"
#include "tests/board/grille_aide.h"

namespace {

using Edition = GrilleTest;

// The tables rebuilt after an edit, as the game's next drawing does.
void reconstruit(grille& g) {
  g.fttabcases();
  g.ftbco();
  g.ftdessin();
}

// The grid keeps hexa names in canonical form, so a name made here by turning or joining paths
// must take that form before strings are compared.
std::string canon(const std::string& nom) {
  chaine c;
  nomcanonlong(c, nom.c_str());
  return c.texte();
}

// tourne60 works in place on the characters, so it gets a copy. Cell names such as B:AB go through
// here as well as hexa names.
std::string tourne60de(const std::string& nom) {
  std::string t = nom;
  tourne60(&t[0]);
  return canon(t);
}

// hasard leaves out its upper bound: this gives 0 to 9 letters from A to F, so the path may be
// empty.
std::string cheminaleatoire() {
  std::string s;
  for (int k = hasard(0, 10); k > 0; --k) s += static_cast<char>('A' + hasard(0, 6));
  return s;
}

TEST_F(Edition, AjouterOuRetirerSansEffet) {
  grille g;
  prepare(g, {"XB", "XAB", "BWRJ%100"});
  const etatgrille avant = etatde(g);
  g.ajoutehexa("b");
  g.ajoutehexa("Ab");
  g.supprhexa("C");
  g.supprhexa("");
  EXPECT_EQ(etatde(g), avant);
  EXPECT_NE(g.tabcases, nullptr);
  EXPECT_NE(g.bcocour, nullptr);
  // Unlike edithexa(2), ajoutehexa leaves the tables in place even when the hexa is new; the
  // removal that follows drops them, and the solutions too.
  g.ajoutehexa("AAAB");
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAAB", "AB", "B"}));
  EXPECT_NE(g.tabcases, nullptr);
  g.supprhexa("aaab");
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AB", "B"}));
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_TRUE(g.listesol.estvide());
}

// Code 23 turns nothing, yet the derived data goes and the solutions stay.
TEST_F(Edition, TourneSansRienTourner) {
  grille g;
  prepare(g, {"XB", "XAB", "BWRJ%100"});
  // Puts a name in the list that is not canonical. It must come back as AB, since tourne rewrites
  // the names even when nothing turns.
  g.listehexa.remplace(1, "ba");
  g.tourne(23);
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AB", "B"}));
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_TRUE(g.listecases.estvide());
  EXPECT_EQ(elements(g.listesol), std::vector<std::string>{"B:AB=3,100"});
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 1);
}

// A hexa added since the counts were made turns with the others.
TEST_F(Edition, ToutHexaTourne) {
  grille g;
  prepare(g, {"XB", "XAB"});
  g.edithexa(2, "CC");
  ASSERT_EQ(g.listehexa.nombre(), 3);
  g.tourne(24);
  std::vector<std::string> attendu = {tourne60de("B"), tourne60de("AB"), tourne60de("CC")};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(elements(g.listehexa), attendu);
}

TEST_F(Edition, ProlongerUnHexa) {
  grille g;
  prepare(g, {"XB", "XAB"});
  // Rows count from 1 in sorted order, so row 2 is B, which becomes AAB and moves to the front.
  // Later, with two hexas, rows 3 and 0 are out of range and change nothing.
  g.prolongehexa(2, "AA");
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAB", "AB"}));
  EXPECT_EQ(g.tabcases, nullptr);
  g.fttabcases();
  g.prolongehexa(3, "A");
  g.prolongehexa(0, "A");
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAB", "AB"}));
  EXPECT_NE(g.tabcases, nullptr);
}

// The cell's three corners lose their hexas; other hexas stay.
TEST_F(Edition, SupprimerLesHexasDUneCase) {
  grille g;
  prepare(g, {"XB", "XAB", "XAAB", "XCC"});
  const int16_t n = g.indicecase("B:AB");
  ASSERT_GT(n, 0);
  // The corners of B:AB are B, AB and BB. The first two have hexas here, which go; BB has none.
  g.supprhexascase(n);
  EXPECT_EQ(elements(g.listehexa), (std::vector<std::string>{"AAB", "CC"}));
  EXPECT_EQ(g.tabcases, nullptr);
  prepare(g, {"XB"});
  g.supprhexascase(0);
  g.supprhexascase(99);
  EXPECT_EQ(elements(g.listehexa), std::vector<std::string>{"B"});
  EXPECT_NE(g.tabcases, nullptr);
}

TEST_F(Edition, ValeursEnSolutions) {
  grille g;
  prepare(g, {"XB", "BWRJ%100"});
  g.ftdessin();
  const int16_t resolue = g.indicecase("B:AB");
  ASSERT_EQ(g.tabcases[resolue].val, 3);
  const int16_t autre = resolue == 1 ? int16_t{2} : int16_t{1};
  g.setvaleur(autre, 5);
  g.setvaleur(resolue, 6);
  // The entered 5 becomes a solution rated 90, but the cell that already has one keeps its 3 and
  // 100 despite the 6. Cells without a value get none.
  g.valeurssol(90);
  EXPECT_EQ(g.tabcases[autre].val, 5);
  EXPECT_EQ(g.tabcases[autre].niv, 90);
  EXPECT_EQ(g.tabcases[resolue].val, 3);
  EXPECT_EQ(g.tabcases[resolue].niv, 100);
  for (int16_t n = 1; n <= g.nbcases; ++n)
    if (n != autre && n != resolue) {
      EXPECT_EQ(g.tabcases[n].val, 0) << n;
    }
  g.oublisol();
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    EXPECT_EQ(g.tabcases[n].val, 0);
    EXPECT_EQ(g.tabcases[n].niv, 0);
  }
  EXPECT_EQ(g.estdonnee(resolue), 1);
}

// Moving by a path and then by its opposite gives the grid back; a move
// goes the opposite way of its path.
TEST_F(Edition, TranslationAllerRetour) {
  std::srand(3);
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    const etatgrille depart = etatde(g);
    for (int essai = 0; essai < 2; ++essai) {
      const std::string p = cheminaleatoire();
      std::string q = p;
      tourne180(&q[0]);
      // With p = A, q is D: a hexa AAB goes to DAAB, which is AB in canonical form. Both rounds
      // use the same grid, so anything the first failed to restore would show in the second.
      g.translate(p.c_str());
      std::vector<std::string> attendu;
      for (const std::string& h : depart.hexas) attendu.push_back(canon(q + h));
      std::sort(attendu.begin(), attendu.end());
      EXPECT_EQ(elements(g.listehexa), attendu) << nom << " " << p;
      g.translate(q.c_str());
      reconstruit(g);
      EXPECT_EQ(etatde(g), depart) << nom << " " << p;
    }
  }
}

struct transformation {
  std::vector<int16_t> codes;
  const char* quoi;
};

// Six turns by 60 degrees, two mirrors of either kind, or three turns and
// a half turn give the grid back; a mirror of each kind is a half turn.
TEST_F(Edition, TournerEtRetournerRendLaGrille) {
  const transformation aller_retour[] = {
      {{24, 24, 24, 24, 24, 24}, "six turns"},
      {{25, 25}, "two mirrors A-D"},
      {{26, 26}, "two mirrors B-F"},
      {{24, 24, 24, 22}, "three turns and a half turn"},
      {{25, 26, 22}, "both mirrors and a half turn"},
      {{21}, "a move by nothing"},
  };
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    const etatgrille depart = etatde(g);
    for (const transformation& t : aller_retour) {
      // The tables are not rebuilt between steps: a turn drops them, so the next step has to work
      // from the lists.
      for (int16_t code : t.codes) g.transforme(code, "");
      reconstruit(g);
      EXPECT_EQ(etatde(g), depart) << nom << ": " << t.quoi;
    }
  }
}

// After random edits (hexas added and stretched, values entered and made
// solutions), turns and mirrors still give the grid back.
TEST_F(Edition, ApresDesEditionsAuHasard) {
  std::srand(41);
  const transformation aller_retour[] = {
      {{24, 24, 24, 24, 24, 24}, "six turns"}, {{25, 25}, "two mirrors A-D"}, {{26, 26}, "two mirrors B-F"}};
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    for (int k = hasard(1, 4); k > 0; --k) g.edithexa(2, cheminaleatoire().c_str());
    g.prolongehexa(static_cast<int16_t>(hasard(1, g.listehexa.nombre() + 1)), cheminaleatoire().c_str());
    reconstruit(g);
    for (int16_t n = 1; n <= g.nbcases; ++n)
      if (hasard(0, 3) == 0) g.setvaleur(n, static_cast<int16_t>(hasard(1, 7)));
    // Adding a hexa emptied the solutions. valeurssol turns the entered values into cell solutions
    // and casesversol carries them to listesol, the list a turn keeps; without it the rebuild
    // after a turn would have no solutions to apply.
    g.valeurssol(100);
    g.casesversol();
    reconstruit(g);
    const etatgrille depart = etatde(g);
    ASSERT_FALSE(depart.solutions.empty()) << nom;
    for (const transformation& t : aller_retour) {
      for (int16_t code : t.codes) g.transforme(code, "");
      reconstruit(g);
      EXPECT_EQ(etatde(g), depart) << nom << ": " << t.quoi;
    }
  }
}

// One turn takes every cell's state and solution to the turned cell.
TEST_F(Edition, UnTourDeplaceChaqueCase) {
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    std::vector<std::pair<std::string, std::vector<int>>> attendu;
    const etatgrille depart = etatde(g);
    // Joins each state to its turned name before sorting, because a turn changes the order of the
    // names and so the cell numbers.
    for (size_t i = 0; i < depart.cases.size(); ++i) attendu.push_back({tourne60de(depart.cases[i]), depart.etats[i]});
    std::sort(attendu.begin(), attendu.end());
    g.tourne(24);
    reconstruit(g);
    const etatgrille tourne = etatde(g);
    std::vector<std::pair<std::string, std::vector<int>>> obtenu;
    for (size_t i = 0; i < tourne.cases.size(); ++i) obtenu.push_back({tourne.cases[i], tourne.etats[i]});
    EXPECT_EQ(obtenu, attendu) << nom;
  }
}

}  // namespace
