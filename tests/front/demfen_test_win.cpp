// The splash panel's window: its place before and after it exists, its
// styles (above everything, disabled, no task-bar button), showing and
// hiding, and centring over an owner kept on the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include "front/demfen.h"
#include "lib/initlib.h"

namespace {

LRESULT CALLBACK processai(HWND f, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(f, m, w, l); }

RECT place(hfenetre f) {
  RECT r{};
  GetWindowRect(poignee<HWND>(f), &r);
  return r;
}

TEST(Demfen, PanneauDAccueil) {
  largeurecran = 1280;
  hauteurecran = 1024;
  demfen d;
  EXPECT_STREQ(d.classe.texte(), "DEMFEN");
  EXPECT_EQ(d.couleur, 0xFF9999u);
  // Before the window exists only the fields change.
  d.settaille(400, 150, 0xFF9999);
  d.deplace(10, 20);
  d.montre(true);
  EXPECT_EQ(d.x, 10);
  EXPECT_EQ(d.visible, 1);
  d.montre(false);
  ASSERT_TRUE(d.cree(poignee<hmodule>(GetModuleHandleA(nullptr))));
  ASSERT_TRUE(d.existe);
  HWND w = poignee<HWND>(d.fenetre);
  EXPECT_FALSE(IsWindowVisible(w));
  RECT r = place(d.fenetre);
  EXPECT_EQ(r.left, (1280 - 400) / 2);
  EXPECT_EQ(r.top, (1024 - 150) / 2 - 20);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 150);
  const LONG ex = GetWindowLongA(w, GWL_EXSTYLE), style = GetWindowLongA(w, GWL_STYLE);
  EXPECT_EQ(ex & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  EXPECT_EQ(style & (WS_POPUP | WS_DISABLED), WS_POPUP | WS_DISABLED);

  d.montre(true);
  EXPECT_TRUE(IsWindowVisible(w));
  d.montre(true);
  EXPECT_TRUE(IsWindowVisible(w));
  d.montre(false);
  d.montre(false);
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_EQ(d.visible, 0);

  // Centred over a small owner in the top left corner: kept on the screen.
  WNDCLASSA wc{};
  wc.lpfnWndProc = processai;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KutoProprio";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND proprio =
      CreateWindowExA(0, "KutoProprio", "", WS_POPUP, 0, 0, 100, 60, nullptr, nullptr, wc.hInstance, nullptr);
  d.centresur(poignee<hfenetre>(proprio));
  r = place(d.fenetre);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  // Over a large one, its centre 20 above the owner's.
  SetWindowPos(proprio, nullptr, 100, 200, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
  d.centreproprio();
  r = place(d.fenetre);
  EXPECT_EQ(r.left, 100 + 400 - 200);
  EXPECT_EQ(r.top, 200 + 300 - 20 - 75);
  DestroyWindow(proprio);
  DestroyWindow(w);
}

}  // namespace
