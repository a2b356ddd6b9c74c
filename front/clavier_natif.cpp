// Where there is no window system, no key is ever down and no window is
// in front.
#include "front/clavier.h"

int16_t sys_etattouche(int32_t) { return 0; }

bool sys_premierplan() { return false; }
