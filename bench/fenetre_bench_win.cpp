// The game's start-up and its grid loads, as a player meets them.
//
// Start-up: from the moment the program is started to its first painted
// window, the game (its whole start-up up to the first paint of the board)
// against a bare window (a class registered, a window created, shown and
// painted once, nothing else). Both are this same program started afresh
// as a new process, the same way, in turn, in a fresh folder without a
// progress file; the start signals its first paint through an event that
// the timing process waits for. Medians of 21 starts each.
//
// Grid load: the grid buttons' load of each of the five grids in turn, the
// splash panel shown, and then with the paint that follows (the board's
// background drawn again); and the grid's own part, its build into a view
// from its definition. Medians of 100 loads.
//
// A Windows program, run by hand in a display (not by the tests):
//   cmake --build build/win --target bench_fenetre
//   xvfb-run -a -s "-screen 0 1280x1024x24" cmake/wine-run.sh
//     build/win/wineprefix build/win/bench/bench_fenetre.exe
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/mesure_win.h"
#include "board/grillesint.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/fenprinc.h"
#include "lib/plateforme.h"

namespace {

const int nbdemarrages = 21;
const int nbchargements = 100;

// Every start runs here: its current folder, where the game looks for its
// progress file.
std::filesystem::path dossiertravail() {
  return std::filesystem::temp_directory_path() / ("kuto-bench-" + std::to_string(GetCurrentProcessId()));
}

// The game sees itself under its own name, so its name rule never copies it.
char* cheminjeu() {
  const std::string c = (std::filesystem::current_path() / "K-U-TO-demo173.exe").generic_string();
  char* t = new char[c.size() + 1];
  std::memcpy(t, c.c_str(), c.size() + 1);
  return t;
}

bool peint = false;

LRESULT CALLBACK procnue(HWND f, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(f, msg, wp, lp);
  PAINTSTRUCT ps;
  BeginPaint(f, &ps);
  EndPaint(f, &ps);
  peint = true;
  return 0;
}

// The messages until the first paint has been handled.
void jusquapeint(const bool& fait) {
  MSG m;
  while (!fait && GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

int demarrenu() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = procnue;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "KutoNu";
  if (!RegisterClassA(&wc)) return 1;
  HWND f = CreateWindowExA(0, "KutoNu", "nu", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 60, 60, 400, 500, nullptr,
                           nullptr, wc.hInstance, nullptr);
  if (!f) return 1;
  ShowWindow(f, SW_SHOWNORMAL);
  jusquapeint(peint);
  return 0;
}

int demarrejeuseul() {
  plat_setcheminmodule(cheminjeu);
  const int code = demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL);
  if (code) return code;
  MSG m;
  while (nbpeintures == 0 && GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return 0;
}

// One start of this program in the given role, timed to its first paint.
double unedemarrage(const char* role, int numero) {
  const std::string evenement = "kuto-bench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(numero);
  HANDLE signal = CreateEventA(nullptr, TRUE, FALSE, evenement.c_str());
  char programme[MAX_PATH];
  GetModuleFileNameA(nullptr, programme, MAX_PATH);
  std::string ligne = std::string("\"") + programme + "\" " + role + " " + evenement;
  const std::string dossier = dossiertravail().string();
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const double debut = maintenant();
  if (!CreateProcessA(programme, &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, dossier.c_str(), &si, &pi)) {
    CloseHandle(signal);
    return -1;
  }
  const DWORD attente = WaitForSingleObject(signal, 60000);
  const double duree = maintenant() - debut;
  WaitForSingleObject(pi.hProcess, 60000);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  CloseHandle(signal);
  return attente == WAIT_OBJECT_0 && code == 0 ? duree : -1;
}

void chargements() {
  std::filesystem::current_path(dossiertravail());
  plat_setcheminmodule(cheminjeu);
  if (demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL)) return;
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  HWND f = poignee<HWND>(hwndprinc);
  std::vector<double> seul, avecpeinture;
  for (int i = 0; i < nbchargements; ++i) {
    const int16_t n = static_cast<int16_t>(i % 5 + 1);
    const double debut = maintenant();
    chargegrille(n, "");
    const double charge = maintenant();
    InvalidateRect(f, nullptr, FALSE);
    UpdateWindow(f);
    GdiFlush();
    seul.push_back(charge - debut);
    avecpeinture.push_back(maintenant() - debut);
  }
  std::vector<double> grille;
  for (int i = 0; i < nbchargements; ++i) {
    chaine noms, nom;
    noms.affectechaine(listegriint);
    for (int k = 0; k <= i % 5; ++k) nom.champ(noms.texte());
    const double debut = maintenant();
    chargegriint(2, nom.texte());
    grille.push_back(maintenant() - debut);
  }
  std::printf("grid load:                    %8.3f ms (median of %d)\n", mediane(seul), nbchargements);
  std::printf("  of which the grid's build:  %8.3f ms (median of %d)\n", mediane(grille), nbchargements);
  std::printf("grid load and its paint:      %8.3f ms (median of %d)\n", mediane(avecpeinture), nbchargements);
}

}  // namespace

int main(int argc, char** argv) {
  // A start: its role and the event of its first paint.
  if (argc == 3) {
    HANDLE signal = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    const int code = std::strcmp(argv[1], "jeu") == 0 ? demarrejeuseul() : demarrenu();
    SetEvent(signal);
    CloseHandle(signal);
    return code;
  }
  std::filesystem::create_directories(dossiertravail());
  std::vector<double> nu, jeu;
  for (int i = 0; i < nbdemarrages; ++i) {
    nu.push_back(unedemarrage("nu", 2 * i));
    jeu.push_back(unedemarrage("jeu", 2 * i + 1));
  }
  for (const auto* v : {&nu, &jeu})
    for (double d : *v)
      if (d < 0) {
        std::printf("a start did not paint\n");
        return 1;
      }
  const double tnu = mediane(nu), tjeu = mediane(jeu);
  std::printf("bare window, start to first paint:   %8.3f ms (median of %d)\n", tnu, nbdemarrages);
  std::printf("game, start to first painted board:  %8.3f ms (median of %d)\n", tjeu, nbdemarrages);
  std::printf("ratio game / bare window:            %8.3f\n", tjeu / tnu);
  chargements();
  std::error_code e;
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dossiertravail(), e);
  return 0;
}
