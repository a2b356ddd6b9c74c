// The board drawing: both layers, values, pencil marks, line lists,
// filled triangles and rings.
#include "front/dessingri.h"

#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/feuille.h"
#include "front/glyphes.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "front/progres.h"
#include "lib/couleurs.h"
#include "lib/items.h"
#include "lib/nombres.h"

namespace {

const char policechiffres[] = "Arial";
const int16_t graissechiffres = 200;

// The width of cell borders and of the hexa dots' outline.
int16_t traitfin(const grillevue& v) { return static_cast<int16_t>(maxi(1, v.taillepx / 40)); }

// The width of the cells' borders in either line look.
int16_t largeurbord(const grillevue& v, const feuille& p) { return v.traitsfins ? p.mmenpixx(0.12f) : traitfin(v); }

// One layer: the page's origin saved, the busy count raised, the origin of
// the view placed; everything undone at the end.
class couche {
 public:
  couche(const grillevue& v, feuille& p, int16_t drapeau) : page(p) {
    debutattente();
    endessin = 1;
    page.empileorigine();
    v.placeorigine(drapeau, page);
  }
  ~couche() {
    page.depileorigine();
    endessin = 0;
    finattente();
  }
  couche(const couche&) = delete;
  couche& operator=(const couche&) = delete;

 private:
  feuille& page;
};

void lien(feuille& p, const grillevue& v, int16_t a, int16_t b) {
  p.trait(v.xpixcase(a), v.ypixcase(a), v.xpixcase(b), v.ypixcase(b));
}

// Modes 8 and 9: the full hexas as discs.
void disqueshexas(grillevue& v, feuille& p, int16_t c) {
  p.setcrayon(1, coultri);
  p.setpinceau(coultri);
  for (int16_t h = 1; h <= v.nbhexas; ++h) p.cercle(v.xhexa(h), v.yhexa(h), static_cast<int16_t>(c / 2));
}

// Mode 8: each cell linked once to each of its edge neighbours.
void liensvoisins(grillevue& v, feuille& p, int16_t largeur, uint32_t couleur) {
  p.setcrayon(largeur, couleur);
  chaine voisins, nom;
  for (int16_t i = 1; i <= v.nbcases; ++i) {
    trivoisins(voisins, v.listecases.element(i));
    while (voisins.nonvide()) {
      nom.champ(voisins.contenu);
      const int16_t n = v.indicecase(nom.texte());
      if (n > i) lien(p, v, i, n);
    }
  }
}

// Mode 8: a short spoke from every partial hexa towards each of its cells.
void rayonspartiels(grillevue& v, feuille& p, uint32_t couleur) {
  v.fthexacases();
  p.setcrayon(1, couleur);
  for (int16_t h = static_cast<int16_t>(v.nbhexas + 1); h <= v.nbhexastot; ++h) {
    const int16_t hx = v.xhexa(h), hy = v.yhexa(h);
    for (int16_t k : v.tabhexa[h].cases) {
      if (k <= 0) continue;
      p.trait(hx, hy, static_cast<int16_t>(hx + (v.xpixcase(k) - hx) / 5),
              static_cast<int16_t>(hy + (v.ypixcase(k) - hy) / 5));
    }
  }
}

void dessinecase(grillevue& v, feuille& p, int16_t i, int16_t c) {
  p.setpinceau(couleurindice(v.numvue[2], i, coulcase));
  p.setcrayon(largeurbord(v, p), coulbord);
  const int16_t x = v.xpixcase(i), y = v.ypixcase(i);
  switch (v.modeaff) {
    case MODE_CERCLES: p.cercle(x, y, tronque16(c * 0.32f)); return;
    case MODE_LIENS: p.cercle(x, y, tronque16(c * 0.25f)); return;
    case MODE_CONTOURS: {
      point contour[7];
      v.contourpetit(x, y, contour);
      p.polygone(0, 0, contour, 7);
      return;
    }
    default: {
      geotri g;
      v.geotricase(i, g);
      p.polygone(0, 0, g.p, 4);
    }
  }
}

// With sixflag: green links to the lower-numbered cells sharing a corner,
// and a green dot.
void liensvert(grillevue& v, int16_t i) {
  feuille& f = *feuillecour;
  f.setcrayon(1, COUL_VERT);
  f.setpinceau(COUL_VERT);
  for (int16_t k = 0; k < NBVOISINS; ++k) {
    const int16_t n = v.voisin(i, k);
    if (n > 0 && n < i) lien(f, v, i, n);
  }
  f.cercle(v.xpixcase(i), v.ypixcase(i), 4);
}

// The dots at the full hexa centres, outlined in black and filled white.
void pointshexas(grillevue& v, feuille& p) {
  p.setcrayon(traitfin(v), COUL_NOIR);
  p.setpinceau(COUL_BLANC);
  const int16_t r = p.de600(10);
  for (int16_t h = 1; h <= v.nbhexas; ++h) p.cercle(v.xhexa(h), v.yhexa(h), r);
}

// The height and width of a value's font.
void taillevaleur(const grillevue& policevue, float echelle, int16_t& h, int16_t& largeur) {
  h = tronque16(policevue.hautchiffre * echelle);
  largeur = static_cast<int16_t>(h / 2);
  if (policevue.lettresvue) h = tronque16(h * 0.8f);
}

// The value of cell i, from its picture where that gives the pixels of the
// text: upright, and over the plain fill of its cell, which the background
// vouches for in the triangles' look while no green link crosses it.
void ecritvaleur(grillevue& v, feuille& p, uint32_t couleur, int16_t i, char c, float echelle) {
  if (v.rotvue == 0) {
    int16_t h, largeur;
    taillevaleur(v, echelle, h, largeur);
    const int32_t x = p.origx + v.xpixcase(i), y = p.origy - v.ypixcase(i);
    const descglyphe d{h, largeur, graissechiffres, policechiffres, c, couleur};
    // Clear of the borders, the holes' outlines and the rounding of the
    // centre.
    const int16_t bord = largeurbord(v, p);
    const fonduni f{couleurindice(v.numvue[2], i, coulcase), x, y, v.taille / 3.4641016f, bord + 2.0f};
    const bool uni = v.estmodeaff(MODE_TRIANGLES) && !sixflag;
    // Upright, the text's top lies half its height above the centre.
    if (glyphe_ecrit(p.gethdc(), d, uni ? &f : nullptr, static_cast<int16_t>(x), static_cast<int16_t>(y - h / 2)))
      return;
  }
  dessinnombre(v.numvue[2], v, v, p, couleur, i, c, echelle, v.rotvue);
}

// A scroll-arrow triangle from client coordinates (y down) into page
// coordinates, filled.
void zonefleche(feuille& p, int k, uint32_t couleur) {
  point t[4];
  decalepoints(trifleches[k], t, 4, -p.origx, -p.origy);
  miroirpoints(t, t, 4);
  p.setpinceau(couleur);
  p.polygone(0, 0, t, 4);
}

// When either arrow of a pair is shown, both zones are drawn, the shown one
// red and its partner grey.
void pairefleches(feuille& p, int a, int b) {
  if (!fleches[a] && !fleches[b]) return;
  zonefleche(p, a, fleches[a] ? COUL_ROUGE : coulzone);
  zonefleche(p, b, fleches[b] ? COUL_ROUGE : coulzone);
}

}  // namespace

void dessingrifond(grillevue& v, feuille& p, int16_t drapeau, uint32_t couleurlien, uint32_t) {
  pointtrace(v, "debut dessingrifond");
  v.ftdessin();
  couche c(v, p, drapeau);
  p.setpinceau(coulcase);
  const int16_t t = v.taille;
  if (v.estmodeaff(MODE_TRIANGLES)) {
    v.ftext();
    v.dessintriangles(v.listetrous, coultri, coultri);
  }
  if (v.estmodeaff2(MODE_LIENS, MODE_CERCLES) && drapeau == 0) disqueshexas(v, p, t);
  if (v.estmodeaff(MODE_LIENS)) {
    const int16_t largeur = tronque16(t * 0.15f);
    liensvoisins(v, p, static_cast<int16_t>(drapeau ? largeur / 2 : largeur), couleurlien);
    if (drapeau == 0) rayonspartiels(v, p, couleurlien);
  }
  for (int16_t i = 1; i <= v.nbcases; ++i) dessinecase(v, p, i, t);
}

void dessingrifin(grillevue& v, feuille& p, int16_t drapeau, uint32_t, uint32_t couleurligne) {
  pointtrace(v, "debut dessingrifin");
  couche c(v, p, drapeau);
  const float echelle = v.estmodeaff2(MODE_LIENS, MODE_CONTOURS) ? 0.75f : 1.0f;
  for (int16_t i = 1; i <= v.nbcases; ++i) {
    const int16_t val = v.valeur(i);
    if (val > 0 && !sansvaleurs) {
      const uint32_t couleur = v.estdonnee(i) ? coulnombre : coulsaisie;
      ecritvaleur(v, p, couleur, i, carvaleur(v.numvue[2], val), echelle);
    }
    if (sixflag) liensvert(v, i);
    else if (modecour != MODE_PAGES && val <= 0) v.dessinmarques(i);
  }
  if (!v.traitsfins && !v.estmodeaff(MODE_CERCLES)) pointshexas(v, p);
  v.dessinlignes(v.numvue[2], drapeau, static_cast<int16_t>(v.taillepx / 12 + 1), couleurligne);
  pairefleches(p, FLECHEDROITE, FLECHEGAUCHE);
  pairefleches(p, FLECHEHAUT, FLECHEBAS);
}

void dessinnombre(int16_t, const grillevue& policevue, const grillevue& posvue, feuille& p, uint32_t couleur, int16_t n,
                  char c, float echelle, uint16_t rotation) {
  int16_t h, largeur;
  taillevaleur(policevue, echelle, h, largeur);
  policecour.creetournee(h, largeur, static_cast<int16_t>(rotation * 10), 0, graissechiffres, policechiffres);
  policecour.selectionne(p.gethdc());
  policecour.setcouleur(couleur);
  policecour.setcentre(1);
  const char texte[2] = {c, 0};
  policecour.ecritdecal(static_cast<int16_t>(p.origx + posvue.xpixcase(n)),
                        static_cast<int16_t>(p.origy - posvue.ypixcase(n)), texte);
}

void grillevue::dessinmarques(int16_t n) {
  const uint16_t m = tabcases ? tabcases[n].marques : 0;
  // A cell without marks has nothing to show, and no font to make.
  if (!feuillecour || !(m & 63)) return;
  feuille& f = *feuillecour;
  const int16_t s = taillecase;
  // The raise that centres a mark on its slot: 5, 6, 8 and 9 for the
  // sizes 40, 50, 60 and 70.
  const int16_t hausse = static_cast<int16_t>((s + 4) / 8);
  const int16_t h = static_cast<int16_t>(s / 4), largeur = static_cast<int16_t>(s / 4 / 2);
  // The font is made only for a mark that its picture cannot give.
  bool fonte = false;
  for (int16_t d = 1; d <= 6; ++d) {
    if (!(m & (1u << (d - 1)))) continue;
    int32_t x, y;
    posmarque(n, d, x, y);
    y += hausse;
    const char chiffre[2] = {static_cast<char>('0' + d), 0};
    const int16_t xe = static_cast<int16_t>(f.origx + x), ye = static_cast<int16_t>(f.origy - y);
    if (glyphe_ecrit(f.gethdc(), {h, largeur, graissechiffres, policechiffres, chiffre[0], COUL_BLEU}, nullptr, xe, ye))
      continue;
    if (!fonte) {
      policecour.cree(h, largeur, 0, 0, graissechiffres, policechiffres);
      policecour.selectionne(f.gethdc());
      policecour.setcentre(1);
      policecour.setcouleur(COUL_BLEU);
      fonte = true;
    }
    policecour.ecrit(xe, ye, chiffre);
  }
  if (fonte) policecour.restaure();
}

void grillevue::dessinlignes(int16_t, int16_t drapeau, int16_t largeur, uint32_t) {
  if (!feuillecour) return;
  feuille& f = *feuillecour;
  if (estmodeaff(MODE_TRIANGLES)) ftaretes();
  if (drapeau) largeur = static_cast<int16_t>(largeur * 3 / 4);
  f.setcrayon(1, coulligne);
  for (const maillon* m = listearetes.tete; m; m = m->suivant) traitcases(m->texte);
  if (traitsfins) largeur = f.mmenpixx(0.3f);
  f.setcrayon(largeur, coulligne);
  for (const maillon* m = listecontour.tete; m; m = m->suivant) traitcases(m->texte);
  crayoncour.restaure();
}

void grillevue::traitcases(const char* t) {
  if (!feuillecour) return;
  chaine premier, second;
  premier.affecte(t);
  char* deuxpoints = premier.contenu;
  while (*deuxpoints && *deuxpoints != ':') ++deuxpoints;
  second.affecte(premier.texte());
  second.remplace(":", "");
  *deuxpoints = 0;
  int16_t x1, y1, x2, y2;
  pointcase(premier.texte(), x1, y1);
  pointcase(second.texte(), x2, y2);
  feuillecour->trait(x1, y1, x2, y2);
}

void grillevue::pointcase(const char* chemin, int16_t& x, int16_t& y) {
  rosacecase& r = getrosacecase();
  r.litchemin(chemin);
  x = r.xpixel();
  y = r.ypixel();
}

void grillevue::dessintriangles(const liste& noms, uint32_t couleurcrayon, uint32_t couleurpinceau) {
  if (!feuillecour) return;
  feuille& f = *feuillecour;
  f.setcrayon(2, couleurcrayon);
  f.setpinceau(couleurpinceau);
  geotri g;
  for (const maillon* m = noms.tete; m; m = m->suivant) {
    geotrinom(g, m->texte);
    f.polygone(0, 0, g.p, 4);
  }
}

void anneaucase(int16_t dx, int16_t dy, const char* nom, int16_t) {
  if (!feuillecour || !grillecour) return;
  int16_t x, y;
  grillecour->posnom(nom, x, y);
  x = static_cast<int16_t>(x + dx);
  y = static_cast<int16_t>(y + dy);
  const int16_t c = grillecour->taille;
  if (grillecour->estmodeaff(MODE_CERCLES)) feuillecour->cercle(x, y, tronque16(c * 0.88f + 0.5f));
  else feuillecour->hexa(x, y, 0, c);
}

void anneaupos(float xmm, float ymm, const char* nom, int16_t) {
  if (!feuillecour || !grillecour) return;
  anneaucase(feuillecour->mmenpixx(xmm), feuillecour->mmenpixy(ymm), nom, grillecour->taille);
}

void marqueitem(int16_t n, uint32_t couleur) {
  grillevue& v = tabgrilles[0];
  // Only a node of the view's list has a ring.
  const char* nom = n >= 1 ? v.listecentres.element(n) : nullptr;
  if (!nom || !feuillecour) return;
  feuillecour->setpinceauvide();
  setcrayoncourmm(traitfin(v), couleur);
  anneaupos(tronque16(v.origines[0]), tronque16(v.origines[1]), nom, tronque16(feuillecour->pixenmmx(v.taille) + 0.5f));
}

void dessinegrille(float xmm, float ymm, uint16_t rotation, const char* nom, float taillemm, int16_t,
                   uint8_t cachevaleurs) {
  if (!feuillecour) return;
  grillevue& v = tabgrilles[1];
  chargegriint(1, nom);
  settcagrille(1, feuillecour->mmenpixx(taillemm));
  coulligne = COUL_NOIR;
  coulsaisie = COUL_BLEU;
  coulnombre = COUL_BLEU;
  coulcase = COUL_BLANC;
  coultri = eclaircit(COUL_BLEU);
  v.setrot(rotation);
  v.setorigines(xmm, ymm, 115, ymm, 120, ymm);
  sansvaleurs = cachevaleurs;
  dessingrifond(v, *feuillecour, 0, COUL_MAGENTA, COUL_MAGENTA);
  dessingrifin(v, *feuillecour, 0, COUL_MAGENTA, COUL_MAGENTA);
  v.setorigines(0, 0, 0, 0, 0, 0);
}
