// The ten built-in grids, loaded as the game loads them (decoded lines cut
// into tokens, the grid built and its level set), against every promise
// made for them: the table's names, levels and line counts, a solution that
// keeps the play rule, exactly one solution at the effective threshold and
// every lower one, the grade rising with the level, and the shape rules
// that the drawing and the window shape rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "board/grille.h"
#include "board/grillesint.h"
#include "board/topo.h"
#include "front/chargegri.h"
#include "front/grillevue.h"
#include "lib/compare.h"
#include "tools/grilles/adaptateur.h"
#include "tools/grilles/evaluation.h"
#include "tools/grilles/formes.h"

namespace {

struct attendu {
  const char* nom;
  int16_t niveau;
  int16_t lignes;
};
const attendu table[] = {
    {"2029-5", 3, 11}, {"2306-3", 4, 13}, {"2214-10", 5, 12}, {"2108-7", 6, 16}, {"2404-2", 6, 18},
    {"1251-1", 2, 5},  {"1251-2", 3, 6},  {"1251-3", 4, 6},   {"1222-65", 5, 5}, {"1239-1", 6, 13},
};
// The reader's buffer holds 151 characters.
const size_t limitelecteur = 151;

struct chargement {
  int16_t niveau = 0;
  int16_t lignes = 0;
  size_t pluslongue = 0;
};

// The table's lines of a built-in grid, then the grid loaded by the game's
// loader into slot 0.
bool charge(const char* nom, chargement& c) {
  initoutils();
  lignesgri.vide();
  niveaugri = 0;
  if (!trouvegriint(nom)) return false;
  c.niveau = niveaugri;
  c.lignes = static_cast<int16_t>(lignesgri.nombre());
  for (maillon* m = lignesgri.tete; m; m = m->suivant) c.pluslongue = std::max(c.pluslongue, std::strlen(m->texte));
  chargegriint(0, nom);
  return niveaugri == c.niveau && lignesgri.estvide();
}

// Loads every grid of the table in turn and hands it to f.
template <typename F>
void pourchaquegrille(F f) {
  for (const attendu& a : table) {
    SCOPED_TRACE(a.nom);
    chargement c;
    ASSERT_TRUE(charge(a.nom, c));
    f(a, tabgrilles[0], c);
  }
}

TEST(GrillesInternes, NomsNiveauxEtLignesDeLaTable) {
  int16_t total = 0;
  pourchaquegrille([&](const attendu& a, grille&, const chargement& c) {
    EXPECT_EQ(c.niveau, a.niveau);
    EXPECT_EQ(c.lignes, a.lignes);
    EXPECT_LE(c.pluslongue, limitelecteur);
    total = static_cast<int16_t>(total + c.lignes);
  });
  EXPECT_EQ(total, 105);
}

TEST(GrillesInternes, ListeDesNomsDesBoutons) {
  setlistegriint();
  liste noms;
  chaine reste, item;
  reste.affecte(listegriint.texte());
  while (reste.nonvide()) {
    item.champ(reste.contenu);
    noms.ajoute(item.texte());
  }
  ASSERT_GE(noms.nombre(), 5);
  for (maillon* m = noms.tete; m; m = m->suivant) {
    EXPECT_TRUE(trouvegriint(m->texte)) << m->texte;
    lignesgri.vide();
  }
  int32_t avant = noms.nombre();
  noms.trieunique();
  EXPECT_EQ(noms.nombre(), avant);
}

TEST(GrillesInternes, SolutionsEtNotesDeToutesLesCellules) {
  pourchaquegrille([](const attendu&, grille& g, const chargement&) {
    plateau p = plateaudegrille(g);
    jeu sol = solutiondegrille(g);
    auto notes = notesdegrille(g);
    EXPECT_TRUE(respecteregle(p, sol, true));
    for (const auto& hx : p.hexas) {
      uint8_t vus = 0;
      for (int16_t x : hx) vus |= bitde(sol[x]);
      EXPECT_EQ(vus, 63);
    }
    for (int16_t n = 1; n <= g.nbcases; n++) {
      EXPECT_GT(notes[n], 0) << n;
      // Cells rated below 75 are clues at no threshold.
      if (notes[n] < 75) {
        EXPECT_FALSE(g.estdonnee(n)) << n;
      }
    }
  });
}

TEST(GrillesInternes, UneSeuleSolutionAuSeuilEffectifEtEnDessous) {
  pourchaquegrille([](const attendu&, grille& g, const chargement&) {
    plateau p = plateaudegrille(g);
    // The threshold in force is the board model's own: level plus bonus.
    EXPECT_EQ(g.seuil, grille::seuilniveau(g.niveaueff));
    jeu sol;
    EXPECT_EQ(comptesolutions(p, indicesdegrille(g), 2, &sol), 1);
    EXPECT_EQ(sol, solutiondegrille(g));
    for (int16_t s = 75; s <= g.seuil; s = static_cast<int16_t>(s + 5)) {
      EXPECT_EQ(comptesolutions(p, indicesauseuil(g, s), 2), 1) << s;
    }
  });
}

TEST(GrillesInternes, LeDegreMonteAvecLeNiveau) {
  std::map<int16_t, int16_t> pire;  // hardest grade at each level
  std::map<int16_t, int16_t> moindre;
  pourchaquegrille([&](const attendu& a, grille& g, const chargement&) {
    evaluation e = evalue(plateaudegrille(g), indicesdegrille(g));
    EXPECT_EQ(e.solutions, 1);
    EXPECT_GE(e.degre, DEG_SEUL);
    pire[a.niveau] = std::max(pire[a.niveau], e.degre);
    moindre[a.niveau] = moindre.count(a.niveau) ? std::min(moindre[a.niveau], e.degre) : e.degre;
  });
  int16_t avant = DEG_AUCUN;
  for (const auto& [niveau, degre] : moindre) {
    EXPECT_GE(degre, avant) << niveau;
    avant = pire[niveau];
  }
  EXPECT_EQ(pire.rbegin()->second, DEG_ESSAI);
}

TEST(GrillesInternes, FormesSaines) {
  pourchaquegrille([](const attendu&, grille& g, const chargement&) {
    // No full hexa on the origin, whose name a look-up never finds.
    EXPECT_LT(nbtrianglesdans("", g.listecases), 6);
    plateau p = plateaudegrille(g);
    for (int16_t n = 1; n <= g.nbcases; n++) EXPECT_FALSE(p.hexasde[n].empty()) << n;
    g.ftpos();
    cadregri r;
    g.cadre(r);
    EXPECT_LE(r.gauche, 0);
    EXPECT_GE(r.droite, 0);
    EXPECT_LE(r.bas, 0);
    EXPECT_GE(r.haut, 0);
    EXPECT_TRUE(hexasconnexes(g.listehexa));
    EXPECT_GE(g.nbcases, 40);
    EXPECT_LE(g.nbcases, 170);
  });
}

}  // namespace
