// The board drawing's bookkeeping, on any system: each layer gives back the
// page's origin, its origin stack and the busy count as it found them, a
// thousand drawings leave no object behind, and a ring is drawn only
// around a node that the view has.
#include "front/dessingri.h"

#include <gtest/gtest.h>

#include <string>

#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/palette.h"
#include "front/porteurs.h"

namespace {

class Dessin : public ::testing::Test {
 protected:
  hcontexte dc = nullptr;
  grillevue& v = tabgrilles[0];

  static void SetUpTestSuite() { initmodes(); }
  void SetUp() override {
    dc = gdi_creecontexte(nullptr);
    ASSERT_NE(dc, nullptr);
    chargegriint(0, "1222-65");
    taillecase = 40;
    v.settaille(0, 40);
    v.setmodeaff(MODE_TRIANGLES);
    v.setorigine1(0, 0);
    prepafeuille(feuilledessin, dc, "essai");
    feuilledessin.pileorigines.vide();
    activefeuille();
    v.setfeuille(0, feuillecour);
    setgrillecour(&v, 0);
    jeuactif = 1;
    initcouleurs();
    couleursfinales();
    modecour = 5;
    sixflag = sansvaleurs = 0;
  }
  void TearDown() override {
    oublieporteurs(dc);
    feuilledessin.sethdc(nullptr);
    gdi_supprimecontexte(dc);
  }
  void dessine() {
    dessingrifond(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    dessingrifin(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
  }
};

TEST_F(Dessin, ChaqueCoucheRendCeQuElleATrouve) {
  feuille& f = *feuillecour;
  f.origx = 123;
  f.origy = -45;
  f.pileorigines.affecte("7,8,");
  nbattente = 2;
  const struct {
    const char* couches;
    bool fond, fin;
  } cas[] = {{"fond", true, false}, {"fin", false, true}, {"fond puis fin", true, true}};
  for (uint16_t mode : {MODE_TRIANGLES, MODE_LIENS, MODE_CERCLES, MODE_CONTOURS})
    for (int16_t drapeau : {0, 1})
      for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.couches) + ", mode " + std::to_string(mode) + ", flag " + std::to_string(drapeau));
        v.setmodeaff(mode);
        if (c.fond) dessingrifond(v, f, drapeau, COUL_BLEU, COUL_BLEU);
        if (c.fin) dessingrifin(v, f, drapeau, COUL_BLEU, COUL_BLEU);
        EXPECT_EQ(f.origx, 123);
        EXPECT_EQ(f.origy, -45);
        EXPECT_STREQ(f.pileorigines.texte(), "7,8,");
        EXPECT_EQ(nbattente, 2);
        EXPECT_EQ(endessin, 0);
      }
  nbattente = 0;
  dessingrifin(v, f, 0, COUL_BLEU, COUL_BLEU);
  EXPECT_EQ(nbattente, 0);
}

TEST_F(Dessin, MilleDessinsNeLaissentAucunObjet) {
  // Some values, marks and rings, so that every kind of drawing runs.
  v.ftdessin();
  for (int16_t n = 1; n <= v.nbcases; ++n)
    if (!v.estdonnee(n)) v.tabcases[n].marques = static_cast<uint16_t>(n % 64);
  dessine();
  marqueitem(1, COUL_ORANGE);
  const int32_t apres1 = gdi_vivants();
  for (int i = 0; i < 1000; ++i) {
    sixflag = static_cast<uint8_t>(i % 2);
    dessine();
    marqueitem(static_cast<int16_t>(1 + i % 30), COUL_ROUGE);
  }
  EXPECT_EQ(gdi_vivants(), apres1);
  EXPECT_EQ(nbattente, 0);
  EXPECT_STREQ(feuillecour->pileorigines.texte(), "");
}

// Only a node of the view's list gets a ring; the bound once allowed the
// hexa count plus 50, past the end of the list.
TEST_F(Dessin, AnneauSeulementAutourDUnNoeudDeLaVue) {
  v.ftdessin();
  const int16_t noeuds = static_cast<int16_t>(v.listecentres.nombre());
  ASSERT_GT(noeuds, 0);
  ASSERT_LT(noeuds, v.nbhexastot + 50);
  for (int16_t n : {int16_t{0}, int16_t{-1}, static_cast<int16_t>(noeuds + 1), static_cast<int16_t>(v.nbhexastot + 50),
                    int16_t{32767}}) {
    const hobjet avant = crayoncour.objet;
    marqueitem(n, COUL_ROUGE);
    EXPECT_EQ(crayoncour.objet, avant) << n;
  }
  for (int16_t n : {int16_t{1}, noeuds}) {
    const hobjet avant = crayoncour.objet;
    marqueitem(n, COUL_ROUGE);
    EXPECT_NE(crayoncour.objet, avant) << n;
  }
}

TEST_F(Dessin, SansPageCouranteRienNEstDessine) {
  feuille* page = feuillecour;
  feuillecour = nullptr;
  const int32_t avant = gdi_vivants();
  marqueitem(1, COUL_ROUGE);
  v.dessinmarques(1);
  v.dessinlignes(0, 0, 4, COUL_BLEU);
  dessinegrille(10, 10, 0, "1251-1", 5, 0, 0);
  EXPECT_EQ(gdi_vivants(), avant);
  feuillecour = page;
}

}  // namespace
