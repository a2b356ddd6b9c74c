// The grid view: defaults, sizes, modes, threshold steps, the definition
// applied once, the copy, the origins and the board's box.
#include "front/grillevue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/topo.h"
#include "front/chargegri.h"
#include "front/feuille.h"
#include "lib/chaine.h"

namespace {

// The fixture holds the setup the views need: the mode tables once for the suite, and an empty
// derniercle before each test.
class GrilleVue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initmodes(); }
  // derniercle outlives a test. If it kept the key of a view applied earlier, appliquedef on a
  // view of the same name would skip the build.
  void SetUp() override { derniercle.vide(); }
};

// A view built from a few tokens of its own.
void definit(grillevue& v, const char* nom, std::initializer_list<const char*> jetons) {
  // Only the name and the tokens change here. No hexagon exists until appliquedef runs, and the
  // name is what it compares with derniercle.
  v.setnom(nom);
  v.lignesdef.vide();
  for (const char* j : jetons) v.lignesdef.ajoute(j);
}

TEST_F(GrilleVue, VueNeuve) {
  grillevue v;
  EXPECT_EQ(v.taillepx, 15);
  EXPECT_EQ(v.hautchiffre, 10);
  EXPECT_EQ(v.seuilvue, 100);
  EXPECT_EQ(v.rotvue, 0);
  EXPECT_EQ(v.modeaff, MODE_TRIANGLES);
  EXPECT_EQ(v.taillemm, 0);
  EXPECT_EQ(v.feuillevue, nullptr);
  for (float o : v.origines) EXPECT_EQ(o, 0.0f);
  EXPECT_EQ(v.chiffresbm + v.lettresvue + v.traitsfins, 0);
}

TEST_F(GrilleVue, RazGardeLaPageEtLePremierIndex) {
  grillevue v;
  feuille f;
  v.setfeuille(3, &f);
  v.setindex(5);
  EXPECT_EQ(v.numvue[0], 3);
  EXPECT_EQ(v.numvue[2], 5);
  // Size in millimetres first, in pixels second. The 40 reaches both the view and its grid, so the
  // end of the test can tell which of the two raz resets.
  v.settaille(0, 40);
  v.taillemmf = 12;
  v.setorigine1(4, 5);
  v.clesvue.fixe("a", "1");
  v.raz();
  EXPECT_EQ(v.feuillevue, &f);
  EXPECT_EQ(v.numvue[0], 3);
  EXPECT_EQ(v.numvue[1], 0);
  EXPECT_EQ(v.numvue[2], 0);
  EXPECT_EQ(v.taillemmf, 12.0f);
  EXPECT_EQ(v.taillepx, 15);
  EXPECT_EQ(v.origines[0], 0.0f);
  EXPECT_TRUE(v.clesvue.estvide());
  // The grid itself is not touched.
  EXPECT_EQ(v.taille, 40);
}

TEST_F(GrilleVue, TailleEnPixelsEtEnMillimetres) {
  grillevue v;
  v.settaille(0, 41);
  // The digit height follows the pixel size. The values expected fit 0.55 of it, cut down: 41
  // gives 22.55, so 22, and 70 gives 38.5, so 38.
  EXPECT_EQ(v.hautchiffre, 22);
  EXPECT_EQ(v.taille, 41);
  v.settaille(0, 70);
  EXPECT_EQ(v.hautchiffre, 38);
  feuille f;
  f.setresol(96, 96);
  v.setfeuille(0, &f);
  // The page must be attached first, since its resolution turns millimetres into pixels: 12 x 96 /
  // 25.4 = 45.35, cut to 45.
  v.settaillemm(12);
  EXPECT_EQ(v.taillepx, 45);
  EXPECT_EQ(v.taillemm, 12);
  EXPECT_EQ(v.taillemmf, 12.0f);
  EXPECT_EQ(v.taillemmpx, 45);
  EXPECT_EQ(v.taille, 45);
}

TEST_F(GrilleVue, RotationInchangeeNeTouchePasLaGrille) {
  grillevue v;
  // Going through the base class turns the grid alone: it stands at 30 while rotvue is still 0.
  // setrot(0) then finds no change in the view and leaves the 30 in place.
  v.grille::setrot(30);
  v.setrot(0);
  EXPECT_EQ(v.rotation, 30);
  v.setrot(60);
  EXPECT_EQ(v.rotvue, 60);
  EXPECT_EQ(v.rotation, 60);
}

TEST_F(GrilleVue, DispositionDesMarquesParMode) {
  grillevue v, tri, lignes;
  tri.dispmarquestri();
  lignes.dispmarqueslignes();
  // Compares the six mark positions of both tables exactly, against views laid out by a direct
  // call.
  auto meme = [](const grillevue& a, const grillevue& b) {
    for (int i = 0; i < 6; ++i)
      if (a.posmarqab[i].x != b.posmarqab[i].x || a.posmarqab[i].y != b.posmarqab[i].y ||
          a.posmarqaf[i].x != b.posmarqaf[i].x || a.posmarqaf[i].y != b.posmarqaf[i].y)
        return false;
    return true;
  };
  v.setmodeaff(MODE_CERCLES);
  EXPECT_TRUE(meme(v, lignes));
  v.setmodeaff(MODE_LIENS);
  EXPECT_EQ(v.modeaff, MODE_LIENS);
  EXPECT_TRUE(meme(v, lignes));
  // Coming back from another mode shows that the triangle layout is written again, not just left
  // over from construction.
  v.setmodeaff(MODE_TRIANGLES);
  EXPECT_TRUE(meme(v, tri));
  EXPECT_TRUE(v.estmodeaff(MODE_TRIANGLES));
  EXPECT_TRUE(v.estmodeaff2(MODE_LIENS, MODE_TRIANGLES));
  EXPECT_FALSE(v.estmodeaff2(MODE_LIENS, MODE_CERCLES));
}

TEST_F(GrilleVue, DefinitionAppliqueeUneFois) {
  grillevue a, b;
  definit(a, "deux", {"X", "XA2"});
  definit(b, "une", {"X"});
  a.settaille(0, 40);
  a.appliquedef();
  EXPECT_EQ(a.nbhexas, 2);
  EXPECT_STREQ(derniercle.texte(), "deux,");
  // The same view again: only threshold, rotation and size are applied,
  // even though its tokens changed.
  a.lignesdef.ajoute("XD2");
  // settaille brings view and grid to 50, then taillepx alone is moved to 60. The grid can only
  // reach 60 if appliquedef passes the size on.
  a.settaille(0, 50);
  a.taillepx = 60;
  a.appliquedef();
  EXPECT_EQ(a.nbhexas, 2);
  EXPECT_EQ(a.taille, 60);
  // Another view in between: the next apply rebuilds.
  b.appliquedef();
  EXPECT_EQ(b.nbhexas, 1);
  // derniercle now names the other view, so the tokens are read again and the added XD2 gives the
  // third hexagon.
  a.appliquedef();
  EXPECT_EQ(a.nbhexas, 3);
  // The key ignores case.
  a.setnom("DEUX");
  // With the tokens gone, a rebuild could not give three hexagons. Keeping them proves that "DEUX"
  // matched the stored "deux,".
  a.lignesdef.vide();
  a.appliquedef();
  EXPECT_EQ(a.nbhexas, 3);
}

TEST_F(GrilleVue, PasDuSeuil) {
  chargegriint(2, "2214-10");
  grillevue& v = tabgrilles[2];
  ASSERT_GT(v.nbcases, 0);
  ASSERT_FALSE(v.testdiabolique());
  const struct {
    int16_t avant;
    char pas;
    int16_t apres;
  } cas[] = {
      {100, '+', 100},
      {95, '+', 100},
      {80, '-', 75},
      {75, '-', 75},
      {90, '=', 90},
      {85, '+', 90},
      // Between two entries of the table: the entry below is the start.
      {77, '+', 80},
      {77, '-', 75},
      {77, '=', 77},
  };
  // The threshold is written directly so that each case has its own start. From 77 the entry below
  // is 75: '+' goes to 80, '-' stays at 75, the lowest, and '=' does not even round 77.
  for (const auto& c : cas) {
    v.seuilvue = c.avant;
    EXPECT_EQ(v.changeseuil(c.pas), c.apres) << c.avant << c.pas;
    EXPECT_EQ(v.seuilvue, c.apres);
  }
  EXPECT_EQ(v.setseuil(85), 85);
  EXPECT_EQ(v.seuilvue, 85);
}

// Only a diabolic grid keeps the top threshold.
TEST_F(GrilleVue, PasDuSeuilSurUneGrilleDiabolique) {
  grillevue v;
  definit(v, "diabolique", {"XB", "BWRJ%120", "BVSJ%100", "CWPJ%110"});
  v.appliquedef();
  v.fttabcases();
  v.ftsolcases();
  ASSERT_TRUE(v.testdiabolique());
  const struct {
    int16_t avant;
    char pas;
    int16_t apres;
  } cas[] = {{100, '+', 120}, {120, '+', 120}, {120, '-', 100}, {120, '=', 120}};
  // 120 follows 100 with no step between, in both directions, and '+' at 120 stays there.
  for (const auto& c : cas) {
    v.seuilvue = c.avant;
    EXPECT_EQ(v.changeseuil(c.pas), c.apres) << c.avant << c.pas;
    EXPECT_EQ(v.seuilvue, c.apres);
  }
}

TEST_F(GrilleVue, CopieVideLesClesDeLaSource) {
  grillevue source, v;
  definit(source, "source", {"X", "XA2"});
  source.textevue.affecte("t1");
  source.textevue2.affecte("t2");
  source.clesvue2.fixe("k", "v");
  source.clesalias.fixe("alias", "autre");
  source.settaille(7, 50);
  source.setrot(60);
  source.seuilvue = 90;
  source.modeaff = MODE_CERCLES;
  // The key lists move to the copy and leave the source empty, while the definition's tokens are
  // duplicated: both views hold two afterwards.
  v.copie(source);
  EXPECT_STREQ(v.nomvue.texte(), "source");
  EXPECT_STREQ(v.nom.texte(), "source");
  EXPECT_STREQ(v.textevue2.texte(), "t2");
  EXPECT_EQ(v.lignesdef.nombre(), 2);
  EXPECT_EQ(source.lignesdef.nombre(), 2);
  EXPECT_TRUE(source.clesvue2.estvide());
  EXPECT_TRUE(source.clesalias.estvide());
  chaine valeur;
  v.clesalias.valeur("alias", valeur);
  EXPECT_STREQ(valeur.texte(), "autre");
  EXPECT_EQ(v.taillemm, 7);
  EXPECT_EQ(v.taillepx, 50);
  EXPECT_EQ(v.hautchiffre, 27);
  EXPECT_EQ(v.rotvue, 60);
  EXPECT_EQ(v.rotation, 60);
  EXPECT_EQ(v.seuilvue, 90);
  EXPECT_EQ(v.modeaff, MODE_CERCLES);
}

TEST_F(GrilleVue, Origines) {
  grillevue v;
  v.setorigines(1.5f, -2, 3, 4, -5.25f, 6);
  feuille f;
  f.setresol(100, 100);
  f.settaille(400, 300);
  f.settailleutile(400, 300);
  f.centreutile();
  // Offsets are in millimetres, cut to whole pixels, and y grows upwards. From the centre (200,
  // 150), 1.5 mm is 5.9 pixels, so x is 205, and -2 mm is -7.87, so y is 150 + 7 = 157.
  v.placeorigine(0, f);
  EXPECT_EQ(f.origx, 205);
  EXPECT_EQ(f.origy, 157);
  // Measured from the page's centre again, not from the origin just placed: 200 + 11 = 211, not
  // 216.
  v.placeorigine(1, f);
  EXPECT_EQ(f.origx, 211);
  EXPECT_EQ(f.origy, 135);
  v.origine3(f);
  EXPECT_EQ(f.origx, 180);
  // The caller owns the returned text and frees it with liberemem, here only once litorigines has
  // read it.
  char* t = v.texteorigines();
  EXPECT_STREQ(t, "1.500000,-2.000000,3.000000,4.000000,-5.250000,6.000000,");
  grillevue w;
  w.litorigines(t);
  liberemem(t);
  // Exact equality is possible because these values survive being written with six decimals.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.origines[i], v.origines[i]) << i;
  // A click on the page: the main origin moves there, in millimetres.
  feuille* avant = feuillecour;
  feuillecour = &f;
  // The click is read against feuillecour, hence the swap around the call. It lies 50 pixels right
  // of the centre and 50 above it, so both origins come out positive, 12.7 mm.
  v.origineclic(250, 100);
  feuillecour = avant;
  EXPECT_FLOAT_EQ(v.origines[0], 50 * 25.4f / 100);
  EXPECT_FLOAT_EQ(v.origines[1], 50 * 25.4f / 100);
}

TEST_F(GrilleVue, CadreEnMillimetres) {
  grillevue v;
  definit(v, "cadre", {"X", "XA2", "XB2"});
  v.settaille(0, 40);
  v.appliquedef();
  // The positions are computed after the definition is applied and before either box is asked for.
  v.ftpos();
  cadregri r;
  v.cadre(r);
  feuille f;
  f.setresol(96, 96);
  v.cadremm(f);
  // Cuts towards zero, on the negative side too: -40 pixels is -10.58 mm and gives -10, where
  // rounding down would give -11.
  auto mm = [](int32_t px) { return static_cast<int16_t>(std::trunc(px * 25.4f / 96)); };
  EXPECT_EQ(rectgrille.gauche, mm(r.gauche));
  EXPECT_EQ(rectgrille.droite, mm(r.droite));
  // haut holds the lower edge, bas the upper one.
  EXPECT_EQ(rectgrille.haut, mm(r.bas));
  EXPECT_EQ(rectgrille.bas, mm(r.haut));
  EXPECT_LT(rectgrille.haut, rectgrille.bas);
}

TEST_F(GrilleVue, GrilleCouranteEtGrilleVide) {
  choixgrille(3);
  EXPECT_EQ(grillecour, &tabgrilles[3]);
  EXPECT_EQ(numgrillecour, 3);
  grillevide(3);
  // An emptied slot is not without cells: it keeps one hexagon and its six triangles.
  EXPECT_EQ(tabgrilles[3].nbhexas, 1);
  EXPECT_EQ(tabgrilles[3].nbcases, 6);
  // The pointer and the number are given together, and the shared selection is left on the first
  // slot.
  setgrillecour(&tabgrilles[0], 0);
  EXPECT_EQ(grillecour, &tabgrilles[0]);
}

}  // namespace
