// The keyboard as the game polls it: the asynchronous state of a key, and
// whether the main window is the one the keys go to. Both read the system
// unless a test installs its own reader.
#ifndef KUTO_FRONT_CLAVIER_H
#define KUTO_FRONT_CLAVIER_H

#include <cstdint>

// The virtual-key codes that the game reads.
enum : int32_t {
  TOUCHE_TAB = 0x09,
  TOUCHE_0 = 0x30,      // "0" to "6" of the main keyboard follow it
  TOUCHE_PAVE0 = 0x60,  // 0 to 6 of the numeric keypad follow it
};

// Not zero when the key is down or was pressed since the last poll.
int16_t etattouche(int32_t touche);
// The main window is the foreground window: the system's key state covers
// the whole desktop, so keys typed in another program are not the game's.
bool fenprincdevant();

typedef int16_t (*fnetattouche)(int32_t touche);
typedef bool (*fnpremierplan)();
// nullptr puts the system's reader back.
void setlecteurtouches(fnetattouche f);
void setpremierplan(fnpremierplan f);

// The system's readers (clavier_win.cpp; natively no key and no window).
int16_t sys_etattouche(int32_t touche);
bool sys_premierplan();

#endif
