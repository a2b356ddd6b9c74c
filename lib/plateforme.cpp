// The hook switchboard, shared by both platforms: each service goes through
// a pointer that starts as the real system call.
#include "lib/plateforme.h"

#include <cstring>

#include "lib/plateforme_sys.h"

namespace {
size_t ecrivain_reel(const void* octets, size_t n, FILE* f) { return std::fwrite(octets, 1, n, f); }

// These are constant initial values, in place before any global's constructor runs, so the hooks
// are usable that early.
plat_horloge_fn horloge = sys_tics;
plat_bip_fn bipeur = sys_bip;
plat_boite_fn repondeur = sys_boite;
plat_ecrivain_fn ecrivain = ecrivain_reel;
plat_texte_fn cheminmodule = sys_cheminmodule;
plat_texte_fn lignecommande = sys_lignecommande;
plat_dort_fn dormeur = sys_dort;
plat_clavier_fn touche = sys_touche;
plat_clavier_fn litcode = sys_litcode;
}  // namespace

char* sys_texte(const char* t, size_t n) {
  char* r = new char[n + 1];
  // Copies exactly n bytes without looking for an end, as readlink gives a text without its
  // closing 0.
  std::memcpy(r, t, n);
  r[n] = 0;
  return r;
}

uint32_t plat_tics() { return horloge(); }
void plat_bip(uint32_t frequence, uint32_t duree) { bipeur(frequence, duree); }
int32_t plat_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  // Nulls become empty texts here, so an installed hook need not test for them.
  return repondeur(texte ? texte : "", titre ? titre : "", drapeaux);
}
void plat_dort(uint32_t ms) { dormeur(ms); }
// Zero bytes never reach the writer, and the 0 returned still equals n, so a caller comparing the
// two sees success.
size_t plat_ecrit(const void* octets, size_t n, FILE* f) { return n ? ecrivain(octets, n, f) : 0; }
char* plat_cheminmodule() { return cheminmodule(); }
char* plat_lignecommande() { return lignecommande(); }

// The fallback keeps the pointer non-null, which lets plat_tics call it untested; the other
// setters do likewise.
void plat_sethorloge(plat_horloge_fn f) { horloge = f ? f : sys_tics; }
void plat_setbip(plat_bip_fn f) { bipeur = f ? f : sys_bip; }
void plat_setrepondeur(plat_boite_fn f) { repondeur = f ? f : sys_boite; }
void plat_setecrivain(plat_ecrivain_fn f) { ecrivain = f ? f : ecrivain_reel; }
void plat_setcheminmodule(plat_texte_fn f) { cheminmodule = f ? f : sys_cheminmodule; }
void plat_setlignecommande(plat_texte_fn f) { lignecommande = f ? f : sys_lignecommande; }
void plat_setdort(plat_dort_fn f) { dormeur = f ? f : sys_dort; }

int32_t plat_touche() { return touche(); }
int32_t plat_litcode() { return litcode(); }
void plat_setclavier(plat_clavier_fn t, plat_clavier_fn l) {
  // Each half falls back by itself: a null t beside a scripted l polls the real keyboard but reads
  // scripted codes.
  touche = t ? t : sys_touche;
  litcode = l ? l : sys_litcode;
}
