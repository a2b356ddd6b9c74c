/*
 * Sends both keyboard queries through replaceable pointers, which stay callable because installing
 * null restores the system's reader.
 */
#include "front/clavier.h"

namespace {
fnetattouche lecteur = sys_etattouche;
fnpremierplan premierplan = sys_premierplan;
}  // namespace

int16_t etattouche(int32_t touche) { return lecteur(touche); }
bool fenprincdevant() { return premierplan(); }

void setlecteurtouches(fnetattouche f) { lecteur = f ? f : sys_etattouche; }
void setpremierplan(fnpremierplan f) { premierplan = f ? f : sys_premierplan; }
