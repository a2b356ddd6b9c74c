// A drawing page laid over one device context (the window's while painting,
// or a memory context holding a bitmap), measured in millimetres with y
// pointing up from a current origin. Its primitives take device units
// counted from that origin, y up: a page point (x, y) lands on the device
// point (origx + x, origy - y). Every pen, brush and text goes through the
// global holders crayoncour, pinceaucour and policecour.
//
// The page's arithmetic is feuille.cpp; pens, brushes and the primitives
// the game draws with, feuille_traits.cpp; the further figures and the
// millimetre companions, feuille_figures.cpp.
#ifndef KUTO_FRONT_FEUILLE_H
#define KUTO_FRONT_FEUILLE_H

#include <cstdint>

#include "front/gdi.h"
#include "lib/chaine.h"
#include "lib/points.h"

class bmdc;
class xrect;

// The colour that asks setpinceaucouleur for no fill.
constexpr uint32_t COULEURVIDE = 0x01F2F3F4;

class feuille {
 public:
  // Borrowed: the page never creates or releases its context.
  hcontexte hdc;
  float pgzoom;
  chaine nom;
  // The last pen made by the pen operations: solid, its colour, hatch 0.
  descbrosse logbrush;
  // Saved origins, newest first: "x,y," per entry.
  chaine pileorigines;
  // Dots per inch.
  int16_t resolx, resoly;
  // Centre of the usable area and current origin, device pixels.
  int16_t centrex, centrey;
  int16_t origx, origy;
  // Kept for callers; nothing here reads it.
  int16_t reglage;
  uint8_t nomdonne;
  uint8_t reserve;
  // The device is a PDF printer: y of the centre is measured from the
  // bottom of the page.
  uint8_t pdf;
  // Page, printable and usable sizes, in pixels and whole millimetres.
  int16_t largpagepx, hautpagepx, largpagemm, hautpagemm;
  int16_t largimppx, hautimppx, largimpmm, hautimpmm;
  int16_t largutilepx, haututilepx, largutilemm, haututilemm;

  feuille();
  ~feuille();
  feuille(const feuille&) = delete;
  feuille& operator=(const feuille&) = delete;

  // Settings and sizes (feuille.cpp).
  void raz();
  void libere();
  void setresol(int16_t x, int16_t y);
  void setpgzoom(float zoom) { pgzoom = zoom; }
  float getpgzoom() const { return pgzoom; }
  hcontexte gethdc() const { return hdc; }
  void sethdc(hcontexte dc) { hdc = dc; }
  void settaille(int16_t largeur, int16_t hauteur);
  void settailleutile(int16_t largeur, int16_t hauteur);
  void setutilemm(int16_t largeur, int16_t hauteur, uint8_t recentre);
  void centreutile();
  void setreglage(int16_t v) { reglage = v; }
  void setnom(const char* t);
  const char* nomtexte(chaine& sortie) const;
  const char* description(chaine& sortie) const;
  void calcmm();
  void crochetutile() {}
  void copie(const feuille& source);
  void copiecontexte(const feuille& source);

  // Origin.
  void empileorigine();
  void depileorigine();
  void setorigine(float xmm, float ymm);
  void originegauche() { origx = 0; }
  void originedroite() { origx = largutilepx; }
  void originecentre() { origx = static_cast<int16_t>(largutilepx / 2); }

  // Conversions, zoom included; results wrap to 16 bits.
  int16_t mmenpixx(float mm) const;
  int16_t mmenpixy(float mm) const;
  float pixenmmx(int16_t px) const;
  float pixenmmy(int16_t px) const;
  int16_t posmmx(int16_t x) const;
  int16_t posmmy(int16_t y) const;
  // A length in 1/600 inch, rounded to device units.
  int16_t de600(int16_t v) const;

  // Pens and brushes, made through crayoncour and pinceaucour, which own
  // and select them (feuille_traits.cpp).
  void setcrayon(int16_t largeur, uint32_t couleur);
  void setcrayonmm(float largeur, uint32_t couleur);
  void setcrayonstyle(uint32_t style, uint32_t couleur);
  void setpinceau(uint32_t couleur);
  void setpinceauvide();
  void setpinceaucouleur(uint32_t couleur);

  // Primitives in device units from the origin, y up.
  void trait(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void ligne(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { trait(x1, y1, x2, y2); }
  void polygone(int16_t x, int16_t y, const point* p, int16_t n);
  void ellipse(int16_t x, int16_t y, int16_t rx, int16_t ry);
  void cercle(int16_t x, int16_t y, int16_t r) { ellipse(x, y, r, r); }
  static void tournepoints(int16_t angle, point* p, int16_t n);
  void rectangletourne(int16_t x, int16_t y, int16_t angle, int16_t largeur, int16_t hauteur);
  void hexa(int16_t x, int16_t y, int16_t angle, int16_t r);
  // Text through policecour, which the caller has created and selected.
  void texte(int16_t x, int16_t y, const char* t, uint8_t centre);
  void textemm(float xmm, float ymm, const char* t, uint8_t centre);
  void texteabs(int16_t x, int16_t y, const char* t, uint8_t centre);
  void marquedeposee(float xmm, float ymm, float taillemm);

  // Further figures (feuille_figures.cpp), which the game does not draw.
  // courbe moves its points by the origin alone, without turning y over.
  void courbe(const point* p, int16_t n);
  void arrondi(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t coin);
  void segment(int16_t x, int16_t y, int16_t angle, int16_t longueur, uint8_t centre);
  void quadrillage(int16_t x, int16_t y, int16_t colonnes, int16_t lignes, int16_t largcase, int16_t hautcase,
                   uint8_t centre);
  void triangle(int16_t x, int16_t y, uint8_t ab, int16_t angle, int16_t r);
  // Kind 2 a double arrow, any other a single one pointing along the angle.
  void fleche(int16_t genre, int16_t x, int16_t y, int16_t angle, int16_t longueur, int16_t largeur, int16_t longtete,
              int16_t largtete);
  void etages(int16_t x, int16_t y, int16_t largeur, int16_t pas, int16_t nombre, int16_t hautpas);
  void logo(int16_t x, int16_t y, int16_t largeur, int16_t hauteur);
  void marquecercle(float xmm, float ymm, float diametre);
  void pastille(int16_t xmm, int16_t ymm, int16_t rmm, uint32_t couleurcrayon, uint32_t couleurpinceau);
  void bitmapmm(float xmm, float ymm, float largeur, float hauteur, bmdc& bitmap);
  void barres(float xmm, float ymm, float largeur, float hauteur, const char* motif);
  void cadre(const xrect& r);
  void cadrepage(uint8_t reperes);

  // Millimetre companions: positions and lengths along x convert with
  // mmenpixx, along y with mmenpixy.
  void ellipsemm(float x, float y, float rx, float ry);
  void cerclemm(float x, float y, float r) { ellipsemm(x, y, r, r); }
  void arrondimm(float x, float y, float largeur, float hauteur, float coin);
  void segmentmm(float x, float y, int16_t angle, float longueur, uint8_t centre);
  void rectangletournemm(float x, float y, int16_t angle, float largeur, float hauteur);
  void quadrillagemm(float x, float y, int16_t colonnes, int16_t lignes, float largcase, float hautcase,
                     uint8_t centre);
  void logomm(float x, float y, float largeur, float hauteur);
  void hexamm(float x, float y, int16_t angle, int16_t r);
  void lignemm(float x1, float y1, float x2, float y2);
  void flechemm(int16_t genre, float x, float y, int16_t angle, float longueur, float largeur, float longtete,
                float largtete);
  void etagesmm(float x, float y, int16_t largeur, int16_t pas, int16_t nombre, int16_t hautpas);

 private:
  int32_t devx(int16_t x) const { return origx + x; }
  int32_t devy(int16_t y) const { return origy - y; }
  void rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
  void signecentre(float xmm, float ymm, int16_t hauteur, const char* signe);
};

// Truncated toward zero, the low 16 bits kept as a signed value, as the
// page's conversions give their results; what is no number, or lies beyond
// any 64-bit value, gives 0.
int16_t tronque16(long double v);

// The text of a paper format: 1 "A4VT", 2 "A4HZ", 3 "A5VT", 4 "A5HZ", else "??".
const char* nomformat(int16_t code, chaine& sortie);
// Makes the trace text "xy=" x "," y of each point and drops it; the first
// two values play no part.
void tracexy(int16_t, int16_t, const point* points, int16_t n);

// The four pages: the whole screen, the client area of the main window
// (all board, panel and rules-page drawing), its copy at the scale of the
// model page, and the model, which keeps its reset values.
extern feuille feuilleecran, feuilledessin, feuillecopie, feuillemodele;
// The page all drawing goes to: null until the first paint, then always
// feuilledessin.
extern feuille* feuillecour;
// The text colour of the rules-page lines, set with every pen of
// setcrayoncour.
extern uint32_t coultexte;
// While set, the print-colour mapping leaves colours unchanged.
extern uint8_t couleursfixes;

// Shortcuts on feuillecour; they do nothing while it is null.
void setpinceaucour(uint32_t couleur);
void setcrayoncour(int16_t largeur, uint32_t couleur);
void setcrayoncourmm(float largeur, uint32_t couleur);

#endif
