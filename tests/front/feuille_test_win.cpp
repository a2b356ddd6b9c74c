// The page's primitives and figures drawn into a picture in memory, their
// pixels checked where each must land: page point (x, y) on device point
// (origin x + x, origin y - y).
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "front/feuille.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "lib/xrect.h"
#include "tests/front/dib_win.h"

namespace {

const COLORREF blanc = RGB(255, 255, 255), noir = 0, gris = RGB(128, 128, 128);
const COLORREF rouge = COUL_ROUGE, vert = COUL_VERT, bleu = COUL_BLEU, jaune = COUL_JAUNE;

// A picture of 800 x 600 with the page's origin at (400, 300).
class Trace : public ::testing::Test {
 protected:
  dibessai d{800, 600};
  feuille& f = feuilledessin;
  void SetUp() override { pagesur(d, 400, 300); }
  // Pen 1 and brush of the colour.
  void plein(COLORREF c) {
    f.setcrayon(1, c);
    f.setpinceau(c);
  }
};

TEST_F(Trace, TraitDepuisLOrigineYVersLeHaut) {
  f.setcrayon(1, noir);
  f.trait(0, 0, 10, 10);
  verifiepixels(d, {{400, 300, noir}, {405, 295, noir}, {409, 291, noir}});
  // Not mirrored, not elsewhere.
  EXPECT_EQ(d.pixel(405, 305), blanc);
  EXPECT_EQ(d.compte(noir, 0, 0, 799, 599), d.compte(noir, 399, 289, 411, 301));
  EXPECT_GE(d.compte(noir, 399, 289, 411, 301), 10);
  f.ligne(-50, 100, 50, 100);
  EXPECT_EQ(d.pixel(400, 200), noir);
}

TEST_F(Trace, CrayonLargeAuxBoutsRonds) {
  f.setcrayon(9, rouge);
  f.trait(-100, 0, 100, 0);
  // Nine pixels across, round beyond the ends.
  int epaisseur = 0;
  for (int y = 290; y <= 310; ++y) epaisseur += d.pixel(400, y) == rouge;
  EXPECT_EQ(epaisseur, 9);
  verifiepixels(d, {{297, 300, rouge}, {294, 300, blanc}, {297, 296, blanc}});
  EXPECT_EQ(f.logbrush.couleur, rouge);
  f.setcrayonmm(2.0f, bleu);
  EXPECT_EQ(f.logbrush.couleur, bleu);
  f.trait(0, -100, 0, 100);
  int largeur = 0;
  for (int x = 390; x <= 410; ++x) largeur += d.pixel(x, 250) == bleu;
  EXPECT_EQ(largeur, f.mmenpixx(2.0f));
}

// The one-unit pen is drawn faster than the system's geometric pen of one
// unit, and gives its very pixels, line ends included.
TEST_F(Trace, CrayonDUnPixelCommeLeGeometrique) {
  // Device points of the figures: the page's origin is (400, 300).
  const POINT tri[4] = {{100, 100}, {180, 130}, {120, 190}, {100, 100}};
  std::vector<POINT> bouts;
  for (int k = 0; k < 12; ++k) bouts.push_back({550 + 9 * k, 300 + 7 * (k % 5) - 14 + (k % 2 ? 40 : -40)});
  f.setcrayon(1, noir);
  f.setpinceau(jaune);
  point page[4];
  for (int i = 0; i < 4; ++i) page[i] = {tri[i].x - 400, 300 - tri[i].y};
  f.polygone(0, 0, page, 4);
  f.ellipse(-98, 198, 2, 2);
  f.ellipse(20, 185, 20, 15);
  for (const POINT& b : bouts) f.trait(200, 0, static_cast<int16_t>(b.x - 400), static_cast<int16_t>(300 - b.y));
  const std::vector<uint32_t> parlapage = d.copie();
  d.remplit(blanc);
  LOGBRUSH lb{BS_SOLID, noir, 0};
  HPEN geo = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 1, &lb, 0, nullptr);
  HBRUSH b = CreateSolidBrush(jaune);
  HGDIOBJ ancienc = SelectObject(d.dc, geo), ancienb = SelectObject(d.dc, b);
  Polygon(d.dc, tri, 4);
  Ellipse(d.dc, 300, 100, 304, 104);
  Ellipse(d.dc, 400, 100, 440, 130);
  for (const POINT& p : bouts) {
    MoveToEx(d.dc, 600, 300, nullptr);
    LineTo(d.dc, p.x, p.y);
  }
  SelectObject(d.dc, ancienc);
  SelectObject(d.dc, ancienb);
  DeleteObject(geo);
  DeleteObject(b);
  EXPECT_GT(d.compte(noir, 0, 0, 799, 599), 300);
  EXPECT_TRUE(d.copie() == parlapage);
}

TEST_F(Trace, PolygoneDeplaceEtRempli) {
  f.setcrayon(1, noir);
  f.setpinceau(jaune);
  const point tri[3] = {{0, 0}, {40, 0}, {0, 40}};
  f.polygone(100, -50, tri, 3);
  // From device (500, 350) right to (540, 350) and up to (500, 310).
  verifiepixels(d, {{510, 340, jaune}, {500, 330, noir}, {530, 320, blanc}, {510, 360, blanc}});
  // No fill with the empty brush.
  f.setpinceauvide();
  f.polygone(-200, 0, tri, 3);
  verifiepixels(d, {{210, 290, blanc}, {200, 290, noir}});
  f.setpinceaucouleur(COULEURVIDE);
  f.polygone(-300, 0, tri, 3);
  EXPECT_EQ(d.pixel(110, 290), blanc);
  f.setpinceaucouleur(vert);
  f.polygone(-300, -100, tri, 3);
  EXPECT_EQ(d.pixel(110, 390), vert);
  f.polygone(0, 0, tri, 0);
}

TEST_F(Trace, EllipseEtCercle) {
  plein(rouge);
  f.ellipse(-100, 100, 30, 10);
  verifiepixels(d, {{300, 200, rouge}, {272, 200, rouge}, {300, 192, rouge}, {300, 186, blanc}, {266, 200, blanc}});
  plein(vert);
  f.cercle(100, -100, 20);
  verifiepixels(d, {{500, 382, vert}, {518, 400, vert}, {523, 400, blanc}, {514, 386, vert}, {517, 383, blanc}});
}

TEST_F(Trace, PointsTournesExactementAuxAnglesDroits) {
  const struct {
    int16_t angle;
    point attendu;
  } cas[] = {{0, {10, 3}}, {90, {-3, 10}}, {180, {-10, -3}}, {270, {3, -10}}, {45, {4, 9}}};
  for (const auto& c : cas) {
    point p[1] = {{10, 3}};
    feuille::tournepoints(c.angle, p, 1);
    EXPECT_EQ(p[0].x, c.attendu.x) << c.angle;
    EXPECT_EQ(p[0].y, c.attendu.y) << c.angle;
  }
}

TEST_F(Trace, RectangleTourne) {
  plein(bleu);
  f.rectangletourne(0, 0, 90, 40, 20);
  // Corners (10, -20), (10, 20), (-10, 20), (-10, -20).
  verifiepixels(d, {{391, 281, bleu}, {409, 319, bleu}, {412, 300, blanc}, {400, 323, blanc}});
  EXPECT_EQ(d.compte(bleu, 0, 0, 799, 599), d.compte(bleu, 390, 280, 410, 320));
  plein(vert);
  f.rectangletournemm(0, 50, 0, 20, 10);
  const int16_t a = f.mmenpixx(10), b = f.mmenpixy(5), y = static_cast<int16_t>(300 - f.mmenpixy(50));
  verifiepixels(d, {{400 + a - 1, y, vert}, {400 + a + 2, y, blanc}, {400, y - b + 1, vert}, {400, y - b - 2, blanc}});
}

TEST_F(Trace, HexaDeTaillePaire) {
  plein(rouge);
  f.hexa(0, 0, 0, 31);
  // Size 32: vertex A at (32, 0), vertex B at (16, 27.7).
  verifiepixels(d, {{431, 300, rouge}, {434, 300, blanc}, {368, 300, rouge}, {400, 273, rouge}, {400, 270, blanc}});
  plein(vert);
  f.hexamm(-30, 0, 90, 5);
  const int16_t x = static_cast<int16_t>(400 - f.mmenpixx(30)), r = f.mmenpixx(5);
  // Turned a right angle: vertex A points up.
  verifiepixels(d, {{x, 300 - (r & ~1) + 1, vert}, {x + (r & ~1) - 1, 300, blanc}});
}

TEST_F(Trace, TriangleDuReseau) {
  plein(bleu);
  f.triangle(-200, 0, 1, 0, 40);
  // ":AB": up from the base from (200, 300) to (240, 300).
  verifiepixels(d, {{220, 295, bleu}, {220, 305, blanc}});
  plein(vert);
  f.triangle(200, 0, 0, 0, 40);
  // ":AF": down.
  verifiepixels(d, {{620, 305, vert}, {620, 295, blanc}});
}

TEST_F(Trace, Fleches) {
  plein(noir);
  // Shaft 4 wide, head 5 long and 0 wide: the head becomes 10 wide.
  f.fleche(1, 0, 0, 0, 40, 4, 5, 0);
  verifiepixels(d, {{416, 296, noir}, {400, 296, blanc}, {400, 301, noir}, {382, 301, noir}, {382, 296, blanc}});
  // Double, turned to point up.
  plein(rouge);
  f.fleche(2, -200, 0, 90, 40, 4, 5, 12);
  verifiepixels(d, {{196, 284, rouge}, {196, 316, rouge}, {196, 300, blanc}, {200, 300, rouge}});
  plein(vert);
  f.flechemm(1, 0, -50, 0, 20, 2, 3, 4);
  EXPECT_EQ(d.pixel(400, 300 + f.mmenpixy(50)), vert);
}

TEST_F(Trace, Segment) {
  f.setcrayon(3, rouge);
  f.segment(0, 100, 0, 40, 1);
  verifiepixels(d, {{381, 200, rouge}, {419, 200, rouge}, {425, 200, blanc}});
  f.segment(0, -100, 90, 40, 0);
  verifiepixels(d, {{400, 361, rouge}, {400, 405, blanc}});
  f.segmentmm(-50, 0, 0, 10, 0);
  EXPECT_EQ(d.pixel(400 - f.mmenpixx(50) + 5, 300), rouge);
}

TEST_F(Trace, Quadrillage) {
  f.setcrayon(1, noir);
  f.quadrillage(0, 0, 3, 2, 20, 10, 0);
  // Verticals at x 400, 420, 440, 460 from y 300 up to 280.
  for (int x : {400, 420, 440, 460}) EXPECT_EQ(d.pixel(x, 290), noir) << x;
  for (int y : {300, 290, 280}) EXPECT_EQ(d.pixel(410, y), noir) << y;
  verifiepixels(d, {{410, 295, blanc}, {470, 290, blanc}});
  d.remplit(blanc);
  f.quadrillage(0, 0, 3, 2, 20, 10, 1);
  // Centred: from (-30, -10).
  verifiepixels(d, {{370, 305, noir}, {430, 305, noir}, {380, 300, noir}, {435, 300, blanc}});
  f.quadrillagemm(0, 0, 1, 1, 10, 10, 0);
  EXPECT_EQ(d.pixel(400 + f.mmenpixx(10), 300 - 5), noir);
}

TEST_F(Trace, Etages) {
  f.setcrayon(1, noir);
  f.etages(0, 0, 40, 10, 3, 20);
  // Top 40 wide at y 300, bottom 100 wide at y 360, one line per step.
  verifiepixels(d, {{400, 300, noir},
                    {400, 360, noir},
                    {400, 320, noir},
                    {400, 340, noir},
                    {400, 330, blanc},
                    {445, 360, noir},
                    {400, 280, blanc}});
  f.etagesmm(-50, 0, 10, 2, 2, 5);
  EXPECT_EQ(d.pixel(400 - f.mmenpixx(50), 300 + 2 * f.mmenpixy(5)), noir);
}

TEST_F(Trace, LogoEnTraitsDroits) {
  f.setcrayon(1, noir);
  f.logo(-100, 0, 0, 40);
  // Letters 30 wide, dashes 10 long, from x 300 to 300 + 4 x 30 + 7 x 10.
  verifiepixels(d, {{300, 300, noir}, {345, 300, noir}, {337, 300, blanc}, {490, 300, noir}});
  EXPECT_EQ(d.compte(noir, 491, 0, 799, 599), 0);
  EXPECT_EQ(d.compte(noir, 0, 0, 299, 599), 0);
  EXPECT_EQ(d.compte(noir, 0, 0, 799, 279), 0);
  EXPECT_EQ(d.compte(noir, 0, 321, 799, 599), 0);
  // Every letter box holds strokes.
  for (int x : {300, 360, 420, 460}) EXPECT_GT(d.compte(noir, x, 280, x + 30, 320), 20) << x;
  f.logomm(0, 50, 0, 10);
  EXPECT_EQ(d.pixel(400, 300 - f.mmenpixy(50)), noir);
}

TEST_F(Trace, CourbeDeplaceeSansRetournement) {
  f.setcrayon(1, noir);
  const point droite[2] = {{0, 50}, {40, 50}};
  f.courbe(droite, 2);
  // y is added: the line lies below the origin.
  verifiepixels(d, {{420, 350, noir}, {420, 250, blanc}});
  const point bezier[4] = {{-100, 0}, {-100, -40}, {-60, -40}, {-60, 0}};
  f.courbe(bezier, 4);
  EXPECT_EQ(d.pixel(300, 300), noir);
  EXPECT_GT(d.compte(noir, 300, 270, 340, 299), 10);
  EXPECT_EQ(d.compte(noir, 300, 301, 340, 340), 0);
}

TEST_F(Trace, RectangleArrondi) {
  plein(vert);
  f.arrondi(0, 0, 60, 40, 20);
  verifiepixels(d, {{400, 300, vert}, {371, 300, vert}, {400, 281, vert}});
  // The corner is cut.
  EXPECT_EQ(d.pixel(371, 281), blanc);
  plein(rouge);
  f.arrondimm(-50, 0, 10, 10, 2);
  EXPECT_EQ(d.pixel(400 - f.mmenpixx(50), 300), rouge);
}

TEST_F(Trace, EllipseEtCercleEnMillimetres) {
  plein(bleu);
  f.cerclemm(20, 20, 5);
  const int x = 400 + f.mmenpixx(20), y = 300 - f.mmenpixy(20), r = f.mmenpixx(5);
  verifiepixels(d, {{x, y, bleu}, {x + r - 2, y, bleu}, {x + r + 2, y, blanc}});
  f.lignemm(-20, -20, -10, -20);
  EXPECT_EQ(d.pixel(400 - f.mmenpixx(15), 300 + f.mmenpixy(20)), bleu);
}

// Bars at 254 dots per inch, where a millimetre is ten pixels.
TEST_F(Trace, Barres) {
  d.remplit(gris);
  f.setresol(254, 254);
  f.barres(0, 0, 4, 1, "121");
  // 40 pixels long: 10 black, 20 white, 10 black, 10 high.
  verifiepixels(d, {{381, 300, noir},
                    {389, 300, noir},
                    {391, 300, blanc},
                    {409, 300, blanc},
                    {411, 300, noir},
                    {418, 300, noir},
                    {421, 300, gris},
                    {379, 300, gris},
                    {385, 296, noir},
                    {385, 307, gris}});
  // Upright when taller than wide: from the bottom up.
  f.barres(-10, 0, 1, 4, "12");
  verifiepixels(d, {{300, 318, noir}, {300, 300, blanc}});
  // No digit: the plain rectangle with the current pen and brush.
  plein(vert);
  f.barres(10, 0, 2, 1, "abc");
  EXPECT_EQ(d.pixel(500, 300), vert);
  f.barres(10, 10, 2, 1, "000");
  EXPECT_EQ(d.pixel(500, 200), vert);
}

TEST_F(Trace, CadreEtPastille) {
  xrect r;
  r.set(-10, -5, 10, 5);
  f.cadre(r);
  const int a = f.mmenpixx(10), b = f.mmenpixy(5);
  verifiepixels(d, {{400 - a, 300, vert}, {400 + a, 300, vert}, {400, 300 - b, vert}, {400, 300, blanc}});
  // The origin goes back to the usable-area centre first.
  f.origx = 10;
  f.origy = 20;
  f.pastille(0, 0, 10, rouge, jaune);
  EXPECT_EQ(f.origx, 400);
  EXPECT_EQ(f.origy, 300);
  EXPECT_EQ(couleursfixes, 0);
  verifiepixels(d, {{400, 300, jaune}, {400 + f.mmenpixx(10) - 2, 300, rouge}});
}

TEST_F(Trace, CadreDeLaPageA4) {
  f.setresol(20, 20);
  f.settailleutile(400, 500);
  f.origx = 0;
  f.cadrepage(1);
  EXPECT_EQ(f.largpagemm, 210);
  EXPECT_EQ(f.hautpagemm, 297);
  // 210 x 297 mm at 20 dots per inch: 165 x 233 pixels around the centre.
  verifiepixels(
      d,
      {{400, 300, rouge}, {350, 250, jaune}, {400 - 82, 250, rouge}, {400 - 90, 250, blanc}, {350, 300 - 116, rouge}});
  // Both holders hold the context's own objects again.
  EXPECT_NE(GetCurrentObject(d.dc, OBJ_PEN), reinterpret_cast<HGDIOBJ>(crayoncour.objet));
  EXPECT_NE(GetCurrentObject(d.dc, OBJ_BRUSH), reinterpret_cast<HGDIOBJ>(pinceaucour.objet));
}

TEST_F(Trace, StyleDeCrayon) {
  f.setcrayonstyle(PS_DOT, rouge);
  f.trait(-100, 0, 100, 0);
  const int rouges = d.compte(rouge, 300, 300, 500, 300);
  EXPECT_GT(rouges, 40);
  EXPECT_LT(rouges, 170);
}

// Text through policecour, which the caller creates and selects.
class Texte : public Trace {
 protected:
  void police(int16_t hauteur) {
    policecour.creetournee(hauteur, 0, 0, 0, FW_BOLD, "Arial");
    policecour.selectionne(f.gethdc());
    policecour.setcouleur(noir);
  }
  // The box of the black pixels.
  RECT boite() const {
    return boiteou(d, [](COLORREF p) { return p == noir; });
  }
};

TEST_F(Texte, CentreSurSonPoint) {
  police(40);
  f.texte(100, 100, "H", 1);
  const RECT b = boite();
  ASSERT_GE(b.right, 0);
  EXPECT_NEAR((b.left + b.right) / 2.0, 500, 2);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 200, 4);
  d.remplit(blanc);
  f.texte(100, 100, "H", 0);
  EXPECT_NEAR(boite().left, 500, 4);
  d.remplit(blanc);
  f.texteabs(100, 100, "H", 1);
  EXPECT_NEAR((boite().left + boite().right) / 2.0, 100, 2);
  d.remplit(blanc);
  f.textemm(10, 0, "H", 1);
  EXPECT_NEAR((boite().left + boite().right) / 2.0, 400 + f.mmenpixx(10), 2);
}

TEST_F(Texte, MarqueDeposeeEtMarqueCercle) {
  f.setresol(100, 100);
  policecour.setcouleur(noir);
  f.marquedeposee(68, 28, 4);
  LOGFONTA lf{};
  ASSERT_NE(GetObjectA(reinterpret_cast<HGDIOBJ>(policecour.objet), sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfHeight, 31);
  EXPECT_EQ(lf.lfWidth, 10);
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
  // Written and the font put back: the sign lies around its point.
  EXPECT_NE(GetCurrentObject(d.dc, OBJ_FONT), reinterpret_cast<HGDIOBJ>(policecour.objet));
  const RECT b = boite();
  ASSERT_GE(b.right, 0);
  const int x = 400 + f.mmenpixx(68), y = 300 - f.mmenpixy(28);
  EXPECT_NEAR((b.left + b.right) / 2.0, x, 3);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, y, 6);
  d.remplit(blanc);
  f.setcrayon(1, rouge);
  f.setpinceauvide();
  f.marquecercle(-20, 0, 8);
  EXPECT_EQ(d.pixel(400 - f.mmenpixx(20) + f.mmenpixx(4) - 1, 300), rouge);
  EXPECT_GT(d.compteautour(noir, 400 - f.mmenpixx(20), 300, 8), 5);
}

}  // namespace
