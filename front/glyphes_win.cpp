// The pictures of the board's texts. A text is first written, with the
// very call the board makes, into probes of the destination's kind: over
// two colours far from its own, to see which pixels it touches and whether
// it blends with what lies under them, and for a blended one over the
// plain colour it will be copied onto. What it touched is kept: a mask
// painted in its colour, or the box of pixels over that colour.
#include <windows.h>

#include <cstring>
#include <vector>

#include "front/gdi.h"
#include "front/glyphes.h"
#include "front/porteurs.h"

namespace {

// The board needs a few dozen pictures; past this many the texts are
// written.
constexpr size_t nbmaxi = 512;
// The colour under a probe entry, which stands for every colour.
constexpr uint32_t toutfond = 0xFFFFFFFF;
// DSPDxax: the brush where the source is white, the destination elsewhere.
constexpr DWORD ROP_PINCEAUSOUSMASQUE = 0x00E20746;

enum : uint8_t {
  GLYPHE_TEXTE,  // left to the text call
  GLYPHE_SEUL,   // one colour, blending with nothing: a mask anywhere
  GLYPHE_FONDU,  // blended: a box over one plain colour
};

struct glyphe {
  int16_t hauteur, largeur, graisse;
  char face[32];
  char car;
  uint32_t couleur;
  uint32_t fond;
  uint8_t genre;
  // The box of the pixels it touches, from the text's point.
  int32_t dx, dy, l, h;
  // The picture stays selected in a context of its own: selecting it for
  // each copy would cost Wine more than the copy.
  HDC dc;
  HBITMAP image;
  HBRUSH brosse;
};

// Reserved once: the entries never move while a caller holds one.
std::vector<glyphe>& glyphes() {
  static std::vector<glyphe> g = [] {
    std::vector<glyphe> v;
    v.reserve(nbmaxi);
    return v;
  }();
  return g;
}

bool memedescription(const glyphe& g, const descglyphe& d, uint32_t fond) {
  return g.hauteur == d.hauteur && g.largeur == d.largeur && g.graisse == d.graisse && g.car == d.car &&
         g.couleur == d.couleur && g.fond == fond && std::strcmp(g.face, d.face) == 0;
}

glyphe* trouve(const descglyphe& d, uint32_t fond) {
  for (glyphe& g : glyphes())
    if (memedescription(g, d, fond)) return &g;
  return nullptr;
}

// A probe: a bitmap of the destination's kind over a plain colour, the text
// written on it as the board writes it, its pixels read back.
class sonde {
 public:
  int32_t l, h, x0, y0;
  std::vector<uint32_t> pixels;

  sonde(HDC modele, const descglyphe& d, uint32_t fond)
      : l(4 * d.hauteur + 16), h(2 * d.hauteur + 16), x0(l / 2), y0(8), pixels(static_cast<size_t>(l * h)) {
    dc = CreateCompatibleDC(modele);
    bm = CreateCompatibleBitmap(modele, l, h);
    HGDIOBJ ancien = SelectObject(dc, bm);
    HBRUSH b = CreateSolidBrush(fond);
    const RECT tout{0, 0, l, h};
    FillRect(dc, &tout, b);
    DeleteObject(b);
    police p;
    p.cree(d.hauteur, d.largeur, 0, 0, d.graisse, d.face);
    p.selectionne(poignee<hcontexte>(dc));
    p.setcentre(1);
    p.setcouleur(d.couleur);
    const char texte[2] = {d.car, 0};
    p.ecrit(static_cast<int16_t>(x0), static_cast<int16_t>(y0), texte);
    p.libere();
    p.oublie();
    SelectObject(dc, ancien);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = l;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    lu = GetDIBits(dc, bm, 0, static_cast<UINT>(h), pixels.data(), &bi, DIB_RGB_COLORS) == h;
  }
  ~sonde() {
    DeleteObject(bm);
    DeleteDC(dc);
  }
  sonde(const sonde&) = delete;
  sonde& operator=(const sonde&) = delete;

  bool valide() const { return lu; }
  // The pixel as a colour, red in the low byte.
  uint32_t pixel(int32_t x, int32_t y) const {
    const uint32_t p = pixels[static_cast<size_t>(y * l + x)];
    return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
  }
  HDC dc;
  HBITMAP bm;

 private:
  bool lu;
};

// The picture kept, in a context of its own; false when either is missing.
bool garde(glyphe& g, HBITMAP image) {
  if (!image) return false;
  g.image = image;
  gdi_compte(poignee<hobjet>(image));
  g.dc = poignee<HDC>(gdi_creecontexte(nullptr));
  if (!g.dc) {
    gdi_supprime(poignee<hobjet>(image));
    g.image = nullptr;
    return false;
  }
  SelectObject(g.dc, image);
  return true;
}

struct boite {
  int32_t gauche = 1 << 30, haut = 1 << 30, droite = -1, bas = -1;
  void ajoute(int32_t x, int32_t y) {
    if (x < gauche) gauche = x;
    if (x > droite) droite = x;
    if (y < haut) haut = y;
    if (y > bas) bas = y;
  }
  bool vide() const { return droite < gauche; }
};

// What the text touches over two colours far from its own, and whether it
// is its one colour there and the same pixels on both.
void sondetexte(HDC modele, const descglyphe& d, glyphe& g) {
  g.genre = GLYPHE_TEXTE;
  const uint32_t fond1 = d.couleur ^ 0xFFFFFF, fond2 = d.couleur ^ 0x808080;
  sonde s1(modele, d, fond1), s2(modele, d, fond2);
  if (!s1.valide() || !s2.valide()) return;
  boite b;
  bool seul = true;
  for (int32_t y = 0; y < s1.h; ++y)
    for (int32_t x = 0; x < s1.l; ++x) {
      const uint32_t p1 = s1.pixel(x, y), p2 = s2.pixel(x, y);
      const bool touche1 = p1 != fond1, touche2 = p2 != fond2;
      if (!touche1 && !touche2) continue;
      // A text that reaches the probe's edge may have been cut.
      if (x == 0 || y == 0 || x == s1.l - 1 || y == s1.h - 1) return;
      b.ajoute(x, y);
      if (touche1 != touche2 || p1 != d.couleur || p2 != d.couleur) seul = false;
    }
  if (b.vide()) b = boite{0, 0, -1, -1};
  g.dx = b.gauche - s1.x0;
  g.dy = b.haut - s1.y0;
  g.l = b.droite - b.gauche + 1;
  g.h = b.bas - b.haut + 1;
  if (!seul) {
    g.genre = GLYPHE_FONDU;
    return;
  }
  // A monochrome mask, rows padded to 16 bits, 1 on the text.
  const int32_t rang = (g.l + 15) / 16 * 2;
  std::vector<uint8_t> bits(static_cast<size_t>(rang * (g.h > 0 ? g.h : 1)));
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.l; ++x)
      if (s1.pixel(b.gauche + x, b.haut + y) != fond1)
        bits[static_cast<size_t>(y * rang + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
  g.genre = GLYPHE_SEUL;
  // A text that touches nothing needs no picture.
  if (g.l == 0 || g.h == 0) return;
  if (!garde(g, CreateBitmap(g.l, g.h, 1, 1, bits.data()))) {
    g.genre = GLYPHE_TEXTE;
    return;
  }
  g.brosse = CreateSolidBrush(d.couleur);
  gdi_compte(poignee<hobjet>(g.brosse));
}

// The blended text's box over the plain colour, if it touches nothing
// outside the box of the probe entry.
void sondefond(HDC modele, const descglyphe& d, const glyphe& type, glyphe& g) {
  g.genre = GLYPHE_TEXTE;
  sonde s(modele, d, g.fond);
  if (!s.valide()) return;
  const int32_t gauche = s.x0 + type.dx, haut = s.y0 + type.dy;
  for (int32_t y = 0; y < s.h; ++y)
    for (int32_t x = 0; x < s.l; ++x) {
      const bool dedans = x >= gauche && x < gauche + type.l && y >= haut && y < haut + type.h;
      if (!dedans && s.pixel(x, y) != g.fond) return;
    }
  g.dx = type.dx;
  g.dy = type.dy;
  g.l = type.l;
  g.h = type.h;
  if (!garde(g, CreateCompatibleBitmap(modele, g.l, g.h))) return;
  HGDIOBJ anciensonde = SelectObject(s.dc, s.bm);
  BitBlt(g.dc, 0, 0, g.l, g.h, s.dc, gauche, haut, SRCCOPY);
  SelectObject(s.dc, anciensonde);
  g.genre = GLYPHE_FONDU;
}

glyphe* nouveau(const descglyphe& d, uint32_t fond) {
  if (glyphes().size() >= nbmaxi || !d.face || std::strlen(d.face) >= sizeof glyphe::face) return nullptr;
  glyphe g{};
  g.hauteur = d.hauteur;
  g.largeur = d.largeur;
  g.graisse = d.graisse;
  std::strcpy(g.face, d.face);
  g.car = d.car;
  g.couleur = d.couleur;
  g.fond = fond;
  glyphes().push_back(g);
  return &glyphes().back();
}

// Only pictures of 32 bits per pixel are copied: the probes' kind holds
// for every destination of that depth.
bool destinationsure(HDC dc) {
  BITMAP b{};
  HGDIOBJ bm = GetCurrentObject(dc, OBJ_BITMAP);
  return bm && GetObjectA(bm, sizeof b, &b) && b.bmBitsPixel == 32;
}

void peintmasque(HDC dc, const glyphe& g, int32_t x, int32_t y) {
  if (!g.dc) return;
  // A monochrome source gives the text colour for 0 and the background
  // colour for 1: black and white here.
  const COLORREF texte = SetTextColor(dc, RGB(0, 0, 0)), arriere = SetBkColor(dc, RGB(255, 255, 255));
  HGDIOBJ ancienne = SelectObject(dc, g.brosse);
  BitBlt(dc, x + g.dx, y + g.dy, g.l, g.h, g.dc, 0, 0, ROP_PINCEAUSOUSMASQUE);
  SelectObject(dc, ancienne);
  SetTextColor(dc, texte);
  SetBkColor(dc, arriere);
}

void copiefondu(HDC dc, const glyphe& g, int32_t x, int32_t y) {
  BitBlt(dc, x + g.dx, y + g.dy, g.l, g.h, g.dc, 0, 0, SRCCOPY);
}

}  // namespace

bool glyphe_ecrit(hcontexte contexte, const descglyphe& d, const fonduni* fond, int16_t x, int16_t y) {
  HDC dc = poignee<HDC>(contexte);
  if (!glyphesactifs || !dc || !destinationsure(dc)) return false;
  glyphe* type = trouve(d, toutfond);
  if (!type) {
    type = nouveau(d, toutfond);
    if (!type) return false;
    sondetexte(dc, d, *type);
  }
  if (type->genre == GLYPHE_SEUL) {
    peintmasque(dc, *type, x, y);
    ++nbglyphesservis;
    return true;
  }
  if (type->genre != GLYPHE_FONDU || !fond || fond->couleur == toutfond) return false;
  if (!dansfond(*fond, x + type->dx, y + type->dy, x + type->dx + type->l, y + type->dy + type->h)) return false;
  glyphe* g = trouve(d, fond->couleur);
  if (!g) {
    g = nouveau(d, fond->couleur);
    if (!g) return false;
    sondefond(dc, d, *type, *g);
  }
  if (g->genre != GLYPHE_FONDU) return false;
  copiefondu(dc, *g, x, y);
  ++nbglyphesservis;
  return true;
}
