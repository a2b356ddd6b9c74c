// Where there is no window system no control is made: the panel keeps null
// handles, and showing, enabling or writing into one does nothing.
#include "front/panneau.h"

hfenetre sys_creecontrole(int16_t, uint8_t, const char*, int16_t, int16_t, int16_t, int16_t) { return nullptr; }

void sys_montrecontrole(hfenetre, int16_t) {}

void sys_activecontrole(hfenetre, bool) {}

void sys_textecontrole(hfenetre, const char*) {}
