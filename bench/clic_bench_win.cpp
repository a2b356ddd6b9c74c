// One click on an empty cell of the largest built-in grid (Gr5) at cell
// size 70, as the player makes it: from the button messages to the
// painted window (the play, the history, the foreground over the cached
// background, the rings, the copy to the window and the panel's texts).
// The game runs in this process, started as WinMain starts it, in a
// scratch folder whose progress file asks for that grid and size. Timed
// twice: as most moves are, with the undo button on already and nothing
// to redo (each move erased, untimed, before the next); and as the first
// move after an undo, which also turns the redo button off (each move
// undone, untimed). Medians of 100, timed with the performance counter.
//
// A Windows program, run by hand in a display (not by the tests):
//   cmake --build build/win --target bench_clic
//   xvfb-run -a -s "-screen 0 1280x1024x24" cmake/wine-run.sh
//     build/win/wineprefix build/win/bench/bench_clic.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/mesure_win.h"
#include "front/appli.h"
#include "front/commandes.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "lib/plateforme.h"

namespace {

const int nbmesures = 100;

// Every box is answered at once: the benchmark times no player.
int32_t repondeur(const char*, const char*, uint32_t drapeaux) {
  return drapeaux & PLAT_MB_YESNO ? PLAT_IDNO : PLAT_IDOK;
}

// The beeps of the eraser are not waited for.
void silence(uint32_t, uint32_t) {}

void pompe() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// The first cell after k that is not a clue.
int16_t videapres(const grillevue& g, int16_t k) {
  int16_t n = static_cast<int16_t>(k + 1);
  while (n <= g.nbcases && g.estdonnee(n)) ++n;
  return n;
}

// A left click on cell n with digit d selected, to the painted window; its
// duration in milliseconds.
double clique(HWND fen, int16_t n, int16_t d) {
  const grillevue& g = tabgrilles[0];
  chiffrecour = d;
  const LPARAM point = MAKELPARAM(feuillecour->origx + g.xpixcase(n), feuillecour->origy - g.ypixcase(n));
  const double debut = maintenant();
  SendMessageA(fen, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageA(fen, WM_LBUTTONUP, 0, point);
  UpdateWindow(fen);
  GdiFlush();
  const double duree = maintenant() - debut;
  pompe();
  return duree;
}

// A folder of its own, so that the executable-name rule finds nothing to
// copy and no progress file of the game is touched.
bool dossierdessai() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string dossier = std::string(temp) + "kuto-bench-clic-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dossier.c_str(), nullptr);
  if (!SetCurrentDirectoryA(dossier.c_str())) return false;
  // Named as the game names it: the title's coded prefix and the number of
  // the built-in table.
  FILE* f = std::fopen((std::string(prefixetitre()) + "173.TXT").c_str(), "wb");
  if (!f) return false;
  std::fputs("ver=3.6\r\ngri=5\r\ntca=70\r\nleft=10\r\ntop=10\r\n", f);
  return std::fclose(f) == 0;
}

}  // namespace

int main() {
  if (!dossierdessai()) return 1;
  plat_setrepondeur(repondeur);
  plat_setbip(silence);
  if (demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL) != 0) return 1;
  HWND fen = poignee<HWND>(hwndprinc);
  UpdateWindow(fen);
  pompe();
  grillevue& g = tabgrilles[0];
  // The figure holds only for the grid and the size it names.
  if (g.nbcases != 162 || g.taillepx != 70) {
    std::printf("the game did not start on the largest grid at cell size 70\n");
    return 1;
  }
  // Two empty cells: the one clicked, and one played first, so that undo
  // is on already as in most of a game.
  const int16_t n = videapres(g, 0), avant = videapres(g, n);
  clique(fen, avant, g.tabcases[avant].val);

  // The move that most clicks are: the panel's buttons stay as they are.
  // The cell is emptied again with the eraser, untimed.
  std::vector<double> coups;
  for (int i = 0; i <= nbmesures; ++i) {
    const double duree = clique(fen, n, g.tabcases[n].val);
    if (g.valeur(n) != g.tabcases[n].val) return 1;
    if (i > 0) coups.push_back(duree);
    clique(fen, n, 0);
    if (g.valeur(n) != 0) return 1;
  }
  // The first move after an undo: it turns redo off, and undoing it turns
  // redo on again, untimed.
  std::vector<double> premiers;
  for (int i = 0; i <= nbmesures; ++i) {
    const double duree = clique(fen, n, g.tabcases[n].val);
    if (g.valeur(n) != g.tabcases[n].val) return 1;
    if (i > 0) premiers.push_back(duree);
    SendMessageA(fen, WM_COMMAND, MAKEWPARAM(CMD_DEFAIRE, BN_CLICKED), 0);
    UpdateWindow(fen);
    pompe();
  }
  std::printf("grid %s, %d cells, cell size %d, window picture %d x %d\n", g.nomvue.texte(), g.nbcases, g.taillepx,
              largclient, hautclient);
  std::printf("one click on an empty cell to the painted window:       %.3f ms (median of %d)\n", mediane(coups),
              nbmesures);
  std::printf("the same click when it also turns the redo button off: %.3f ms (median of %d)\n", mediane(premiers),
              nbmesures);
  DestroyWindow(fen);
  return 0;
}
