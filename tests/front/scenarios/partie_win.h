// A game started inside the test's own process, as the entry function
// starts it: in a fresh current folder (where the progress file lives),
// the program seen under its expected name, the clock in the test's hands,
// every box answered Yes or OK unless the test gives its own responder.
// The test then drives the real window procedure with real messages.
#ifndef KUTO_TESTS_FRONT_SCENARIOS_PARTIE_WIN_H
#define KUTO_TESTS_FRONT_SCENARIOS_PARTIE_WIN_H

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "front/appli.h"
#include "front/fenprinc.h"
#include "lib/plateforme.h"

class partie {
 public:
  // The clock of the stopwatches, in milliseconds.
  static uint32_t maintenant;
  // The quit message's code, once it came.
  int codesortie = -1;

  partie() {
    dossier = std::filesystem::temp_directory_path() / ("kuto-partie-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier);
    module() = (dossier / "K-U-TO-demo173.exe").generic_string();
    plat_setcheminmodule(texte_module);
    plat_setlignecommande(texte_vide);
    plat_sethorloge(horloge);
    plat_setrepondeur(oui);
  }
  ~partie() {
    plat_setrepondeur(nullptr);
    plat_sethorloge(nullptr);
    plat_setcheminmodule(nullptr);
    plat_setlignecommande(nullptr);
    std::filesystem::current_path(avant);
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
  }
  partie(const partie&) = delete;
  partie& operator=(const partie&) = delete;

  // Writes the progress file before the start: it is named after the
  // title, the coded prefix and the built-in table's number.
  void progres(const std::string& lignes) const {
    const std::string nom = std::string(prefixetitre()) + "173.TXT";
    FILE* f = std::fopen((dossier / nom).string().c_str(), "wb");
    std::fwrite(lignes.data(), 1, lignes.size(), f);
    std::fclose(f);
  }

  int demarre() { return demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL); }

  // Every pending message dispatched, paints included, until none is left.
  void pompe() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        codesortie = static_cast<int>(m.wParam);
        continue;
      }
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }

  // A paint of the whole client area, at once.
  static void peintmaintenant() {
    InvalidateRect(fenetre(), nullptr, FALSE);
    UpdateWindow(fenetre());
  }

  static HWND fenetre() { return poignee<HWND>(hwndprinc); }

 private:
  std::filesystem::path dossier, avant;

  static std::string& module() {
    static std::string m;
    return m;
  }
  static char* copie(const std::string& s) {
    char* t = new char[s.size() + 1];
    std::memcpy(t, s.c_str(), s.size() + 1);
    return t;
  }
  static char* texte_module() { return copie(module()); }
  static char* texte_vide() { return copie(""); }
  static uint32_t horloge() { return maintenant; }
  static int32_t oui(const char*, const char*, uint32_t drapeaux) {
    return drapeaux & PLAT_MB_YESNO ? PLAT_IDYES : PLAT_IDOK;
  }
};

inline uint32_t partie::maintenant = 100000;

#endif
