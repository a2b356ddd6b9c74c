/*
 * Checks the grid object as a whole: its starting state, the reading of names, rows and columns,
 * clearing, the frame, rotation and the release of its tables. construit loads a definition, while
 * prepare also has the cell table ready, which direct access to tabcases needs. Cells and hexas
 * are numbered from 1, and readers return 0 when their table is absent. Changing size or rotation
 * rebuilds both roses and makes stored positions invalid.
 */
#include "board/grille.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/board/grille_aide.h"

namespace {

using Grille = GrilleTest;

TEST_F(Grille, NouvelleGrille) {
  grille g;
  EXPECT_EQ(texte(g.nom), "");
  EXPECT_EQ(g.taille, 40);
  EXPECT_EQ(g.rosecase.rayon, 40);
  EXPECT_EQ(g.rosepetite.rayon, 13);
  EXPECT_EQ(g.seuil, 100);
  EXPECT_EQ(g.seuildemande, 100);
  EXPECT_EQ(g.seuilapplique, 0);
  EXPECT_EQ(g.niveau, 6);
  EXPECT_EQ(g.niveaueff, 6);
  // No level has been requested yet, so the displayed one is 0 although level 6 and threshold 100
  // are already in force.
  EXPECT_EQ(g.niveauaff, 0);
  EXPECT_EQ(g.elimvoisins, 1);
  EXPECT_EQ(g.nbcases + g.nbhexas + g.nbhexasp + g.nbhexastot + g.nbcentres, 0);
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.tabhexa, nullptr);
  EXPECT_EQ(g.bcocour, nullptr);
  for (uint8_t o : g.octetsvalid) EXPECT_EQ(o, 0);
}

TEST_F(Grille, PetiteRoseArrondie) {
  // The small radius is a third of the size, rounded to the nearest: 43 / 3 = 14.3 gives 14 and 44
  // / 3 = 14.7 gives 15.
  const int16_t table[][2] = {{40, 13}, {41, 14}, {43, 14}, {44, 15}, {50, 17}, {60, 20}, {70, 23}};
  grille g;
  for (const auto& c : table) {
    g.settaillecase(c[0]);
    EXPECT_EQ(g.taille, c[0]);
    EXPECT_EQ(g.rosepetite.rayon, c[1]) << c[0];
  }
}

TEST_F(Grille, LecteursSansTableDonnentZero) {
  grille g;
  EXPECT_EQ(g.valeur(1), 0);
  EXPECT_EQ(g.candidats(1), 0);
  EXPECT_EQ(g.estdonnee(1), 0);
  EXPECT_EQ(g.voisin(1, 0), 0);
  EXPECT_EQ(g.voisin2(1, 0), 0);
  EXPECT_EQ(g.xhexa(1), 0);
  EXPECT_EQ(g.xpixcase(1), 0);
  EXPECT_EQ(g.adrcandidats(1), nullptr);
  // Writers must accept a missing table as well and leave nothing behind.
  g.setvaleur(1, 3);
  g.setcandidats(1, 5);
  g.videcase(1);
  g.razcase(1);
  g.effacejeu();
  EXPECT_EQ(g.valeur(1), 0);
}

TEST_F(Grille, LignesEtColonnesDUnHexa) {
  grille g;
  prepare(g, {"X"});
  ASSERT_EQ(g.nbcases, 6);
  struct cas {
    const char* nom;
    int16_t ligne, colonne;
  };
  // Row 1 is the strip above the centre node and row 2 the one below. Columns go from left to
  // right by half a triangle, so pointing up or down makes no difference to the row.
  const cas table[] = {{"D:AB", 1, 1}, {"C:AF", 1, 2}, {":AB", 1, 3}, {"D:AF", 2, 1}, {"E:AB", 2, 2}, {":AF", 2, 3}};
  for (const cas& c : table) {
    const int16_t n = g.indicecase(c.nom);
    ASSERT_GT(n, 0) << c.nom;
    EXPECT_EQ(g.tabcases[n].ligne, c.ligne) << c.nom;
    EXPECT_EQ(g.tabcases[n].colonne, c.colonne) << c.nom;
  }
  EXPECT_EQ(g.nblignes, 2);
  EXPECT_EQ(g.nbcolonnes, 3);
}

TEST_F(Grille, LignesDUnPlateauLointain) {
  // Two hexas side by side, far from the origin. Numbering starts at the board's own edge, and the
  // second hexa lies two half steps to the right: 3 + 2 = 5 columns.
  grille g;
  prepare(g, {"XA9A9B9", "XA9A9B9A"});
  int16_t minligne = 99, mincolonne = 99;
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    minligne = std::min(minligne, g.tabcases[n].ligne);
    mincolonne = std::min(mincolonne, g.tabcases[n].colonne);
  }
  EXPECT_EQ(minligne, 1);
  EXPECT_EQ(mincolonne, 1);
  EXPECT_EQ(g.nblignes, 2);
  EXPECT_EQ(g.nbcolonnes, 5);
}

TEST_F(Grille, RangsDansLesLignes) {
  grille g;
  prepare(g, {"X"});
  // Ranks are filled by this call, which must come before textecase is asked for one.
  g.rangscases();
  const char* ligne1[] = {"D:AB", "C:AF", ":AB"};
  for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(g.tabcases[g.indicecase(ligne1[k])].rang, k + 1);
  chaine t;
  // The second argument picks the rank when 0 and the column when 1.
  g.textecase(t, 0, g.indicecase("C:AF"), " ");
  EXPECT_EQ(texte(t), "L1 -P2");
}

TEST_F(Grille, TexteDUneCase) {
  grille g;
  prepare(g, {"X"});
  casegri& c = g.tabcases[2];
  // Three different numbers, so that a mix-up of column and rank would show in the text.
  c.ligne = 3;
  c.colonne = 5;
  c.rang = 4;
  chaine t;
  g.textecase(t, 1, 2, " ");
  EXPECT_EQ(texte(t), "L3 C5");
  g.textecase(t, 0, 2, " ");
  EXPECT_EQ(texte(t), "L3 -P4");
}

TEST_F(Grille, CoordonneesDesNoms) {
  struct cas {
    const char* nom;
    int16_t x, y;
  };
  // Coordinates count half steps across and rows up: A is (2, 0), B is (1, 1) and D is (-2, 0). So
  // aab gives 2 + 2 + 1 = 5 and 1, in either case, and the opposite steps C and F cancel out.
  const cas table[] = {
      {"", 0, 0},        {"AB:AF", 3, 1}, {"aab", 5, 1},
      {"DE:AB", -3, -1}, {"CF", 0, 0},    {"A3:AB", 2, 0},  // the digit is skipped
      {"X B:C", 1, 1},                                      // any other char too, and reading stops at ":"
  };
  for (const cas& c : table) {
    EXPECT_EQ(grille::coordsnom('X', c.nom), c.x) << c.nom;
    EXPECT_EQ(grille::coordsnom('Y', c.nom), c.y) << c.nom;
  }
  // Any axis other than X or Y, such as Z here, gives 0.
  EXPECT_EQ(grille::coordsnom('Z', "AAB"), 0);
}

TEST_F(Grille, NombreDeCandidats) {
  // Counts the set bits among six: 5 is 101 in binary and gives 2. Values outside 0 to 63 count as
  // no candidates at all.
  const int32_t table[][2] = {{0, 0}, {1, 1}, {5, 2}, {63, 6}, {64, 0}, {-1, 0}};
  for (const auto& c : table) EXPECT_EQ(grille::nbcandidats(c[0]), c[1]) << c[0];
}

TEST_F(Grille, IndicesDesNoms) {
  grille g;
  construit(g, {"XB"});
  EXPECT_EQ(g.indicecase("b:ab"), g.indicecase("B:AB"));
  EXPECT_GT(g.indicecase("B:AB"), 0);
  EXPECT_EQ(g.indicecase(""), 0);
  EXPECT_EQ(g.indicecase("Z:AB"), 0);
  EXPECT_EQ(g.indicehexa("b"), 1);
  EXPECT_TRUE(g.caseab(g.indicecase("B:AB")));
  EXPECT_FALSE(g.caseab(g.indicecase("B:AF")));
}

TEST_F(Grille, EffacerLeJeuGardeDonneesEtMarques) {
  grille g;
  prepare(g, {"XB"});
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    g.tabcases[n].valeur = n;
    // 63 has all six digits set, and the 5 below marks digits 1 and 3.
    g.tabcases[n].candidats = 63;
    g.tabcases[n].marques = 5;
  }
  g.tabcases[2].donnee = 1;
  g.effacejeu();
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    EXPECT_EQ(g.valeur(n), n == 2 ? 2 : 0);
    EXPECT_EQ(g.candidats(n), 0);
    EXPECT_EQ(g.tabcases[n].marques, 5);
  }
  EXPECT_EQ(g.nbvides(), 5);
  // Filled cells become givens. Only cell 2 still has a value, so the count stays at 1.
  g.figejeu();
  EXPECT_EQ(g.nbdonnees(), 1);
}

TEST_F(Grille, RazCaseNeGardeQueMarquesEtDistance) {
  grille g;
  prepare(g, {"XB"});
  casegri& c = g.tabcases[3];
  // Every field gets a nonzero value, so that one which razcase forgets shows up in the sum below.
  c = casegri{7, 8, 1, 2, 3, 4, 5, 6, 9, 1, 2, 95};
  // One partner slot in each copy of the neighbour table, since both have to be cleared.
  g.bco[0][3][12] = g.bco[1][3][13] = 4;
  g.razcase(3);
  EXPECT_EQ(c.marques, 6);
  EXPECT_EQ(c.distance, 9);
  // Candidates return to all six digits, whereas effacejeu sets them to 0.
  EXPECT_EQ(c.candidats, 63);
  EXPECT_EQ(c.x + c.y + c.ligne + c.colonne + c.rang + c.valeur + c.donnee + c.val + c.niv, 0);
  EXPECT_EQ(g.bco[0][3][12] + g.bco[1][3][13], 0);
}

TEST_F(Grille, CadreEtExtremes) {
  grille g;
  // Starts from nonzero sides to show that a grid without cells resets them.
  cadregri r{1, 2, 3, 4};
  g.cadre(r);
  EXPECT_EQ(r.gauche + r.haut + r.droite + r.bas, 0);
  prepare(g, {"X"});
  g.ftpos();
  g.cadre(r);
  // The six centres lie within x -20 to 20 and y -24 to 24.
  EXPECT_EQ(r.gauche, -20 - 40);
  // The frame is one full cell size, 40, wider than the outermost centres on each side. The y axis
  // points up, so haut is the larger value.
  EXPECT_EQ(r.droite, 20 + 40);
  EXPECT_EQ(r.haut, 24 + 40);
  EXPECT_EQ(r.bas, -24 - 40);
  EXPECT_EQ(g.xmincase(), -20);
  EXPECT_EQ(g.ymaxcase(), 24);
  EXPECT_EQ(g.xminhexa(), 0);
  EXPECT_EQ(g.ymaxhexa(), 0);
}

TEST_F(Grille, TexteDesValeurs) {
  grille g;
  prepare(g, {"XB"});
  // Gives 1, 2, 0, 1, 2, 0; an empty cell is written as 0, and the call returns the length of the
  // text.
  for (int16_t n = 1; n <= g.nbcases; ++n) g.setvaleur(n, n % 3);
  chaine t;
  EXPECT_EQ(g.textevaleurs(t), 6);
  EXPECT_EQ(texte(t), "120120");
}

TEST_F(Grille, RotationDesRoses) {
  grille g;
  prepare(g, {"XB"});
  g.ftpos();
  g.setrot(90);
  EXPECT_EQ(g.rotation, 90);
  // A quarter turn moves the first step from (40, 0) to (0, 40).
  EXPECT_EQ(g.rosecase.pasx(0), 0);
  EXPECT_EQ(g.rosecase.pasy(0), 40);
  EXPECT_EQ(g.rosepetite.pasy(0), 14);  // radius 13, made even
  EXPECT_EQ(g.octetsvalid[OK_POS], 0);
  g.settaillecase(50);  // the rotation stays with a new size
  EXPECT_EQ(g.rosecase.pasy(0), 50);
}

TEST_F(Grille, GrilleVideDUnHexa) {
  grille g;
  construit(g, {"XB", "XBA"});
  // The argument 2 is refused and the old grid stays: two hexas of six cells with two in common, 6
  // + 6 - 2 = 10.
  EXPECT_FALSE(g.nouvgrillevide(2));
  EXPECT_EQ(g.nbcases, 10);  // unchanged
  EXPECT_TRUE(g.nouvgrillevide(1));
  EXPECT_EQ(g.nbhexas, 1);
  EXPECT_EQ(g.nbcases, 6);
  // Both tables are already built when the call returns.
  ASSERT_NE(g.tabhexa, nullptr);
  ASSERT_NE(g.tabcases, nullptr);
  EXPECT_EQ(g.tabhexa[1].nb, 6);
  for (int16_t c : g.tabhexa[1].cases) EXPECT_GT(c, 0);
}

TEST_F(Grille, LiberationsSansDoubleLiberation) {
  grille g;
  prepare(g, {"XB", "XBA"});
  g.fttout();
  g.libtout();
  EXPECT_EQ(g.tabcases, nullptr);
  EXPECT_EQ(g.tabhexa, nullptr);
  EXPECT_EQ(g.bco[0], nullptr);
  EXPECT_EQ(g.tabpaires[0], nullptr);
  EXPECT_EQ(g.tabquatre, nullptr);
  EXPECT_EQ(g.tabcouples, nullptr);
  EXPECT_EQ(g.pilecases, nullptr);
  for (int16_t o : {OK_TABCASES, OK_TABHEXA, OK_BCO, OK_PAIRES, OK_QUATRE, OK_COUPLES, OK_PILE})
    EXPECT_EQ(g.octetsvalid[o], 0) << o;
  // Released pointers are null and their flags 0, so further releases and invalidations must find
  // nothing to do.
  g.libtout();
  g.libtables();
  g.invtout();
  // The lists of cells and hexas survive the releases, which is why the tables can be built again
  // without loading the definition.
  g.refaittables();
  EXPECT_NE(g.tabcases, nullptr);
  EXPECT_NE(g.tabhexa, nullptr);
  EXPECT_NE(g.pilecases, nullptr);
  EXPECT_EQ(g.bonus, 3);
}

}  // namespace
