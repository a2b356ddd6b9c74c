/*
 * Deletes the region only when owned; clearing possede makes a second libere harmless.
 */
#include "front/zonefen.h"

#include "front/gdi.h"

zonefen::zonefen() : region(nullptr), dx(DXUSUEL), dy(DYUSUEL), possede(0) {}

zonefen::~zonefen() { libere(); }

void zonefen::libere() {
  if (!possede) return;
  gdi_supprime(region);
  region = nullptr;
  possede = 0;
}
