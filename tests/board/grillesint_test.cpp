#include "board/grillesint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "board/grille.h"
#include "front/chargegri.h"
#include "front/grillevue.h"
#include "lib/compare.h"
#include "lib/decodetexte.h"
#include "lib/items.h"
#include "tests/board/grille_aide.h"

namespace {

struct grilleclaire {
  std::string nom;
  int16_t niveau;
  std::vector<std::string> lignes;
};

// The plain sources, read from the same data file as the table.
std::vector<grilleclaire> sources() {
  std::vector<grilleclaire> v;
#define GRILLE(nom, niveau) v.push_back({nom, niveau, {}});
#define LIGNE(clair) v.back().lignes.push_back(clair);
#define NOMSGRILLES(clair)
#include "board/grillesint.inc"
#undef GRILLE
#undef LIGNE
#undef NOMSGRILLES
  return v;
}

std::string nomsclairs() {
#define GRILLE(nom, niveau)
#define LIGNE(clair)
#define NOMSGRILLES(clair) return clair;
#include "board/grillesint.inc"
#undef GRILLE
#undef LIGNE
#undef NOMSGRILLES
}

// Loaded as the game loads it, into slot 0, and refreshed as before its
// first drawing.
grille& charge(const char* nom) {
  chargegriint(0, nom);
  EXPECT_GT(niveaugri, 0) << nom;
  grille& g = tabgrilles[0];
  g.ftdessin();
  return g;
}

using Grillesint = GrilleTest;

TEST_F(Grillesint, NomsNiveauxEtLignes) {
  const struct {
    const char* nom;
    int16_t niveau;
    int lignes;
  } table[] = {{"2029-5", 3, 11}, {"2306-3", 4, 13}, {"2214-10", 5, 12}, {"2108-7", 6, 16}, {"2404-2", 6, 18},
               {"1251-1", 2, 5},  {"1251-2", 3, 6},  {"1251-3", 4, 6},   {"1222-65", 5, 5}, {"1239-1", 6, 13}};
  const std::vector<grilleclaire> s = sources();
  ASSERT_EQ(s.size(), 10u);
  int total = 0;
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(s[i].nom, table[i].nom);
    lignesgri.vide();
    niveaugri = 0;
    ASSERT_EQ(trouvegriint(table[i].nom), 1);
    EXPECT_EQ(niveaugri, table[i].niveau);
    EXPECT_EQ(lignesgri.nombre(), table[i].lignes) << table[i].nom;
    total += static_cast<int>(lignesgri.nombre());
  }
  EXPECT_EQ(total, 105);
  lignesgri.vide();
}

TEST_F(Grillesint, ChaqueTexteStockeSeDecodeEnSaSource) {
  for (const grilleclaire& g : sources()) {
    lignesgri.vide();
    trouvegriint(g.nom.c_str());
    EXPECT_EQ(elements(lignesgri), g.lignes) << g.nom;
    for (const std::string& l : g.lignes) EXPECT_LE(l.size(), static_cast<size_t>(LONGMAXDECODE));
  }
  lignesgri.vide();
  setlistegriint();
  EXPECT_EQ(texte(listegriint), nomsclairs());
}

TEST_F(Grillesint, RechercheParEgalite) {
  lignesgri.vide();
  trouvegriint("2214-10");
  trouvegriint("2214-10");
  EXPECT_EQ(lignesgri.nombre(), 24);
  lignesgri.vide();
  for (const char* nom : {"X", "x", "", "1251-", "1251-12", " 1251-1", "1251-1 "}) {
    numtitre = nbgribout = 0;
    niveaugri = 9;
    EXPECT_EQ(trouvegriint(nom), 0) << nom;
    EXPECT_EQ(numtitre, 173);
    EXPECT_EQ(nbgribout, 5);
    EXPECT_EQ(niveaugri, 9);
    EXPECT_TRUE(lignesgri.estvide());
  }
  EXPECT_EQ(trouvegriint(nullptr), 0);
}

TEST_F(Grillesint, ListeDesBoutons) {
  setlistegriint();
  chaine reste, item;
  reste.affecte(listegriint.texte());
  int n = 0;
  while (reste.nonvide()) {
    item.champ(reste.contenu);
    lignesgri.vide();
    EXPECT_EQ(trouvegriint(item.texte()), 1) << item.texte();
    ++n;
  }
  lignesgri.vide();
  EXPECT_GE(n, 5);
}

// Every grid builds through the loader's path into a board whose solution
// keeps the play rule, whose full hexas hold 1 to 6, and that shows clues.
TEST_F(Grillesint, GrillesValides) {
  for (const grilleclaire& s : sources()) {
    grille& g = charge(s.nom.c_str());
    for (maillon* m = g.listehexa.tete; m; m = m->suivant) EXPECT_STRNE(m->texte, "") << s.nom;
    int16_t indices = 0;
    for (int16_t n = 1; n <= g.nbcases; ++n) {
      const casegri& c = g.tabcases[n];
      ASSERT_GE(c.val, 1) << s.nom;
      ASSERT_LE(c.val, 6) << s.nom;
      // Every cell carries a rating; one below 75 is a clue at no threshold.
      EXPECT_GT(c.niv, 0) << s.nom;
      if (c.niv < 75) {
        EXPECT_EQ(c.donnee, 0) << s.nom;
      }
      indices = static_cast<int16_t>(indices + c.donnee);
      for (int16_t k = 0; k < NBVOISINS; ++k) {
        const int16_t v = g.voisin(n, k);
        if (!v) continue;
        ASSERT_NE(g.tabcases[v].val, c.val) << s.nom << " " << g.listecases.element(n);
      }
    }
    EXPECT_GT(indices, 0) << s.nom;
    EXPECT_LT(indices, g.nbcases) << s.nom;
    g.fthexacases();
    std::vector<bool> couverte(static_cast<size_t>(g.nbcases) + 1);
    for (int16_t h = 1; h <= g.nbhexas; ++h) {
      int16_t masque = 0;
      for (int16_t c : g.tabhexa[h].cases) {
        masque = static_cast<int16_t>(masque | (1 << (g.tabcases[c].val - 1)));
        couverte[static_cast<size_t>(c)] = true;
      }
      EXPECT_EQ(masque, 63) << s.nom;
    }
    for (int16_t n = 1; n <= g.nbcases; ++n) EXPECT_TRUE(couverte[static_cast<size_t>(n)]) << s.nom;
    // The board's box holds the origin node.
    cadregri r;
    g.cadre(r);
    EXPECT_TRUE(r.gauche < 0 && r.droite > 0 && r.bas < 0 && r.haut > 0) << s.nom;
  }
}

// Tags follow the later tokens of their line only; "%0" ends them; a field
// beginning with "#" is dropped wherever it stands; an empty field is kept
// as an empty token, which the grid builder ignores.
TEST(Jetonsdelignes, EtiquettesEtCommentaires) {
  liste lignes, jetons;
  lignes.ajoute("XA, %x ,XB6 , #note, XC,%0,XD");
  lignes.ajoute("XE, # tout, %y");
  lignes.ajoute("  ,XF,");
  jetonsdelignes(lignes, jetons);
  std::vector<std::string> lu;
  for (maillon* m = jetons.tete; m; m = m->suivant) lu.push_back(m->texte);
  const std::vector<std::string> attendu{"XA", "XB6%x", "XC%x", "XD", "XE", "", "XF"};
  EXPECT_EQ(lu, attendu);
}

}  // namespace
