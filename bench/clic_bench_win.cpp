// One click on an empty cell of the largest built-in grid (Gr5) at cell
// size 70, as the player makes it: from the button messages to the
// painted window (the play, the history, the foreground over the cached
// background, the rings, the copy to the window and the panel's texts).
// The game runs in this process, started as WinMain starts it, in a
// scratch folder whose progress file asks for that grid and size; each
// click is undone, untimed, before the next. Median of 100, timed with the
// performance counter.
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

void pompe() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// A folder of its own, so that the executable-name rule finds nothing to
// copy and no progress file of the game is touched.
bool dossierdessai() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string dossier = std::string(temp) + "kuto-bench-clic-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dossier.c_str(), nullptr);
  if (!SetCurrentDirectoryA(dossier.c_str())) return false;
  FILE* f = std::fopen("K-U-TO demo 173.TXT", "wb");
  if (!f) return false;
  std::fputs("***-K-U-TO demo 173-***\r\nver=3.6\r\ngri=5\r\ntca=70\r\nleft=10\r\ntop=10\r\n", f);
  return std::fclose(f) == 0;
}

}  // namespace

int main() {
  if (!dossierdessai()) return 1;
  plat_setrepondeur(repondeur);
  if (demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL) != 0) return 1;
  HWND fen = poignee<HWND>(hwndprinc);
  UpdateWindow(fen);
  pompe();
  grillevue& g = tabgrilles[0];
  int16_t n = 1;
  while (n <= g.nbcases && g.estdonnee(n)) ++n;
  chiffrecour = g.tabcases[n].val;
  const LPARAM point = MAKELPARAM(feuillecour->origx + g.xpixcase(n), feuillecour->origy - g.ypixcase(n));

  std::vector<double> durees;
  for (int i = 0; i <= nbmesures; ++i) {
    const double debut = maintenant();
    SendMessageA(fen, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(fen, WM_LBUTTONUP, 0, point);
    UpdateWindow(fen);
    GdiFlush();
    const double duree = maintenant() - debut;
    if (g.valeur(n) != chiffrecour) return 1;
    if (i > 0) durees.push_back(duree);
    SendMessageA(fen, WM_COMMAND, MAKEWPARAM(CMD_DEFAIRE, BN_CLICKED), 0);
    UpdateWindow(fen);
    pompe();
  }
  std::printf("grid %s, %d cells, cell size %d, window picture %d x %d\n", g.nomvue.texte(), g.nbcases, g.taillepx,
              largclient, hautclient);
  std::printf("one click on an empty cell to the painted window: %.3f ms (median of %d)\n", mediane(durees), nbmesures);
  DestroyWindow(fen);
  return 0;
}
