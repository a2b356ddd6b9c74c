// The drawing services of front/gdi.h with the Windows API.
#include <windows.h>

#include "front/gdi.h"

namespace {

// Casts the portable handles to Windows ones, forwards the calls, and keeps count of live objects.
// Creation goes through compte or raises vivants itself, and deletion lowers it when the system
// confirms, so the count returns to its start when everything made has been released. Figures and
// text use what is selected in the context, so pens, brushes, fonts and alignment must be set
// beforehand. Bitmap copies go through a temporary memory context that is not counted. vivants is
// a plain integer without a lock, so calls that change it belong on one thread.
int32_t vivants = 0;

HDC dc_(hcontexte dc) { return reinterpret_cast<HDC>(dc); }
HGDIOBJ obj_(hobjet o) { return reinterpret_cast<HGDIOBJ>(o); }
// A failed creation gives null, which passes through uncounted.
hobjet compte(HGDIOBJ o) {
  if (o) ++vivants;
  return reinterpret_cast<hobjet>(o);
}

// Compares the handle with those of the stock indexes in turn. An index without an object yields
// null, so callers must rule out a null handle first, as gdi_supprime does.
bool eststock(HGDIOBJ o) {
  for (int i = WHITE_BRUSH; i <= DC_PEN; ++i)
    if (GetStockObject(i) == o) return true;
  return false;
}

const POINT* points_(const point* p) { return reinterpret_cast<const POINT*>(p); }

// A solid round pen one unit wide is made as the system's cosmetic pen: Wine
// draws a geometric pen of one unit many times slower, and the two give the
// same pixels, except that a geometric line also covers its end point,
// which gdi_trait adds.
const uint32_t styleunite = GDI_PS_GEOMETRIC | GDI_PS_SOLID | GDI_PS_ENDCAP_ROUND | GDI_PS_JOIN_ROUND;

bool crayonunite(HDC dc) {
  HGDIOBJ crayon = GetCurrentObject(dc, OBJ_PEN);
  // EXTLOGPEN describes pens made by ExtCreatePen alone; other pens report OBJ_PEN and are left
  // out.
  if (GetObjectType(crayon) != OBJ_EXTPEN) return false;
  EXTLOGPEN lp;
  if (!GetObjectA(crayon, sizeof lp, &lp)) return false;
  // This holds for any cosmetic pen from ExtCreatePen, not just the one that replaces styleunite.
  return (lp.elpPenStyle & PS_TYPE_MASK) == PS_COSMETIC;
}
static_assert(sizeof(point) == sizeof(POINT), "point arrays go to the system unchanged");

}  // namespace

hobjet gdi_creecrayon(uint32_t style, int32_t largeur, const descbrosse& brosse) {
  LOGBRUSH lb{brosse.style, brosse.couleur, brosse.hachure};
  // The whole style must match, so setcrayon with width 0 or 1 gets the cosmetic pen and with
  // width 2 a geometric one.
  if (style == styleunite && largeur <= 1 && brosse.style == GDI_BS_SOLID)
    return compte(ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &lb, 0, nullptr));
  // A negative width would turn into a huge DWORD, so it is brought to 0.
  return compte(ExtCreatePen(style, static_cast<DWORD>(largeur < 0 ? 0 : largeur), &lb, 0, nullptr));
}

hobjet gdi_creebrosse(uint32_t couleur) { return compte(CreateSolidBrush(couleur)); }

// Stays out of compte: gdi_supprime refuses stock objects, so a counted one could never be counted
// off.
hobjet gdi_brossevide() { return reinterpret_cast<hobjet>(GetStockObject(HOLLOW_BRUSH)); }

hobjet gdi_creepolice(int32_t hauteur, int32_t largeur, int32_t escapement, uint8_t italique, int32_t graisse,
                      const char* face) {
  return compte(CreateFontA(hauteur, largeur, escapement, 0, graisse, italique, FALSE, FALSE, ANSI_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face));
}

hobjet gdi_selectionne(hcontexte dc, hobjet objet) {
  if (!dc || !objet) return nullptr;
  // Selecting again what is selected changes nothing, and Wine takes as
  // long for it as for a real change.
  const DWORD genre = GetObjectType(obj_(objet));
  // An extended pen has its own type, but GetCurrentObject knows pens by OBJ_PEN alone, hence the
  // swap. In this case the object returned is the one still selected, so a caller must not delete
  // it as if it had been displaced.
  if (genre && GetCurrentObject(dc_(dc), genre == OBJ_EXTPEN ? OBJ_PEN : genre) == obj_(objet)) return objet;
  return reinterpret_cast<hobjet>(SelectObject(dc_(dc), obj_(objet)));
}

bool gdi_supprime(hobjet objet) {
  if (!objet || eststock(obj_(objet))) return false;
  // If the system refuses, the object still exists and stays in the count.
  if (!DeleteObject(obj_(objet))) return false;
  --vivants;
  return true;
}

int32_t gdi_vivants() { return vivants; }

hobjet gdi_compte(hobjet objet) { return compte(obj_(objet)); }

hcontexte gdi_creecontexte(hcontexte modele) {
  HDC dc = CreateCompatibleDC(dc_(modele));
  if (dc) ++vivants;
  return reinterpret_cast<hcontexte>(dc);
}

void gdi_supprimecontexte(hcontexte dc) {
  if (dc && DeleteDC(dc_(dc))) --vivants;
}

// modele should be a screen or other device context: a fresh memory context holds a monochrome
// bitmap, and a bitmap compatible with it would be monochrome too.
hobjet gdi_creebitmap(hcontexte modele, int32_t largeur, int32_t hauteur) {
  return compte(CreateCompatibleBitmap(dc_(modele), largeur, hauteur));
}

void gdi_resolution(hcontexte dc, int16_t& x, int16_t& y) {
  x = static_cast<int16_t>(GetDeviceCaps(dc_(dc), LOGPIXELSX));
  y = static_cast<int16_t>(GetDeviceCaps(dc_(dc), LOGPIXELSY));
}

void gdi_taillepixels(hcontexte dc, int16_t& largeur, int16_t& hauteur) {
  largeur = static_cast<int16_t>(GetDeviceCaps(dc_(dc), HORZRES));
  hauteur = static_cast<int16_t>(GetDeviceCaps(dc_(dc), VERTRES));
}

void gdi_trait(hcontexte dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // LineTo leaves out its end point. With the cosmetic pen, (10, 5) to (20, 5) covers x = 10 to
  // 19, and the extra step to 21 adds pixel 20. When both ends are the same, that step alone
  // paints the point.
  MoveToEx(dc_(dc), x1, y1, nullptr);
  LineTo(dc_(dc), x2, y2);
  if (!crayonunite(dc_(dc))) return;
  // A cosmetic line of one pixel's length covers its start alone.
  LineTo(dc_(dc), x2 + 1, y2);
}

void gdi_polygone(hcontexte dc, const point* p, int32_t n) {
  if (n > 0) Polygon(dc_(dc), points_(p), n);
}

void gdi_polyligne(hcontexte dc, const point* p, int32_t n) {
  if (n > 0) Polyline(dc_(dc), points_(p), n);
}

void gdi_bezier(hcontexte dc, const point* p, int32_t n) {
  // PolyBezier needs 3k + 1 points; the caller sees to that, as feuille::courbe does with n % 3.
  if (n > 0) PolyBezier(dc_(dc), points_(p), static_cast<DWORD>(n));
}

void gdi_ellipse(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  Ellipse(dc_(dc), gauche, haut, droite, bas);
}

void gdi_rectangle(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  Rectangle(dc_(dc), gauche, haut, droite, bas);
}

void gdi_rectarrondi(hcontexte dc, int32_t gauche, int32_t haut, int32_t droite, int32_t bas, int32_t largcoin,
                     int32_t hautcoin) {
  RoundRect(dc_(dc), gauche, haut, droite, bas, largcoin, hautcoin);
}

// The alignment is a state of the context and lasts until it is changed, so it must be set before
// gdi_ecrit.
void gdi_alignetexte(hcontexte dc, bool centre) { SetTextAlign(dc_(dc), (centre ? TA_CENTER : TA_LEFT) | TA_TOP); }

void gdi_ecrit(hcontexte dc, int32_t x, int32_t y, const char* texte, uint32_t couleur, bool opaque, uint32_t fond) {
  SetBkMode(dc_(dc), opaque ? OPAQUE : TRANSPARENT);
  // The background colour matters in opaque mode alone and is otherwise left as it was.
  if (opaque) SetBkColor(dc_(dc), fond);
  SetTextColor(dc_(dc), couleur);
  TextOutA(dc_(dc), x, y, texte, lstrlenA(texte));
}

bool gdi_tailleimage(hobjet image, int16_t genre, int16_t& largeur, int16_t& hauteur) {
  // Both sizes are cleared first, so a failed read leaves 0 x 0.
  largeur = hauteur = 0;
  if (!image) return false;
  if (genre == GDI_IMAGE_BITMAP) {
    BITMAP b;
    if (!GetObjectA(obj_(image), sizeof b, &b)) return false;
    largeur = static_cast<int16_t>(b.bmWidth);
    hauteur = static_cast<int16_t>(b.bmHeight);
    return true;
  }
  ICONINFO ii;
  if (!GetIconInfo(reinterpret_cast<HICON>(image), &ii)) return false;
  // Zeroed so that a mask that cannot be read gives size 0 instead of stray values.
  BITMAP b{};
  GetObjectA(ii.hbmMask, sizeof b, &b);
  largeur = static_cast<int16_t>(b.bmWidth);
  // A monochrome icon stacks its mask over its picture.
  hauteur = static_cast<int16_t>(ii.hbmColor ? b.bmHeight : b.bmHeight / 2);
  // GetIconInfo hands the caller fresh copies of both bitmaps, which would leak if kept. They
  // never entered the count, so they are deleted directly.
  DeleteObject(ii.hbmMask);
  if (ii.hbmColor) DeleteObject(ii.hbmColor);
  return true;
}

uint32_t gdi_couleurbouton() { return GetSysColor(COLOR_BTNFACE); }

// The mode stays on the context, so it is set before a stretching copy.
void gdi_etirementnoirblanc(hcontexte dc) { SetStretchBltMode(dc_(dc), BLACKONWHITE); }

namespace {

// Wine stretches a picture of another depth by converting all of the
// source it needs first: 16.7 MB for a 2364 x 1771 picture. Clipped to a
// band of the target, the same stretch gives the same pixels from a strip
// of the source, and the strips follow one another in little memory.
const int32_t hautbande = 16;

BOOL etirebandes(HDC cible, int32_t x, int32_t y, int32_t largeur, int32_t hauteur, HDC source, int32_t xsource,
                 int32_t ysource, int32_t largsource, int32_t hautsource) {
  // A negative size mirrors the picture and makes it extend back from x or y: y = 100 with hauteur
  // -40 covers 60 to 100. The bands need these ordered edges, while StretchBlt still gets the
  // signed sizes.
  const int32_t haut = hauteur < 0 ? y + hauteur : y, bas = hauteur < 0 ? y : y + hauteur;
  const int32_t gauche = largeur < 0 ? x + largeur : x, droite = largeur < 0 ? x : x + largeur;
  BOOL fait = TRUE;
  // A height of 40 from y = 0 gives bands 0-16, 16-32 and 32-40. A height of 0 runs no band and
  // returns TRUE.
  for (int32_t b = haut; b < bas; b += hautbande) {
    // The caller's own clipping stays, narrowed to the band.
    const int sauve = SaveDC(cible);
    IntersectClipRect(cible, gauche, b, droite, b + hautbande < bas ? b + hautbande : bas);
    // The full rectangles are passed for every band, so the scaling is the same throughout and the
    // bands join without a seam. A failed band does not stop the others, but the result becomes
    // FALSE.
    if (!StretchBlt(cible, x, y, largeur, hauteur, source, xsource, ysource, largsource, hautsource, SRCCOPY))
      fait = FALSE;
    // IntersectClipRect can only narrow the clipping; without this restore the second band would
    // meet the first in an empty region.
    RestoreDC(cible, sauve);
  }
  return fait;
}

}  // namespace

bool gdi_copiebitmap(hcontexte cible, int32_t x, int32_t y, int32_t largeur, int32_t hauteur, hobjet bitmap,
                     int32_t xsource, int32_t ysource, int32_t largsource, int32_t hautsource, bool etire) {
  if (!cible || !bitmap) return false;
  HDC memoire = CreateCompatibleDC(dc_(cible));
  if (!memoire) return false;
  HGDIOBJ ancien = SelectObject(memoire, obj_(bitmap));
  const BOOL fait =
      etire ? etirebandes(dc_(cible), x, y, largeur, hauteur, memoire, xsource, ysource, largsource, hautsource)
            : BitBlt(dc_(cible), x, y, largeur, hauteur, memoire, xsource, ysource, SRCCOPY);
  // The bitmap must leave the context before that is deleted: a bitmap can be selected into one
  // context at a time and cannot be deleted while selected.
  SelectObject(memoire, ancien);
  DeleteDC(memoire);
  return fait != 0;
}

hobjet gdi_chargeressource(hmodule module, int16_t numero) {
  return compte(LoadImageA(reinterpret_cast<HINSTANCE>(module), MAKEINTRESOURCEA(numero), IMAGE_BITMAP, 0, 0,
                           LR_CREATEDIBSECTION));
}

hobjet gdi_chargefichier(const char* chemin) {
  return compte(
      LoadImageA(nullptr, chemin, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
}

// The GDI_IMAGE_ values equal those of LoadImage, so genre passes unchanged. Without LR_SHARED the
// image belongs to the caller, who releases it with gdi_libereimage.
hobjet gdi_chargesysteme(int16_t genre, int16_t numero) {
  return compte(LoadImageA(nullptr, MAKEINTRESOURCEA(numero), static_cast<UINT>(genre), 0, 0, LR_DEFAULTSIZE));
}

// genre must be the kind the image was loaded as, since bitmaps, cursors and icons each have their
// own destroying call.
void gdi_libereimage(hobjet image, int16_t genre) {
  if (genre == GDI_IMAGE_BITMAP) {
    gdi_supprime(image);
    return;
  }
  if (!image) return;
  const BOOL fait = genre == GDI_IMAGE_CURSEUR ? DestroyCursor(reinterpret_cast<HCURSOR>(image))
                                               : DestroyIcon(reinterpret_cast<HICON>(image));
  if (fait) --vivants;
}

// The wait cursor is shared by the system, so it is neither counted nor destroyed.
hcurseur gdi_curseurattente() { return reinterpret_cast<hcurseur>(SetCursor(LoadCursor(nullptr, IDC_WAIT))); }

void gdi_remetcurseur(hcurseur curseur) {
  // SetCursor with null would hide the pointer, hence the arrow.
  SetCursor(curseur ? reinterpret_cast<HCURSOR>(curseur) : LoadCursor(nullptr, IDC_ARROW));
}
