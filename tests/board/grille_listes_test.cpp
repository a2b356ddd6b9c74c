/*
 * Checks how a grid's lists and tables are built on demand and dropped again. A builder does
 * nothing while its byte in octetsvalid is set, so code that edits a list directly must invalidate
 * what derives from it. Two tests set the globals gelrafraich and contexoff and put them back to
 * 0, because later tests in the same run share them.
 */
#include <gtest/gtest.h>

#include "board/grille.h"
#include "lib/items.h"
#include "tests/board/grille_aide.h"

namespace {

using Listes = GrilleTest;

// trianglesnoeud puts its names in one text; champ moves the first field of reste into item, and
// the loop ends when reste is used up. The names keep that order, so callers sort them before
// comparing with a grid's list.
std::vector<std::string> trianglesde(const char* noeud) {
  chaine t;
  trianglesnoeud(t, noeud);
  std::vector<std::string> v;
  chaine reste, item;
  reste.affecte(t.texte());
  while (reste.nonvide()) {
    item.champ(reste.contenu);
    v.push_back(item.texte());
  }
  return v;
}

TEST_F(Listes, HexasSeulsDonnentLeursSixCases) {
  grille g;
  construit(g, {"XB"});
  EXPECT_EQ(g.nbcases, 6);
  std::vector<std::string> attendu = trianglesde("B");
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(elements(g.listecases), attendu);
  EXPECT_EQ(elements(g.listehexa), std::vector<std::string>{"B"});
  EXPECT_EQ(g.nbhexasp, 0);
}

TEST_F(Listes, CasesSeulesDonnentHexasPleinsEtPartiels) {
  std::vector<std::string> six = trianglesde("B");
  grille g;
  // Six triangles around B make a full hexa and five a partial one; nbhexastot counts both kinds.
  // The outer corners of the ring touch two triangles each, too few for a partial hexa of their
  // own.
  construit(g, six);
  EXPECT_EQ(elements(g.listehexa), std::vector<std::string>{"B"});
  EXPECT_EQ(g.nbhexasp, 0);
  six.pop_back();
  construit(g, six);
  EXPECT_EQ(g.nbhexas, 0);
  EXPECT_EQ(elements(g.listehexap), std::vector<std::string>{"B"});
  EXPECT_EQ(g.nbhexastot, 1);
  six.resize(2);  // two triangles make no partial hexa
  construit(g, six);
  EXPECT_EQ(g.nbhexastot, 0);
}

TEST_F(Listes, CasesPartageesEtDoublons) {
  grille g;
  construit(g, {"XB", "XAB"});
  // Two neighbouring hexas share two cells: 12 - 2 = 10. In the next grid the three cell tokens
  // name one cell of the hexa B, which leaves 6.
  EXPECT_EQ(g.nbcases, 10);
  EXPECT_EQ(g.nbhexas, 2);
  construit(g, {"XB", "B:AB", "b:ab", "BWPJ"});
  EXPECT_EQ(g.nbcases, 6);
}

TEST_F(Listes, NumerosSelonLOrdreDesNoms) {
  grille g;
  construit(g, {"BB:AF", "b:ab", "A:AB"});
  EXPECT_EQ(elements(g.listecases), (std::vector<std::string>{"A:AB", "B:AB", "BB:AF"}));
  EXPECT_EQ(g.indicecase("BB:AF"), 3);
}

TEST_F(Listes, UnConstructeurValideNeRefaitRien) {
  grille g;
  construit(g, {"XB"});
  // The list changes but the cells are still marked valid, so ftcases must keep the six. ftcentres
  // then counts 7: the node B and the six around it.
  g.listehexa.ajoute("AAAA");
  g.ftcases();
  EXPECT_EQ(g.nbcases, 6);
  g.ftcentres();
  const int16_t centres = g.nbcentres;
  EXPECT_EQ(centres, 7);
  g.listecases.ajoute("AAAA:AB");
  g.ftcentres();
  EXPECT_EQ(g.nbcentres, centres);
}

TEST_F(Listes, LignesDeVoisinage) {
  grille g;
  construit(g, {"XB"});
  g.ftvois();
  ASSERT_EQ(g.listevois.nombre(), 6);
  // Around a lone hexa every cell has the five others as neighbours.
  for (maillon* m = g.listevois.tete; m; m = m->suivant) EXPECT_EQ(nbitems(m->texte), 6) << m->texte;
  EXPECT_EQ(g.octetsvalid[OK_VOIS], 1);
}

TEST_F(Listes, ToutInvaliderGardeLesHexas) {
  grille g;
  construit(g, {"XB", "BWRJ%90"});
  g.fttout();
  g.ftaretes();
  g.ftext();
  ASSERT_EQ(g.octetsvalid[OK_SOLUTIONS], 1);
  g.invtout();
  EXPECT_TRUE(g.listesol.estvide());
  EXPECT_EQ(g.octetsvalid[OK_SOLUTIONS], 0);
  EXPECT_TRUE(g.listecases.estvide());
  EXPECT_TRUE(g.listearetes.estvide() && g.listeext.estvide() && g.listevois.estvide());
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.bco[0], nullptr);
  EXPECT_EQ(elements(g.listehexa), std::vector<std::string>{"B"});
  for (int o = 0; o < NBOCTETSVALID; ++o) EXPECT_EQ(g.octetsvalid[o], 0) << o;
  // The hexas were kept, so the cells can be built again from them; vide then drops the hexas too.
  g.ftcases();
  EXPECT_EQ(g.nbcases, 6);
  g.vide();
  EXPECT_TRUE(g.listehexa.estvide());
  EXPECT_EQ(g.nbhexas, 0);
}

TEST_F(Listes, InvalidationParGenre) {
  grille g;
  construit(g, {"XB", "XAB", "BWRJ%90"});
  g.fttout();
  // Genres 0 and 5 leave the tables alone. From 4 down to 1 more is lost: tables, then solutions,
  // then cells, then hexas. Going in this order lets a step check that what the next one takes is
  // still there.
  for (int16_t genre : {0, 5}) {
    g.invgenre(genre);
    EXPECT_NE(g.tabcases, nullptr) << genre;
  }
  const std::vector<std::string> cases = elements(g.listecases);
  g.invgenre(4);
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.tabhexa, nullptr);
  EXPECT_EQ(g.tabquatre, nullptr);
  EXPECT_EQ(g.octetsvalid[OK_POS], 0);
  EXPECT_EQ(elements(g.listecases), cases);
  EXPECT_FALSE(g.listesol.estvide());
  g.invgenre(3);
  EXPECT_TRUE(g.listesol.estvide());
  EXPECT_EQ(elements(g.listecases), cases);
  g.invgenre(2);
  EXPECT_TRUE(g.listecases.estvide());
  EXPECT_FALSE(g.listehexa.estvide());
  g.invgenre(1);
  EXPECT_TRUE(g.listehexa.estvide());
}

TEST_F(Listes, RafraichissementAvantDessin) {
  grille g;
  construit(g, {"XB", "BWRJ%100", "B:AF"});
  // While this is set ftdessin builds no tables; once it is cleared, the same call makes the
  // tables and edges and applies the solutions.
  gelrafraich = 1;
  g.ftdessin();
  EXPECT_EQ(g.tabcases, nullptr);
  gelrafraich = 0;
  g.ftdessin();
  ASSERT_NE(g.tabcases, nullptr);
  EXPECT_EQ(g.octetsvalid[OK_POS], 1);
  EXPECT_EQ(g.octetsvalid[OK_ARETES], 1);
  EXPECT_EQ(g.octetsvalid[OK_SOLAPPLIQUEES], 1);
  EXPECT_EQ(g.valeur(g.indicecase("B:AB")), 3);  // a clue at threshold 100
  EXPECT_FALSE(g.listearetes.estvide());
}

TEST_F(Listes, ModeContexte) {
  grille g;
  construit(g, {"XB", "XBA", "A:AB"});
  g.ftlistecouples();
  EXPECT_GT(g.listecouples.cherche("cp:", 'D'), 0);
  const int16_t partiels = g.nbhexasp;
  ASSERT_GT(partiels, 0);
  g.contextedem = 1;
  // contex returns true when the mode changes, so the second call below gives false. Entering the
  // mode drops the partial hexas.
  EXPECT_TRUE(g.contex());
  EXPECT_EQ(g.contexte, 1);
  EXPECT_EQ(g.nbhexasp, 0);
  EXPECT_FALSE(g.contex());
  // The couples are still marked valid, so without this call ftlistecouples would keep the cp:
  // lines.
  g.invlistecouples();
  g.ftlistecouples();
  EXPECT_EQ(g.listecouples.cherche("cp:", 'D'), 0);
  EXPECT_GT(g.listecouples.cherche("cc:", 'D'), 0);
  // contexoff wins over the request: contextedem is still 1, yet the mode goes back to 0 and the
  // partial hexas return.
  contexoff = 1;
  EXPECT_TRUE(g.contex());
  EXPECT_EQ(g.contexte, 0);
  EXPECT_EQ(g.nbhexasp, partiels);
  contexoff = 0;
  g.contextedem = 0;
  g.contex();
}

}  // namespace
