/*
 * Sets the label's text, or does nothing while its handle is null.
 */
#include <windows.h>

#include "front/chronos.h"

void metlabelchrono(const char* texte) {
  if (hwndchrono) SetWindowTextA(reinterpret_cast<HWND>(hwndchrono), texte);
}
