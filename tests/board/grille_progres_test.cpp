#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "board/grille.h"
#include "tests/board/grille_aide.h"

namespace {

class Progres : public GrilleTest {
 protected:
  // n cells, each a triangle of its own node.
  void cases(int n) {
    liste l;
    std::string noeud = "B";
    for (int i = 0; i < n; ++i, noeud += "A") l.ajoute((noeud + ":AB").c_str());
    g.setfromgrivecdef(l);
    g.fttabcases();
  }
  std::string ecrit(int16_t format = 3) {
    chaine t;
    g.ecritjeu(format, t);
    return t.texte();
  }
  void remplit(std::initializer_list<int16_t> valeurs) {
    int16_t n = 0;
    for (int16_t v : valeurs) g.setvaleur(++n, v);
  }
  grille g;
};

TEST_F(Progres, EcritureCompactee) {
  cases(7);
  remplit({1, 0, 0, 0, 0, 2, 0});
  EXPECT_EQ(ecrit(), "AKGBG");
  struct cas {
    int n;
    const char* texte;
  };
  const cas vides[] = {{1, "G"}, {2, "H"}, {3, "K"}, {4, "KG"}, {5, "KH"}, {6, "KK"}, {7, "KKG"}};
  for (const cas& c : vides) {
    cases(c.n);
    EXPECT_EQ(ecrit(), c.texte) << c.n;
  }
}

TEST_F(Progres, MarquesEnDeuxChiffres) {
  cases(3);
  g.tabcases[1].marques = 9;   // 1 and 4
  g.tabcases[2].marques = 22;  // 2, 3 and 5
  g.tabcases[3].marques = 22;
  g.setvaleur(3, 6);  // a filled cell is written as its letter
  EXPECT_EQ(ecrit(), "1162F");
  EXPECT_EQ(ecrit(4), "116200");
  EXPECT_EQ(ecrit(5), "006");
  EXPECT_EQ(ecrit(6), "101602060");
  EXPECT_EQ(ecrit(7), "");
}

// Written and read back, in either case, every cell gets its value and,
// when empty, its marks again.
TEST_F(Progres, AllerRetour) {
  cases(40);
  std::mt19937 alea(2111);
  std::uniform_int_distribution<int> chiffre(0, 6), marques(0, 63), vide(0, 2);
  for (int essai = 0; essai < 50; ++essai) {
    std::vector<int16_t> v(41), m(41);
    for (int16_t n = 1; n <= 40; ++n) {
      v[n] = static_cast<int16_t>(vide(alea) ? 0 : chiffre(alea));
      m[n] = static_cast<int16_t>(vide(alea) ? 0 : marques(alea));
      g.setvaleur(n, v[n]);
      g.tabcases[n].marques = static_cast<uint16_t>(m[n]);
    }
    std::string t = ecrit();
    if (essai % 2)
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int16_t n = 1; n <= 40; ++n) g.tabcases[n] = casegri{};
    g.litjeu(t.c_str());
    for (int16_t n = 1; n <= 40; ++n) {
      ASSERT_EQ(g.valeur(n), v[n]) << t;
      ASSERT_EQ(g.tabcases[n].marques, v[n] > 0 ? 0 : m[n]) << t;
    }
  }
}

TEST_F(Progres, JournalEtRejeu) {
  cases(5);
  g.litjeu("C11H");
  EXPECT_EQ(elements(listecoups), (std::vector<std::string>{"v,1,3", "p,2,9"}));
  g.setvaleur(1, 0);
  g.tabcases[2].marques = 0;
  g.rejouecoups();
  EXPECT_EQ(g.valeur(1), 3);
  EXPECT_EQ(g.tabcases[2].marques, 9);
  EXPECT_TRUE(listecoups.estvide());
  // Cell numbers outside the grid and unknown kinds are dropped.
  for (const char* c : {"v,0,4", "v,6,4", "p,-1,5", "p,99,5", "x,1,5", "V,2,5"}) listecoups.ajoute(c);
  g.rejouecoups();
  EXPECT_EQ(g.valeur(1), 3);
  EXPECT_EQ(g.valeur(2), 5);
  EXPECT_TRUE(listecoups.estvide());
}

TEST_F(Progres, TexteCourtOuTropLong) {
  cases(4);
  remplit({0, 0, 0, 4});
  g.tabcases[4].marques = 1;
  g.litjeu("AB");
  EXPECT_EQ(g.valeur(1), 1);
  EXPECT_EQ(g.valeur(2), 2);
  EXPECT_EQ(g.valeur(4), 4);  // after the end of the text: as it was
  g.tabcases[2].donnee = 1;
  g.litjeu("AAAAA");
  for (int16_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(g.valeur(n), n == 2 ? 2 : 0) << n;
    EXPECT_EQ(g.tabcases[n].marques, 0);
    EXPECT_EQ(g.candidats(n), 0);
  }
  EXPECT_TRUE(listecoups.estvide());
}

// The runs count as the cells they stand for, in either case; a text with
// more codes than cells is rejected however it is written, even when it
// is far too long to expand.
TEST_F(Progres, RunsCompteesAvantExpansion) {
  const struct {
    std::string texte;
    bool accepte;
  } table[] = {
      {"AKH", true},
      {"akh", true},
      {"AHHG", true},
      {"A11K11", true},
      {"AKHG", false},
      {"AKK", false},
      {"A111111111111", false},
      {"AkHk", false},
      {"A" + std::string(100000, 'K'), false},
  };
  for (const auto& c : table) {
    cases(6);
    g.setvaleur(6, 2);
    g.tabcases[6].donnee = 1;
    g.tabcases[3].marques = 3;
    g.litjeu(c.texte.c_str());
    const std::string nom = c.texte.substr(0, 20);
    EXPECT_EQ(g.valeur(6), 2) << nom;  // a given keeps its value either way
    EXPECT_EQ(g.valeur(1), c.accepte ? 1 : 0) << nom;
    EXPECT_EQ(listecoups.nonvide(), c.accepte) << nom;
    if (!c.accepte) {
      EXPECT_EQ(g.tabcases[3].marques, 0) << nom;
    }
  }
}

TEST_F(Progres, LesDonneesGardentLeurValeur) {
  cases(4);
  g.setvaleur(2, 5);
  g.tabcases[2].donnee = 1;
  g.litjeu("AEGC");
  EXPECT_EQ(g.valeur(2), 5);
  EXPECT_EQ(elements(listecoups), (std::vector<std::string>{"v,1,1", "v,4,3"}));
  g.litjeu(
      "G"
      "G"
      "70"
      "C");  // an empty code at a given: the value stays
  EXPECT_EQ(g.valeur(2), 5);
  EXPECT_EQ(g.valeur(4), 3);
  g.litjeu("AFGC");  // contradicts the given: rejected
  EXPECT_EQ(g.valeur(2), 5);
  EXPECT_EQ(g.valeur(1), 0);
  EXPECT_EQ(g.valeur(4), 0);
}

TEST_F(Progres, TextesMalFormesRejetes) {
  const char* mauvais[] = {"A1", "A18", "A81", "*B", "AZ", "A B", "A-"};
  for (const char* t : mauvais) {
    cases(4);
    remplit({0, 0, 0, 6});
    g.tabcases[3].marques = 2;
    g.litjeu(t);
    EXPECT_EQ(g.valeur(1), 0) << t;
    EXPECT_EQ(g.valeur(4), 0) << t;
    EXPECT_EQ(g.tabcases[3].marques, 0) << t;
    EXPECT_TRUE(listecoups.estvide()) << t;
  }
  grille sanstable;
  sanstable.litjeu("ABC");
  EXPECT_TRUE(listecoups.estvide());
}

TEST_F(Progres, LeRejeuSuitLeSeuil) {
  construit(g, {"XB", "BWRJ%100", "BVSJ%80", "CWPJ%80"});
  g.fttabcases();
  g.ftsolcases();
  chaine t;
  g.setvaleur(g.indicecase("B:AF"), 4);
  g.ecritjeu(3, t);
  g.libtabcases();
  g.fttabcases();
  g.litjeu(t.texte());
  g.ftdessin();
  EXPECT_TRUE(listecoups.estvide());
  EXPECT_EQ(g.valeur(g.indicecase("B:AF")), 4);
  EXPECT_EQ(g.valeur(g.indicecase("B:AB")), 3);
  EXPECT_EQ(g.estdonnee(g.indicecase("B:AB")), 1);
  EXPECT_EQ(g.valeur(g.indicecase("C:AB")), 0);
}

}  // namespace
