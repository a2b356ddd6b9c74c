#include <windows.h>

#include <gtest/gtest.h>

#include "lib/console.h"
#include "lib/plateforme.h"

namespace {

// A key pressed and released, as the console receives it.
void tape(HANDLE entree, WORD touche, WORD balayage, char c, DWORD etat) {
  INPUT_RECORD r[2] = {};
  for (int k = 0; k < 2; ++k) {
    r[k].EventType = KEY_EVENT;
    r[k].Event.KeyEvent.bKeyDown = k == 0;
    r[k].Event.KeyEvent.wRepeatCount = 1;
    r[k].Event.KeyEvent.wVirtualKeyCode = touche;
    r[k].Event.KeyEvent.wVirtualScanCode = balayage;
    r[k].Event.KeyEvent.uChar.AsciiChar = c;
    r[k].Event.KeyEvent.dwControlKeyState = etat;
  }
  DWORD n = 0;
  ASSERT_TRUE(WriteConsoleInputA(entree, r, 2, &n));
}

// The keys of a console of its own; once it is gone, no key and nothing
// blocks.
TEST(ConsoleWindows, LesTouchesDeLaConsolePuisPlusRien) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  HANDLE entree = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(entree, INVALID_HANDLE_VALUE);
  EXPECT_EQ(plat_touche(), PLAT_AUCUNETOUCHE);
  // Wine's runtime counts as waiting only a key that has a char and is
  // not the last event, so the arrow comes before a letter.
  tape(entree, VK_RIGHT, 0x4D, 0, ENHANCED_KEY);
  tape(entree, 'Q', 0x10, 'q', 0);
  CloseHandle(entree);
  EXPECT_EQ(litcode(false), 4077);
  EXPECT_EQ(litcode(true), 81);
  EXPECT_EQ(plat_touche(), PLAT_AUCUNETOUCHE);
  FreeConsole();
  EXPECT_EQ(plat_touche(), PLAT_SANSCLAVIER);
  EXPECT_EQ(plat_litcode(), -1);
  EXPECT_EQ(attendcode(false), 0);
}

}  // namespace
