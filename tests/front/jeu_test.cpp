#include "front/jeu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "front/fenprinc.h"
#include "front/histo.h"
#include "front/selchiffre.h"
#include "tests/front/jeu_aide.h"

namespace {

typedef std::vector<std::pair<uint32_t, uint32_t>> sons;
const sons REFUS = {{800, 5}, {1200, 5}};
const sons EFFACE = {{250, 80}, {200, 80}, {150, 80}};
const sons MARQUES = {{200, 50}};

std::string entrees() {
  std::string r;
  for (const maillon* m = histocoups.tete; m; m = m->suivant) r += std::string(r.empty() ? "" : " ") + m->texte;
  return r;
}

std::string coup(const char* genre, int16_t d, int16_t n) {
  return genre + std::to_string(d) + "," + std::to_string(n);
}

class Jeu : public ::testing::Test {
 protected:
  grillevue* g = nullptr;
  int16_t libre = 0;  // a cell that is not a clue, with a digit that is no candidate
  int16_t interdit = 0;
  int16_t indice = 0;

  void SetUp() override {
    g = &chargejeu();
    histocoups.vide();
    plat_setbip(enregistrebip);
    bips().clear();
    bravoattente = 0;
    aredessiner = 0;
    for (int16_t n = caselibre(*g); n && !interdit; n = caselibre(*g, n)) {
      for (int16_t d = 1; d <= 6 && !interdit; ++d)
        if (!g->estcandidat(n, d)) libre = n, interdit = d;
    }
    indice = caseindice(*g);
    ASSERT_GT(libre, 0);
    ASSERT_GT(indice, 0);
  }
  void TearDown() override {
    plat_setbip(nullptr);
    histocoups.vide();
    chiffrecour = 1;
  }

  int16_t solution(int16_t n) const { return g->tabcases[n].val; }

  void joue(int16_t n, int16_t chiffre) {
    casecour = n;
    chiffrecour = chiffre;
    bips().clear();
    g->calccandidats();
    jouecase();
  }
};

TEST_F(Jeu, CaseVide) {
  const int16_t s = solution(libre);
  joue(libre, s);
  EXPECT_EQ(g->valeur(libre), s);
  EXPECT_EQ(entrees(), coup("v", s, libre));
  EXPECT_TRUE(bips().empty());
  EXPECT_EQ(bravoattente, 0);

  // Not a candidate: refused, nothing changes.
  g->setvaleur(libre, 0);
  histocoups.vide();
  joue(libre, interdit);
  EXPECT_EQ(g->valeur(libre), 0);
  EXPECT_EQ(bips(), REFUS);
  EXPECT_EQ(entrees(), "");

  // The eraser on an empty cell of a grid without marks: refused too.
  joue(libre, 0);
  EXPECT_EQ(bips(), REFUS);
}

TEST_F(Jeu, LaGommeEffaceLesMarques) {
  const int16_t autre = caselibre(*g, libre);
  g->tabcases[libre].marques = 9;
  g->tabcases[autre].marques = 63;
  joue(libre, 0);
  EXPECT_EQ(g->tabcases[libre].marques, 0);
  EXPECT_EQ(g->tabcases[autre].marques, 63);
  EXPECT_EQ(bips(), MARQUES);
  EXPECT_EQ(aredessiner, 1);
  EXPECT_EQ(entrees(), "");  // marks are not moves
  // Any mark on the grid is enough, even on another cell.
  joue(libre, 0);
  EXPECT_EQ(bips(), MARQUES);
}

TEST_F(Jeu, CaseRemplie) {
  const int16_t s = solution(libre);
  const int16_t autre = static_cast<int16_t>(s % 6 + 1);
  struct cas {
    const char* quoi;
    int16_t chiffre;
    int16_t apres;
    const sons& bruit;
  };
  const cas table[] = {
      {"the same digit erases", s, 0, EFFACE},
      {"the eraser erases", 0, 0, EFFACE},
      {"another digit is refused", autre, s, REFUS},
  };
  for (const cas& c : table) {
    g->setvaleur(libre, s);  // from saved progress: no entry of its own
    histocoups.vide();
    joue(libre, c.chiffre);
    EXPECT_EQ(g->valeur(libre), c.apres) << c.quoi;
    EXPECT_EQ(bips(), c.bruit) << c.quoi;
    EXPECT_EQ(entrees(), c.apres == 0 ? coup("/v", s, libre) : "") << c.quoi;
    EXPECT_EQ(effaceencours, 0) << c.quoi;
    EXPECT_EQ(chiffrecour, c.chiffre) << c.quoi;
  }
}

TEST_F(Jeu, UnIndiceDonneSonChiffre) {
  const int16_t v = g->valeur(indice);
  for (int16_t chiffre = 0; chiffre <= 6; ++chiffre) {
    aredessiner = 0;
    joue(indice, chiffre);
    EXPECT_EQ(g->valeur(indice), v);
    EXPECT_EQ(chiffrecour, v);
    EXPECT_TRUE(bips().empty());
    EXPECT_EQ(aredessiner, 1);
    EXPECT_EQ(entrees(), "");
  }
}

TEST_F(Jeu, DerniereCaseEtFelicitation) {
  int16_t derniere = 0;
  for (int16_t n = caselibre(*g); n; n = caselibre(*g, n)) {
    derniere = n;
    g->setvaleur(n, solution(n));
  }
  g->setvaleur(derniere, 0);
  joue(derniere, solution(derniere));
  EXPECT_EQ(bravoattente, 1);
  EXPECT_EQ(aredessiner, 1);
  EXPECT_TRUE(g->pleine());
  // Undo and redo never congratulate.
  bravoattente = 0;
  defaitrefait(DEFAIT);
  EXPECT_EQ(g->valeur(derniere), 0);
  defaitrefait(REFAIT);
  EXPECT_EQ(g->valeur(derniere), solution(derniere));
  EXPECT_EQ(bravoattente, 0);
}

TEST_F(Jeu, DefaireEtRefaire) {
  const int16_t a = libre, b = caselibre(*g, libre);
  joue(a, solution(a));
  joue(b, solution(b));
  defaitrefait(DEFAIT);
  EXPECT_EQ(g->valeur(b), 0);
  EXPECT_EQ(g->valeur(a), solution(a));
  defaitrefait(DEFAIT);
  EXPECT_EQ(g->valeur(a), 0);
  defaitrefait(DEFAIT);  // nothing left to undo
  EXPECT_EQ(histocoups.position, 0);
  defaitrefait(REFAIT);
  EXPECT_EQ(g->valeur(a), solution(a));
  EXPECT_EQ(g->valeur(b), 0);
  defaitrefait(7);  // not a way
  EXPECT_EQ(histocoups.position, 1);
  // A mark entry moves the position and changes no value: undone as a
  // placement it would empty the cell.
  histocoups.ajoute(coup("p", 3, a).c_str());
  defaitrefait(DEFAIT);
  EXPECT_EQ(histocoups.position, 1);
  EXPECT_EQ(g->valeur(a), solution(a));
}

// A value that came with saved progress, erased and followed by more moves
// than the compaction spares, can still be put back by undo.
TEST_F(Jeu, LEffacementDUneValeurChargeeResteDefaisable) {
  const int16_t chargee = libre;
  g->setvaleur(chargee, solution(chargee));
  joue(chargee, 0);
  ASSERT_EQ(g->valeur(chargee), 0);
  std::vector<int16_t> suivantes;
  for (int16_t n = caselibre(*g, chargee); n && suivantes.size() < 5; n = caselibre(*g, n)) {
    joue(n, solution(n));
    suivantes.push_back(n);
  }
  ASSERT_EQ(suivantes.size(), 5u);
  EXPECT_EQ(histocoups.nombre(), 6);
  while (histocoups.peutdefaire()) defaitrefait(DEFAIT);
  EXPECT_EQ(g->valeur(chargee), solution(chargee));
  for (int16_t n : suivantes) EXPECT_EQ(g->valeur(n), 0) << n;
}

}  // namespace
