#include "tools/regles/placespage.h"

#include <algorithm>

#include "front/textepage.h"
#include "front/textepageclair.h"

bool chevauche(const boite& a, const boite& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

bool contient(const boite& dehors, const boite& dedans) {
  return dedans.gauche >= dehors.gauche && dedans.droite <= dehors.droite && dedans.haut >= dehors.haut &&
         dedans.bas <= dehors.bas;
}

boite elargie(const boite& b, int32_t marge) {
  return {b.gauche - marge, b.haut - marge, b.droite + marge, b.bas + marge};
}

boite encre(const boite& b) { return {b.gauche, b.haut + (b.bas - b.haut) / 10, b.droite, b.bas}; }

const boite boutonspage[3] = {{30, 490, 60, 520}, {30, 530, 60, 560}, {730, 530, 760, 560}};

int16_t mmenpx(float mm) {
  // The page's own sum: dots per inch times millimetres over the single
  // precision 25.4, in double precision.
  return static_cast<int16_t>(static_cast<int32_t>(100.0 * mm / static_cast<double>(25.4f)));
}

bool policespage::charge(std::string& erreur) {
  const std::string d = dossierpolices;
  for (auto [f, nom] : {std::pair{&droite, "LiberationSans-Regular.ttf"},
                        {&italique, "LiberationSans-Italic.ttf"},
                        {&grasitalique, "LiberationSans-BoldItalic.ttf"},
                        {&signe, "LiberationSerif-Regular.ttf"}}) {
    if (!f->charge(d + nom)) {
      erreur = f->erreur;
      return false;
    }
  }
  return true;
}

namespace {

constexpr int32_t CENTREX = LARGPAGE / 2;
constexpr int32_t CENTREY = HAUTPAGE / 2;
constexpr int32_t DROITE = LARGPAGE - MARGEPAGE;
// The ">" button leaves the closing text this much of its line.
constexpr int32_t AVANTSUIVANT = 730 - MARGEPAGE;

int32_t xdev(float mm) { return CENTREX + mmenpx(mm); }
int32_t ydev(float mm) { return CENTREY - mmenpx(mm); }

// A line written with its vertical middle at y mm: left from x mm, or
// centred on it; the zone runs from gauche to droite (device pixels).
struct pose {
  float x, y, taille;
  bool centre;
  int32_t gauche, droite;
};

// The cell of a text of the given width written at a place.
boite cellule(const pose& p, int32_t largeur) {
  const int32_t h = mmenpx(p.taille), x = xdev(p.x), haut = ydev(p.y) - h / 2;
  const int32_t g = p.centre ? x - largeur / 2 : x;
  return {g, haut, g + largeur, haut + h};
}

// An italic text leans out of its last advance by about an eighth of its
// height.
textepose place(const pose& p, const char* texte, const fontettf* f, bool italique) {
  const int32_t h = mmenpx(p.taille);
  textepose t{texte, cellule(p, 0), f != nullptr, {}};
  t.zone.gauche = p.gauche;
  t.zone.droite = p.droite;
  if (!f) return t;
  t.b = cellule(p, largeurpx(*f, texte, static_cast<int16_t>(h / 3)));
  if (italique) t.b.droite += h / 8;
  return t;
}

// Centred on x mm with the given room on each side.
pose centree(float x, float y, float taille, int32_t demi) {
  return {x, y, taille, true, xdev(x) - demi, xdev(x) + demi};
}

pose agauche(float x, float y, float taille, int32_t droite) { return {x, y, taille, false, xdev(x), droite}; }

// The title, not ours, and the registered sign placed from its centre: the
// title ends left of the sign, so the zone spans from the sign's mirror
// image to the sign.
textepose titre(float x, float y, float xsigne) {
  const int32_t demisigne = 9, h = mmenpx(24);
  const int32_t g = 2 * xdev(x) - xdev(xsigne) - demisigne, haut = ydev(y) - h / 2;
  const boite z{g, haut, xdev(xsigne) + demisigne, haut + h};
  return {"title and registered sign", z, false, z};
}

const fontettf& police(const policespage& p, char style) {
  return style == 'H' ? p.grasitalique : style == 'E' ? p.italique : p.droite;
}

// Every text of the pages but the closing text and the plain body lines
// is italic.
textepose italique(const pose& p, const char* texte, const fontettf& f) { return place(p, texte, &f, true); }

}  // namespace

std::vector<textepose> textesdepage(int16_t page, const policespage& p) {
  const std::vector<const char*> t = partagesclairs();
  std::vector<textepose> v;
  const bool gauche = page >= 2 && page <= 5, droite = page >= 6;
  // The page number, as every page writes it.
  const std::string numero(1, static_cast<char>('0' + page));
  v.push_back(italique(centree(95, 70, 10, 14), numero.c_str(), p.italique));
  if (page == 1) {
    v.push_back(italique(centree(-30, 65, 14, xdev(-30) - MARGEPAGE), t[TP_COUVERTURE1], p.italique));
    v.push_back(italique(centree(20, 52, 14, DROITE - xdev(20)), t[TP_COUVERTURE2], p.italique));
    v.push_back(titre(33, 24, 68));
  }
  if (gauche) v.push_back(titre(0, 60, 35));
  if (droite) v.push_back(titre(-40, 60, -5));
  const float xpied = page == 6 ? -70 : -80;
  v.push_back(italique(agauche(xpied, -70, 3.5f, DROITE), t[TP_PIED], p.italique));
  // Captions: as wide as the "<" button leaves them.
  const int32_t apresprec = boutonspage[1].droite + MARGEPAGE;
  if (page >= 2 && page <= 4)
    v.push_back(italique(centree(-55, -63, 5, xdev(-55) - apresprec), t[TP_LEGENDEA], p.italique));
  if (page == 5) v.push_back(place(centree(-55, -63, 5, xdev(-55) - apresprec), "title repeated", nullptr, true));
  if (droite) {
    v.push_back(italique(centree(-45, -63, 5, xdev(-45) - apresprec), t[TP_LEGENDEB], p.italique));
    // The banner shares its height with the title: it starts past the sign.
    const int32_t apressigne = xdev(-5) + 9 + MARGEPAGE;
    v.push_back(italique(centree(45, 55, 8, xdev(45) - apressigne), t[TP_BANDEAU], p.italique));
  }
  const float yfin = page == 3 ? -60 : page == 4 ? -55 : -65;
  if (page != 1 && page != 5 && page != 9)
    v.push_back(place(agauche(50, yfin, 5, page == 4 ? DROITE : AVANTSUIVANT), t[TP_FIN], &p.droite, false));
  for (const corpsclair& c : corpsclairs())
    if (c.page == page) v.push_back(place(agauche(c.x, c.y, 5, DROITE), c.texte, &police(p, c.style), c.style != 'B'));
  return v;
}
