/*
 * Draws the side panel's parts and some free-standing figures on a toile. The methods of
 * panneaufig take game pixels and convert them with place() and longueur(), while the free
 * functions take picture units directly. Grounds are drawn before the texts and lines that lie on
 * them. Outline widths follow the scale down to a floor of 4.5 picture pixels, or 9 for the red
 * frame and the crosses.
 */
#include "tools/regles/figures.h"

#include <algorithm>
#include <cmath>

#include "board/geohexa.h"
#include "tools/regles/vueplateau.h"

panneaufig::panneaufig(toile& tl, pt o, double x, double y, double e) : t(tl), origine(o), x0(x), y0(y), echelle(e) {}

void panneaufig::bouton(double x, double y, double l, double h, const std::string& legende, bool encadre) {
  const double bord = std::max(4.5, echelle * 1.2);
  t.rectangle(place(x, y), place(x + l, y + h), FACEBOUTON, GRISBORD, bord);
  // The system's button font, a little bolder so that a third of it stays.
  t.texte(place(x + l / 2, y + h / 2), legende, longueur(11), PI_GRAS, NOIR);
  if (encadre) {
    // The ring runs 3 game pixels outside the button and has no fill, so face and legend stay
    // visible; at echelle 2, m is 6 and the stroke max(9, 5) = 9.
    const double m = longueur(3);
    t.rectangle({place(x, y).x - m, place(x, y).y - m}, {place(x + l, y + h).x + m, place(x + l, y + h).y + m}, AUCUNE,
                ROUGE, std::max(9.0, echelle * 2.5));
  }
}

void panneaufig::etiquette(double x, double y, double l, double h, const std::string& texte) {
  t.rectangle(place(x, y), place(x + l, y + h), BLANC, GRISBORD, std::max(4.5, echelle));
  if (!texte.empty()) t.texte(place(x + l / 2, y + h / 2), texte, longueur(10), PI_GRAS, NOIR);
}

void panneaufig::selecteur(double x, double y, int16_t choisi) {
  // The game's own geometry: the six lattice steps of size 30.
  geohexa h;
  h.settaillerot(30, 0);
  const pt c = place(x, y);
  for (int16_t i = 0; i < 6; ++i) {
    // The sixth triangle wraps round to direction 0, which closes the hexagon.
    const int16_t j = static_cast<int16_t>((i + 1) % 6);
    // Lattice y points up, the screen's down.
    const pt a{c.x + longueur(h.pasx(i)), c.y - longueur(h.pasy(i))};
    const pt b{c.x + longueur(h.pasx(j)), c.y - longueur(h.pasy(j))};
    t.polygone({c, a, b}, FACEBOUTON, GRISSELECTEUR, std::max(4.5, echelle * 2));
    // Digits fall as i climbs: i = 0 gives 6 % 6 + 1 = 1, i = 1 gives 5 % 6 + 1 = 6, and i = 5
    // gives 2.
    const int16_t chiffre = static_cast<int16_t>((7 - i - 1) % 6 + 1);
    const pt m{(c.x + a.x + b.x) / 3, (c.y + a.y + b.y) / 3};
    t.texte(m, std::string(1, static_cast<char>('0' + chiffre)), longueur(14), PI_GRAS,
            chiffre == choisi ? MAGENTA : NOIR);
  }
}

void panneaufig::fond(double x, double y, double l, double h) {
  t.rectangle(place(x, y), place(x + l, y + h), CYAN, NOIR, std::max(4.5, echelle));
}

void pointeur(toile& t, pt p, double h) {
  // The classic arrow, 25 units high.
  const double u = h / 25;
  // The first point is the tip and lands on p itself; the lowest, at 25, makes the figure h high.
  const double forme[][2] = {{0, 0}, {0, 21}, {5, 16}, {9, 25}, {12, 24}, {8, 15}, {15, 15}};
  std::vector<pt> v;
  for (const auto& q : forme) v.push_back({p.x + q[0] * u, p.y + q[1] * u});
  t.polygone(v, BLANC, NOIR, std::max(4.5, u * 1.5));
}

void souris(toile& t, pt c, double h, bool gauche) {
  const double l = h * 0.62, bord = std::max(4.5, h / 40);
  const pt a{c.x - l / 2, c.y - h / 2}, b{c.x + l / 2, c.y + h / 2};
  t.rectangle(a, b, BLANC, NOIR, bord, l / 2.2);
  // The two buttons share the top third; the pressed one is filled.
  const double ybas = a.y + h * 0.38, milieu = c.x;
  // The red stops one line width short of the middle line: for the left button at h = 100, l is 62
  // and bord 4.5, so it runs from a.x + 6.2 to c.x - 4.5.
  const double x0 = gauche ? a.x + l * 0.1 : milieu + bord, x1 = gauche ? milieu - bord : b.x - l * 0.1;
  t.rectangle({x0, a.y + h * 0.08}, {x1, ybas - bord}, ROUGE, AUCUNE, 0, l / 8);
  t.ligne({{milieu, a.y}, {milieu, ybas}}, NOIR, bord);
  t.ligne({{a.x, ybas}, {b.x, ybas}}, NOIR, bord);
}

void fleche(toile& t, pt a, pt b, double e, couleur c) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
  // Equal ends give no direction and would divide by zero, so nothing is drawn.
  if (l <= 0) return;
  const double ux = dx / l, uy = dy / l, tete = e * 3.2;
  const pt base{b.x - ux * tete, b.y - uy * tete};
  // The shaft ends at the head's base so that its width does not blunt the tip; with e = 10 the
  // head is 32 long and 38.4 wide.
  t.ligne({a, base}, c, e);
  t.polygone(
      {b, {base.x - uy * tete * 0.6, base.y + ux * tete * 0.6}, {base.x + uy * tete * 0.6, base.y - ux * tete * 0.6}},
      c, c, std::max(4.5, e / 3));
}

void croix(toile& t, pt c, double d, couleur coul) {
  // The cross reaches d to each side of c; its strokes are d / 4 wide from d = 36 up, and 9 below
  // that.
  const double e = std::max(9.0, d / 4);
  t.ligne({{c.x - d, c.y - d}, {c.x + d, c.y + d}}, coul, e);
  t.ligne({{c.x - d, c.y + d}, {c.x + d, c.y - d}}, coul, e);
}
