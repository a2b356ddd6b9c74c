// The drawing services of front/gdi.h where there is no window system: the
// drawing logic runs unchanged and draws nothing. Objects and contexts are
// stand-in handles, never dereferenced, counted as the real ones are; the
// device is a 96 dots-per-inch screen of 1280 x 1024 pixels, the one the
// Windows tests run on.
#include <cstdint>

#include "front/gdi.h"

namespace {

int32_t vivants = 0;
uintptr_t dernier = 0;
// Stand-ins of the stock hollow brush and of what a fresh context holds.
objetgdi_* const brossevide = reinterpret_cast<objetgdi_*>(uintptr_t{0x10});
objetgdi_* const parfaut = reinterpret_cast<objetgdi_*>(uintptr_t{0x20});

template <typename T>
T* nouveau() {
  ++vivants;
  dernier += 0x100;
  return reinterpret_cast<T*>(dernier);
}

}  // namespace

hobjet gdi_creecrayon(uint32_t, int32_t, const descbrosse&) { return nouveau<objetgdi_>(); }
hobjet gdi_creebrosse(uint32_t) { return nouveau<objetgdi_>(); }
hobjet gdi_brossevide() { return brossevide; }
hobjet gdi_creepolice(int32_t, int32_t, int32_t, uint8_t, int32_t, const char*) { return nouveau<objetgdi_>(); }

hobjet gdi_selectionne(hcontexte dc, hobjet objet) { return dc && objet ? parfaut : nullptr; }

bool gdi_supprime(hobjet objet) {
  if (!objet || objet == brossevide || objet == parfaut) return false;
  --vivants;
  return true;
}

int32_t gdi_vivants() { return vivants; }

hobjet gdi_compte(hobjet objet) {
  if (objet) ++vivants;
  return objet;
}

hcontexte gdi_creecontexte(hcontexte) { return nouveau<contexte_>(); }
hobjet gdi_creebitmap(hcontexte, int32_t, int32_t) { return nouveau<objetgdi_>(); }
void gdi_supprimecontexte(hcontexte dc) {
  if (dc) --vivants;
}

void gdi_resolution(hcontexte, int16_t& x, int16_t& y) { x = y = 96; }
void gdi_taillepixels(hcontexte, int16_t& largeur, int16_t& hauteur) {
  largeur = 1280;
  hauteur = 1024;
}

void gdi_trait(hcontexte, int32_t, int32_t, int32_t, int32_t) {}
void gdi_polygone(hcontexte, const point*, int32_t) {}
void gdi_polyligne(hcontexte, const point*, int32_t) {}
void gdi_bezier(hcontexte, const point*, int32_t) {}
void gdi_ellipse(hcontexte, int32_t, int32_t, int32_t, int32_t) {}
void gdi_rectangle(hcontexte, int32_t, int32_t, int32_t, int32_t) {}
void gdi_rectarrondi(hcontexte, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void gdi_alignetexte(hcontexte, bool) {}
void gdi_ecrit(hcontexte, int32_t, int32_t, const char*, uint32_t, bool, uint32_t) {}

bool gdi_tailleimage(hobjet, int16_t, int16_t& largeur, int16_t& hauteur) {
  largeur = hauteur = 0;
  return false;
}
// The classic light grey of button faces.
uint32_t gdi_couleurbouton() { return 0xC0C0C0; }

void gdi_etirementnoirblanc(hcontexte) {}
bool gdi_copiebitmap(hcontexte, int32_t, int32_t, int32_t, int32_t, hobjet, int32_t, int32_t, int32_t, int32_t, bool) {
  return false;
}
// No resources and no files of pictures here: nothing loads.
hobjet gdi_chargeressource(hmodule, int16_t) { return nullptr; }
hobjet gdi_chargefichier(const char*) { return nullptr; }
hobjet gdi_chargesysteme(int16_t, int16_t) { return nullptr; }
void gdi_libereimage(hobjet image, int16_t) { gdi_supprime(image); }

hcurseur gdi_curseurattente() { return nullptr; }
void gdi_remetcurseur(hcurseur) {}
