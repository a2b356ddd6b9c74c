// The real system services behind the hooks of plateforme.h; implemented
// once per platform. Only lib/plateforme*.cpp include this header.
#ifndef KUTO_LIB_PLATEFORME_SYS_H
#define KUTO_LIB_PLATEFORME_SYS_H

#include <cstdint>

uint32_t sys_tics();
void sys_dort(uint32_t ms);
void sys_bip(uint32_t frequence, uint32_t duree);
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux);
char* sys_cheminmodule();
char* sys_lignecommande();

#endif
