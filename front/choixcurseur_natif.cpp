// Where there is no window system there is no cursor to show.
#include "front/choixcurseur.h"

void sys_posecurseur(int16_t) {}
