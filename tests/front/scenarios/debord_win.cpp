// A board that overflows the screen: the arrows show at the edges of the
// part that fits, in the window's shape and in red on its picture, and a
// release on one moves the board by one cell, up to the end of the board;
// moving the window keeps its place.
#include "tests/front/scenarios/partie_win.h"

#include "front/cache.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/progres.h"
#include "front/zonefen.h"
#include "lib/initlib.h"
#include "tests/front/cliche_win.h"

namespace {

COLORREF pixelimage(int x, int y) { return cliche(bmimage.bm, largbm, hautbm)->pixel(x, y); }

// The middle of an arrow's outline, in client coordinates.
POINT milieu(int16_t k) {
  const point* t = trifleches[k];
  return {(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3};
}

bool dansforme(POINT client) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(partie::fenetre(), r);
  const bool dedans = PtInRegion(r, client.x + zonefenprinc.dx, client.y + zonefenprinc.dy) != 0;
  DeleteObject(r);
  return dedans;
}

// A shown arrow is in the shape and red on the picture; its hidden partner
// is in the shape too, in the grey of a zone not shown.
void flechevue(int16_t k, bool montree) {
  EXPECT_EQ(fleches[k], montree) << k;
  const POINT m = milieu(k);
  EXPECT_TRUE(dansforme(m)) << k;
  EXPECT_EQ(pixelimage(m.x, m.y), montree ? static_cast<COLORREF>(COUL_ROUGE) : static_cast<COLORREF>(coulzone)) << k;
}

// A release in the middle of a shown arrow's box, as the mouse gives it.
void clic(partie& p, int16_t k) {
  const point* b = boitesfleches[k];
  const LPARAM lp = MAKELPARAM((b[0].x + b[1].x) / 2, (b[0].y + b[1].y) / 2);
  SendMessageA(partie::fenetre(), WM_LBUTTONUP, 0, lp);
  p.pompe();
}

TEST(Debord, LesFlechesDeplacentLePlateauDUneCase) {
  partie p;
  ASSERT_EQ(p.demarre(), 0);
  p.pompe();
  EXPECT_EQ(debordx, 0);
  EXPECT_EQ(debordy, 0);
  for (uint8_t f : fleches) EXPECT_EQ(f, 0);

  // The screen is made narrow and low: the next layout overflows both ways.
  const int16_t c = tabgrilles[0].taillepx;
  largeurecran = static_cast<int16_t>(posfenx + largfen - 2 * c - 10);
  hauteurecran = static_cast<int16_t>(posfeny + hautfen + 30 - c - 10);
  decaleun(7);
  partie::peintmaintenant();
  ASSERT_EQ(miseenpageok, 1);
  EXPECT_EQ(debordx, 2 * c + 10);
  EXPECT_EQ(debordy, c + 10);
  flechevue(FLECHEDROITE, true);
  flechevue(FLECHEGAUCHE, false);
  flechevue(FLECHEHAUT, false);
  flechevue(FLECHEBAS, true);

  // Three cells to the right: two whole ones, then the rest of the board.
  const int16_t x0 = feuillecour->origx, y0 = feuillecour->origy;
  clic(p, FLECHEDROITE);
  EXPECT_EQ(feuillecour->origx, x0 - c);
  EXPECT_FLOAT_EQ(decalx, -1);
  flechevue(FLECHEGAUCHE, true);
  clic(p, FLECHEDROITE);
  clic(p, FLECHEDROITE);
  EXPECT_FLOAT_EQ(decalx, -(2 * c + 10) / static_cast<float>(c));
  EXPECT_EQ(feuillecour->origx, x0 + static_cast<int16_t>(c * decalx));
  flechevue(FLECHEDROITE, false);
  flechevue(FLECHEGAUCHE, true);
  // A hidden arrow's box does nothing.
  const float avant = decalx;
  clic(p, FLECHEDROITE);
  EXPECT_FLOAT_EQ(decalx, avant);

  clic(p, FLECHEBAS);
  EXPECT_FLOAT_EQ(decaly, 1);
  EXPECT_EQ(feuillecour->origy, y0 - c);
  flechevue(FLECHEHAUT, true);
  clic(p, FLECHEHAUT);
  EXPECT_FLOAT_EQ(decaly, 0);
  EXPECT_EQ(feuillecour->origy, y0);
  flechevue(FLECHEHAUT, false);

  // The window keeps its place as the player moves it.
  SetWindowPos(partie::fenetre(), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT r;
  GetWindowRect(partie::fenetre(), &r);
  SendMessageA(partie::fenetre(), WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(posfenx, 300);
  EXPECT_EQ(posfeny, 200);
}

}  // namespace
