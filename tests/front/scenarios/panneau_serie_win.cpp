// The side panel's cases that move the real pointer or send real keys
// and read the foreground, which every program under the Wine server
// shares: ctest runs them alone. The tip over a button once the pointer
// rests on it; a key typed while another window is in front.
#include <gtest/gtest.h>

#include <string>

#include "front/commandes.h"
#include "front/panneau.h"
#include "front/selchiffre.h"
#include "front/toolty.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

HWND h(hfenetre f) { return poignee<HWND>(f); }

class PanneauSerie : public Scene {
 protected:
  // The real pointer at a client point, and the messages that follow it.
  void pointe(POINT p) {
    ClientToScreen(fen, &p);
    SetCursorPos(p.x, p.y);
    for (int k = 0; k < 50; ++k) {
      pompe();
      Sleep(10);
    }
  }
  static POINT centre(int16_t id) {
    const placecontrole* p = placede(id);
    return {p->x + p->largeur / 2, p->y + p->hauteur / 2};
  }
  static RECT rect(hfenetre f) {
    RECT r{};
    GetWindowRect(h(f), &r);
    return r;
  }
};

// The tip of the rules button beside the pointer: 25 px right of it, at
// its height, 20 px high, its text padded, measured in its own font; the
// game keeps the foreground and the focus.
TEST_F(PanneauSerie, BulleSousLePointeur) {
  SetForegroundWindow(fen);
  pompe();
  HWND devant = GetForegroundWindow();
  pointe(centre(24));
  ASSERT_TRUE(bulles.visible);
  ASSERT_NE(bulles.hwndbulle, nullptr);
  EXPECT_TRUE(IsWindowVisible(h(bulles.hwndbulle)));
  POINT curseur{};
  GetCursorPos(&curseur);
  const RECT r = rect(bulles.hwndbulle);
  EXPECT_EQ(r.left, curseur.x + 25);
  EXPECT_EQ(r.top, curseur.y);
  EXPECT_EQ(r.bottom - r.top, 20);
  EXPECT_EQ(texte(h(bulles.hwndlabel)), "  Règle du jeu  ");
  EXPECT_GE(bulles.larglabel, 0);
  EXPECT_EQ(r.right - r.left, bulles.larglabel + 2);
  // The label's width is the text in the label's own font, less 10.
  HDC dc = GetDC(h(bulles.hwndlabel));
  HGDIOBJ ancien = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE s{};
  GetTextExtentPoint32A(dc, "  Règle du jeu  ", 16, &s);
  SelectObject(dc, ancien);
  ReleaseDC(h(bulles.hwndlabel), dc);
  EXPECT_EQ(bulles.larglabel, s.cx - 10);
  EXPECT_EQ(GetForegroundWindow(), devant);
  EXPECT_NE(GetFocus(), h(bulles.hwndbulle));
  EXPECT_EQ(GetWindowLongA(h(bulles.hwndbulle), GWL_EXSTYLE) & WS_EX_NOACTIVATE, WS_EX_NOACTIVATE);

  // Within the button the tip stays where it was shown.
  POINT p = centre(24);
  pointe({p.x + 3, p.y + 2});
  EXPECT_EQ(rect(bulles.hwndbulle).left, r.left);

  // On another button, in the other language, the new tip at the new place.
  commande(CMD_LANGUE);
  EXPECT_FALSE(IsWindowVisible(h(bulles.hwndbulle))) << "new texts hide the tip";
  pointe(centre(36));
  EXPECT_EQ(texte(h(bulles.hwndlabel)), "  Language  ");
  GetCursorPos(&curseur);
  EXPECT_EQ(rect(bulles.hwndbulle).left, curseur.x + 25);

  // A press hides it.
  souris(WM_LBUTTONDOWN, {300, 300}, MK_LBUTTON);
  EXPECT_FALSE(IsWindowVisible(h(bulles.hwndbulle)));
}

// A real key typed while the game is in front selects its digit; typed
// while another window is in front, it is not the game's.
void tape(WORD touche) {
  INPUT e[2] = {};
  e[0].type = e[1].type = INPUT_KEYBOARD;
  e[0].ki.wVk = e[1].ki.wVk = touche;
  e[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, e, sizeof(INPUT));
}

TEST_F(PanneauSerie, ToucheReelleSeulementDevant) {
  setlecteurtouches(nullptr);
  SetForegroundWindow(fen);
  pompe();
  ASSERT_EQ(GetForegroundWindow(), fen);
  GetAsyncKeyState('4');
  tape('4');
  pompe();
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chiffrecour, 4);

  HWND autre =
      CreateWindowExA(0, "STATIC", "autre", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(autre);
  pompe();
  ASSERT_NE(GetForegroundWindow(), fen);
  tape('2');
  pompe();
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chiffrecour, 4);
  DestroyWindow(autre);
  GetAsyncKeyState('2');
}

}  // namespace
