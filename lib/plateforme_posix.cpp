#include <time.h>
#include <unistd.h>

#include <cstdio>

#include "lib/plateforme.h"
#include "lib/plateforme_sys.h"

uint32_t sys_tics() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u);
}

void sys_dort(uint32_t ms) {
  timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
}

// No speaker here: beeps are silent.
void sys_bip(uint32_t, uint32_t) {}

// No window system either: the box is written to the error stream and
// takes its default button's answer, as pressing Enter would.
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  std::fprintf(stderr, "[%s] %s\n", titre, texte);
  switch (drapeaux & 0xF) {
    case PLAT_MB_OKCANCEL: return (drapeaux & PLAT_MB_DEFBUTTON2) ? PLAT_IDCANCEL : PLAT_IDOK;
    case PLAT_MB_YESNO: return (drapeaux & PLAT_MB_DEFBUTTON2) ? PLAT_IDNO : PLAT_IDYES;
    default: return PLAT_IDOK;
  }
}
