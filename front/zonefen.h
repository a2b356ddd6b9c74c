// A window region and where the window's client area lies inside it, with
// the helpers that grow a region (regions in window coordinates).
#ifndef KUTO_FRONT_ZONEFEN_H
#define KUTO_FRONT_ZONEFEN_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/points.h"

// The offset of a captioned window's client area when no window says it.
constexpr int16_t DXUSUEL = 6, DYUSUEL = 32;

class zonefen {
 public:
  hobjet region;
  // x and y of the client area inside the window.
  int16_t dx;
  int16_t dy;
  // The holder owns the region and deletes it.
  uint8_t possede;

  // No region until assure or creergnvide: a global builds without the
  // system. The offset is the usual one of a captioned window.
  zonefen();
  // A new empty region, owned, with the offset of the window (the usual
  // offset without a window).
  explicit zonefen(hfenetre f);
  ~zonefen();
  zonefen(const zonefen&) = delete;
  zonefen& operator=(const zonefen&) = delete;

  void libere();
  void assure();
  void raz();
};

void creergnvide(zonefen& z);
void decalclient(zonefen& z, hfenetre f);
void unionrgn(zonefen& cible, const zonefen& autre);
void interrgn(zonefen& cible, const zonefen& autre);
void ajoutellipse(zonefen& cible, int32_t cx, int32_t cy, int32_t l, int32_t h);
void ajoutrect(zonefen& cible, int32_t x, int32_t y, int32_t l, int32_t h);
void ajoutrectcentre(zonefen& cible, int32_t cx, int32_t cy, int32_t l, int32_t h);
void ajoutpolygone(zonefen& cible, const point* points, int n);
// Adds the region and deletes it.
void ajoutrgn(zonefen& cible, hobjet r);
void decalergn(zonefen& cible, int32_t dx, int32_t dy);

// The main window's final shape and client offset, and the board's part.
extern zonefen zonefenprinc;
extern zonefen zoneforme;
// The window holds the shape of zonefenprinc as it stands: the paints give
// it again only once it has changed.
extern uint8_t formeappliquee;
// The window has the empty shape of start-up: nothing of it shows.
bool formevide(hfenetre f);

// The layout driver, the layout with the window placed after it, and the
// shape of the main window.
void calcforme(hfenetre f);
void miseenpage();
void regiongrille();
void regionpanneau();
void initzonefen(hfenetre f);
void appliqueregion(hfenetre f);
void appliqueregioninit(hfenetre f);

#endif
