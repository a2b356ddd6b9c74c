// The hook switchboard, shared by both platforms: each service goes through
// a pointer that starts as the real system call.
#include "lib/plateforme.h"
#include "lib/plateforme_sys.h"

namespace {
plat_horloge_fn horloge = sys_tics;
plat_bip_fn bipeur = sys_bip;
plat_boite_fn repondeur = sys_boite;
}  // namespace

uint32_t plat_tics() { return horloge(); }
void plat_bip(uint32_t frequence, uint32_t duree) { bipeur(frequence, duree); }
int32_t plat_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  return repondeur(texte ? texte : "", titre ? titre : "", drapeaux);
}
void plat_dort(uint32_t ms) { sys_dort(ms); }

void plat_sethorloge(plat_horloge_fn f) { horloge = f ? f : sys_tics; }
void plat_setbip(plat_bip_fn f) { bipeur = f ? f : sys_bip; }
void plat_setrepondeur(plat_boite_fn f) { repondeur = f ? f : sys_boite; }
