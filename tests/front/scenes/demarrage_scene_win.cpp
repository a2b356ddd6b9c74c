// Start-up that cannot go on: a window class that cannot be registered
// ends it with its box and an exit code that says so.
#include <gtest/gtest.h>

#include "tests/front/scenes/scene_win.h"

namespace {

class ClasseDesBulles : public Scene {
 protected:
  void demarre() override {}
};

LRESULT CALLBACK rien(HWND f, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(f, m, w, l); }

TEST_F(ClasseDesBulles, DejaPriseFinAvecUnCodeNonNul) {
  // The tooltip's class name already taken by this program.
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = rien;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "RWTTIP";
  ASSERT_NE(RegisterClassExA(&wc), 0);
  EXPECT_NE(demarrejeu(poignee<hmodule>(GetModuleHandleA(nullptr)), SW_SHOWNORMAL), 0);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0].texte, "Window Registration Failed!");
  EXPECT_EQ(boites()[0].titre, "Error!");
  EXPECT_EQ(boites()[0].drapeaux, uint32_t{PLAT_MB_ICONEXCLAMATION | PLAT_MB_SYSTEMMODAL});
  EXPECT_EQ(hwndprinc, nullptr) << "no main window";
}

}  // namespace
