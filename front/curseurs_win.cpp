/*
 * Fills the cursor table with two system cursors and those created from their planes, and later
 * empties it.
 */
#include <windows.h>

#include "front/curseurs.h"

void creecurseurs() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  curseurs[CURSEUR_ATTENTE] = poignee<hcurseur>(LoadCursor(nullptr, IDC_WAIT));
  curseurs[CURSEUR_FLECHE] = poignee<hcurseur>(LoadCursor(nullptr, IDC_ARROW));
  for (int16_t i = 0; i < NBCURSEURS; ++i) {
    const plancurseur* p = plancurs(i);
    // The wait and arrow indices have no planes and keep the handles loaded above.
    if (!p) continue;
    curseurs[i] =
        poignee<hcurseur>(CreateCursor(instance, p->xchaud, p->ychaud, COTECURSEUR, COTECURSEUR, p->et, p->ou));
  }
}

void detruitcurseurs() {
  for (int16_t i = 0; i < NBCURSEURS; ++i) {
    // Cursors from LoadCursor are shared and must not be destroyed, so only the made ones are.
    if (curseurfait(i) && curseurs[i]) DestroyCursor(poignee<HCURSOR>(curseurs[i]));
    curseurs[i] = nullptr;
  }
}
