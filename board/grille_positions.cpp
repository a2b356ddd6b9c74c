// Pixel positions of named nodes and cells from the cell rose's lattice,
// and the look-ups that turn a board point into the nearest cell, hexa or
// node within a fixed reach.
#include <string>

#include "board/grille.h"
#include "board/grille_outils.h"
#include "lib/compare.h"
#include "lib/nombres.h"

namespace {

// Visits candidates in increasing number and keeps the first of the
// nearest; 0 when the nearest lies beyond the reach.
class plusproche {
 public:
  plusproche(int32_t px, int32_t py) : x(px), y(py) {}
  void visite(int16_t numero, int32_t cx, int32_t cy) {
    const int32_t d = distmanh(x, y, cx, cy);
    if (d < distance) {
      distance = d;
      meilleur = numero;
    }
  }
  int16_t resultat(int32_t portee) const { return distance <= portee ? meilleur : int16_t{0}; }

 private:
  int32_t x, y;
  int32_t distance = DISTLOIN;
  int16_t meilleur = 0;
};

// Offers the first n named points of a list, numbered from 1.
void visitenoms(plusproche& p, grille& g, const liste& noms, int16_t n) {
  int16_t x, y;
  pourchaque(
      noms,
      [&](int16_t k, const char* nom) {
        // posnom moves the grid's own rosecase, which is why the grid is passed without const.
        g.posnom(nom, x, y);
        p.visite(k, x, y);
      },
      n);
}

}  // namespace

// Leaves rosecase on the node read. centretri and geotrinom go on to take their offsets from it,
// so nothing may move the rose in between.
void grille::posnom(const char* t, int16_t& x, int16_t& y) {
  rosecase.lit(t);
  x = rosecase.xpixel();
  y = rosecase.ypixel();
}

void grille::centretri(const char* t, int16_t& x, int16_t& y) {
  posnom(t, x, y);
  const int16_t forme = contienti(t, ":AB") ? 1 : 0;
  x = static_cast<int16_t>(x + rosecase.xcentre(forme));
  y = static_cast<int16_t>(y + rosecase.ycentre(forme));
}

void grille::geotrinom(geotri& g, const char* t) {
  int16_t x0, y0;
  posnom(t, x0, y0);
  // The third corner uses step 5 for a name holding ":AF" and step 1 otherwise; p[3] repeats p[0]
  // to close the outline.
  const int16_t k = contienti(t, ":AF") ? 5 : 1;
  g.p[0] = {x0, y0};
  g.p[1] = {x0 + rosecase.pasx(0), y0 + rosecase.pasy(0)};
  g.p[2] = {x0 + rosecase.pasx(k), y0 + rosecase.pasy(k)};
  g.p[3] = g.p[0];
}

void grille::geotricase(int16_t n, geotri& g) { geotrinom(g, listecases.element(n)); }

// points needs room for seven entries, the last repeating the first.
void grille::contourpetit(int16_t x, int16_t y, point* points) const {
  for (int16_t i = 0; i < 6; ++i) points[i] = {x + rosepetite.pasx(i), y + rosepetite.pasy(i)};
  points[6] = points[0];
}

// Reads the positions stored in the cells without computing them, so ftpos must have run first;
// without a cell table the answer is 0.
int16_t grille::caseproche(int16_t x, int16_t y) const {
  plusproche p(x, y);
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) p.visite(n, tabcases[n].x, tabcases[n].y);
  return p.resultat(taille / 2);
}

int16_t grille::hexaproche(int16_t x, int16_t y) {
  plusproche p(x, y);
  visitenoms(p, *this, listehexa, nbhexas);
  return p.resultat(taille / 6);
}

// A full hexa within its reach wins even over a nearer partial one. Partial hexas are numbered
// after the full ones: with nbhexas at 19, the fourth partial gives 23, the same numbering as
// tabhexa.
int16_t grille::hexaprochetout(int16_t x, int16_t y) {
  const int16_t plein = hexaproche(x, y);
  if (plein) return plein;
  plusproche p(x, y);
  visitenoms(p, *this, listehexap, nbhexasp);
  const int16_t partiel = p.resultat(taille / 4);
  return partiel ? static_cast<int16_t>(nbhexas + partiel) : int16_t{0};
}

int16_t grille::centreproche(int16_t x, int16_t y) {
  ftcentres();
  plusproche p(x, y);
  visitenoms(p, *this, listecentres, nbcentres);
  return p.resultat(taille / 6);
}

// Walks from node to node, taking the first letter that brings the path strictly closer instead of
// comparing all six. The distance falls at every step, so the walk ends, once no letter helps.
void grille::noeudproche(chaine& out, int16_t x, int16_t y) {
  std::string chemin;
  int32_t meilleure = DISTLOIN;
  for (bool avance = true; avance;) {
    avance = false;
    for (char l = 'A'; l <= 'F'; ++l) {
      rosecase.lit((chemin + l).c_str());
      const int32_t d = distmanh(x, y, rosecase.xpixel(), rosecase.ypixel());
      if (d < meilleure) {
        meilleure = d;
        chemin += l;
        avance = true;
        break;
      }
    }
  }
  // The last paths tried were rejected ones, so the rose must read the kept path again before
  // giving its name.
  rosecase.lit(chemin.c_str());
  rosecase.textelong(out);
}

int16_t grille::disttrinoeud(const char* tri, const char* noeud) {
  int16_t x1, y1, x2, y2;
  centretri(tri, x1, y1);
  posnom(noeud, x2, y2);
  return static_cast<int16_t>(distmanh(x1, y1, x2, y2));
}

uint8_t grille::presorigine(int16_t x, int16_t y) const { return distmanh(x, y, 0, 0) <= taille / 6 ? 1 : 0; }
