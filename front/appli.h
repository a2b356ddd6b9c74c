// The game's window and message loop, called by the entry function.
#ifndef KUTO_FRONT_APPLI_H
#define KUTO_FRONT_APPLI_H

#include "front/poignees.h"

extern const char nomclasseprinc[];  // "DemoKUTO"

int lancejeu(hmodule instance, int affichage);

#endif
