// A game scenario as a fixture: the game started in this test process as
// the entry function starts it (partie_win.h), then driven through its real
// window procedure with real messages: clicks and commands sent to the main
// window, its paints served, its picture read back from the cache. Every
// box goes to a responder that records it and gives the scripted answer,
// every beep to a recorder, and the keyboard reads no key unless a test
// says so. ctest runs each case in a process of its own.
#ifndef KUTO_TESTS_FRONT_SCENARIOS_SCENE_WIN_H
#define KUTO_TESTS_FRONT_SCENARIOS_SCENE_WIN_H

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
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
#include "tests/front/cliche_win.h"
#include "tests/front/scenarios/partie_win.h"

// A box as the responder saw it.
struct boitevue {
  std::string texte, titre;
  uint32_t drapeaux;
};

class Scene : public ::testing::Test {
 protected:
  std::unique_ptr<partie> jeu;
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

  // The lines of a progress file to find in the folder at start-up.
  virtual std::string fichierdepart() const { return ""; }
  // One that puts the window so far right that the board of grid 1
  // overflows the screen.
  static std::string fichierdebord() {
    return "***-K-U-TO demo 173-***\r\nver=3.6\r\nleft=1100\r\ntop=60\r\ngri=1\r\n";
  }

  void SetUp() override {
    jeu = std::make_unique<partie>();
    boites().clear();
    reponses().clear();
    pendantboite() = nullptr;
    sons().clear();
    plat_setrepondeur(repondeur);
    plat_setbip(bip);
    setlecteurtouches(aucunetouche);
    const std::string depart = fichierdepart();
    if (!depart.empty()) jeu->progres(depart);
    ASSERT_EQ(jeu->demarre(), 0);
    fen = partie::fenetre();
    peins();
  }
  void TearDown() override {
    plat_setrepondeur(nullptr);
    plat_setbip(nullptr);
    setlecteurtouches(nullptr);
    setpremierplan(nullptr);
    jeu.reset();
  }

  void pompe() { jeu->pompe(); }
  // The quit message came.
  bool quitte() const { return jeu->codesortie >= 0; }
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
  // cache).
  static std::unique_ptr<dibessai> image() { return cliche(bmimage.bm, largbm, hautbm); }

  static std::string texte(HWND f) {
    char t[256] = {};
    GetWindowTextA(f, t, sizeof t);
    return t;
  }

 private:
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
