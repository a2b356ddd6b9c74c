/*
 * Draws a board into a picture by turning the grid's own geometry into polygons, lines, circles
 * and text on a canvas. Building a view first makes the grid compute its tables, which the drawing
 * methods then read through a shared reference. Board points pass through place, which shifts them
 * by the origin and flips y. Nothing is kept between calls, so what is drawn later lies over what
 * came before.
 */
#include "tools/regles/vueplateau.h"

#include <algorithm>
#include <string>

namespace {

// The digits as tall as about a third of the cell, the marks smaller.
constexpr double CHIFFRE = 0.55;
constexpr double MARQUE = 0.26;

}  // namespace

etendue etenduede(grille& g) {
  g.fttout();
  // Starts inside out so that the first corner replaces all four bounds; a grid with no cells
  // returns it that way.
  etendue e{32767, 32767, -32768, -32768};
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    geotri tri;
    g.geotricase(n, tri);
    for (const point& p : tri.p) {
      e.gauche = std::min(e.gauche, p.x);
      e.droite = std::max(e.droite, p.x);
      e.bas = std::min(e.bas, p.y);
      e.haut = std::max(e.haut, p.y);
    }
  }
  return e;
}

vueplateau::vueplateau(grille& gr, toile& tl, pt o) : g(gr), t(tl), origine(o) {
  g.fttout();
  g.ftaretes();
  g.ftext();
  g.dispmarquestri();
}

pt vueplateau::centree(grille& g, pt milieu) {
  const etendue e = etenduede(g);
  // The signs mirror those in place: with gauche 10 and droite 40 the origin sits 25 left of
  // milieu.x, so the box's middle lands on it.
  return {milieu.x - (e.gauche + e.droite) / 2.0, milieu.y + (e.bas + e.haut) / 2.0};
}

pt vueplateau::centre(int16_t n) const { return place(g.xpixcase(n), g.ypixcase(n)); }

pt vueplateau::noeud(const char* nom) const {
  int16_t x, y;
  g.posnom(nom, x, y);
  return place(x, y);
}

std::vector<pt> vueplateau::triangle(int16_t n) const {
  geotri tri;
  g.geotricase(n, tri);
  return {place(tri.p[0].x, tri.p[0].y), place(tri.p[1].x, tri.p[1].y), place(tri.p[2].x, tri.p[2].y)};
}

double vueplateau::bord() const { return std::max(4.5, g.taille / 24.0); }

void vueplateau::cases(const std::vector<couleur>* fonds) {
  // Holes go first, so the cells' borders are painted over theirs on shared edges.
  for (const maillon* m = g.listetrous.tete; m; m = m->suivant) {
    geotri tri;
    g.geotrinom(tri, m->texte);
    t.polygone({place(tri.p[0].x, tri.p[0].y), place(tri.p[1].x, tri.p[1].y), place(tri.p[2].x, tri.p[2].y)}, BLEUCLAIR,
               BLEUCLAIR, bord());
  }
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    const couleur f =
        fonds && static_cast<size_t>(n) < fonds->size() && (*fonds)[n] != AUCUNE ? (*fonds)[n] : JAUNEPALE;
    t.polygone(triangle(n), f, BLEU, bord());
  }
}

void vueplateau::contour() {
  // Each item is a node path, ":" and a path from that node.
  for (const maillon* m = g.listecontour.tete; m; m = m->suivant) {
    // With "ab:c", a becomes "ab" and b "abc": the second end is the first path carried on. An
    // item without a colon is skipped.
    std::string a = m->texte, b = a;
    const size_t deux = a.find(':');
    if (deux == std::string::npos) continue;
    a.erase(deux);
    b.erase(deux, 1);
    t.ligne({noeud(a.c_str()), noeud(b.c_str())}, BLEU, std::clamp(g.taille / 9.0, 9.0, 18.0));
  }
}

void vueplateau::points() {
  for (int16_t k = 1; k <= g.nbhexas; ++k)
    t.cercle(place(g.xhexa(k), g.yhexa(k)), std::max(9.0, g.taille * 0.07), BLANC, NOIR,
             std::max(3.5, g.taille / 36.0));
}

void vueplateau::chiffre(int16_t n, int16_t d, couleur c) {
  t.texte(centre(n), std::string(1, static_cast<char>('0' + d)), g.taille * CHIFFRE, PI_DROITE, c);
}

void vueplateau::valeurs(const jeu& indices, const jeu& joues) {
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    // A clue wins over a played digit in the same cell, and either list may be shorter than the
    // board.
    if (static_cast<size_t>(n) < indices.size() && indices[n] > 0) chiffre(n, indices[n], NOIR);
    else if (static_cast<size_t>(n) < joues.size() && joues[n] > 0) chiffre(n, joues[n], MAGENTA);
  }
}

void vueplateau::marques(int16_t n, uint16_t masque) {
  // The game raises each mark by half its height and writes it from its
  // top, so its middle is the slot itself.
  for (int16_t d = 1; d <= 6; ++d) {
    // Bit d - 1 stands for digit d, so a mask of 5 writes 1 and 3.
    if (!(masque & (1u << (d - 1)))) continue;
    int32_t x, y;
    g.posmarque(n, d, x, y);
    t.texte(place(x, y), std::string(1, static_cast<char>('0' + d)), g.taille * MARQUE, PI_GRAS, BLEU);
  }
}

void vueplateau::anneau(const char* nom, couleur c) {
  const pt m = noeud(nom);
  std::vector<pt> p;
  // Seven points for six corners: k = 6 wraps to corner 0 and closes the ring.
  for (int16_t k = 0; k <= 6; ++k) {
    const int16_t s = static_cast<int16_t>(k % 6);
    p.push_back({m.x + g.rosecase.pasx(s), m.y - g.rosecase.pasy(s)});
  }
  t.ligne(p, c, std::max(9.0, g.taille / 10.0));
}

void vueplateau::tout(const jeu& indices, const jeu& joues, const std::vector<couleur>* fonds) {
  // The fills must come first, or they would cover the outline, dots and digits.
  cases(fonds);
  contour();
  points();
  valeurs(indices, joues);
}
