// The page's further figures and their millimetre companions; the game
// draws none of them.
#include <vector>

#include "board/geohexa.h"
#include "front/feuille.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "lib/xrect.h"

// Turns figures given by a position, sizes and sometimes an angle into points or strokes, and
// sends them to the gdi_ calls. segment, triangle and fleche lay their points around (0, 0) and
// let polygone add the position and flip y, while rectangle takes device units as they are, with
// no origin added. The routines ending in mm convert millimetres to pixels and hand over to a
// pixel routine. Figures use the pen and brush current at the call, except that pastille, barres,
// cadre and cadrepage select their own; of these, cadrepage restores both at its end.
void feuille::rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  gdi_rectangle(hdc, gauche, haut, droite, bas);
}

// Adds the origin to the points without turning y over, so y grows downward here, unlike in the
// points given to polygone.
void feuille::courbe(const point* p, int16_t n) {
  if (n <= 0) return;
  std::vector<point> dev(static_cast<size_t>(n));
  for (int16_t i = 0; i < n; ++i) dev[static_cast<size_t>(i)] = {origx + p[i].x, origy + p[i].y};
  // A Bezier chain takes one start point and three more per arc, so 4, 7 or 10 points make curves,
  // while 5 or 6 are joined by straight lines.
  if (n % 3 == 1) gdi_bezier(hdc, dev.data(), n);
  else gdi_polyligne(hdc, dev.data(), n);
}

// (x, y) is the centre. Halving drops an odd pixel: a largeur of 15 gives a = 7 and edges 14
// apart. coin is both the width and the height of the corner ellipse.
void feuille::arrondi(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t coin) {
  const int32_t a = largeur / 2, b = hauteur / 2;
  gdi_rectarrondi(hdc, devx(x) - a, devy(y) - b, devx(x) + a, devy(y) + b, coin, coin);
}

// The segment lies along the x axis and is turned about (0, 0) before polygone moves it, so it
// pivots on its middle when centre is set and on its start otherwise. A longueur of 7 runs from -3
// to 3 when centred, from 0 to 7 when not.
void feuille::segment(int16_t x, int16_t y, int16_t angle, int16_t longueur, uint8_t centre) {
  const int32_t a = centre ? -(longueur / 2) : 0, b = centre ? longueur / 2 : longueur;
  point p[2] = {{a, 0}, {b, 0}};
  tournepoints(angle, p, 2);
  polygone(x, y, p, 2);
}

void feuille::quadrillage(int16_t x, int16_t y, int16_t colonnes, int16_t lignes, int16_t largcase, int16_t hautcase,
                          uint8_t centre) {
  // The centred case shifts the corner by half the grid and calls itself with centre at 0, which
  // ends the recursion: 4 columns of 10 around x = 100 start at 80.
  if (centre) {
    quadrillage(static_cast<int16_t>(x - colonnes * largcase / 2), static_cast<int16_t>(y - lignes * hautcase / 2),
                colonnes, lignes, largcase, hautcase, 0);
    return;
  }
  const int16_t largeur = static_cast<int16_t>(colonnes * largcase), hauteur = static_cast<int16_t>(lignes * hautcase);
  // Both loops include the last index, because n cells need n + 1 lines. Positions are narrowed to
  // 16 bits, so the far edges must stay within int16_t.
  for (int16_t i = 0; i <= colonnes; ++i) {
    const int16_t xi = static_cast<int16_t>(x + i * largcase);
    trait(xi, y, xi, static_cast<int16_t>(y + hauteur));
  }
  for (int16_t j = 0; j <= lignes; ++j) {
    const int16_t yj = static_cast<int16_t>(y + j * hautcase);
    trait(x, yj, static_cast<int16_t>(x + largeur), yj);
  }
}

void feuille::triangle(int16_t x, int16_t y, uint8_t ab, int16_t angle, int16_t r) {
  geohexa g;
  g.settaillerot(r, angle);
  // Steps 0 to 5 of geohexa are the six corners that hexa joins, so 1 and 5 are the two neighbours
  // of corner 0 and ab picks the side. The third corner of the triangle is the centre (x, y).
  const int16_t k = ab ? 1 : 5;
  const point p[4] = {{0, 0}, {g.pasx(0), g.pasy(0)}, {g.pasx(k), g.pasy(k)}, {0, 0}};
  polygone(x, y, p, 4);
}

void feuille::fleche(int16_t genre, int16_t x, int16_t y, int16_t angle, int16_t longueur, int16_t largeur,
                     int16_t longtete, int16_t largtete) {
  int32_t hw = largtete;
  // A head narrower than half the shaft, or over 12 times its width, is replaced by twice the
  // head's length. With largeur 10 and longtete 15, a largtete of 4 becomes 30, so t = 15, while 5
  // to 120 are kept.
  if (hw < largeur / 2 || hw > 12 * largeur) hw = 2 * longtete;
  const int32_t a = longueur / 2, b = largeur / 2, h = longtete, t = hw / 2;
  // Genre 2 has a head at both ends; other values have one, with its tip at +a. The length is
  // split around (0, 0), so the arrow turns about its middle.
  if (genre == 2) {
    point p[11] = {{a, 0},      {a - h, -t}, {a - h, -b}, {-a + h, -b}, {-a + h, -t}, {-a, 0},
                   {-a + h, t}, {-a + h, b}, {a - h, b},  {a - h, t},   {a, 0}};
    tournepoints(angle, p, 11);
    polygone(x, y, p, 11);
    return;
  }
  point p[8] = {{a, 0}, {a - h, -t}, {a - h, -b}, {-a, -b}, {-a, b}, {a - h, b}, {a - h, t}, {a, 0}};
  tournepoints(angle, p, 8);
  polygone(x, y, p, 8);
}

// The top edge is centred on (x, y) and the figure widens downward by pas on either side per step.
// With largeur 40, pas 10, nombre 3 and hautpas 5, the half-width goes from 20 at Y to 50 at Y +
// 15. It is a polyline, so the brush fills nothing.
void feuille::etages(int16_t x, int16_t y, int16_t largeur, int16_t pas, int16_t nombre, int16_t hautpas) {
  const int32_t X = devx(x), Y = devy(y), w = largeur / 2;
  const int32_t bas = Y + nombre * hautpas, large = w + nombre * pas;
  const point p[5] = {{X - w, Y}, {X + w, Y}, {X + large, bas}, {X - large, bas}, {X - w, Y}};
  gdi_polyligne(hdc, p, 5);
  // The outline already holds the top and bottom edges, so the loop draws the inner levels alone:
  // for 3 steps, half-widths 30 and 40 in the same example.
  for (int32_t i = 1; i < nombre; ++i)
    gdi_trait(hdc, X - (w + i * pas), Y + i * hautpas, X + (w + i * pas), Y + i * hautpas);
}

namespace {

// The strokes of the letters of "K-U-TO", each in its box from (x, bas) to
// (x + e, haut), y up.
struct lettres {
  feuille& f;
  // The four measures are the same for the whole word, so the letters differ in their x alone.
  int16_t e, bas, haut, milieu;
  void trait(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    f.trait(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2));
  }
  void k(int32_t x) {
    trait(x, bas, x, haut);
    trait(x + e, haut, x, milieu);
    trait(x, milieu, x + e, bas);
  }
  void u(int32_t x) {
    trait(x, haut, x, bas);
    trait(x, bas, x + e, bas);
    trait(x + e, bas, x + e, haut);
  }
  void t(int32_t x) {
    trait(x, haut, x + e, haut);
    trait(x + e / 2, haut, x + e / 2, bas);
  }
  void o(int32_t x) {
    trait(x, bas, x + e, bas);
    trait(x + e, bas, x + e, haut);
    trait(x + e, haut, x, haut);
    trait(x, haut, x, bas);
  }
  void tiret(int32_t de, int32_t a) { trait(de, milieu, a, milieu); }
};

}  // namespace

void feuille::logo(int16_t x, int16_t y, int16_t, int16_t hauteur) {
  // Letter width and gap derive from the height: a hauteur of 40 gives e = 30 and s = 10. The
  // letters then start at x + 0, 60, 120 and 160 and the word is 190 wide. x is its left edge and
  // y its middle height.
  const int16_t e = static_cast<int16_t>(3 * hauteur / 4), s = static_cast<int16_t>(e / 3);
  lettres l{*this, e, static_cast<int16_t>(y - hauteur / 2), static_cast<int16_t>(y + hauteur / 2), y};
  l.k(x);
  l.tiret(x + e + s, x + e + 2 * s);
  l.u(x + e + 3 * s);
  l.tiret(x + 2 * e + 4 * s, x + 2 * e + 5 * s);
  l.t(x + 2 * e + 6 * s);
  l.o(x + 3 * e + 7 * s);
}

void feuille::marquecercle(float xmm, float ymm, float diametre) {
  ellipsemm(xmm, ymm, diametre / 2, diametre / 2);
  // The sign is as tall as the circle's whole diameter, while the ellipse takes radii.
  signecentre(xmm, ymm, mmenpixx(diametre), "R");
}

// The origin, pen and brush set here are not put back by this method. couleursfixes ends at 0,
// whatever it was before.
void feuille::pastille(int16_t xmm, int16_t ymm, int16_t rmm, uint32_t couleurcrayon, uint32_t couleurpinceau) {
  setorigine(0, 0);
  couleursfixes = 1;
  setcrayon(12, couleurcrayon);
  setpinceau(couleurpinceau);
  cerclemm(xmm, ymm, rmm);
  couleursfixes = 0;
}

void feuille::bitmapmm(float xmm, float ymm, float largeur, float hauteur, bmdc& bitmap) {
  // mesure comes before larg and haut are read as the source size on the next line.
  bitmap.mesure();
  bitmap.etire(hdc, static_cast<int16_t>(devx(mmenpixx(xmm))), static_cast<int16_t>(devy(mmenpixy(ymm))),
               mmenpixx(largeur), mmenpixy(hauteur), 0, 0, bitmap.larg, bitmap.haut);
}

void feuille::barres(float xmm, float ymm, float largeur, float hauteur, const char* motif) {
  // The bars follow one another along the longer side; equal sides count as vertical.
  const bool enx = largeur > hauteur;
  const int32_t longueur = mmenpixx(enx ? largeur : hauteur);
  const int32_t demi = mmenpixy(enx ? hauteur : largeur) / 2;
  int32_t total = 0;
  for (const char* c = motif; *c; ++c)
    if (*c >= '0' && *c <= '9') total += *c - '0';
  // The unit is a whole number of pixels, so a remainder stays unused: motif "212" over 53 pixels
  // has total 5 and u = 10, giving bars of 20, 10 and 20 centred on the position.
  const int32_t u = total ? longueur / total : 0;
  // Without a digit above 0, or with less than one pixel per unit, a single plain rectangle
  // replaces the bars, in the current pen and brush.
  if (total == 0 || u <= 0) {
    rectangletournemm(xmm, ymm, 0, largeur, hauteur);
    return;
  }
  const int32_t X = devx(mmenpixx(xmm)), Y = devy(mmenpixy(ymm));
  // Vertical bars start at the bottom and climb, since device y grows downward.
  int32_t pos = enx ? X - total * u / 2 : Y + total * u / 2;
  uint32_t couleur = COUL_NOIR;
  for (const char* c = motif; *c; ++c) {
    const char k = *c;
    const int32_t unites = k == '0' || k == '1' ? 1 : k == '2' ? 2 : k == '3' ? 3 : k == '4' ? 4 : k == '9' ? 9 : 0;
    const int32_t large = u * unites;
    setcrayon(1, couleur);
    setpinceau(couleur);
    if (enx) {
      rectangle(pos, Y - demi, pos + large, Y + demi);
      pos += large;
    } else {
      rectangle(X - demi, pos - large, X + demi, pos);
      pos -= large;
    }
    // The colour flips after every character, even one that is not a digit and has no width.
    couleur = couleur == COUL_NOIR ? COUL_BLANC : COUL_NOIR;
  }
}

void feuille::cadre(const xrect& r) {
  setcrayon(1, COUL_VERT);
  setpinceauvide();
  // rectangletournemm wants a centre and a size, so the edges are converted: gauche 10 and droite
  // 50 give centre 30 and width 40.
  rectangletournemm(static_cast<int16_t>((r.gauche + r.droite) / 2), static_cast<int16_t>((r.haut + r.bas) / 2), 0,
                    r.droite - r.gauche, r.bas - r.haut);
}

void feuille::cadrepage(uint8_t reperes) {
  setorigine(0, 0);
  setcrayon(1, COUL_VERT);
  setpinceau(COUL_JAUNE);
  // 210 x 297 mm is the A4 sheet; the page keeps this size after the call.
  largpagemm = 210;
  hautpagemm = 297;
  const int16_t a = mmenpixx(210), b = mmenpixy(297);
  const int16_t a2 = static_cast<int16_t>(a / 2), b2 = static_cast<int16_t>(b / 2);
  // rectangle takes device units, hence the added centrex and centrey, whereas the trait calls
  // below go through devx and devy. The filled sheet comes first, or it would cover the marks.
  rectangle(centrex - a2, centrey - b2, centrex + a2, centrey + b2);
  if (reperes) {
    setcrayon(1, COUL_ROUGE);
    const auto contour = [this](int16_t g, int16_t h, int16_t d, int16_t bas) {
      trait(g, h, d, h);
      trait(d, h, d, bas);
      trait(d, bas, g, bas);
      trait(g, bas, g, h);
    };
    contour(static_cast<int16_t>(-a2), static_cast<int16_t>(-b2), a2, b2);
    const int16_t p = static_cast<int16_t>(mmenpixx(largimpmm) / 2), q = static_cast<int16_t>(mmenpixy(hautimpmm) / 2);
    contour(static_cast<int16_t>(-p), static_cast<int16_t>(-q), p, q);
    setorigine(0, 0);
    trait(static_cast<int16_t>(-p), 0, p, 0);
    trait(0, q, 0, static_cast<int16_t>(-q));
  }
  crayoncour.restaure();
  pinceaucour.restaure();
}

void tracexy(int16_t, int16_t, const point* points, int16_t n) {
  chaine t;
  for (int16_t i = 0; i < n; ++i) t.diese2int("xy=#,#", points[i].x, points[i].y);
}

// Horizontal measures go through mmenpixx and vertical ones through mmenpixy, because a device can
// have a different resolution on each axis.
void feuille::ellipsemm(float x, float y, float rx, float ry) {
  ellipse(mmenpixx(x), mmenpixy(y), mmenpixx(rx), mmenpixy(ry));
}

void feuille::arrondimm(float x, float y, float largeur, float hauteur, float coin) {
  arrondi(mmenpixx(x), mmenpixy(y), mmenpixx(largeur), mmenpixy(hauteur), mmenpixx(coin));
}

void feuille::segmentmm(float x, float y, int16_t angle, float longueur, uint8_t centre) {
  segment(mmenpixx(x), mmenpixy(y), angle, mmenpixx(longueur), centre);
}

void feuille::rectangletournemm(float x, float y, int16_t angle, float largeur, float hauteur) {
  rectangletourne(mmenpixx(x), mmenpixy(y), angle, mmenpixx(largeur), mmenpixy(hauteur));
}

// The cell is converted before it is multiplied, so cells are equal in pixels and the rounding of
// one cell adds up over the grid.
void feuille::quadrillagemm(float x, float y, int16_t colonnes, int16_t lignes, float largcase, float hautcase,
                            uint8_t centre) {
  quadrillage(mmenpixx(x), mmenpixy(y), colonnes, lignes, mmenpixx(largcase), mmenpixy(hautcase), centre);
}

void feuille::logomm(float x, float y, float largeur, float hauteur) {
  logo(mmenpixx(x), mmenpixy(y), mmenpixx(largeur), mmenpixy(hauteur));
}

void feuille::hexamm(float x, float y, int16_t angle, int16_t r) { hexa(mmenpixx(x), mmenpixy(y), angle, mmenpixx(r)); }

void feuille::lignemm(float x1, float y1, float x2, float y2) {
  ligne(mmenpixx(x1), mmenpixy(y1), mmenpixx(x2), mmenpixy(y2));
}

void feuille::flechemm(int16_t genre, float x, float y, int16_t angle, float longueur, float largeur, float longtete,
                       float largtete) {
  fleche(genre, mmenpixx(x), mmenpixy(y), angle, mmenpixx(longueur), mmenpixy(largeur), mmenpixy(longtete),
         mmenpixy(largtete));
}

// nombre is a count and passes unconverted.
void feuille::etagesmm(float x, float y, int16_t largeur, int16_t pas, int16_t nombre, int16_t hautpas) {
  etages(mmenpixx(x), mmenpixy(y), mmenpixx(largeur), mmenpixx(pas), nombre, mmenpixy(hautpas));
}
