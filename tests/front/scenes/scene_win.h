// The game started in this test process as WinMain starts it, in a fresh
// current folder, then driven through its real window procedure with real
// messages: clicks and commands sent to the main window, its paints served,
// its picture read back from the cache. Every box goes to a responder that
// records it and gives the scripted answer, every beep to a recorder, and
// the keyboard reads no key unless a test says so.
//
// One scenario per process: ctest runs every case of this program in a
// process of its own.
#ifndef KUTO_TESTS_FRONT_SCENES_SCENE_WIN_H
#define KUTO_TESTS_FRONT_SCENES_SCENE_WIN_H

#include <windows.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "front/appli.h"
#include "front/cache.h"
#include "front/clavier.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "lib/plateforme.h"
#include "tests/front/dib_win.h"
#include "tests/lib/dossier_essai.h"

// A box as the responder saw it.
struct boitevue {
  std::string texte, titre;
  uint32_t drapeaux;
};

class Scene : public DossierEssai {
 protected:
  HWND fen = nullptr;
  // The boxes shown, in order, and the answers still to give; with none
  // left, a box gets No, Cancel or OK.
  static std::vector<boitevue>& boites() {
    static std::vector<boitevue> b;
    return b;
  }
  static std::deque<int32_t>& reponses() {
    static std::deque<int32_t> r;
    return r;
  }
  // Run while a box is open, before it is answered (one call per box).
  static std::function<void()>& pendantboite() {
    static std::function<void()> f;
    return f;
  }
  static std::vector<std::pair<uint32_t, uint32_t>>& sons() {
    static std::vector<std::pair<uint32_t, uint32_t>> s;
    return s;
  }
  // The quit message seen while pumping, and its code.
  bool quitte = false;
  WPARAM codesortie = 0;

  // The lines of a progress file to find in the folder at start-up.
  virtual std::string fichierdepart() const { return ""; }

  void SetUp() override {
    DossierEssai::SetUp();
    avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier);
    boites().clear();
    reponses().clear();
    pendantboite() = nullptr;
    sons().clear();
    plat_setrepondeur(repondeur);
    plat_setbip(bip);
    setlecteurtouches(aucunetouche);
    const std::string depart = fichierdepart();
    if (!depart.empty()) ecris("K-U-TO demo 173.TXT", depart);
    demarre();
  }
  // Start-up as WinMain runs it, then the first paint.
  virtual void demarre() {
    ASSERT_EQ(demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL), 0);
    fen = poignee<HWND>(hwndprinc);
    peins();
  }
  void TearDown() override {
    plat_setrepondeur(nullptr);
    plat_setbip(nullptr);
    setlecteurtouches(nullptr);
    setpremierplan(nullptr);
    std::filesystem::current_path(avant);
    DossierEssai::TearDown();
  }

  // Dispatches every message waiting for this thread.
  void pompe() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        quitte = true;
        codesortie = m.wParam;
        continue;
      }
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  // The paint that the last messages asked for, and what it posted.
  void peins() {
    UpdateWindow(fen);
    pompe();
  }

  // Client point of a board point, from the page's origin, y up.
  static POINT client(int32_t bx, int32_t by) { return {feuillecour->origx + bx, feuillecour->origy - by}; }
  static POINT centrecase(int16_t n) { return client(tabgrilles[0].xpixcase(n), tabgrilles[0].ypixcase(n)); }
  static POINT noeud(int16_t k) {
    int16_t x = 0, y = 0;
    tabgrilles[0].posnom(tabgrilles[0].listecentres.element(k), x, y);
    return client(x, y);
  }

  void souris(UINT msg, POINT p, WPARAM touches = 0) { SendMessageA(fen, msg, touches, MAKELPARAM(p.x, p.y)); }
  void clic(POINT p) { clic(p, p); }
  void clic(POINT presse, POINT lache) {
    souris(WM_LBUTTONDOWN, presse, MK_LBUTTON);
    souris(WM_LBUTTONUP, lache);
    peins();
  }
  void clicdroit(POINT p) {
    souris(WM_MOUSEMOVE, p);
    souris(WM_RBUTTONDOWN, p, MK_RBUTTON);
    souris(WM_RBUTTONUP, p);
    peins();
  }
  // A panel button clicked, as its notification reaches the main window.
  void commande(int16_t id) {
    SendMessageA(fen, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    peins();
  }

  // The picture of the window as the last paint built it (level 3 of the
  // cache), in a picture whose pixels a test counts.
  std::unique_ptr<dibessai> image() const {
    BITMAP b{};
    GetObjectA(poignee<HBITMAP>(bmimage.bm), sizeof b, &b);
    auto d = std::make_unique<dibessai>(b.bmWidth, b.bmHeight);
    HDC source = CreateCompatibleDC(d->dc);
    HGDIOBJ ancien = SelectObject(source, poignee<HBITMAP>(bmimage.bm));
    BitBlt(d->dc, 0, 0, b.bmWidth, b.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, ancien);
    DeleteDC(source);
    return d;
  }

  static std::string texte(HWND f) {
    char t[256] = {};
    GetWindowTextA(f, t, sizeof t);
    return t;
  }

 private:
  std::filesystem::path avant;

  static int32_t repondeur(const char* texte, const char* titre, uint32_t drapeaux) {
    boites().push_back({texte, titre, drapeaux});
    if (pendantboite()) pendantboite()();
    if (!reponses().empty()) {
      const int32_t r = reponses().front();
      reponses().pop_front();
      return r;
    }
    if (drapeaux & PLAT_MB_YESNO) return PLAT_IDNO;
    if (drapeaux & PLAT_MB_OKCANCEL) return PLAT_IDCANCEL;
    return PLAT_IDOK;
  }
  static void bip(uint32_t frequence, uint32_t duree) { sons().push_back({frequence, duree}); }
  static int16_t aucunetouche(int32_t) { return 0; }
};

#endif
