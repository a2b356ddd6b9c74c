/*
 * Enters the game loop only when start-up returns 0; otherwise exits with its code.
 */
#include <windows.h>

#include "front/appli.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int affichage) {
  const int code = demarrejeu(poignee<hmodule>(instance), affichage);
  return code != 0 ? code : bouclejeu();
}
