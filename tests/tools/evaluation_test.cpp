#include "tools/grilles/evaluation.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/grilles/adaptateur.h"
#include "tools/grilles/formes.h"

namespace {

jeu lis(const std::string& chiffres) {
  jeu j(chiffres.size() + 1, 0);
  for (size_t i = 0; i < chiffres.size(); i++) j[i + 1] = static_cast<int8_t>(chiffres[i] - '0');
  return j;
}

plateau triangle22() { return plateaude(triangleplein(3)); }

// Positions on the 22-cell triangle of six hexas, each needing the kinds of
// deduction up to its grade (all of them at least once).
struct cas {
  const char* indices;
  int16_t degre;
};
const cas positions[] = {
    {"0060300020005010501600", DEG_CACHE},
    {"0060300020005010001600", DEG_SOUSENS},
    {"4130020010050060000300", DEG_ESSAI},
};

TEST(Evaluation, ChaqueSorteDeDeduction) {
  plateau p = triangle22();
  for (const cas& c : positions) {
    SCOPED_TRACE(c.indices);
    jeu j = lis(c.indices);
    evaluation e = evalue(p, j);
    EXPECT_EQ(e.degre, c.degre);
    EXPECT_EQ(e.solutions, 1);
    EXPECT_FALSE(e.recherche);
    for (int16_t k = DEG_SEUL; k <= DEG_ESSAI; k++) {
      if (k <= c.degre) {
        EXPECT_GE(e.nb[k], 1) << k;
      } else {
        EXPECT_EQ(e.nb[k], 0) << k;
      }
    }
    EXPECT_EQ(comptesolutions(p, j, 2), 1);
    // Below its grade the grading gives up and says so.
    evaluation court = evalue(p, j, static_cast<int16_t>(c.degre - 1));
    EXPECT_EQ(court.degre, c.degre);
    EXPECT_EQ(court.solutions, -1);
  }
}

TEST(Evaluation, GrilleDejaPleineEtSingletonSeul) {
  plateau p = plateaude(forme{noeud{0, 0}});
  evaluation e = evalue(p, lis("123456"));
  EXPECT_EQ(e.degre, DEG_AUCUN);
  EXPECT_EQ(e.solutions, 1);
  e = evalue(p, lis("123406"));
  EXPECT_EQ(e.degre, DEG_SEUL);
  EXPECT_EQ(e.nb[DEG_SEUL], 1);
}

TEST(Evaluation, DeuxSolutionsPasseParLaRecherche) {
  plateau p = plateaude(forme{noeud{0, 0}});
  evaluation e = evalue(p, lis("123400"));
  EXPECT_EQ(e.degre, DEG_ESSAI);
  EXPECT_TRUE(e.recherche);
  EXPECT_EQ(e.solutions, 2);
}

TEST(Evaluation, IndicesContradictoires) {
  plateau p = plateaude(forme{noeud{0, 0}});
  EXPECT_EQ(evalue(p, lis("113456")).solutions, 0);
}

// Two neighbouring hexas share two cells; 1 to 4 in the other cells of the
// first leave the shared pair 5 and 6, which the other cells of the second
// hexa then lose.
TEST(Evaluation, PaireNueRetireSesChiffresAuxVoisinsCommuns) {
  plateau p = plateaude(forme{noeud{0, 0}, noeud{1, 0}});
  const auto& h1 = p.hexas[0];
  const auto& h2 = p.hexas[1];
  auto partage = [&](int16_t c) { return std::find(h2.begin(), h2.end(), c) != h2.end(); };
  jeu j = p.vide();
  int d = 1;
  for (int16_t c : h1)
    if (!partage(c)) j[c] = static_cast<int8_t>(d++);
  etat e;
  ASSERT_TRUE(depart(p, j, e));
  ASSERT_TRUE(propage(p, e));
  for (int16_t c : h2)
    if (e.val[c] == 0 && !std::count(h1.begin(), h1.end(), c)) {
      EXPECT_NE(e.cand[c] & 48, 0);
    }
  EXPECT_EQ(sousensembles(p, e, false), 1);
  for (int16_t c : h2) {
    if (std::count(h1.begin(), h1.end(), c)) {
      EXPECT_EQ(e.cand[c], 48);
    } else {
      EXPECT_EQ(e.cand[c] & 48, 0);
    }
  }
}

}  // namespace
