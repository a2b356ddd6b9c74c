// Where there is no window system the tip is chosen as on the screen and
// counts as shown, but no popup is made and no text is measured.
#include "front/toolty.h"

bool toolty::enregistre(hmodule instance) {
  hinstance = instance;
  return true;
}

void toolty::cache() { visible = 0; }

void toolty::montreclient(hfenetre, int16_t x, int16_t y) {
  if (!visible) montre(x, y);
}

void toolty::montre(int16_t x, int16_t y) {
  if (!choisit(x, y) || visible) return;
  idmontre = idcour;
  visible = 1;
}

int16_t largeurtexte(hcontexte, const char*) { return 0; }
