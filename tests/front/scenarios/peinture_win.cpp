// What the paint puts on the window itself, read back from the window's
// own pixels: everywhere the window's shape lets the board be seen, it
// shows the picture the paint built, after a move, after a piece of it was
// uncovered and after a larger cell size; the piece of caption comes back
// when it was spoilt; nothing is left to paint, and no paint comes unasked.
#include <gtest/gtest.h>

#include <memory>

#include "front/commandes.h"
#include "front/miseenpage.h"
#include "front/zonefen.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

class Peinture : public Scene {
 protected:
  // The window's pixels from (x, y) in window coordinates, l by h.
  std::unique_ptr<dibessai> pixelsfenetre(int x, int y, int l, int h) const {
    auto d = std::make_unique<dibessai>(l, h, RGB(1, 2, 3));
    HDC f = GetWindowDC(fen);
    BitBlt(d->dc, 0, 0, l, h, f, x, y, SRCCOPY);
    ReleaseDC(fen, f);
    return d;
  }
  static POINT decalage() { return {zonefenprinc.dx, zonefenprinc.dy}; }

  // Pixels of the board area (right of the panel column) that the window's
  // shape shows and where the window differs from the picture of the last
  // paint; the pixels compared are counted in vus.
  int ecarts(int& vus) const {
    const POINT o = decalage();
    const auto ecran = pixelsfenetre(o.x, o.y, largbm, hautbm);
    const auto img = image();
    HRGN forme = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(fen, forme);
    int n = 0;
    vus = 0;
    for (int y = 0; y < hautbm; ++y)
      for (int x = xgauche; x < largbm; ++x) {
        if (!PtInRegion(forme, x + o.x, y + o.y)) continue;
        ++vus;
        n += ecran->pixel(x, y) != img->pixel(x, y);
      }
    DeleteObject(forme);
    return n;
  }
  void voitlimage() const {
    int vus = 0;
    EXPECT_EQ(ecarts(vus), 0);
    // At least the cells' own area is compared.
    const int16_t c = tabgrilles[0].taillepx;
    EXPECT_GT(vus, tabgrilles[0].nbcases * c * c / 3);
    EXPECT_FALSE(GetUpdateRect(fen, nullptr, FALSE));
  }
  // The window spoilt in black, as a window over it would leave it until
  // its paint: the board area, or the piece of caption.
  void noircit(RECT r) const {
    HDC f = GetWindowDC(fen);
    PatBlt(f, r.left, r.top, r.right - r.left, r.bottom - r.top, BLACKNESS);
    ReleaseDC(fen, f);
  }
};

TEST_F(Peinture, LaFenetreMontreLImageApresUnCoup) {
  int16_t n = caselibre(tabgrilles[0]);
  ASSERT_GT(n, 0);
  chiffrecour = tabgrilles[0].tabcases[n].val;
  clic(centrecase(n));
  ASSERT_EQ(tabgrilles[0].valeur(n), chiffrecour);
  voitlimage();
  const int32_t avant = nbpeintures;
  pompe();
  EXPECT_EQ(nbpeintures, avant);
}

TEST_F(Peinture, UnMorceauDecouvertEstRepeintCommeLeReste) {
  const POINT o = decalage();
  // A piece of the board covered and uncovered: only it is to be painted.
  const RECT morceau{o.x + xgauche, o.y + 20, o.x + xgauche + 200, o.y + 140};
  noircit(morceau);
  RECT client{morceau.left - o.x, morceau.top - o.y, morceau.right - o.x, morceau.bottom - o.y};
  const int32_t peintes = nbpeintures;
  InvalidateRect(fen, &client, TRUE);
  peins();
  EXPECT_EQ(nbpeintures, peintes + 1);
  voitlimage();
}

TEST_F(Peinture, LeMorceauDeLegendeRevient) {
  // The title strip that the shape keeps, in window coordinates.
  const RECT legende{decalage().x + xcadre - 20, 0, decalage().x + xcadre + 90, decalage().y};
  const int l = legende.right - legende.left, h = legende.bottom - legende.top;
  const auto avant = pixelsfenetre(legende.left, legende.top, l, h);
  noircit(legende);
  ASSERT_GT(pixelsfenetre(legende.left, legende.top, l, h)->compte(RGB(0, 0, 0), 0, 0, l - 1, h - 1), l * h / 2);
  const int32_t peintes = nbpeintures;
  RedrawWindow(fen, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  peins();
  // One paint for the frame and the client area together.
  EXPECT_EQ(nbpeintures, peintes + 1);
  const auto apres = pixelsfenetre(legende.left, legende.top, l, h);
  int ecarts = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) ecarts += apres->pixel(x, y) != avant->pixel(x, y);
  EXPECT_EQ(ecarts, 0);
  EXPECT_FALSE(GetUpdateRect(fen, nullptr, FALSE));
}

TEST_F(Peinture, UneTailleDeCasePlusGrandeSeVoitAussi) {
  commande(CMD_PLUS);
  ASSERT_EQ(tabgrilles[0].taillepx, 50);
  voitlimage();
}

}  // namespace
