/*
 * Builds window shapes as GDI regions. Each shape is made as a temporary region, merged into the
 * target's own region and deleted. The functions that change a target region first call assure, so
 * an object without a region starts from an empty one. appliqueregion gives the window a copy, so
 * zonefenprinc keeps its own region.
 */
#include <windows.h>

#include "front/gdi.h"
#include "front/zonefen.h"

namespace {

HRGN rgn(hobjet r) { return poignee<HRGN>(r); }

hobjet compte(HRGN r) { return gdi_compte(poignee<hobjet>(r)); }

// cible |= r, then r is deleted.
void fusionne(zonefen& cible, HRGN r) {
  cible.assure();
  CombineRgn(rgn(cible.region), rgn(cible.region), r, RGN_OR);
  DeleteObject(r);
}

}  // namespace

zonefen::zonefen(hfenetre f) : region(nullptr), dx(DXUSUEL), dy(DYUSUEL), possede(0) {
  assure();
  if (f) decalclient(*this, f);
}

void zonefen::assure() {
  // possede, not the handle, decides whether a region is created; repeated calls keep the existing
  // one.
  if (possede) return;
  region = compte(CreateRectRgn(0, 0, 0, 0));
  possede = 1;
}

void zonefen::raz() {
  libere();
  assure();
}

void creergnvide(zonefen& z) { z.raz(); }

void decalclient(zonefen& z, hfenetre f) {
  RECT fenetre{};
  GetWindowRect(poignee<HWND>(f), &fenetre);
  POINT client{0, 0};
  ClientToScreen(poignee<HWND>(f), &client);
  // With the window's left edge at 100 and the client origin at screen x 108, dx is 8.
  z.dx = static_cast<int16_t>(client.x - fenetre.left);
  z.dy = static_cast<int16_t>(client.y - fenetre.top);
}

void unionrgn(zonefen& cible, const zonefen& autre) {
  cible.assure();
  if (autre.region) CombineRgn(rgn(cible.region), rgn(cible.region), rgn(autre.region), RGN_OR);
}

void interrgn(zonefen& cible, const zonefen& autre) {
  cible.assure();
  // An empty autre empties cible, while a null region leaves it unchanged.
  if (autre.region) CombineRgn(rgn(cible.region), rgn(cible.region), rgn(autre.region), RGN_AND);
}

void ajoutellipse(zonefen& cible, int32_t cx, int32_t cy, int32_t l, int32_t h) {
  // Halves are truncated: l = 5 spans cx - 2 to cx + 2, a width of 4.
  fusionne(cible, CreateEllipticRgn(cx - l / 2, cy - h / 2, cx + l / 2, cy + h / 2));
}

void ajoutrect(zonefen& cible, int32_t x, int32_t y, int32_t l, int32_t h) {
  fusionne(cible, CreateRectRgn(x, y, x + l, y + h));
}

void ajoutrectcentre(zonefen& cible, int32_t cx, int32_t cy, int32_t l, int32_t h) {
  fusionne(cible, CreateRectRgn(cx - l / 2, cy - h / 2, cx + l / 2, cy + h / 2));
}

void ajoutpolygone(zonefen& cible, const point* points, int n) {
  // The library's points are laid out as the system's.
  fusionne(cible, CreatePolygonRgn(reinterpret_cast<const POINT*>(points), n, ALTERNATE));
}

void ajoutrgn(zonefen& cible, hobjet r) {
  cible.assure();
  CombineRgn(rgn(cible.region), rgn(cible.region), rgn(r), RGN_OR);
  // The caller gives up r here and must not use it again.
  gdi_supprime(r);
}

void decalergn(zonefen& cible, int32_t ddx, int32_t ddy) {
  cible.assure();
  OffsetRgn(rgn(cible.region), ddx, ddy);
}

void appliqueregion(hfenetre f) {
  if (formeappliquee) return;
  formeappliquee = 1;
  zonefenprinc.assure();
  // CombineRgn needs an existing destination region, even for a copy.
  HRGN copie = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(copie, rgn(zonefenprinc.region), nullptr, RGN_COPY);
  // The window owns the copy from here on.
  SetWindowRgn(poignee<HWND>(f), copie, TRUE);
}

bool formevide(hfenetre f) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  // A window with no region set returns ERROR, so the answer is false.
  const bool vide = GetWindowRgn(poignee<HWND>(f), r) == NULLREGION;
  DeleteObject(r);
  return vide;
}
