#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "board/export.h"
#include "board/grille.h"
#include "lib/compare.h"
#include "lib/nombres.h"
#include "tests/board/grille_aide.h"

namespace {

using Export = GrilleTest;

liste& remplie(liste& l, const std::vector<std::string>& items) {
  l.vide();
  for (const std::string& s : items) l.ajoute(s.c_str());
  return l;
}

// The tokens that the lines give when read as definition lines.
std::vector<std::string> jetonsde(const liste& lignes) {
  liste jetons;
  jetonsdelignes(lignes, jetons);
  std::vector<std::string> v = elements(jetons);
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<std::string> groupe(const std::vector<std::string>& lignes, uint8_t contexte = 0) {
  grille g;
  g.contextedem = contexte;
  liste l;
  g.groupeexport(remplie(l, lignes));
  return elements(l);
}

// Exported, read back and built at the same level, every built-in grid
// keeps its cells, clues, ratings and solutions.
TEST_F(Export, AllerRetourDesGrillesInternes) {
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    liste sortie, jetons;
    g.exporte("copie", sortie);
    chaine lu;
    jetonsdexport(sortie, jetons, lu);
    EXPECT_EQ(texte(lu), "copie");
    grille relue;
    relue.setfromgrivecdef(jetons);
    relue.setniveau(g.niveau);
    relue.fttabcases();
    relue.ftbco();
    relue.ftdessin();
    EXPECT_EQ(etatde(relue), etatde(g)) << nom;
    EXPECT_GT(relue.nbdonnees(), 0) << nom;
  }
}

// After random edits (hexas added, values entered and made solutions of
// random ratings), the export still reads back as the grid.
TEST_F(Export, AllerRetourApresDesEditions) {
  std::srand(43);
  const int16_t notes[] = {120, 100, 95, 90, 85, 80, 75, 60};
  for (const std::string& nom : nomsinternes()) {
    grille g;
    ASSERT_TRUE(chargeinterne(g, nom));
    for (int k = hasard(1, 4); k > 0; --k) {
      std::string chemin;
      for (int i = hasard(1, 12); i > 0; --i) chemin += static_cast<char>('A' + hasard(0, 6));
      g.edithexa(2, chemin.c_str());
    }
    g.fttabcases();
    g.ftbco();
    for (int16_t n = 1; n <= g.nbcases; ++n)
      if (hasard(0, 3) == 0) g.setvaleur(n, static_cast<int16_t>(hasard(1, 7)));
    g.valeurssol(notes[hasard(0, 8)]);
    g.casesversol();
    // The cells made again from the solutions, as a fresh load makes them.
    g.libtabcases();
    g.ftdessin();
    ASSERT_GT(g.listesol.nombre(), 0) << nom;
    liste sortie, jetons;
    chaine lu;
    g.exporte("x", sortie);
    jetonsdexport(sortie, jetons, lu);
    grille relue;
    relue.setfromgrivecdef(jetons);
    relue.setniveau(g.niveau);
    relue.ftdessin();
    EXPECT_EQ(etatde(relue), etatde(g)) << nom;
  }
}

// The export asks for the cells it writes: a grid never drawn keeps its
// solutions too.
TEST_F(Export, GrilleSansTables) {
  grille g;
  construit(g, {"XB", "BWRJ%100", "BVQJ%85"});
  liste sortie;
  g.exporte("n", sortie);
  EXPECT_EQ(elements(sortie), (std::vector<std::string>{"D,n,-", "D,n,K,%100,XBWRM,%85,BVQJ,%0,#100,"}));
}

TEST_F(Export, GroupesParNote) {
  const struct {
    std::vector<std::string> lignes;
    std::vector<std::string> attendu;
  } cas[] = {
      // The longest segment first, lines visited from the last.
      {{"AWPJ%100", "BWPJ%100", "XC"}, {"%100,BWPJ,AWPJ,%0,XC,"}},
      // A rating among none of the tags stays a line of its own, sorted.
      {{"AWPJ%100", "CWPJ%60", "BWPJ%120", "AAWPJ%60"}, {"%120,BWPJ,%100,AWPJ,", "AAWPJ%60", "CWPJ%60"}},
      // Tags match as parts of longer ratings.
      {{"AWPJ%1000", "BWPJ%750"}, {"%100,AWPJ,%75,BWPJ,"}},
      {{}, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(groupe(c.lignes), c.attendu) << c.lignes.size();
}

// Two segments share a line only when both fit in 80 chars.
TEST_F(Export, SegmentsJointsSiLaLigneLesTient) {
  const std::string a44(44, 'A'), b35(35, 'B'), b25(25, 'B');
  // "%100," + 44 + "," is 50 chars; "%90," + 35 + "," is 40, with 25 it is 30.
  EXPECT_EQ(groupe({a44 + "%100", b35 + "%90"}), (std::vector<std::string>{"%100," + a44 + ",", "%90," + b35 + ","}));
  EXPECT_EQ(groupe({a44 + "%100", b25 + "%90"}), (std::vector<std::string>{"%100," + a44 + ",%90," + b25 + ","}));
}

TEST_F(Export, MarqueDeContexteUneFois) {
  EXPECT_EQ(groupe({"AWPJ%100", "BWPJ%100", "CWPJ%90"}, 1), std::vector<std::string>{"%100,BWPJ,GSP,AWPJ,%90,CWPJ,"});
}

// Whatever the lines, grouping loses and adds no token, and a line holds
// two segments only when they fit in 80 chars together.
TEST_F(Export, LesJetonsSurviventAuGroupement) {
  const char* const notes[] = {"", "%120", "%100", "%95", "%90", "%85", "%80", "%75", "%60", "%50"};
  std::srand(17);
  for (int essai = 0; essai < 60; ++essai) {
    std::vector<std::string> lignes;
    for (int k = hasard(0, 40); k > 0; --k) {
      std::string jeton;
      for (int i = hasard(1, 12); i > 0; --i) jeton += static_cast<char>('A' + hasard(0, 6));
      lignes.push_back(jeton + "WPJ" + notes[hasard(0, 10)]);
    }
    liste entree, sortie;
    remplie(entree, lignes);
    remplie(sortie, groupe(lignes));
    EXPECT_EQ(jetonsde(sortie), jetonsde(entree));
    for (const std::string& l : elements(sortie)) {
      if (nbcar(l.c_str(), '%') >= 2) {
        EXPECT_LE(l.size(), 80u) << l;
      }
    }
  }
}

TEST_F(Export, LignesRegroupees) {
  std::vector<std::string> items;
  for (int i = 0; i < 30; ++i) items.push_back("jeton" + std::to_string(i % 10));
  liste l;
  regroupe(remplie(l, items));
  const std::vector<std::string> lignes = elements(l);
  std::string tout, attendu;
  for (const std::string& s : items) attendu += s + ",";
  for (size_t i = 0; i < lignes.size(); ++i) {
    tout += lignes[i];
    if (i + 1 < lignes.size()) {
      EXPECT_GT(lignes[i].size(), 60u);
    }
    EXPECT_LE(lignes[i].size(), 61u + 7u);
  }
  EXPECT_EQ(tout, attendu);
  EXPECT_EQ(lignes.size(), 4u);
  regroupe(remplie(l, {}));
  EXPECT_TRUE(l.estvide());
}

TEST_F(Export, LettresDesValeurs) {
  const struct {
    int16_t v, g, lettre;
  } cas[] = {{1, 1, 'J'}, {6, 1, 'O'}, {1, 0, 'P'}, {6, 0, 'U'}, {3, -1, 'R'}, {0, 1, 0}, {7, 0, 0}, {-2, 1, 0}};
  for (const auto& c : cas) EXPECT_EQ(lettrevaleur(c.v, c.g), c.lettre) << c.v << " " << c.g;
}

TEST_F(Export, Alternance) {
  EXPECT_EQ(alterne(2), 8);
  EXPECT_EQ(alterne(5), 5);
  EXPECT_EQ(alterne(0), 0);
  EXPECT_EQ(alterne(2), 2);
  EXPECT_EQ(alterne(1), 7);
  EXPECT_EQ(alterne(3), 3);
}

TEST_F(Export, ImageDUnHexa) {
  grille g;
  prepare(g, {"X"});
  liste l;
  g.image(l);
  EXPECT_EQ(elements(l), (std::vector<std::string>{"AAA", "AAA"}));
  // ":AB" lies in row 1, column 3; "E:AB" in row 2, column 2.
  g.setvaleur(g.indicecase(":AB"), 2);
  g.tabcases[g.indicecase(":AB")].donnee = 1;
  g.setvaleur(g.indicecase("E:AB"), 5);
  g.image(l);
  EXPECT_EQ(elements(l), (std::vector<std::string>{"AAK", "ATA"}));
  grille vide;
  vide.image(l);
  EXPECT_TRUE(l.estvide());
}

// Two hexas apart leave places without a cell between them.
TEST_F(Export, ImageAvecTrous) {
  grille g;
  prepare(g, {"X", "XAAA"});
  liste l;
  g.image(l);
  EXPECT_EQ(elements(l), (std::vector<std::string>{"AAAXXXAAA", "AAAXXXAAA"}));
}

// Givens become digits, entered values keep their letters, places without
// cells close up, and the empty cells get letters drawn at random, the
// first twelve all different.
TEST_F(Export, ImageEnLettres) {
  std::set<std::string> tirages;
  for (unsigned graine = 1; graine <= 10; ++graine) {
    std::srand(graine);
    grille g;
    ASSERT_TRUE(chargeinterne(g, nomsinternes()[0]));
    const int16_t entree = [&] {
      for (int16_t n = 1; n <= g.nbcases; ++n)
        if (!g.estdonnee(n)) return n;
      return int16_t{0};
    }();
    g.setvaleur(entree, 4);
    liste image, lettres;
    g.image(image);
    g.imagelettres(lettres);
    const std::vector<std::string> a = elements(image), b = elements(lettres);
    ASSERT_EQ(a.size(), b.size());
    std::string vides;
    for (size_t r = 0; r < a.size(); ++r) {
      std::string sansx;
      for (char c : a[r])
        if (c != 'X') sansx += c;
      ASSERT_EQ(b[r].size(), sansx.size());
      for (size_t i = 0; i < sansx.size(); ++i) {
        const char c = sansx[i], d = b[r][i];
        if (c >= 'J' && c <= 'O') EXPECT_EQ(d, '1' + (c - 'J'));
        else if (c != 'A') EXPECT_EQ(d, c);
        else vides += d;
      }
    }
    ASSERT_GE(vides.size(), 12u);
    EXPECT_EQ(std::set<char>(vides.begin(), vides.begin() + 12).size(), 12u);
    for (char d : vides) EXPECT_TRUE(d >= 'A' && d <= 'Z' && d != 'I' && d != 'O') << d;
    tirages.insert(vides);
  }
  EXPECT_GT(tirages.size(), 1u);
}

// Other lines among the exported ones, and lines of another name, are not
// read.
TEST_F(Export, RelectureDesLignes) {
  liste lignes, jetons;
  chaine nom;
  remplie(lignes, {"D,a,b,K,%100,BWPJ,", "autre", "D,a,b,-", "D,a,b,K,%100,AWPJ,XB,", "D,c,K,CWPJ,", "d,A,B,k,DWPJ,"});
  jetonsdexport(lignes, jetons, nom);
  EXPECT_EQ(texte(nom), "a,b");
  EXPECT_EQ(elements(jetons), (std::vector<std::string>{"AWPJ%100", "XB%100", "DWPJ"}));
}

}  // namespace
