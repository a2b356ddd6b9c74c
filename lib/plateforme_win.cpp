#include <windows.h>

#include "lib/plateforme_sys.h"

uint32_t sys_tics() { return GetTickCount(); }
void sys_dort(uint32_t ms) { Sleep(ms); }
void sys_bip(uint32_t frequence, uint32_t duree) { Beep(frequence, duree); }
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  return MessageBoxA(nullptr, texte, titre, drapeaux);
}
