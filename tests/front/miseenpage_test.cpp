// The layout of the main window: the board's reach around its origin, the
// window's size, the overflow and its pan limits, the arrows and their
// boxes, the pans, and the window rectangle.
#include "front/miseenpage.h"

#include <gtest/gtest.h>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/progres.h"
#include "lib/initlib.h"
#include "tests/front/jeu_aide.h"

namespace {

// The client offset of the game's caption under the test host.
constexpr int16_t dx = 3, dy = 22;

class Miseenpage : public ::testing::Test {
 protected:
  void SetUp() override {
    largeurecran = 1280;
    hauteurecran = 1024;
    posfenx = posfeny = 60;
    decalx = decaly = 0;
    setgrillecour(&tabgrilles[0], 0);
    tabgrilles[0].settaille(0, 40);
    miseenpageok = 1;
    aredessiner = 0;
  }
  void TearDown() override {
    posfenx = posfeny = 60;
    decalx = decaly = 0;
    for (uint8_t& f : fleches) f = 0;
  }
  static void etendues(int16_t g, int16_t d, int16_t h, int16_t b) {
    etendgauche = g;
    etenddroite = d;
    etendhaut = h;
    etendbas = b;
  }
  static void fleches4(uint8_t d, uint8_t g, uint8_t h, uint8_t b) {
    EXPECT_EQ(fleches[FLECHEDROITE], d);
    EXPECT_EQ(fleches[FLECHEGAUCHE], g);
    EXPECT_EQ(fleches[FLECHEHAUT], h);
    EXPECT_EQ(fleches[FLECHEBAS], b);
  }
};

// The page of a 96 dots-per-inch screen.
struct page96 {
  feuille p;
  page96() { p.setresol(96, 96); }
};

TEST_F(Miseenpage, EtenduesGardentLOrigineDansLaBoite) {
  page96 f;
  struct cas {
    int16_t gauche, haut, droite, bas;  // millimetres, haut the lower edge
    int16_t eg, ed, eh, eb;
  };
  // 20 mm is 75 pixels at 96 dpi, 30 mm 113, 40 mm 151, 10 mm 37.
  const cas table[] = {
      {-20, -10, 30, 40, 75, 113, 151, 37},  // around the origin
      {5, -10, 30, 40, 0, 113, 151, 37},     // wholly right of it
      {-20, -10, -5, 40, 75, 0, 151, 37},    // wholly left of it
      {-20, 5, 30, 40, 75, 113, 151, 0},     // wholly above it
      {-20, -10, 30, -5, 75, 113, 0, 37},    // wholly below it
  };
  for (const cas& c : table) {
    xrect r;
    r.set(c.gauche, c.haut, c.droite, c.bas);
    etenduesgrille(r, f.p);
    EXPECT_EQ(etendgauche, c.eg) << c.gauche;
    EXPECT_EQ(etenddroite, c.ed) << c.droite;
    EXPECT_EQ(etendhaut, c.eh) << c.bas;
    EXPECT_EQ(etendbas, c.eb) << c.haut;
  }
}

TEST_F(Miseenpage, UnPlateauQuiTientNaNiDebordNiFleche) {
  etendues(100, 700, 300, 500);
  decalx = -1;
  decaly = 2;
  calcdimensions(dx, dy);
  EXPECT_EQ(xgauche, 80);
  EXPECT_EQ(xorigine, 180);
  EXPECT_EQ(yorigine, 300);
  // The board area right of the panel, and the borders of the window.
  EXPECT_EQ(largfen, 80 + 800 + 2 * dx);
  EXPECT_EQ(hautfen, 800 + dy + dx);
  EXPECT_EQ(placex, 1280 - 60);
  EXPECT_EQ(placey, 1024 - 60 - 30);
  EXPECT_EQ(debordx, 0);
  EXPECT_EQ(debordy, 0);
  EXPECT_EQ(decalx, 0);
  EXPECT_EQ(decaly, 0);
  fleches4(0, 0, 0, 0);
}

// The window at (600, 300) leaves room for 680 x 694: 206 too wide, 131 too
// high, so with cells of 40 the pan runs over 5.15 cells across and 3.275
// down.
TEST_F(Miseenpage, LeDebordFixeLesBornesDuDecalage) {
  etendues(100, 700, 300, 500);
  posfenx = 600;
  posfeny = 300;
  calcdimensions(dx, dy);
  EXPECT_EQ(debordx, 886 - 680);
  EXPECT_EQ(debordy, 825 - 694);
  fleches4(1, 0, 0, 1);

  struct cas {
    float x, y;          // pan asked for
    float bx, by;        // pan kept
    uint8_t d, g, h, b;  // arrows shown
  };
  const cas table[] = {
      {0.5f, -1, 0, 0, 1, 0, 0, 1},                    // beyond the start: back to it
      {-2, 1, -2, 1, 1, 1, 1, 1},                      // inside: every arrow
      {-9, 9, -206 / 40.0f, 131 / 40.0f, 0, 1, 1, 0},  // beyond the end: cut to it
  };
  for (const cas& c : table) {
    decalx = c.x;
    decaly = c.y;
    bornedecal();
    EXPECT_FLOAT_EQ(decalx, c.bx) << c.x;
    EXPECT_FLOAT_EQ(decaly, c.by) << c.y;
    fleches4(c.d, c.g, c.h, c.b);
  }
}

TEST_F(Miseenpage, PanParCasesJusquALaBorne) {
  // 100 units too wide with cells of 40: the last step is cut to -2.5.
  etendues(100, 700, 300, 500);
  posfenx = static_cast<int16_t>(1280 - 886 + 100);
  calcdimensions(dx, dy);
  ASSERT_EQ(debordx, 100);
  for (int k = 0; k < 4; ++k) {
    decaleun(3);
    EXPECT_EQ(miseenpageok, 0);
    EXPECT_EQ(aredessiner, 1);
    miseenpageok = 1;
    aredessiner = 0;
    calcdimensions(dx, dy);
  }
  EXPECT_FLOAT_EQ(decalx, -2.5f);
  EXPECT_EQ(fleches[FLECHEDROITE], 0);
  EXPECT_EQ(fleches[FLECHEGAUCHE], 1);
  decaleun(2);
  calcdimensions(dx, dy);
  EXPECT_FLOAT_EQ(decalx, -1.5f);
  fleches4(1, 1, 0, 0);

  // A drag moves by any fraction; any other k only invalidates.
  decalepixels(-20, 0);
  EXPECT_FLOAT_EQ(decalx, -2.0f);
  miseenpageok = 1;
  aredessiner = 0;
  decaleun(7);
  EXPECT_FLOAT_EQ(decalx, -2.0f);
  EXPECT_FLOAT_EQ(decaly, 0);
  EXPECT_EQ(miseenpageok, 0);
  EXPECT_EQ(aredessiner, 1);
}

// The arrows sit in the middle of the part of the board that fits, inside
// the room the screen gives, and a release in a shown arrow's box pans one
// cell that way.
TEST_F(Miseenpage, FlechesEtLeursBoites) {
  etendues(100, 700, 300, 500);
  posfenx = 600;
  posfeny = 300;
  decalx = -2;
  decaly = 1;
  calcdimensions(dx, dy);
  calcfleches();
  // E = (886 + 825) / 40 = 42, F = 21, H = 10; the visible middle is
  // (80 + 297, 334).
  const point attendues[NBFLECHES][2] = {
      {{643, 292}, {663, 376}},  // right: x = 80 + 800 - (206 + 21)
      {{91, 292}, {111, 376}},   // left: x = 80 + 21
      {{335, 11}, {419, 31}},    // up: y = 21
      {{335, 638}, {419, 658}},  // down: y = 800 - (131 + 21)
  };
  const int32_t visiblex = placex - 2 * dx, visibley = placey - dy - dx;
  for (int16_t k = 0; k < NBFLECHES; ++k) {
    const point* b = boitesfleches[k];
    EXPECT_EQ(b[0].x, attendues[k][0].x) << k;
    EXPECT_EQ(b[0].y, attendues[k][0].y) << k;
    EXPECT_EQ(b[1].x, attendues[k][1].x) << k;
    EXPECT_EQ(b[1].y, attendues[k][1].y) << k;
    EXPECT_LT(b[1].x, visiblex) << k;
    EXPECT_LT(b[1].y, visibley) << k;
    // The outline is closed and lies in its box.
    EXPECT_EQ(trifleches[k][3].x, trifleches[k][0].x);
    EXPECT_EQ(trifleches[k][3].y, trifleches[k][0].y);
    for (const point& p : trifleches[k]) {
      EXPECT_GE(p.x, b[0].x);
      EXPECT_LE(p.x, b[1].x);
      EXPECT_GE(p.y, b[0].y);
      EXPECT_LE(p.y, b[1].y);
    }
  }
  // The right arrow points right, the up arrow up.
  EXPECT_EQ(trifleches[FLECHEDROITE][2].x, 663);
  EXPECT_EQ(trifleches[FLECHEHAUT][2].y, 11);

  struct clic {
    int32_t x, y;
    bool touche;
    float decalx, decaly;
  };
  const clic table[] = {
      {653, 334, true, -3, 1},   // right: the board goes left
      {101, 292, true, -1, 1},   // left, on the box's edge
      {377, 21, true, -2, 0},    // up: the board goes down
      {377, 648, true, -2, 2},   // down
      {377, 334, false, -2, 1},  // the board itself
  };
  for (const clic& c : table) {
    decalx = -2;
    decaly = 1;
    EXPECT_EQ(clicfleches(c.x, c.y), c.touche) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(decalx, c.decalx) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(decaly, c.decaly) << c.x << "," << c.y;
  }
  // A hidden arrow's box is no arrow.
  decaly = 0;
  bornedecal();
  ASSERT_EQ(fleches[FLECHEHAUT], 0);
  EXPECT_FALSE(clicfleches(377, 21));
  EXPECT_FLOAT_EQ(decaly, 0);
}

// The whole layout on a real grid: the origin on the page where the board's
// reach puts it, moved by the pan in whole cells.
TEST_F(Miseenpage, LOrigineDuPlateauSurLaPage) {
  grillevue& g = chargejeu();
  g.settaille(0, 40);
  page96 f;
  f.p.settaille(1000, 800);
  f.p.settailleutile(1000, 800);
  feuille* avant = feuillecour;
  feuillecour = &f.p;
  ASSERT_TRUE(calcmiseenpage(dx, dy));
  EXPECT_GT(etendgauche + etenddroite, 0);
  EXPECT_GT(etendhaut + etendbas, 0);
  EXPECT_EQ(f.p.origx, xorigine);
  EXPECT_EQ(f.p.origy, yorigine);
  // Every cell's centre lands inside the board area.
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    const int32_t x = f.p.origx + g.xpixcase(n), y = f.p.origy - g.ypixcase(n);
    EXPECT_GE(x, xgauche) << n;
    EXPECT_LE(x, xgauche + etendgauche + etenddroite) << n;
    EXPECT_GE(y, 0) << n;
    EXPECT_LE(y, etendhaut + etendbas) << n;
  }
  posfenx = static_cast<int16_t>(1280 - largfen + 100);
  decalx = -1;
  ASSERT_TRUE(calcmiseenpage(dx, dy));
  EXPECT_EQ(f.p.origx, xorigine - 40);
  feuillecour = avant;
}

TEST(Placement, HauteurDeLaFenetre) {
  struct cas {
    int16_t ypanneau, hautfen, hautpanneau, hauteur;
  };
  const cas table[] = {
      {400, 300, 420, 435},  // the panel strip and its margin
      {500, 300, 420, 500},  // the panel's rows
      {400, 700, 420, 700},  // the board
  };
  posfenx = 60;
  posfeny = 70;
  largfen = 886;
  for (const cas& c : table) {
    ypanneau = c.ypanneau;
    hautfen = c.hautfen;
    hautpanneau = c.hautpanneau;
    calcrectfen();
    EXPECT_EQ(rectfen[0], 60);
    EXPECT_EQ(rectfen[1], 70);
    EXPECT_EQ(rectfen[2], 886);
    EXPECT_EQ(rectfen[3], c.hauteur) << c.ypanneau << " " << c.hautfen;
  }
}

}  // namespace
