// The cost of drawing the board, as the paint handler meets it: the
// foreground of the largest built-in grid at cell size 70 drawn over a
// fresh copy of its background (every move, mark or ring costs this), and
// a full drawing of both layers (after a load, a size change or a new
// layout), with the three rings apart. Midway through a game: half the
// empty cells hold a value, a third of the others pencil marks. Medians of
// 100 runs, timed with the performance counter.
//
// Then the rules pages, as the paint of the rules mode draws them onto an
// 800 x 600 picture: the first paint of a page (which loads its picture
// from the resources) and a later one, and the peak working set of the
// process once all nine pages have been drawn, every picture loaded.
//
// A Windows program, run by hand in a display (not by the tests):
//   cmake --build build/win --target bench_dessin
//   xvfb-run -a -s "-screen 0 1280x1024x24" cmake/wine-run.sh
//     build/win/wineprefix build/win/bench/bench_dessin.exe
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/mesure_win.h"
#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/dessingri.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/pages.h"
#include "front/palette.h"
#include "front/porteurs.h"

namespace {

const char grillemesuree[] = "2404-2";
const int16_t taillemesuree = 70;
const int nbmesures = 100;

// The median duration of f in milliseconds.
template <typename F>
double mediane(F f) {
  f();
  std::vector<double> durees;
  for (int i = 0; i < nbmesures; ++i) {
    const double debut = maintenant();
    f();
    GdiFlush();
    durees.push_back(maintenant() - debut);
  }
  return ::mediane(durees);
}

// A picture of the screen's format made as the picture cache makes its
// levels, selected into a memory context.
struct imagememoire {
  HDC dc;
  HBITMAP bm;
  HGDIOBJ ancien;
  imagememoire(HDC ecran, int l, int h)
      : dc(CreateCompatibleDC(ecran)),
        bm(poignee<HBITMAP>(gdi_creebitmap(poignee<hcontexte>(ecran), l, h))),
        ancien(SelectObject(dc, bm)) {}
  ~imagememoire() {
    oublieporteurs(reinterpret_cast<hcontexte>(dc));
    SelectObject(dc, ancien);
    gdi_supprime(poignee<hobjet>(bm));
    DeleteDC(dc);
  }
};

// Values and marks written on the board.
int textes(const grillevue& v) {
  int n = 0;
  for (int16_t k = 1; k <= v.nbcases; ++k)
    if (v.valeur(k) > 0) ++n;
    else
      for (uint16_t m = v.tabcases[k].marques & 63; m; m &= m - 1) ++n;
  return n;
}

void milieudepartie(grillevue& v) {
  v.ftdessin();
  int16_t vides = 0;
  for (int16_t n = 1; n <= v.nbcases; ++n) {
    if (v.estdonnee(n)) continue;
    if (++vides % 2) v.setvaleur(n, v.tabcases[n].val);
    else if (vides % 3 == 0) v.tabcases[n].marques = static_cast<uint16_t>(n % 63 + 1);
  }
}

double megaoctets(SIZE_T n) { return static_cast<double>(n) / (1024.0 * 1024.0); }

// The rules pages on a picture of the screen's kind, as feuilledessin
// stands after the board's paint.
void pages(HDC ecran) {
  hinstance = reinterpret_cast<hmodule>(GetModuleHandleA(nullptr));
  imagememoire page(ecran, largpage, hautpage);
  feuilledessin.sethdc(reinterpret_cast<hcontexte>(page.dc));
  const auto dessine = [&](int16_t n) {
    dessinpage(n);
    GdiFlush();
  };
  PROCESS_MEMORY_COUNTERS avant{};
  GetProcessMemoryInfo(GetCurrentProcess(), &avant, sizeof avant);
  const double debut = maintenant();
  dessine(1);
  const double premiere = maintenant() - debut;
  const double suivante = mediane([&] { dessine(1); });
  for (int16_t n = 2; n <= 9; ++n) dessine(n);
  PROCESS_MEMORY_COUNTERS apres{};
  GetProcessMemoryInfo(GetCurrentProcess(), &apres, sizeof apres);
  std::printf("rules page 1, first paint (loads its picture): %.3f ms\n", premiere);
  std::printf("rules page 1, later paint:                     %.3f ms (median of %d)\n", suivante, nbmesures);
  std::printf("working set before the pages: %.1f MB; peak after all nine: %.1f MB (goal: under 64 MB)\n",
              megaoctets(avant.WorkingSetSize), megaoctets(apres.PeakWorkingSetSize));
  feuilledessin.sethdc(nullptr);
}

// The board's timings, on pictures of its own that go when it is done.
void plateau(HDC ecran) {
  initmodes();
  chargegriint(0, grillemesuree);
  grillevue& v = tabgrilles[0];
  taillecase = taillemesuree;
  v.settaille(0, taillemesuree);
  v.setmodeaff(MODE_TRIANGLES);
  setgrillecour(&v, 0);
  jeuactif = 1;
  initcouleurs();
  couleursfinales();
  modecour = 5;
  milieudepartie(v);
  cadregri r;
  v.cadre(r);
  const int marge = taillemesuree, l = r.droite - r.gauche + 2 * marge, h = r.haut - r.bas + 2 * marge;

  imagememoire arriere(ecran, l, h), premier(ecran, l, h);
  prepafeuille(feuilledessin, reinterpret_cast<hcontexte>(arriere.dc), "mesure");
  feuilledessin.settaille(static_cast<int16_t>(l), static_cast<int16_t>(h));
  feuilledessin.settailleutile(static_cast<int16_t>(l), static_cast<int16_t>(h));
  feuilledessin.centrex = static_cast<int16_t>(marge - r.gauche);
  feuilledessin.centrey = static_cast<int16_t>(marge + r.haut);
  activefeuille();
  v.setfeuille(0, feuillecour);
  const RECT tout{0, 0, l, h};
  HBRUSH cyan = CreateSolidBrush(COUL_CYAN);

  const auto fond = [&] {
    feuillecour->sethdc(reinterpret_cast<hcontexte>(arriere.dc));
    FillRect(arriere.dc, &tout, cyan);
    dessingrifond(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    oublieporteurs(reinterpret_cast<hcontexte>(arriere.dc));
  };
  const auto devant = [&] {
    BitBlt(premier.dc, 0, 0, l, h, arriere.dc, 0, 0, SRCCOPY);
    feuillecour->sethdc(reinterpret_cast<hcontexte>(premier.dc));
    dessingrifin(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    oublieporteurs(reinterpret_cast<hcontexte>(premier.dc));
  };
  const auto anneaux = [&] {
    feuillecour->sethdc(reinterpret_cast<hcontexte>(premier.dc));
    v.placeorigine(0, *feuillecour);
    marqueitem(1, COUL_ORANGE);
    marqueitem(2, COUL_VERT);
    marqueitem(3, COUL_ROUGE);
    oublieporteurs(reinterpret_cast<hcontexte>(premier.dc));
  };
  fond();
  const double tdevant = mediane(devant);
  const double tanneaux = mediane(anneaux);
  const double ttout = mediane([&] {
    fond();
    devant();
  });
  std::printf("board %s, %d cells, cell size %d, picture %d x %d, %d texts\n", grillemesuree, v.nbcases, taillemesuree,
              l, h, textes(v));
  std::printf("foreground over a copy of the background: %.3f ms (median of %d)\n", tdevant, nbmesures);
  std::printf("three rings:                              %.3f ms (median of %d)\n", tanneaux, nbmesures);
  std::printf("both layers:                              %.3f ms (median of %d)\n", ttout, nbmesures);
  DeleteObject(cyan);
}

}  // namespace

int main() {
  HDC ecran = GetDC(nullptr);
  plateau(ecran);
  pages(ecran);
  ReleaseDC(nullptr, ecran);
  return 0;
}
