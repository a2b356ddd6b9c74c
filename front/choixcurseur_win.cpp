/*
 * Sets the cursor; the null test matters because SetCursor with null removes it from the screen.
 */
#include <windows.h>

#include "front/choixcurseur.h"

void sys_posecurseur(int16_t index) {
  if (index >= 0 && index < NBCURSEURS && curseurs[index]) SetCursor(reinterpret_cast<HCURSOR>(curseurs[index]));
}
