// The game's window and message loop, called by the entry function.
#ifndef KUTO_FRONT_APPLI_H
#define KUTO_FRONT_APPLI_H

#include <windows.h>

extern const char nomclasseprinc[];  // "DemoKUTO"

int lancejeu(HINSTANCE instance, int affichage);

#endif
