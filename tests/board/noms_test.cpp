/*
 * Checks how places on a triangular lattice are named and brought to one canonical spelling. A
 * name is a path of steps A to F, the six directions in turn, with an optional "X" mark in front
 * and a suffix after ":" for a triangle (two letters) or an edge (one letter). Different paths and
 * suffixes can reach the same place, so the functions reduce the path and move the suffix to a
 * fixed form. Rotations and mirrors rewrite the letters only, and their result needs canonising
 * again.
 */
#include "board/noms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string canonlong(const char* nom) {
  chaine out;
  nomcanonlong(out, nom);
  return out.texte();
}

std::string tourne(void (*f)(char*), const char* texte) {
  std::string s = texte;
  // The function rewrites the letters in place, so it must keep the length of the text.
  f(&s[0]);
  return s;
}

TEST(Noms, NomsCanoniques) {
  const struct {
    const char* nom;
    const char* canon;
  } cas[] = {
      {"B:BC", "BC:AF"}, {":FA", ":AF"},        {"AC:AB", "B:AB"}, {":CD", "D:AB"},
      {"E:DE", "DE:AF"}, {"CD:EF", "DD:AB"},    {"DA:AB", ":AB"},  {"", ""},
      {"X B3", "XBBB"},  {"AC", "B"},           {"AAC", "AB"},     {":BA", ":AB"},
      {"b:cb", "BC:AF"}, {"x ab:ba", "XAB:ab"}, {"A:B", "A:B"},    {"FA:AF", "AF:AF"},
      {"C:ef", "D:AB"},  {"A3B:AB", "AAAB:AB"},
  };
  // Opposite steps cancel (DA is nothing) and two steps 120 degrees apart merge (AC is B). A
  // triangle is renamed from the corner where its suffix reads AB or AF: CD:EF moves by E to
  // CDE:AB, and C with E makes D, hence DD:AB.
  for (const auto& c : cas) EXPECT_EQ(canonlong(c.nom), c.canon) << c.nom;
}

TEST(Noms, NomsCompacts) {
  const struct {
    const char* nom;
    const char* canon;
  } cas[] = {{"AAAB:AB", "A3B:AB"}, {"CD:EF", "D2:AB"}, {"XA9A3", "XA9A3"}, {"AAAAAAAAAA", "A9A"}};
  chaine out;
  for (const auto& c : cas) {
    nomcanon('C', out, c.nom);
    // A repeat count is a single digit, so ten A's are written as A9 followed by A.
    EXPECT_STREQ(out.texte(), c.canon) << c.nom;
  }
}

TEST(Noms, EtapeDuSuffixeTriangle) {
  chaine out;
  normetri(out, "B:CB");
  EXPECT_STREQ(out.texte(), "BC:AF");  // node not normalised by this step
  normetri(out, "AD:FA");
  EXPECT_STREQ(out.texte(), "AD:AF");
  normetri(out, "ABC");
  EXPECT_STREQ(out.texte(), "ABC");
}

TEST(Noms, Aretes) {
  const struct {
    const char* nom;
    const char* canon;
  } cas[] = {{"B:D", "C:A"}, {":F", "F:C"}, {"AD:A", ":A"}, {"C:B", "C:B"}, {"a:e", "F:B"}, {"AAC:C", "AB:C"}};
  chaine out;
  for (const auto& c : cas) {
    // An edge keeps direction A, B or C. One pointing along D, E or F is named from its other end
    // with the opposite letter: B:D ends at BD, which is C, so it becomes C:A.
    nomaretelong(out, c.nom);
    EXPECT_STREQ(out.texte(), c.canon) << c.nom;
  }
  nomarete('C', out, "AAAD:D");
  EXPECT_STREQ(out.texte(), "A:A");
  normearete(out, "B:d");
  EXPECT_STREQ(out.texte(), "BD:A");
}

TEST(Noms, MarqueX) {
  chaine n;
  n.affecte("AB");
  ajoutex(n);
  EXPECT_STREQ(n.texte(), "XAB");
  ajoutex(n);
  EXPECT_STREQ(n.texte(), "XAB");
  n.affecte("  x  AB");
  ajoutex(n);
  // A lower case mark between blanks already counts, so nothing is added; otex then drops it with
  // the blanks around it.
  EXPECT_STREQ(n.texte(), "  x  AB");
  otex(n);
  EXPECT_STREQ(n.texte(), "AB");
  otex(n);
  EXPECT_STREQ(n.texte(), "AB");

  liste l;
  l.ajoute("A");
  l.ajoute("XB");
  ajoutexliste(l);
  EXPECT_STREQ(l.element(1), "XA");
  EXPECT_STREQ(l.element(2), "XB");
  otexliste(l);
  EXPECT_STREQ(l.element(1), "A");
  EXPECT_STREQ(l.element(2), "B");
}

TEST(Noms, TournerEtMiroirs) {
  EXPECT_EQ(tourne(lettresuivante, "AbF:x-f"), "BCA:x-A");
  EXPECT_EQ(tourne(tourne60, "ABCDEF-abcdef:X1"), "BCDEFA-BCDEFA:X1");
  EXPECT_EQ(tourne(tourne120, "ABCDEF-abcdef"), "CDEFAB-CDEFAB");
  EXPECT_EQ(tourne(tourne180, "ABCDEF-abcdef"), "DEFABC-DEFABC");
  EXPECT_EQ(tourne(miroirad, "ABCDEF-abcdef"), "DCBAFE-DCBAFE");
  EXPECT_EQ(tourne(miroirbf, "ABCDEF-abcdef:G"), "AFEDCB-AFEDCB:G");
  EXPECT_EQ(boucleaf('G'), 'A');
  EXPECT_EQ(boucleaf('@'), 'F');
}

// Turning the six triangles of a node one after another.
TEST(Noms, SixTrianglesParRotation) {
  const char* attendus[6] = {":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"};
  std::string t = ":AB";
  for (const char* att : attendus) {
    EXPECT_EQ(canonlong(t.c_str()), att);
    // The raw text is turned, not its canonical form, so six turns come back to the start.
    tourne60(&t[0]);
  }
  EXPECT_EQ(t, ":AB");
}

TEST(Noms, PasEtLettres) {
  EXPECT_EQ(nbpas("AAB:AF", "AB"), 3);
  EXPECT_EQ(nbpas("AAB:AF", "C"), 0);
  EXPECT_EQ(nbpas("AD", "ad"), 2);  // not normalised
  // A3 counts as three steps, and A listed twice is counted twice: 3 + 3 = 6.
  EXPECT_EQ(nbpas("A3B", "AxA"), 6);
  EXPECT_TRUE(estlettreaf('f'));
  EXPECT_FALSE(estlettreaf('G'));
  EXPECT_FALSE(estlettreaf('-'));
  chaine out;
  prefixe(out, ":AB", "CC");
  EXPECT_STREQ(out.texte(), "CC:AB");
  chaine c;
  c.affecte("X DA:BA");
  canonise(c);
  EXPECT_STREQ(c.texte(), "X:AB");
}

}  // namespace
