#include <windows.h>

#include "front/appli.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int affichage) {
  return lancejeu(reinterpret_cast<hmodule>(instance), affichage);
}
