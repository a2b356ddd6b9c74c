// The colour scheme, the symbol and hint of a cell, the pages set up at
// the first paint and the small helpers.
#include "front/palette.h"

#include <gtest/gtest.h>

#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "lib/chaine.h"

namespace {

struct schema {
  uint32_t ligne, bord, tri, nombre, saisie, cas, zone;
};

schema actuel() { return {coulligne, coulbord, coultri, coulnombre, coulsaisie, coulcase, coulzone}; }

void attendu(const schema& s, const schema& a) {
  EXPECT_EQ(s.ligne, a.ligne);
  EXPECT_EQ(s.bord, a.bord);
  EXPECT_EQ(s.tri, a.tri);
  EXPECT_EQ(s.nombre, a.nombre);
  EXPECT_EQ(s.saisie, a.saisie);
  EXPECT_EQ(s.cas, a.cas);
  EXPECT_EQ(s.zone, a.zone);
}

TEST(Palette, SchemaInitialPuisEnJeu) {
  jeuactif = 0;
  grisclair = grisfonce = coulzone = 0;
  initcouleurs();
  // Before play: dark grey lines, holes in the light grey, which is not set
  // yet the first time, and the first scheme's cell fill and border.
  attendu(actuel(), {0x333333, 0, 0, 0, 0xFF00FF, 0x99FFFF, 0xCCCCCC});
  EXPECT_EQ(grisclair, 0xB2B2B2u);
  EXPECT_EQ(grisfonce, 0x333333u);
  couleursetat();
  attendu(actuel(), {0x333333, 0x333333, 0xB2B2B2, 0, 0xFF00FF, 0xFFFFFF, 0xCCCCCC});
  // Every mode change sets the play state and the final scheme.
  jeuactif = 1;
  couleursfinales();
  attendu(actuel(), {0xFF0000, 0xFF0000, 0xFF9999, 0, 0xFF00FF, 0x99FFFF, 0xCCCCCC});
  coulcase = 0;
  couleursetat2();
  attendu(actuel(), {0xFF0000, 0xFF0000, 0xFF9999, 0, 0xFF00FF, 0x99FFFF, 0xCCCCCC});
}

TEST(Palette, SymboleDUneValeur) {
  grillevue& v = tabgrilles[2];
  v.lettresvue = 0;
  for (int16_t d = 0; d <= 6; ++d) EXPECT_EQ(carvaleur(2, d), '0' + d);
  v.lettresvue = 1;
  EXPECT_EQ(carvaleur(2, 0), '0');
  const char lettres[] = "AVENIR";
  for (int16_t d = 1; d <= 6; ++d) EXPECT_EQ(carvaleur(2, d), lettres[d - 1]);
  v.lettresvue = 0;
}

TEST(Palette, IndiceDesCandidats) {
  initmodes();
  chargegriint(3, "1251-2");
  grillevue& v = tabgrilles[3];
  v.setcandidats(1, 0x05);  // digits 1 and 3
  v.setvaleur(1, 0);
  v.setcandidats(2, 0x3F);
  v.setvaleur(2, 4);
  jeuactif = 1;
  indicecand = 0;
  chiffrecour = 3;
  EXPECT_EQ(couleurindice(3, 1, 0x123456), 0x123456u);
  indicecand = 1;
  EXPECT_EQ(couleurindice(3, 1, 0x123456), COUL_VERTCLAIR);
  chiffrecour = 2;
  EXPECT_EQ(couleurindice(3, 1, 0x123456), 0x123456u);
  // A cell holding a value shows no hint.
  EXPECT_EQ(couleurindice(3, 2, 0x123456), 0x123456u);
  jeuactif = 0;
  chiffrecour = 3;
  EXPECT_EQ(couleurindice(3, 1, 0x123456), 0x123456u);
  indicecand = 0;
  chiffrecour = 0;
}

TEST(Palette, PagesDuPremierDessin) {
  const hcontexte dc = gdi_creecontexte(nullptr);
  ASSERT_NE(dc, nullptr);
  int16_t rx, ry, l, h;
  gdi_resolution(dc, rx, ry);
  gdi_taillepixels(dc, l, h);
  largclient = 800;
  hautclient = 600;
  ecransprets = 0;
  miseenpageok = 1;
  initecrans(dc);
  EXPECT_EQ(ecransprets, 1);
  EXPECT_EQ(miseenpageok, 0);
  EXPECT_EQ(feuilleecran.gethdc(), dc);
  EXPECT_STREQ(feuilleecran.nom.texte(), "ecran");
  EXPECT_EQ(feuilleecran.resolx, rx);
  EXPECT_EQ(feuilleecran.resoly, ry);
  EXPECT_EQ(feuilleecran.largpagepx, l);
  EXPECT_EQ(feuilleecran.haututilepx, h);
  EXPECT_EQ(feuilleecran.centrex, l / 2);
  EXPECT_STREQ(feuilledessin.nom.texte(), nompagedessin());
  EXPECT_EQ(feuilledessin.largpagepx, 800);
  EXPECT_EQ(feuilledessin.haututilepx, 600);
  EXPECT_EQ(feuilledessin.centrex, 400);
  EXPECT_EQ(feuilledessin.centrey, 300);
  // The copy takes the drawing page's resolution and the model's sizes,
  // which are 0.
  EXPECT_EQ(feuillecopie.resolx, rx);
  EXPECT_EQ(feuillecopie.centrex, 400);
  EXPECT_EQ(feuillecopie.largpagepx, 0);
  EXPECT_EQ(feuillemodele.resolx, 300);
  // Once done, nothing until the window is created again.
  largclient = 640;
  miseenpageok = 1;
  initecrans(dc);
  EXPECT_EQ(feuilledessin.largpagepx, 800);
  EXPECT_EQ(miseenpageok, 1);
  activefeuille();
  EXPECT_EQ(feuillecour, &feuilledessin);
  EXPECT_EQ(hdccour(), dc);
  feuilledessin.sethdc(nullptr);
  feuilleecran.sethdc(nullptr);
  feuillecopie.sethdc(nullptr);
  gdi_supprimecontexte(dc);
}

TEST(Palette, NomCodeDeLaPage) { EXPECT_STREQ(nompagedessin(), "DemoKUTO client"); }

TEST(Palette, Aides) {
  EXPECT_TRUE(presqueegal(1.0f, 3.9f));
  EXPECT_FALSE(presqueegal(1.0f, 4.0f));
  EXPECT_TRUE(presqueegal(-1.0f, 1.5f));
  const struct {
    const char* texte;
    int32_t diviseur, a, b, c;
  } cas[] = {{"xya,10,20,30", 2, 5, 10, 30},
             {"XYA, 7, -9, 4", 0, 7, -9, 4},
             {"xy,10,20,30", 1, 10, 20, 0},
             {"abc,9", 3, 3, 0, 0}};
  for (const auto& k : cas) {
    chaine t;
    t.affecte(k.texte);
    int32_t a = -1, b = -1, c = -1;
    lisdims(a, b, c, k.diviseur, t.contenu);
    EXPECT_EQ(a, k.a) << k.texte;
    EXPECT_EQ(b, k.b) << k.texte;
    EXPECT_EQ(c, k.c) << k.texte;
  }
  centreclient[0] = 123;
  centreclient[1] = 45;
  notecentre();
  EXPECT_EQ(centrenote[0], 123);
  EXPECT_EQ(centrenote[1], 45);
}

}  // namespace
