/*
 * Checks that cell texts are compacted and expanded as expected, by a table of fixed cases, by
 * texts that grow and by random round trips. applique runs one routine on a fresh text object and
 * returns the result. The small wrappers fill in the other arguments, so that routines of
 * different shapes fit the one function pointer type of the table.
 */
#include "board/compacte.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/grille.h"
#include "board/noms.h"
#include "lib/nombres.h"
#include "tests/board/grille_aide.h"

namespace {

using Compacte = GrilleTest;

std::string applique(void (*f)(chaine&), const char* t) {
  chaine c;
  c.affecte(t);
  f(c);
  return c.texte();
}

void lettres(chaine& t) { compactelettres(nullptr, t); }
void texteentier(chaine& t) { compactetexte(nullptr, t); }
void nom(chaine& t) { compactenom(nullptr, t); }
void developpe2(chaine& t) { grille::developpetexte(t, 2); }

TEST_F(Compacte, CasDesNoms) {
  const struct {
    void (*f)(chaine&);
    const char* avant;
    const char* apres;
  } cas[] = {
      {grille::developpelettres, "A3BC2", "AAABCC"},
      {grille::developpelettres, "A0B", "A0B"},
      {grille::developpelettres, "A9A3", "AAAAAAAAAAAA"},
      {grille::developpelettres, "B", "B"},
      {grille::developpelettres, "B3W", "BBBW"},
      {lettres, "AAAAAAAAAAAB", "A9A2B"},
      {lettres, "AAAAAAAAA", "A9"},
      {lettres, "AAAAAAAAAAB", "A9AB"},
      {lettres, "AB", "AB"},
      {lettres, "AABBBCF", "A2B3CF"},
      {lettres, "", ""},
      {texteentier, "AAB:AB", "A2BW"},
      {texteentier, "DDDD:af", "D4V"},
      {developpe2, "A2BW", "AAB:AB"},
      {developpe2, "D4V", "DDDD:AF"},
      {grille::developpenom, "BW:ABW", "B:AB:ABW"},
      {nom, "B:AB:AB", "BW:AB"},
      {nom, "B:AF:AB", "BVW"},
  };
  // The input is printed on failure, which tells the cases apart.
  for (const auto& c : cas) EXPECT_EQ(applique(c.f, c.avant), c.apres) << c.avant;
}

// With no single letter, every lone run of one takes the count "1": the
// text grows, and the text object makes room for it.
TEST_F(Compacte, UneLettreSeuleDevientDeuxCaracteres) {
  chaine t;
  t.affecte("ABABAB");
  compactelettre(nullptr, t, 'A', 'D', 0);
  EXPECT_EQ(texte(t), "D1BD1BD1B");
  t.affecte("A");
  compactelettre(nullptr, t, 'A', 'A', -1);
  EXPECT_EQ(texte(t), "A1");
}

// Compacting a canonical cell name and expanding it again gives it back.
TEST_F(Compacte, AllerRetourSurDesNomsAuHasard) {
  std::srand(173);
  chaine nomcase, court;
  for (int essai = 0; essai < 300; ++essai) {
    std::string chemin;
    // A draw of 0 adds no letter and leaves just the ending, so the shortest names are tried too.
    for (int k = hasard(0, 30); k > 0; --k) chemin += static_cast<char>('A' + hasard(0, 6));
    chemin += hasard(0, 2) ? ":AB" : ":AF";
    // The name is made canonical first, because the final comparison is with this form and not
    // with the path as drawn.
    nomcanonlong(nomcase, chemin.c_str());
    // Compaction works in place, so it gets a copy and nomcase stays as the reference.
    court.affecte(nomcase.texte());
    compactetexte(nullptr, court);
    // Unlike compactelettre with lone runs above, the compaction of a whole name must not lengthen
    // it.
    EXPECT_LE(court.longueur(), nomcase.longueur()) << nomcase.texte();
    grille::developpetexte(court, 2);
    EXPECT_EQ(texte(court), texte(nomcase)) << chemin;
  }
}

}  // namespace
