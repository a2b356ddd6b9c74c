// The game started without a progress file: the splash panel while it
// starts, then the board of grid 1 at cell size 40 in a window at (60, 60)
// cut to the board's hexas, a piece of the caption and the panel column;
// the picture rebuilt at every paint over the board's background, which is
// drawn again only once dropped; nothing painted while idle, nothing left
// behind by a thousand paints; and a plain close.
#include "tests/front/scenarios/partie_win.h"

#include <memory>

#include "board/geohexa.h"
#include "front/cache.h"
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/demfen.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/zonefen.h"
#include "tests/front/cliche_win.h"

namespace {

// The picture the last paint copied to the window.
std::unique_ptr<dibessai> imagefenetre() { return cliche(bmimage.bm, largbm, hautbm); }

// A point of the board (page coordinates, y up) in the window's own
// coordinates, where its region lives.
POINT surfenetre(int32_t x, int32_t y) {
  return {zonefenprinc.dx + feuillecour->origx + x, zonefenprinc.dy + feuillecour->origy - y};
}

bool dansregion(HRGN r, POINT p) { return PtInRegion(r, p.x, p.y) != 0; }

void fenetreetplace() {
  HWND f = partie::fenetre();
  char texte[64] = {};
  GetClassNameA(f, texte, sizeof texte);
  EXPECT_STREQ(texte, "DemoKUTO");
  GetWindowTextA(f, texte, sizeof texte);
  EXPECT_STREQ(texte, titrefen.texte());
  EXPECT_LE(std::strlen(texte), 16u);
  EXPECT_NE(std::strstr(texte, "K-U-TO"), nullptr);
  const LONG style = GetWindowLongA(f, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  EXPECT_TRUE(IsWindowVisible(f));
  RECT r;
  GetWindowRect(f, &r);
  EXPECT_EQ(r.left, 60);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right - r.left, largfen);
  EXPECT_EQ(r.bottom - r.top, rectfen[3]);
  EXPECT_EQ(tabgrilles[0].taillepx, 40);
  EXPECT_EQ(numgri, 1);
  EXPECT_EQ(modecour, MODE_JEU);
}

// Inside 1.1 cells from the centre of the full hexa farthest right, along
// its corner that points right, outside at 1.3; the panel column and the
// 110-unit piece of the caption inside, what lies beside them outside.
void forme() {
  HWND f = partie::fenetre();
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(f, r), ERROR);
  const grillevue& g = tabgrilles[0];
  const int16_t c = g.taillepx;
  int16_t droite = 1;
  for (int16_t k = 2; k <= g.nbhexas; ++k)
    if (g.tabhexa[k].x > g.tabhexa[droite].x) droite = k;
  const int32_t hx = g.tabhexa[droite].x, hy = g.tabhexa[droite].y;
  geohexa pas;
  pas.settaillerot(static_cast<int16_t>(c * 11 / 10), 0);
  ASSERT_EQ(pas.pasy(0), 0);
  EXPECT_TRUE(dansregion(r, surfenetre(hx + pas.pasx(0), hy)));
  pas.settaillerot(static_cast<int16_t>(c * 13 / 10), 0);
  EXPECT_FALSE(dansregion(r, surfenetre(hx + pas.pasx(0), hy)));
  for (int16_t k = 1; k <= g.nbhexas; ++k) EXPECT_TRUE(dansregion(r, surfenetre(g.tabhexa[k].x, g.tabhexa[k].y))) << k;

  const int16_t dx = zonefenprinc.dx, dy = zonefenprinc.dy;
  EXPECT_TRUE(dansregion(r, {dx + xcadre, dy + 100}));
  EXPECT_TRUE(dansregion(r, {dx + xcadre, dy + ypanneau + 5}));
  EXPECT_FALSE(dansregion(r, {dx + xcadre, dy + ypanneau + 15}));
  EXPECT_FALSE(dansregion(r, {dx + xcadre - 15, dy + 100}));
  EXPECT_TRUE(dansregion(r, {dx + xcadre - 15, 5}));
  EXPECT_TRUE(dansregion(r, {dx + xcadre + 85, 5}));
  EXPECT_FALSE(dansregion(r, {dx + xcadre - 25, 5}));
  EXPECT_FALSE(dansregion(r, {dx + xcadre + 95, 5}));
  DeleteObject(r);
}

// The picture: the background colour beside the board, the cells' fill at
// the centre of an empty cell.
void image() {
  ASSERT_TRUE(bmimage.valide);
  const auto p = imagefenetre();
  EXPECT_EQ(p->pixel(xcadre + 15, hautbm - 5), static_cast<COLORREF>(couleurfond));
  const grillevue& g = tabgrilles[0];
  int16_t vide = 1;
  while (vide <= g.nbcases && g.valeur(vide) > 0) ++vide;
  ASSERT_LE(vide, g.nbcases);
  EXPECT_EQ(p->pixel(feuillecour->origx + g.xpixcase(vide), feuillecour->origy - g.ypixcase(vide)),
            static_cast<COLORREF>(coulcase));
}

// The board's background level is drawn once and then copied: a mark put
// into it shows in every later picture, until the level is dropped.
void fondreutilise() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(dc, poignee<HBITMAP>(bmfixe.bm));
  SetPixel(dc, 1, 1, RGB(255, 0, 0));
  SelectObject(dc, ancien);
  DeleteDC(dc);
  partie::peintmaintenant();
  EXPECT_EQ(imagefenetre()->pixel(1, 1), RGB(255, 0, 0));
  decaleun(7);
  partie::peintmaintenant();
  EXPECT_EQ(miseenpageok, 1);
  EXPECT_NE(imagefenetre()->pixel(1, 1), RGB(255, 0, 0));
}

void curseursfaits() {
  for (int16_t i = 0; i < NBCURSEURS; ++i) {
    ASSERT_NE(curseurs[i], nullptr) << i;
    const plancurseur* p = plancurs(i);
    if (!p) continue;
    ICONINFO ii{};
    ASSERT_TRUE(GetIconInfo(poignee<HICON>(curseurs[i]), &ii)) << i;
    EXPECT_FALSE(ii.fIcon) << i;
    EXPECT_EQ(static_cast<int16_t>(ii.xHotspot), p->xchaud) << i;
    EXPECT_EQ(static_cast<int16_t>(ii.yHotspot), p->ychaud) << i;
    DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
  }
}

// The timer ticks for a second of real time: nothing asks for a picture.
void repos(partie& p) {
  const int32_t avant = nbpeintures;
  const DWORD fin = GetTickCount() + 1000;
  while (GetTickCount() < fin) {
    p.pompe();
    Sleep(20);
  }
  EXPECT_EQ(nbpeintures, avant);
}

// A load as the grid buttons make it: its answer is the redraw request,
// which the end of the next message of the window serves.
void charge(partie& p, int16_t n, bool servie = true) {
  aredessiner = static_cast<uint8_t>(chargegrille(n, ""));
  if (!servie) return;
  SendMessageA(partie::fenetre(), WM_TIMER, 1, 0);
  p.pompe();
}

void millepeintures() {
  const int32_t vivants = gdi_vivants();
  const int32_t avant = nbpeintures;
  for (int i = 0; i < 1000; ++i) partie::peintmaintenant();
  EXPECT_EQ(nbpeintures, avant + 1000);
  EXPECT_EQ(gdi_vivants(), vivants);
  EXPECT_EQ(nbattente, 0);
  EXPECT_TRUE(feuillecour->pileorigines.estvide());
}

// The sizes the main window is given, counted while a hook is set.
int redimensionnements = 0;

LRESULT CALLBACK comptetailles(int code, WPARAM wp, LPARAM lp) {
  const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && m->message == WM_WINDOWPOSCHANGED && m->hwnd == partie::fenetre() &&
      !(reinterpret_cast<const WINDOWPOS*>(m->lParam)->flags & SWP_NOSIZE))
    ++redimensionnements;
  return CallNextHookEx(nullptr, code, wp, lp);
}

// The first paint, the sizes it gives the window counted.
int premierepeinture(partie& p) {
  redimensionnements = 0;
  HHOOK crochet = SetWindowsHookExA(WH_CALLWNDPROC, comptetailles, nullptr, GetCurrentThreadId());
  p.pompe();
  UnhookWindowsHookEx(crochet);
  return redimensionnements;
}

TEST(Demarrage, DuPanneauDAccueilALaFermeture) {
  partie p;
  ASSERT_EQ(p.demarre(), 0);
  HWND accueil = poignee<HWND>(fenaccueil.fenetre);
  ASSERT_NE(accueil, nullptr);
  // Started, not yet painted: the splash panel is up, 180 right of and
  // below the window's place, and the main window keeps the foreground.
  EXPECT_EQ(nbpeintures, 0);
  EXPECT_TRUE(IsWindowVisible(accueil));
  RECT r;
  GetWindowRect(accueil, &r);
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.top, 240);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 150);
  EXPECT_EQ(GetForegroundWindow(), partie::fenetre());
  // Shown with its empty shape, the window takes the size of its board in
  // one step, at the first paint.
  EXPECT_EQ(premierepeinture(p), 1);
  EXPECT_GE(nbpeintures, 1);
  EXPECT_FALSE(IsWindowVisible(accueil));

  {
    SCOPED_TRACE("the window");
    fenetreetplace();
  }
  {
    SCOPED_TRACE("its shape");
    forme();
  }
  {
    SCOPED_TRACE("the picture");
    image();
    fondreutilise();
  }
  {
    SCOPED_TRACE("the cursors");
    curseursfaits();
  }
  {
    SCOPED_TRACE("a grid load shows the splash panel again, without activating it");
    // A value played and not saved: the load of the same grid drops it.
    grillevue& g = tabgrilles[0];
    int16_t libre = 1;
    while (libre <= g.nbcases && g.estdonnee(libre)) ++libre;
    ASSERT_LE(libre, g.nbcases);
    g.setvaleur(libre, g.tabcases[libre].val);
    histocoups.ajoute("v1,1");
    charge(p, 1, false);
    EXPECT_EQ(g.valeur(libre), 0);
    EXPECT_FALSE(histocoups.peutdefaire());
    EXPECT_TRUE(IsWindowVisible(accueil));
    EXPECT_EQ(GetForegroundWindow(), partie::fenetre());
    SendMessageA(partie::fenetre(), WM_TIMER, 1, 0);
    p.pompe();
    EXPECT_FALSE(IsWindowVisible(accueil));
    EXPECT_EQ(GetForegroundWindow(), partie::fenetre());
    // What was saved for the grid comes back with it.
    std::string progres(static_cast<size_t>(g.nbcases), 'G');
    progres[static_cast<size_t>(libre - 1)] = static_cast<char>('A' + g.tabcases[libre].val - 1);
    setprogres(1, progres.c_str());
    charge(p, 1);
    EXPECT_EQ(g.valeur(libre), g.tabcases[libre].val);
    setprogres(1, "");
    charge(p, 1);
    EXPECT_EQ(g.valeur(libre), 0);
  }
  {
    SCOPED_TRACE("idle");
    repos(p);
  }
  {
    SCOPED_TRACE("a thousand paints");
    millepeintures();
  }
  {
    SCOPED_TRACE("closing");
    SendMessageA(partie::fenetre(), WM_CLOSE, 0, 0);
    p.pompe();
    EXPECT_EQ(p.codesortie, 0);
    EXPECT_FALSE(IsWindow(partie::fenetre()));
    EXPECT_EQ(curseurs[0], nullptr);
  }
}

}  // namespace
