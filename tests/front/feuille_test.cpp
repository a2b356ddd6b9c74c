// The drawing page's arithmetic: millimetre conversions, sizes, the
// centre, the origin and its stack.
#include "front/feuille.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts f back to a known state, then gives both axes the same resolution, so the x and y
// conversions can share one expected value. raz leaves the stack of saved origins alone, so a page
// reused through here still holds whatever was pushed on it.
feuille& neuve(feuille& f, int16_t resolution, float zoom) {
  f.raz();
  f.setresol(resolution, resolution);
  f.setpgzoom(zoom);
  return f;
}

// The 300 dots per inch and zoom of 1 matter beyond this test: the cases below that never call
// setresol count on them.
TEST(Feuille, PageNeuve) {
  feuille f;
  EXPECT_EQ(f.resolx, 300);
  EXPECT_EQ(f.resoly, 300);
  EXPECT_EQ(f.getpgzoom(), 1.0f);
  EXPECT_EQ(f.gethdc(), nullptr);
  EXPECT_STREQ(f.nom.texte(), "");
  for (int16_t v : {f.largpagepx, f.hautpagepx, f.largimppx, f.hautimppx, f.largutilepx, f.haututilepx, f.largpagemm,
                    f.haututilemm, f.centrex, f.centrey, f.origx, f.origy})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(f.pdf, 0);
  EXPECT_EQ(f.nomdonne, 0);
}

// The fraction is dropped toward zero, not rounded: 5 mm at 100 dpi is 5 * 100 / 25.4 = 19.69,
// giving 19, and -5 mm gives -19. The zoom multiplies before the cut, so at zoom 2 the result is
// 39, not 38.
TEST(Feuille, MillimetresEnPixels) {
  const struct {
    int16_t resolution;
    float zoom, mm;
    int16_t px;
  } cas[] = {
      {100, 1.0f, 5, 19},
      {300, 1.0f, 1, 11},
      {300, 1.0f, 25.4f, 300},
      {100, 2.0f, 5, 39},
      {100, 1.0f, -5, -19},
      {96, 1.0f, 12, 45},
      {96, 0.5f, 12, 22},
      {300, 1.0f, 0, 0},
      // 35433 pixels do not fit 16 bits: the low 16 bits are kept.
      {300, 1.0f, 3000, -30103},
  };
  feuille f;
  for (const auto& c : cas) {
    neuve(f, c.resolution, c.zoom);
    EXPECT_EQ(f.mmenpixx(c.mm), c.px) << c.resolution << " dpi, " << c.mm << " mm";
    EXPECT_EQ(f.mmenpixy(c.mm), c.px) << c.resolution << " dpi, " << c.mm << " mm";
  }
  // Each axis has its own resolution.
  f.raz();
  f.setresol(100, 300);
  EXPECT_EQ(f.mmenpixx(1), 3);
  EXPECT_EQ(f.mmenpixy(1), 11);
}

TEST(Feuille, PixelsEnMillimetres) {
  feuille f;
  neuve(f, 100, 1.0f);
  EXPECT_FLOAT_EQ(f.pixenmmx(19), 19 * 25.4f / 100);
  EXPECT_FLOAT_EQ(f.pixenmmy(-100), -25.4f);
  neuve(f, 100, 2.0f);
  // The zoom is divided out again: 100 px at 100 dpi is 25.4 mm, and half that at zoom 2.
  EXPECT_FLOAT_EQ(f.pixenmmx(100), 12.7f);
  // From the usable-area centre, y up, in whole millimetres.
  neuve(f, 100, 1.0f);
  f.settaille(400, 300);
  f.settailleutile(400, 300);
  f.centreutile();
  // 50 px are 12.7 mm, cut toward zero on both sides of the centre, hence 12 and -12.
  EXPECT_EQ(f.posmmx(200 + 50), 12);
  EXPECT_EQ(f.posmmx(200 - 50), -12);
  EXPECT_EQ(f.posmmy(150 - 50), 12);
}

TEST(Feuille, De600) {
  feuille f;
  EXPECT_EQ(f.de600(600), 300);
  // Halves go upward: at 300 dpi 1 becomes 0.5 and gives 1, while -1 becomes -0.5 and gives 0.
  EXPECT_EQ(f.de600(1), 1);
  EXPECT_EQ(f.de600(-1), 0);
  neuve(f, 96, 1.0f);
  // 10 * 96 / 600 = 1.6, rounded to 2 where the millimetre conversions would cut to 1.
  EXPECT_EQ(f.de600(10), 2);
}

TEST(Feuille, TaillesBorneesParLaPage) {
  feuille f;
  f.settaille(400, 300);
  // Larger than the page on both axes, so the printable and usable sizes are both cut to 400 by
  // 300.
  f.settailleutile(500, 400);
  EXPECT_EQ(f.largimppx, 400);
  EXPECT_EQ(f.hautimppx, 300);
  EXPECT_EQ(f.largutilepx, 400);
  EXPECT_EQ(f.haututilepx, 300);
  // 300 dots per inch: 400 px are 33.9 mm, 300 px 25.4 mm.
  EXPECT_EQ(f.largpagemm, 33);
  EXPECT_EQ(f.hautpagemm, 25);
  EXPECT_EQ(f.largutilemm, 33);
  EXPECT_EQ(f.hautimpmm, 25);
  // The zoom plays no part in the millimetre sizes.
  f.setpgzoom(2.0f);
  f.calcmm();
  EXPECT_EQ(f.largpagemm, 33);
  // Without a resolution nothing is recomputed.
  f.setresol(0, 300);
  f.settaille(100, 100);
  EXPECT_EQ(f.largpagemm, 33);
  // The usable width also stays as it was, even though the page asked for is only 100 wide.
  EXPECT_EQ(f.largutilepx, 400);
}

TEST(Feuille, UtileEnMillimetres) {
  feuille f;
  neuve(f, 100, 1.0f);
  f.settaille(100, 100);
  f.setutilemm(50, 40, 0);
  // Not clamped to the page, and the centre stays until asked.
  EXPECT_EQ(f.largutilepx, 196);
  EXPECT_EQ(f.haututilepx, 157);
  // The millimetres are kept as given; worked back from 196 px they would be 49.78, cut to 49.
  EXPECT_EQ(f.largutilemm, 50);
  EXPECT_EQ(f.centrex, 0);
  f.setutilemm(50, 40, 1);
  EXPECT_EQ(f.centrex, 98);
  EXPECT_EQ(f.centrey, 78);
}

TEST(Feuille, CentreMesureDuBasPourUnePagePdf) {
  feuille f;
  f.settaille(1200, 1000);
  f.settailleutile(1000, 800);
  f.centreutile();
  EXPECT_EQ(f.centrey, 400);
  f.setnom("Imprimante PDFCreator");
  EXPECT_EQ(f.pdf, 1);
  // The name alone switches the page to PDF and recentres it at once: 1000 - 800 / 2 = 600,
  // measured with the full page height.
  EXPECT_EQ(f.centrey, 600);
  EXPECT_EQ(f.centrex, 500);
  f.setnom("ecran");
  f.centreutile();
  // A later ordinary name does not clear the PDF flag, so the centre is still measured from the
  // bottom; raz clears it.
  EXPECT_EQ(f.centrey, 600);
  EXPECT_STREQ(f.nom.texte(), "ecran");
  f.raz();
  EXPECT_EQ(f.pdf, 0);
  EXPECT_EQ(f.nomdonne, 0);
}

TEST(Feuille, Origine) {
  feuille f;
  neuve(f, 100, 1.0f);
  f.settaille(400, 300);
  f.settailleutile(400, 300);
  f.centreutile();
  f.setorigine(0, 0);
  EXPECT_EQ(f.origx, 200);
  EXPECT_EQ(f.origy, 150);
  f.setorigine(10, 10);
  // 10 mm are 39 px, added to the centre in x (200 + 39) but subtracted in y (150 - 39), since
  // millimetres go up and pixels go down.
  EXPECT_EQ(f.origx, 239);
  EXPECT_EQ(f.origy, 111);
  f.originegauche();
  EXPECT_EQ(f.origx, 0);
  f.originedroite();
  EXPECT_EQ(f.origx, 400);
  f.originecentre();
  EXPECT_EQ(f.origx, 200);
  // The left, right and centre moves change x only; y keeps the value from setorigine.
  EXPECT_EQ(f.origy, 111);
}

TEST(Feuille, PileDesOrigines) {
  feuille f;
  f.origx = 10;
  f.origy = 20;
  f.empileorigine();
  f.origx = 30;
  f.origy = -5;
  f.empileorigine();
  // Overwritten so that the values read next can only come from the stack, last pushed first.
  f.origx = f.origy = 99;
  f.depileorigine();
  EXPECT_EQ(f.origx, 30);
  EXPECT_EQ(f.origy, -5);
  f.depileorigine();
  EXPECT_EQ(f.origx, 10);
  EXPECT_EQ(f.origy, 20);
  // One more pop than pushes: an empty stack gives the origin (0, 0).
  f.depileorigine();
  EXPECT_EQ(f.origx, 0);
  EXPECT_EQ(f.origy, 0);
  EXPECT_STREQ(f.pileorigines.texte(), "");
  // A reset keeps the saved origins.
  f.origx = -7;
  f.empileorigine();
  f.raz();
  f.depileorigine();
  EXPECT_EQ(f.origx, -7);
}

TEST(Feuille, CopieDesReglages) {
  feuille source, f;
  neuve(source, 96, 1.5f);
  source.setnom("client");
  source.settaille(800, 600);
  source.settailleutile(700, 500);
  source.centreutile();
  // With 0 as last argument the centre stays at 350, 250 although the usable width becomes 566 px.
  // The copy must therefore carry the centre over, as recomputing it would give 283.
  source.setutilemm(100, 80, 0);
  source.origx = 12;
  source.empileorigine();
  source.setreglage(3);
  f.copie(source);
  EXPECT_EQ(f.resolx, 96);
  EXPECT_EQ(f.getpgzoom(), 1.5f);
  EXPECT_STREQ(f.nom.texte(), "client");
  EXPECT_EQ(f.largpagepx, 800);
  EXPECT_EQ(f.largimppx, 700);
  EXPECT_EQ(f.largutilepx, source.largutilepx);
  EXPECT_EQ(f.largutilemm, 100);
  EXPECT_EQ(f.centrex, 350);
  EXPECT_EQ(f.centrey, 250);
  // Neither the origin nor its stack nor the setting go with it.
  EXPECT_EQ(f.origx, 0);
  EXPECT_STREQ(f.pileorigines.texte(), "");
  EXPECT_EQ(f.reglage, 0);
}

TEST(Feuille, TextesDeLaPage) {
  feuille f;
  chaine t;
  f.setnom("ecran");
  EXPECT_STREQ(f.description(t), "(ecran:1.000000)");
  EXPECT_STREQ(f.nomtexte(t), "ecran");
  const char* attendus[] = {"??", "A4VT", "A4HZ", "A5VT", "A5HZ", "??"};
  for (int16_t code = 0; code <= 5; ++code) EXPECT_STREQ(nomformat(code, t), attendus[code]) << code;
  // Checked apart from the loop because -1 cannot index the table.
  EXPECT_STREQ(nomformat(-1, t), "??");
}

}  // namespace
