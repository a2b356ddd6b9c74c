// The real system services behind the hooks of plateforme.h; implemented
// once per platform. Only lib/plateforme*.cpp include this header.
#ifndef KUTO_LIB_PLATEFORME_SYS_H
#define KUTO_LIB_PLATEFORME_SYS_H

#include <cstddef>
#include <cstdint>

uint32_t sys_tics();
void sys_dort(uint32_t ms);
void sys_bip(uint32_t frequence, uint32_t duree);
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux);
char* sys_cheminmodule();
// A heap text of the n chars at t, for the services that hand texts out.
char* sys_texte(const char* t, size_t n);
char* sys_lignecommande();
int32_t sys_touche();
int32_t sys_litcode();

#endif
