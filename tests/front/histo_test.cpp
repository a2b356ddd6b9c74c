#include "front/histo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "front/jeu.h"

namespace {

std::string entrees(const liste& l) {
  std::string r;
  for (const maillon* m = l.tete; m; m = m->suivant) r += std::string(r.empty() ? "" : " ") + m->texte;
  return r;
}

// A script of moves: "v3,17" places 3 in cell 17, "/v3,17" erases it,
// "u" undoes and "r" redoes one entry.
void joue(const std::string& script) {
  std::istringstream in(script);
  std::string pas;
  while (in >> pas) {
    if (pas == "u") {
      chaine e;
      histocoups.recule(e);
    } else if (pas == "r") {
      chaine e;
      histocoups.avance(e);
    } else {
      const bool efface = pas[0] == '/';
      const std::string reste = pas.substr(efface ? 2 : 1);
      const size_t virgule = reste.find(',');
      notecoup(efface ? COUP_EFFACE : COUP_VALEUR, static_cast<int16_t>(std::stoi(reste.substr(0, virgule))),
               static_cast<int16_t>(std::stoi(reste.substr(virgule + 1))));
    }
  }
}

class Histo : public ::testing::Test {
 protected:
  void SetUp() override { histocoups.vide(); }
  void TearDown() override { histocoups.vide(); }
};

TEST_F(Histo, SequencesDeCoupsEtHistoriqueAttendu) {
  struct cas {
    const char* coups;
    const char* historique;
    int16_t position;
  };
  const cas table[] = {
      {"v3,17", "v3,17", 1},
      // A placement and its erasure, either way round, leave nothing.
      {"v3,17 /v3,17", "", 0},
      {"/v3,17 v3,17", "", 0},
      {"v1,2 v3,17 /v3,17", "v1,2", 1},
      // Not next to each other: kept while among the last three...
      {"v3,17 v5,4 /v3,17", "v3,17 v5,4 /v3,17", 3},
      {"v3,17 v5,4 /v3,17 v1,2 v2,3", "v3,17 v5,4 /v3,17 v1,2 v2,3", 5},
      // ...and gone with its placement once older.
      {"v3,17 v5,4 /v3,17 v1,2 v2,3 v4,5", "v5,4 v1,2 v2,3 v4,5", 4},
      // The erasure of a value that was on the board before (saved
      // progress) has no placement to go with: it stays undoable.
      {"/v3,17 v1,2 v2,3 v4,5 v5,6", "/v3,17 v1,2 v2,3 v4,5 v5,6", 5},
      {"/v3,17 v1,2 v3,17 v2,3 v4,5 /v3,17 v5,6 v6,7 v1,8", "/v3,17 v1,2 v2,3 v4,5 v5,6 v6,7 v1,8", 7},
      // An erasure that comes among the last three after a compaction is
      // left for a later move.
      {"v3,17 v5,4 /v3,17 /v5,4 v1,2 v2,3", "v5,4 /v5,4 v1,2 v2,3", 4},
      {"v3,17 v5,4 /v3,17 /v5,4 v1,2 v2,3 v4,5", "v1,2 v2,3 v4,5", 3},
      // Undo and redo move the position; a new move drops the redo tail.
      {"v1,2 v2,3 v4,5 u", "v1,2 v2,3 v4,5", 2},
      {"v1,2 v2,3 v4,5 u u r", "v1,2 v2,3 v4,5", 2},
      {"v1,2 v2,3 v4,5 u u v6,7", "v1,2 v6,7", 2},
      {"u r v1,2 r r", "v1,2", 1},
      {"v1,2 u u u", "v1,2", 0},
      // Undoing a placement and erasing it again cannot pair the undone
      // entry: it is dropped as the redo tail.
      {"v1,2 v3,17 u /v1,2", "", 0},
  };
  for (const cas& c : table) {
    histocoups.vide();
    joue(c.coups);
    EXPECT_EQ(entrees(histocoups), c.historique) << c.coups;
    EXPECT_EQ(histocoups.position, c.position) << c.coups;
    EXPECT_EQ(histocoups.peutdefaire(), c.position > 0) << c.coups;
  }
}

TEST_F(Histo, EntreesParGenre) {
  struct cas {
    int16_t genre;
    const char* entree;
  };
  const cas table[] = {{COUP_VALEUR, "v4,9"}, {COUP_EFFACE, "/v4,9"}, {COUP_MARQUEOTEE, "/p4,9"},
                       {COUP_MARQUE, "p4,9"}, {0, "/v4,9"},           {7, "v4,9"},
                       {-1, "v4,9"}};
  for (const cas& c : table) {
    histocoups.vide();
    notecoup(c.genre, 4, 9);
    EXPECT_EQ(entrees(histocoups), c.entree) << c.genre;
  }
}

TEST_F(Histo, ReculeEtAvanceDonnentLEntreeOuRien) {
  chaine e;
  e.affecte("reste");
  histocoups.recule(e);
  EXPECT_STREQ(e.texte(), "");
  histocoups.ajoute("v1,2");
  histocoups.ajoute("v2,3");
  histocoups.recule(e);
  EXPECT_STREQ(e.texte(), "v2,3");
  histocoups.recule(e);
  EXPECT_STREQ(e.texte(), "v1,2");
  EXPECT_FALSE(histocoups.peutdefaire());
  histocoups.avance(e);
  EXPECT_STREQ(e.texte(), "v1,2");
  histocoups.avance(e);
  EXPECT_STREQ(e.texte(), "v2,3");
  histocoups.avance(e);
  EXPECT_STREQ(e.texte(), "");
  EXPECT_EQ(histocoups.position, 2);
}

TEST_F(Histo, OtedeuxEtBorne) {
  histocoups.ajoute("v1,2");
  histocoups.otedeux();
  EXPECT_EQ(entrees(histocoups), "");
  EXPECT_EQ(histocoups.position, 0);
  histocoups.ajoute("v1,2");
  histocoups.ajoute("v2,3");
  histocoups.ajoute("v3,4");
  histocoups.otedeux();
  EXPECT_EQ(entrees(histocoups), "v1,2");
  EXPECT_EQ(histocoups.position, 1);
}

TEST_F(Histo, ParqueEtRestaure) {
  histocoups.ajoute("v1,2");
  histocoups.ajoute("v2,3");
  histocoups.ajoute("v3,4");
  chaine e;
  histocoups.recule(e);
  liste parc;
  parc.ajoute("ancien");
  const int16_t pos = histocoups.sauve(parc);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(entrees(parc), "v1,2 v2,3 v3,4");
  EXPECT_TRUE(histocoups.estvide());

  histocoups.ajoute("autre");
  histocoups.restaure(pos, parc);
  EXPECT_EQ(entrees(histocoups), "v1,2 v2,3 v3,4");
  EXPECT_EQ(histocoups.position, 2);
  EXPECT_EQ(entrees(parc), "v1,2 v2,3 v3,4");
  EXPECT_TRUE(histocoups.peutrefaire());

  // The position is kept within the entries.
  const int16_t positions[][2] = {{-5, 0}, {0, 0}, {3, 3}, {99, 3}};
  for (const auto& p : positions) {
    histocoups.restaure(p[0], parc);
    EXPECT_EQ(histocoups.position, p[1]) << p[0];
  }
  liste vide;
  histocoups.restaure(4, vide);
  EXPECT_TRUE(histocoups.estvide());
  EXPECT_EQ(histocoups.position, 0);
}

}  // namespace
