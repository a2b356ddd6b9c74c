// Ten thousand paints of the whole window, as the player's moves ask for
// them, on the largest built-in grid (Gr5) at cell size 70: the drawing
// objects that the game holds (every pen, brush, font, bitmap, context and
// region it makes is counted until it is deleted; Wine's GetGuiResources
// gives 0) and the process's working set, before and after; they must not
// grow. And the paint's median time.
//
// The game runs in this process, started as WinMain starts it, in a
// scratch folder whose progress file asks for that grid and size.
//
// A Windows program, run by hand in a display (not by the tests), or by
// ./bench.sh with the others:
//   cmake --build build/win --target bench_peintures
//   xvfb-run -a -s "-screen 0 1280x1024x24" cmake/wine-run.sh
//     build/win/wineprefix build/win/bench/bench_peintures.exe
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/mesure_win.h"
#include "front/appli.h"
#include "front/fenprinc.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "lib/plateforme.h"

namespace {

const int nbpeints = 10000;

int32_t repondeur(const char*, const char*, uint32_t drapeaux) {
  return drapeaux & PLAT_MB_YESNO ? PLAT_IDNO : PLAT_IDOK;
}

void pompe() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

double megaoctets() {
  PROCESS_MEMORY_COUNTERS m{};
  GetProcessMemoryInfo(GetCurrentProcess(), &m, sizeof m);
  return static_cast<double>(m.WorkingSetSize) / (1024.0 * 1024.0);
}

// The folder of this run, with the progress file of that grid and size;
// the game sees itself under its own name there.
std::filesystem::path dossier() {
  return std::filesystem::temp_directory_path() / ("kuto-bench-peintures-" + std::to_string(GetCurrentProcessId()));
}
char* cheminjeu() {
  const std::string c = (dossier() / "K-U-TO-demo173.exe").generic_string();
  char* t = new char[c.size() + 1];
  std::copy(c.c_str(), c.c_str() + c.size() + 1, t);
  return t;
}

}  // namespace

int main() {
  std::filesystem::create_directories(dossier());
  std::filesystem::current_path(dossier());
  std::ofstream(std::string(prefixetitre()) + "173.TXT", std::ios::binary)
      << "***-" << prefixetitre() << "173-***\r\nver=3.6\r\ngri=5\r\ntca=70\r\nleft=10\r\ntop=10\r\n";
  plat_setcheminmodule(cheminjeu);
  plat_setrepondeur(repondeur);
  if (demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL) != 0) return 1;
  HWND fen = poignee<HWND>(hwndprinc);
  UpdateWindow(fen);
  pompe();
  const grillevue& g = tabgrilles[0];

  const int32_t objets = gdi_vivants();
  const double memoire = megaoctets();
  std::vector<double> durees;
  for (int i = 0; i < nbpeints; ++i) {
    const double debut = maintenant();
    InvalidateRect(fen, nullptr, FALSE);
    UpdateWindow(fen);
    GdiFlush();
    durees.push_back(maintenant() - debut);
    if (i % 100 == 0) pompe();
  }
  RECT client{};
  GetClientRect(fen, &client);
  std::printf("grid %s, %d cells, cell size %d, window client %ld x %ld\n", g.nomvue.texte(), g.nbcases, g.taillepx,
              client.right, client.bottom);
  std::printf("paint of the whole window: %.3f ms (median of %d)\n", mediane(durees), nbpeints);
  std::printf("drawing objects held: %d before, %d after %d paints\n", objets, gdi_vivants(), nbpeints);
  std::printf("working set: %.1f MB before, %.1f MB after %d paints\n", memoire, megaoctets(), nbpeints);
  DestroyWindow(fen);
  pompe();
  std::error_code e;
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dossier(), e);
  return 0;
}
