/*
 * Asks the system for key states and the foreground window; a null main window counts as not in
 * front.
 */
#include <windows.h>

#include "front/clavier.h"
#include "front/fenprinc.h"

int16_t sys_etattouche(int32_t touche) { return GetAsyncKeyState(touche); }

bool sys_premierplan() { return hwndprinc && GetForegroundWindow() == reinterpret_cast<HWND>(hwndprinc); }
