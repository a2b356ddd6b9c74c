/*
 * Builds the drawing as one growing string and checks the extent of each figure before appending
 * it. Figures come in picture pixels and kept-out boxes in page pixels, which exclut converts. A
 * box has to be declared before the figures it should stop, because mesure compares a figure only
 * with the boxes known at that moment. A figure at fault is still written, so fautes, not mvg,
 * tells whether the picture is usable.
 */
#include "tools/regles/toile.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string nombre(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.1f", v);
  return t;
}

std::string point(pt p) { return nombre(p.x) + "," + nombre(p.y); }

std::string teinte(couleur c) {
  // Tested first because AUCUNE does not fit the six digits of a colour.
  if (c == AUCUNE) return "none";
  char t[16];
  std::snprintf(t, sizeof t, "'#%06X'", static_cast<unsigned>(c));
  return t;
}

// Capitals and digits of the Liberation faces rise 1409 units of 2048.
constexpr double DEMICAPITALE = 1409.0 / 2048 / 2;

}  // namespace

bool policesimage::charge(std::string& erreur) {
  // The paths are kept beside the metrics because the description names the font file itself, so a
  // text is drawn with the face it was measured with.
  chemindroite = std::string(dossierpolices) + "LiberationSans-Regular.ttf";
  chemingras = std::string(dossierpolices) + "LiberationSans-Bold.ttf";
  if (!droite.charge(chemindroite)) {
    erreur = droite.erreur;
    return false;
  }
  if (!gras.charge(chemingras)) {
    erreur = gras.erreur;
    return false;
  }
  return true;
}

// Only a reference to the faces is kept, so they must outlive this object.
toile::toile(int32_t l, int32_t h, int32_t lp, int32_t hp, couleur fond, const policesimage& p)
    : largeur(l), hauteur(h), largpage(lp), hautpage(hp), polices(p) {
  description = "viewbox 0 0 " + std::to_string(l) + " " + std::to_string(h) + "\n";
  // Round joins and caps keep a stroke within half its width of the points, which the measuring in
  // points relies on; a mitred corner would reach further.
  description += "stroke-linejoin round\nstroke-linecap round\n";
  // The background covers the whole picture and so bypasses mesure, which would report it against
  // every kept-out box.
  description +=
      "fill " + teinte(fond) + " stroke none rectangle 0,0 " + std::to_string(l) + "," + std::to_string(h) + "\n";
}

// At 2364 pixels for 800, page columns 30 to 60 span 88.65 to 177.3 and become 88 to 178.
void toile::exclut(const boite& b, const std::string& pourquoi) {
  // Whole picture pixels that cover the page box.
  const boite e{static_cast<int32_t>(px(b.gauche)), static_cast<int32_t>(py(b.haut)),
                static_cast<int32_t>(px(b.droite)) + 1, static_cast<int32_t>(py(b.bas)) + 1};
  exclusions.push_back({e, pourquoi});
}

// The right and bottom sides of a box are outside it, hence the added 1; a figure that reaches
// exactly x = largeur therefore counts as leaving the picture. One figure can record several
// faults, one for the border and one for each box it enters.
void toile::mesure(double gauche, double haut, double droite, double bas, const char* quoi) {
  const boite f{static_cast<int32_t>(gauche), static_cast<int32_t>(haut), static_cast<int32_t>(droite) + 1,
                static_cast<int32_t>(bas) + 1};
  char ou[96];
  // Given in page pixels to compare with the page's layout. A long text is cut to the buffer, but
  // the reason is appended afterwards and stays whole.
  std::snprintf(ou, sizeof ou, "%s at (%.0f, %.0f) - (%.0f, %.0f) page pixels", quoi, gauche * largpage / largeur,
                haut * hautpage / hauteur, droite * largpage / largeur, bas * hautpage / hauteur);
  if (!contient({0, 0, largeur, hauteur}, f)) erreurs.push_back(std::string(ou) + " leaves the picture");
  for (const exclusion& e : exclusions)
    if (chevauche(e.b, f)) erreurs.push_back(std::string(ou) + " enters " + e.pourquoi);
}

// Fill and stroke stay in force in MVG until changed, so each figure states both.
void toile::style(couleur fond, couleur trait, double epaisseur) {
  description += "fill " + teinte(fond) + " stroke " + teinte(trait);
  if (trait != AUCUNE) description += " stroke-width " + nombre(epaisseur);
  description += " ";
}

void toile::points(const char* figure, const char* nom, const std::vector<pt>& p, couleur fond, couleur trait,
                   double epaisseur) {
  // Needs at least one point, which polygone and ligne check before calling.
  double g = p[0].x, d = p[0].x, h = p[0].y, b = p[0].y;
  for (const pt& q : p) {
    g = std::min(g, q.x);
    d = std::max(d, q.x);
    h = std::min(h, q.y);
    b = std::max(b, q.y);
  }
  // A stroke straddles its outline: a width of 6 adds 3 pixels on each side.
  const double e = trait == AUCUNE ? 0 : epaisseur / 2;
  mesure(g - e, h - e, d + e, b + e, nom);
  style(fond, trait, epaisseur);
  description += figure;
  for (const pt& q : p) description += " " + point(q);
  description += "\n";
}

void toile::polygone(const std::vector<pt>& p, couleur fond, couleur trait, double epaisseur) {
  if (!p.empty()) points("polygon", "a polygon", p, fond, trait, epaisseur);
}

// Fewer than two points draw nothing and record no fault. The fill is off because MVG would
// otherwise fill the area a polyline encloses.
void toile::ligne(const std::vector<pt>& p, couleur trait, double epaisseur) {
  if (p.size() >= 2) points("polyline", "a line", p, AUCUNE, trait, epaisseur);
}

void toile::cercle(pt c, double r, couleur fond, couleur trait, double epaisseur) {
  const double e = r + (trait == AUCUNE ? 0 : epaisseur / 2);
  mesure(c.x - e, c.y - e, c.x + e, c.y + e, "a circle");
  style(fond, trait, epaisseur);
  // MVG takes a centre and a point on the rim, not a radius: centre (100, 50) with radius 20 gives
  // 100.0,50.0 120.0,50.0.
  description += "circle " + point(c) + " " + point({c.x + r, c.y}) + "\n";
}

void toile::rectangle(pt a, pt b, couleur fond, couleur trait, double epaisseur, double arrondi) {
  const double e = trait == AUCUNE ? 0 : epaisseur / 2;
  // The two corners may come in either order for the measuring.
  mesure(std::min(a.x, b.x) - e, std::min(a.y, b.y) - e, std::max(a.x, b.x) + e, std::max(a.y, b.y) + e, "a rectangle");
  style(fond, trait, epaisseur);
  if (arrondi > 0)
    description += "roundrectangle " + point(a) + " " + point(b) + " " + nombre(arrondi) + "," + nombre(arrondi) + "\n";
  else description += "rectangle " + point(a) + " " + point(b) + "\n";
}

// MVG places a text by its baseline, so the baseline goes half a capital's height below c: at size
// 100 and y = 500 it lies at 534.4. Only the capital's height is measured, so descenders are not
// counted.
void toile::texte(pt c, const std::string& t, double taille, policeimage p, couleur coul, bool centre) {
  const fontettf& f = polices.de(p);
  const double l = static_cast<double>(f.largeur(t.c_str())) * taille / f.unites();
  const double gauche = centre ? c.x - l / 2 : c.x, demi = taille * DEMICAPITALE;
  mesure(gauche, c.y - demi, gauche + l, c.y + demi, ("the text '" + t + "'").c_str());
  std::string echappe;
  for (char k : t) {
    // An unescaped quote would end the MVG string early, and a lone backslash would swallow the
    // character after it.
    if (k == '\'' || k == '\\') echappe += '\\';
    echappe += k;
  }
  description += "fill " + teinte(coul) + " stroke none font '" + polices.chemin(p) + "' font-size " + nombre(taille) +
                 " text-anchor " + (centre ? "middle" : "start") + " text " + point({c.x, c.y + demi}) + " '" +
                 echappe + "'\n";
}
