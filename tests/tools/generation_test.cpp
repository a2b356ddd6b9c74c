/*
 * Tests the making of grids stage by stage: random filling, shape checks, text drawing, threshold
 * tiers, symmetry orbits and complete fabrication. A forme is turned into a grille or a plateau,
 * and generated grids are judged by respecteregle, evalue and comptesolutions instead of being
 * compared with stored ones. Cells are numbered from 1, so slot 0 of the digit and note arrays
 * stands for no cell. Fixed seeds keep the runs repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "tools/grilles/adaptateur.h"
#include "tools/grilles/evaluation.h"
#include "tools/grilles/formes.h"
#include "tools/grilles/generateur.h"
#include "tools/grilles/modeles.h"
#include "tools/grilles/notation.h"
#include "tools/grilles/remplissage.h"
#include "tools/grilles/symetrie.h"

namespace {

// The position in this list plus one is the cell number that orbites uses, so callers subtract 1
// before indexing it.
std::vector<triangle> triangles(const forme& f) {
  grille g;
  grilledeforme(f, g);
  return trianglesdegrille(g);
}

TEST(Remplissage, RespecteLaRegleEtDependDeLaGraine) {
  const forme formes[] = {triangleplein(5), anneau(2, 2), etoile(1)};
  for (const forme& f : formes) {
    plateau p = plateaude(f);
    alea a1(7), a2(7), a3(8);
    jeu s1 = remplit(p, a1);
    EXPECT_TRUE(respecteregle(p, s1, true));
    for (const auto& hx : p.hexas) {
      uint8_t vus = 0;
      // Each digit sets one bit. Six cells reach 63, the six low bits, only when 1 to 6 each
      // appear once; a repeated digit would leave a bit clear.
      for (int16_t c : hx) vus |= bitde(s1[c]);
      EXPECT_EQ(vus, 63);
    }
    EXPECT_EQ(remplit(p, a2), s1);
    EXPECT_NE(remplit(p, a3), s1);
  }
}

TEST(Formes, TaillesEtDefauts) {
  struct cas {
    forme f;
    size_t cellules;
    bool saine;
  };
  const cas table[] = {
      {hexagone(2), 54, false},                   // full hexa on the origin
      {deplace(hexagone(2), {3, 0}), 54, true},   // origin on the rim
      {deplace(hexagone(2), {5, 0}), 54, false},  // origin out of the box
      {anneau(2, 2), 48, true},                   // origin in the hole
      {anneau(1, 1), 24, false},                  // the six around make it full
      {etoile(2), 102, false},
      {deplace(etoile(1), {-2, 0}), 42, true},                          // origin in a notch
      {unionde(hexagone(1, {3, 0}), hexagone(1, {-3, 0})), 48, false},  // two groups
      {triangleplein(5), 46, false},
  };
  // Size and soundness are checked apart because moving a shape keeps its cell count but can
  // change the verdict: the 54-cell hexagon passes at {3, 0} and fails at {5, 0}.
  for (const cas& c : table) {
    grille g;
    grilledeforme(c.f, g);
    EXPECT_EQ(static_cast<size_t>(g.nbcases), c.cellules);
    EXPECT_EQ(defautsforme(c.f).empty(), c.saine) << dessin(g);
  }
}

TEST(Formes, DessinEnLignesDeTexte) {
  // One hexa at the origin: three cells above the node's line, three below.
  grille g;
  grilledeforme({noeud{0, 0}}, g);
  EXPECT_EQ(dessin(g), "^v^\nv^v\n");
  grilledeforme(anneau(2, 2), g);
  EXPECT_EQ(dessin(g), "..^v^v^v^\n.^v^v^v^v^\n^v^v...v^v^\nv^v^...^v^v\n.v^v^v^v^v\n..v^v^v^v\n");
  // A digit shows in its cell's place and nowhere else.
  jeu j = plateaudegrille(g).vide();
  j[1] = 4;
  std::string sans = dessin(g), avec = dessin(g, &j);
  size_t place = 0;
  for (int16_t l = 1; l < g.tabcases[1].ligne; l++) place = sans.find('\n', place) + 1;
  place += static_cast<size_t>(g.tabcases[1].colonne - 1);
  EXPECT_EQ(avec[place], '4');
  // Putting the old character back must restore the whole drawing, which proves that the digit
  // changed nothing else.
  avec[place] = sans[place];
  EXPECT_EQ(avec, sans);
}

TEST(Notation, PaliersSelonLeNiveauEtLeNiveauEffectif) {
  // A level-3 grid shown at level 6: the threshold 100 plays as level 3,
  // 95 as level 2, and so on down.
  auto v = paliers(3, 6, 100);
  ASSERT_EQ(v.size(), 6u);
  const int16_t seuils[] = {75, 80, 85, 90, 95, 100};
  const int16_t plafonds[] = {DEG_SEUL, DEG_SEUL, DEG_SEUL, DEG_SEUL, DEG_SEUL, DEG_CACHE};
  for (int k = 0; k < 6; k++) {
    EXPECT_EQ(v[k].seuil, seuils[k]);
    EXPECT_EQ(v[k].plafond, plafonds[k]);
    // Only the highest threshold demands a minimum grade; the lower ones merely cap it, so an
    // easier grid is accepted there.
    EXPECT_EQ(v[k].exige, k == 5 ? DEG_CACHE : 0);
    if (k > 0) {
      EXPECT_LT(v[k].cible, v[k - 1].cible);
    }
  }
  auto w = paliers(6, 6, 100);
  EXPECT_EQ(w[5].plafond, DEG_ESSAI);
  EXPECT_EQ(w[5].exige, DEG_ESSAI);
  EXPECT_EQ(w[4].plafond, DEG_SOUSENS);
  EXPECT_EQ(w[0].plafond, DEG_SEUL);
}

TEST(Notation, IndicesEmboitesUniquesEtDeDifficulteCroissante) {
  plateau p = plateaude(triangleplein(5));
  auto pals = paliers(3, 3, p.nbcases);
  grillefaite g;
  ASSERT_TRUE(fabrique(p, cellulesseules(p), 3, 3, 3, g));
  const jeu& sol = g.solution;
  const auto& notes = g.notes;
  ASSERT_EQ(notes.size(), static_cast<size_t>(p.nbcases + 1));
  for (int16_t c = 1; c <= p.nbcases; c++) {
    EXPECT_TRUE(notes[c] == NOTE_CACHEE || (notes[c] >= 75 && notes[c] <= 100 && notes[c] % 5 == 0)) << notes[c];
  }
  // These starting values let the first tier pass whatever it holds. From then on, each higher
  // threshold may not lower the grade or add clues.
  int16_t avant = DEG_AUCUN;
  int16_t nbavant = p.nbcases + 1;
  for (const palier& pal : pals) {
    jeu j = indicesau(sol, notes, pal.seuil);
    int16_t nb = static_cast<int16_t>(std::count_if(j.begin() + 1, j.end(), [](int8_t v) { return v != 0; }));
    evaluation e = evalue(p, j);
    // A limit of 2 is enough to tell a unique solution from several without counting them all.
    EXPECT_EQ(comptesolutions(p, j, 2), 1) << pal.seuil;
    EXPECT_LE(e.degre, pal.plafond);
    EXPECT_GE(e.degre, pal.exige);
    EXPECT_GE(e.degre, avant);
    EXPECT_LE(nb, nbavant);
    avant = e.degre;
    nbavant = nb;
  }
  EXPECT_EQ(evalue(p, indicesau(sol, notes, 85)).degre, DEG_CACHE);
  // Notes stop at 100, so a threshold of 101 keeps no clue and the grid comes out empty.
  EXPECT_EQ(indicesau(sol, notes, 101), p.vide());
}

}  // namespace

namespace {

TEST(Symetrie, OrbitesSelonLaForme) {
  struct cas {
    forme f;
    size_t taillemax;  // largest orbit
    bool seules;       // some cell is its own orbit
  };
  const cas table[] = {
      {anneau(2, 2), 2, false},                          // half-turn about a node fixes no cell
      {triangleplein(5), 2, true},                       // a mirror: the cells on its axis stay
      {unionde(bras(0, 3, 1), bras(1, 1, 1)), 1, true},  // no symmetry
  };
  for (const cas& c : table) {
    auto cellules = triangles(c.f);
    auto g = orbites(cellules);
    std::vector<int> vus(cellules.size() + 1, 0);
    size_t plusgrande = 0;
    bool seule = false;
    for (const auto& o : g) {
      plusgrande = std::max(plusgrande, o.size());
      seule = seule || o.size() == 1;
      for (int16_t x : o) vus[x]++;
    }
    EXPECT_EQ(plusgrande, c.taillemax);
    EXPECT_EQ(seule, c.seules);
    // Each cell must be counted exactly once, so the orbits neither miss a cell nor share one.
    EXPECT_EQ(std::count(vus.begin() + 1, vus.end(), 1), static_cast<long>(cellules.size()));
  }
  // The ring's half-turn is about the origin: the ":AB" cell of M goes to
  // the ":AF" cell of -M - A.
  auto cellules = triangles(anneau(2, 2));
  for (const auto& o : orbites(cellules)) {
    ASSERT_EQ(o.size(), 2u);
    triangle t = cellules[o[0] - 1], u = cellules[o[1] - 1];
    // The order inside an orbit is not assumed. If both cells were of the same kind, the swap
    // would not help and the next check would fail.
    if (!t.ab) std::swap(t, u);
    EXPECT_TRUE(t.ab && !u.ab);
    // For M = (2, 0) the partner's node is (-3, 0): the sign flips on both axes, and A takes one
    // more from the first.
    EXPECT_EQ(u.n.a, -t.n.a - 1);
    EXPECT_EQ(u.n.b, -t.n.b);
  }
  EXPECT_TRUE(orbites({}).empty());
}

}  // namespace

namespace {

TEST(Generateur, DeterministeDepuisLaGraine) {
  plateau p = plateaude(triangleplein(4));
  auto cellules = triangles(triangleplein(4));
  grillefaite a, b, c;
  ASSERT_TRUE(fabrique(p, orbites(cellules), 4, 4, 11, a));
  ASSERT_TRUE(fabrique(p, orbites(cellules), 4, 4, 11, b));
  ASSERT_TRUE(fabrique(p, orbites(cellules), 4, 4, 12, c));
  EXPECT_EQ(a.solution, b.solution);
  EXPECT_EQ(a.notes, b.notes);
  // The number of attempts must match too, so the same seed has to follow the same path and not
  // just reach the same grid.
  EXPECT_EQ(a.tentatives, b.tentatives);
  EXPECT_NE(a.solution, c.solution);
  EXPECT_TRUE(respecteregle(p, a.solution, true));
  EXPECT_EQ(evalue(p, indicesau(a.solution, a.notes, 90)).degre, DEG_CACHE);
}

TEST(Modeles, LesDixFiguresSontSainesEtDeLaTailleDeLeursLignes) {
  int16_t total = 0;
  for (const modele& m : modeles) {
    SCOPED_TRACE(m.nom);
    forme f = m.figure();
    EXPECT_EQ(defautsforme(f), "");
    grille g;
    grilledeforme(f, g);
    size_t n = static_cast<size_t>(g.nbcases);
    // The cell count must suit the number of lines: 11 lines allow 66 to 110 cells.
    EXPECT_GE(n, 6u * m.lignes);
    EXPECT_LE(n, 10u * m.lignes);
    total = static_cast<int16_t>(total + m.lignes);
  }
  EXPECT_EQ(total, 105);
  // Each button name must belong to a model. Going through std::string compares the characters,
  // where == on two C strings would compare addresses.
  for (const char* nom : ordreboutons)
    EXPECT_TRUE(std::any_of(std::begin(modeles), std::end(modeles),
                            [&](const modele& m) { return std::string(m.nom) == nom; }));
}

}  // namespace
