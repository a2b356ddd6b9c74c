// The few services of the graphics device interface that the portable
// drawing code of the front end takes: objects, figures, text, bitmaps and
// the wait cursor. gdi_win.cpp gives them with the Windows API; the native
// build links gdi_natif.cpp, which draws nothing and hands out stand-in
// handles, so the drawing logic runs and is tested on any system.
//
// Coordinates are device units, y pointing down. Colours are 24-bit values
// with red in the low byte.
#ifndef KUTO_FRONT_GDI_H
#define KUTO_FRONT_GDI_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/points.h"

// Pen styles, with the values of the Windows API.
enum : uint32_t {
  GDI_PS_SOLID = 0x0,
  GDI_PS_ENDCAP_ROUND = 0x0,
  GDI_PS_JOIN_ROUND = 0x0,
  GDI_PS_GEOMETRIC = 0x10000,
};
enum : uint32_t { GDI_BS_SOLID = 0 };
// Kinds of loaded images, with the values of the Windows API.
enum : int16_t { GDI_IMAGE_BITMAP = 0, GDI_IMAGE_ICONE = 1, GDI_IMAGE_CURSEUR = 2 };

// The brush that a pen is made of: style, colour, hatch.
struct descbrosse {
  uint32_t style;
  uint32_t couleur;
  uint32_t hachure;
};

// Objects. Every object made here counts as live until it is deleted, so a
// test can prove that repeated drawings leave nothing behind (the system's
// own count is not available under Wine). Stock objects are not counted,
// and deleting one does nothing.
hobjet gdi_creecrayon(uint32_t style, int32_t largeur, const descbrosse& brosse);
hobjet gdi_creebrosse(uint32_t couleur);
hobjet gdi_brossevide();
hobjet gdi_creepolice(int32_t hauteur, int32_t largeur, int32_t escapement, uint8_t italique, int32_t graisse,
                      const char* face);
// Returns the object it displaced; a null context or object selects nothing.
hobjet gdi_selectionne(hcontexte dc, hobjet objet);
bool gdi_supprime(hobjet objet);
int32_t gdi_vivants();
// An object the window side made with a call of its own (a region): it
// counts from here on, and gdi_supprime deletes it.
hobjet gdi_compte(hobjet objet);

// A memory context compatible with the given one; counted as an object.
hcontexte gdi_creecontexte(hcontexte modele);
void gdi_supprimecontexte(hcontexte dc);
// A bitmap of that size in the format of the given context.
hobjet gdi_creebitmap(hcontexte modele, int32_t largeur, int32_t hauteur);
// Dots per inch, and the device's size in pixels.
void gdi_resolution(hcontexte dc, int16_t& x, int16_t& y);
void gdi_taillepixels(hcontexte dc, int16_t& largeur, int16_t& hauteur);

// Figures with the selected pen and brush. Rectangles and ellipses run from
// (gauche, haut) to (droite, bas), the right and bottom edges excluded.
void gdi_trait(hcontexte dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void gdi_polygone(hcontexte dc, const point* p, int32_t n);
void gdi_polyligne(hcontexte dc, const point* p, int32_t n);
void gdi_bezier(hcontexte dc, const point* p, int32_t n);
void gdi_ellipse(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
void gdi_rectangle(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
void gdi_rectarrondi(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas, int32_t largcoin,
                     int32_t hautcoin);

// Text with the selected font: centred on x or starting there, its top at y.
void gdi_alignetexte(hcontexte dc, bool centre);
void gdi_ecrit(hcontexte dc, int32_t x, int32_t y, const char* texte, uint32_t couleur, bool opaque, uint32_t fond);

// The system's colour of button faces.
uint32_t gdi_couleurbouton();

// Bitmaps and loaded images. The size of an image of any kind, false when
// it cannot be read.
bool gdi_tailleimage(hobjet image, int16_t genre, int16_t& largeur, int16_t& hauteur);
void gdi_etirementnoirblanc(hcontexte dc);
// Copies (or stretches, with etire) a rectangle of a bitmap onto a context
// through a memory context of its own, with a plain source copy; the
// source size serves only when stretching.
bool gdi_copiebitmap(hcontexte cible, int32_t x, int32_t y, int32_t largeur, int32_t hauteur, hobjet bitmap,
                     int32_t xsource, int32_t ysource, int32_t largsource, int32_t hautsource, bool etire);
// A bitmap resource at its own size and depth (an 8-bit picture stays 8-bit).
hobjet gdi_chargeressource(hmodule module, int16_t numero);
// A bitmap file, the three-dimensional greys mapped to the system's.
hobjet gdi_chargefichier(const char* chemin);
// A system image by number at its default size, a private copy.
hobjet gdi_chargesysteme(int16_t genre, int16_t numero);
void gdi_libereimage(hobjet image, int16_t genre);

// The system wait cursor; returns the cursor it replaced. A null cursor
// given back shows the arrow.
hcurseur gdi_curseurattente();
void gdi_remetcurseur(hcurseur curseur);

#endif
