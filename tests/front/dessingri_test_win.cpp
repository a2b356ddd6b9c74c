// Built-in grids drawn in both layers into a picture in memory, at the cell
// sizes 40 and 70, and every colour, line, digit, pencil mark, hexa dot and
// ring found where it belongs, by counting the pixels of each colour in
// the boxes where they must be.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/noms.h"
#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/dessingri.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/glyphes.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "lib/compare.h"
#include "tests/front/dib_win.h"

namespace {

// The window's background behind the board.
const COLORREF fond = COUL_CYAN;
const COLORREF jaunepale = 0x99FFFF, bleuclair = 0xFF9999;

struct pt {
  int x, y;
};

// Slot 0 loaded and sized as the game does it, in play colours, on a
// picture with one cell size of margin around the board's box, the board's
// origin node on the page's origin.
class Plateau {
 public:
  grillevue& v = tabgrilles[0];
  std::unique_ptr<dibessai> d;
  int16_t c;

  Plateau(const char* nom, int16_t taille) : c(taille) {
    initmodes();
    derniercle.vide();
    chargegriint(0, nom);
    taillecase = c;
    v.settaille(0, c);
    v.setmodeaff(MODE_TRIANGLES);
    v.setorigine1(0, 0);
    v.ftdessin();
    jeuactif = 1;
    initcouleurs();
    couleursfinales();
    modecour = 5;
    sixflag = sansvaleurs = 0;
    for (uint8_t& f : fleches) f = 0;
    cadregri r;
    v.cadre(r);
    d = std::make_unique<dibessai>(r.droite - r.gauche + 2 * c, r.haut - r.bas + 2 * c, fond);
    pagesur(*d, static_cast<int16_t>(c - r.gauche), static_cast<int16_t>(c + r.haut));
    v.setfeuille(0, feuillecour);
    setgrillecour(&v, 0);
  }
  ~Plateau() { feuilledessin.sethdc(nullptr); }

  pt ecran(int32_t x, int32_t y) const { return {feuillecour->origx + x, feuillecour->origy - y}; }
  pt centre(int16_t n) const { return ecran(v.xpixcase(n), v.ypixcase(n)); }
  pt noeud(const char* nom) const {
    int16_t x, y;
    v.posnom(nom, x, y);
    return ecran(x, y);
  }
  pt hexa(int16_t h) const { return ecran(v.xhexa(h), v.yhexa(h)); }
  void dessine() {
    d->remplit(fond);
    dessingrifond(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    dessingrifin(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
  }
  // The outline's width, and the height of the values.
  int16_t contour() const { return static_cast<int16_t>(c / 12 + 1); }
  int16_t premiervide(int16_t apres = 0) const {
    for (int16_t n = static_cast<int16_t>(apres + 1); n <= v.nbcases; ++n)
      if (!v.estdonnee(n)) return n;
    return 0;
  }
};

// The triangle across the horizontal edge of a cell (from its node along A):
// the ":AF" one below an ":AB" cell, the ":AB" one above an ":AF" cell.
std::string enface(const char* cellule) {
  std::string t = cellule;
  const bool ab = t.compare(t.size() - 3, 3, ":AB") == 0;
  t.replace(t.size() - 3, 3, ab ? ":AF" : ":AB");
  return t;
}

// Pixels of the colour in the column through (x, y), within the reach.
int colonne(const dibessai& d, pt p, COLORREF c, int portee) {
  return d.compte(c, p.x, p.y - portee, p.x, p.y + portee);
}

const struct cas {
  const char* nom;
  int16_t taille;
} plateaux[] = {{"1251-1", 40}, {"1251-1", 70}, {"1222-65", 40}, {"1222-65", 70}};

std::string etiquette(const cas& k) { return std::string(k.nom) + " at " + std::to_string(k.taille); }

TEST(DessinPlateau, FondCasesBorduresTrousEtContour) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    p.dessine();
    const dibessai& d = *p.d;
    // The background around the board.
    EXPECT_EQ(d.compte(fond, 0, 0, d.larg - 1, 2), 3 * d.larg);
    EXPECT_EQ(d.compte(fond, 0, d.haut - 3, d.larg - 1, d.haut - 1), 3 * d.larg);
    EXPECT_EQ(d.compte(fond, 0, 0, 2, d.haut - 1), 3 * d.haut);
    // Each empty cell pale yellow at its centre.
    int vides = 0;
    for (int16_t n = 1; n <= p.v.nbcases; ++n) {
      if (p.v.valeur(n) > 0) continue;
      ++vides;
      const pt m = p.centre(n);
      EXPECT_EQ(d.compteautour(jaunepale, m.x, m.y, 2), 25) << p.v.listecases.element(n);
    }
    EXPECT_GT(vides, 0);
    // Each hole in its colour.
    int trous = 0;
    for (const maillon* m = p.v.listetrous.tete; m; m = m->suivant, ++trous) {
      int16_t x, y;
      p.v.centretri(m->texte, x, y);
      const pt q = p.ecran(x, y);
      EXPECT_EQ(d.compteautour(bleuclair, q.x, q.y, 2), 25) << m->texte;
    }
    EXPECT_EQ(trous > 0, std::string(k.nom) == "1222-65");
    // Across the middle of every horizontal cell edge: one blue pixel
    // between two cells, the outline's width on the border of the board.
    int interieurs = 0, bords = 0;
    for (int16_t n = 1; n <= p.v.nbcases; ++n) {
      geotri g;
      p.v.geotricase(n, g);
      const pt a = p.ecran(g.p[0].x, g.p[0].y), b = p.ecran(g.p[1].x, g.p[1].y);
      ASSERT_EQ(a.y, b.y);
      const pt milieu{(a.x + b.x) / 2, a.y};
      const char* nom = p.v.listecases.element(n);
      const std::string autre = enface(nom);
      if (p.v.indicecase(autre.c_str())) {
        EXPECT_EQ(colonne(d, milieu, COUL_BLEU, 4), 1) << nom;
        ++interieurs;
      } else {
        const int w = colonne(d, milieu, COUL_BLEU, p.contour() + 3);
        EXPECT_GE(w, p.contour()) << nom;
        EXPECT_LE(w, p.contour() + 1) << nom;
        ++bords;
      }
    }
    EXPECT_GT(interieurs, 0);
    EXPECT_GT(bords, 0);
  }
}

// Text is smoothed: its ink is every pixel near enough to its colour, black
// (all three channels dark) or magenta (green dark, red and blue bright);
// the pale yellow of a cell and the blue of its border are neither.
bool encre(COLORREF p, COLORREF c) {
  const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
  if (c == COUL_NOIR) return r < 128 && g < 128 && b < 128;
  return g < 128 && r >= 128 && b >= 128;
}

int compteencre(const dibessai& d, COLORREF c, pt m, int r) {
  int n = 0;
  for (int y = m.y - r; y <= m.y + r; ++y)
    for (int x = m.x - r; x <= m.x + r; ++x) n += encre(d.pixel(x, y), c);
  return n;
}

// The box of the ink of a colour around a point.
RECT boite(const dibessai& d, COLORREF c, pt m, int r) {
  return boiteou(
      d, [c](COLORREF p) { return encre(p, c); }, m.x, m.y, r);
}

TEST(DessinPlateau, ChiffresDesIndicesEtDuJoueur) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    const int16_t joue = p.premiervide();
    ASSERT_GT(joue, 0);
    p.v.setvaleur(joue, p.v.tabcases[joue].val);
    p.dessine();
    const dibessai& d = *p.d;
    const int16_t h = p.v.hautchiffre;
    const int r = h / 2;
    // Arial's digits are 0.716 of its em, which is the font's height over
    // 1.117; they stand centred on the cell.
    const double hautchiffre = 0.716 * h / 1.117;
    for (int16_t n = 1; n <= p.v.nbcases; ++n) {
      if (p.v.valeur(n) <= 0) continue;
      const pt m = p.centre(n);
      const COLORREF couleur = n == joue ? COUL_MAGENTA : COUL_NOIR;
      const COLORREF autre = n == joue ? COUL_NOIR : COUL_MAGENTA;
      const char* nom = p.v.listecases.element(n);
      EXPECT_GE(d.compteautour(couleur, m.x, m.y, r), 2) << nom;
      EXPECT_GE(compteencre(d, couleur, m, r), h) << nom;
      EXPECT_EQ(compteencre(d, autre, m, r), 0) << nom;
      const RECT b = boite(d, couleur, m, r);
      EXPECT_NEAR((b.left + b.right) / 2.0, m.x, 2.5) << nom;
      EXPECT_NEAR((b.top + b.bottom) / 2.0, m.y, 2.5) << nom;
      EXPECT_NEAR(b.bottom - b.top + 1, hautchiffre, 2.5) << nom;
    }
    EXPECT_EQ(p.v.estdonnee(joue), 0);
  }
}

// Pencil marks in blue at their six slots: what a drawing with marks adds
// to the same drawing without them lies in the boxes of the slots.
TEST(DessinPlateau, MarquesAuxSixPlaces) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    // An empty ":AB" cell and an empty ":AF" cell with all six marks, and
    // a third with the single mark 4.
    int16_t ab = 0, af = 0, seule = 0;
    for (int16_t n = p.premiervide(); n && !seule; n = p.premiervide(n)) {
      int16_t& forme = p.v.caseab(n) ? ab : af;
      if (!forme) forme = n;
      else if (ab && af) seule = n;
    }
    ASSERT_TRUE(ab && af && seule);
    p.dessine();
    const std::vector<uint32_t> sans = p.d->copie();
    p.v.tabcases[ab].marques = p.v.tabcases[af].marques = 63;
    p.v.tabcases[seule].marques = 8;
    p.dessine();
    const std::vector<uint32_t> avec = p.d->copie();
    const dibessai& d = *p.d;
    const int e = k.taille / 8;
    std::vector<pt> places;
    for (int16_t n : {ab, af, seule})
      for (int16_t chiffre = 1; chiffre <= 6; ++chiffre) {
        if (!(p.v.tabcases[n].marques & (1 << (chiffre - 1)))) continue;
        int32_t x, y;
        p.v.posmarque(n, chiffre, x, y);
        places.push_back(p.ecran(x, y));
      }
    ASSERT_EQ(places.size(), 13u);
    std::vector<int> bleus(places.size());
    int hors = 0;
    for (int y = 0; y < d.haut; ++y)
      for (int x = 0; x < d.larg; ++x) {
        const size_t i = static_cast<size_t>(y * d.larg + x);
        if (avec[i] == sans[i]) continue;
        bool dedans = false;
        for (size_t s = 0; s < places.size(); ++s) {
          if (std::abs(x - places[s].x) > e || std::abs(y - places[s].y) > e + 1) continue;
          dedans = true;
          // Blue as the picture stores it, red in the high byte.
          bleus[s] += (avec[i] & 0xFFFFFF) == 0x0000FF;
        }
        hors += !dedans;
      }
    EXPECT_EQ(hors, 0);
    for (size_t s = 0; s < places.size(); ++s) EXPECT_GE(bleus[s], 3) << s;
    // A cell with a value shows its digit and none of its marks.
    p.v.setvaleur(seule, p.v.tabcases[seule].val);
    p.v.tabcases[seule].marques = 0;
    p.dessine();
    const std::vector<uint32_t> valeur = p.d->copie();
    p.v.tabcases[seule].marques = 63;
    p.dessine();
    EXPECT_TRUE(p.d->copie() == valeur);
  }
}

TEST(DessinPlateau, PointsAuxCentresDesHexas) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    p.dessine();
    for (int16_t h = 1; h <= p.v.nbhexas; ++h) {
      const pt m = p.hexa(h);
      EXPECT_GE(p.d->compteautour(COUL_NOIR, m.x, m.y, 2), 2) << h;
      EXPECT_EQ(p.d->compteautour(COUL_NOIR, m.x, m.y, 4), p.d->compteautour(COUL_NOIR, m.x, m.y, 2)) << h;
    }
  }
}

// On a page of 300 dots per inch the dots are wide enough to show their
// inside: white, whatever brush came before.
TEST(DessinPlateau, PointsRemplisDeBlanc) {
  Plateau p("1251-1", 70);
  feuillecour->setresol(300, 300);
  const int16_t r = feuillecour->de600(10);
  ASSERT_EQ(r, 5);
  p.dessine();
  for (int16_t h = 1; h <= p.v.nbhexas; ++h) {
    const pt m = p.hexa(h);
    EXPECT_GE(p.d->compteautour(COUL_BLANC, m.x, m.y, r - 3), 6) << h;
    EXPECT_EQ(p.d->compteautour(jaunepale, m.x, m.y, r - 3), 0) << h;
  }
}

// The middles of the six rims of a hexa.
std::vector<pt> milieuxdesbords(const Plateau& p, const char* hexa) {
  static const char lettres[] = "ABCDEF";
  std::vector<pt> v;
  for (int i = 0; i < 6; ++i) {
    const pt a = p.noeud((std::string(hexa) + lettres[i]).c_str());
    const pt b = p.noeud((std::string(hexa) + lettres[(i + 1) % 6]).c_str());
    v.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  return v;
}

TEST(DessinPlateau, AnneauxDuPlusAncienAuPlusRecent) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    // Two full hexas sharing a rim (their centres AB or a turn of it
    // apart), and a third as far as can be.
    std::string premier, voisin;
    for (const maillon* m = p.v.listehexa.tete; m && premier.empty(); m = m->suivant)
      for (const char* pas : {"AB", "BC", "CD", "DE", "EF", "FA"}) {
        chaine n;
        nomcanonlong(n, (std::string(m->texte) + pas).c_str());
        if (!p.v.indicehexa(n.texte())) continue;
        premier = m->texte;
        voisin = n.texte();
        break;
      }
    ASSERT_FALSE(premier.empty());
    const pt a = p.noeud(premier.c_str());
    std::string loin;
    double dmax = 0;
    for (const maillon* m = p.v.listehexa.tete; m; m = m->suivant) {
      const pt b = p.noeud(m->texte);
      const double dist = std::hypot(b.x - a.x, b.y - a.y);
      if (dist <= dmax) continue;
      dmax = dist;
      loin = m->texte;
    }
    ASSERT_GT(dmax, 3.0 * k.taille);
    p.dessine();
    const std::vector<uint32_t> sans = p.d->copie();
    const auto position = [&](const std::string& nom) {
      return static_cast<int16_t>(p.v.listecentres.indice(nom.c_str()));
    };
    marqueitem(position(premier), COUL_ORANGE);
    marqueitem(position(loin), COUL_VERT);
    marqueitem(position(voisin), COUL_ROUGE);
    const dibessai& d = *p.d;
    // Each ring in its colour at the middle of its rims; the rim the two
    // neighbours share shows the newest.
    const std::vector<pt> orange = milieuxdesbords(p, premier.c_str()), rouge = milieuxdesbords(p, voisin.c_str());
    int partages = 0;
    for (const pt& m : orange) {
      const bool commun = std::any_of(rouge.begin(), rouge.end(), [&](const pt& q) {
        return std::abs(q.x - m.x) <= 1 && std::abs(q.y - m.y) <= 1;
      });
      partages += commun;
      EXPECT_GE(d.compteautour(commun ? COUL_ROUGE : COUL_ORANGE, m.x, m.y, 1), 3) << m.x << "," << m.y;
    }
    EXPECT_EQ(partages, 1);
    for (const pt& m : rouge) EXPECT_GE(d.compteautour(COUL_ROUGE, m.x, m.y, 1), 3);
    for (const pt& m : milieuxdesbords(p, loin.c_str())) EXPECT_GE(d.compteautour(COUL_VERT, m.x, m.y, 1), 3);
    // Nothing changed away from the three rings.
    const std::vector<uint32_t> avec = d.copie();
    int ailleurs = 0;
    for (int y = 0; y < d.haut; ++y)
      for (int x = 0; x < d.larg; ++x) {
        const size_t i = static_cast<size_t>(y * d.larg + x);
        if (avec[i] == sans[i]) continue;
        const auto pres = [&](const std::string& hexa) {
          const pt c = p.noeud(hexa.c_str());
          const double dist = std::hypot(x - c.x, y - c.y);
          return dist <= k.taille + 3 && dist >= k.taille * 0.85 - 3;
        };
        ailleurs += !(pres(premier) || pres(voisin) || pres(loin));
      }
    EXPECT_EQ(ailleurs, 0);
  }
}

// With the flag of the six digits, no marks: green links between cells
// sharing a corner and a green dot on every cell.
TEST(DessinPlateau, LiensDesSixChiffres) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    const int16_t marquee = p.premiervide();
    p.v.tabcases[marquee].marques = 63;
    sixflag = 1;
    p.dessine();
    sixflag = 0;
    const dibessai& d = *p.d;
    p.v.ftbco();
    int liens = 0, vus = 0;
    for (int16_t n = 1; n <= p.v.nbcases; ++n) {
      const pt m = p.centre(n);
      EXPECT_GE(d.compteautour(COUL_VERT, m.x, m.y, 4), 25) << n;
      for (int16_t s = 0; s < NBVOISINS; ++s) {
        const int16_t w = p.v.voisin(n, s);
        if (w <= 0 || w >= n) continue;
        ++liens;
        // A quarter of the way from each end, inside the two cells.
        const pt q = p.centre(w);
        const pt a{m.x + (q.x - m.x) / 4, m.y + (q.y - m.y) / 4}, b{q.x + (m.x - q.x) / 4, q.y + (m.y - q.y) / 4};
        vus += d.compteautour(COUL_VERT, a.x, a.y, 1) > 0 && d.compteautour(COUL_VERT, b.x, b.y, 1) > 0;
      }
    }
    EXPECT_GT(liens, p.v.nbcases);
    EXPECT_EQ(vus, liens);
    // No mark: no blue inside the marked cell away from its borders.
    const pt m = p.centre(marquee);
    EXPECT_EQ(d.compteautour(COUL_BLEU, m.x, m.y, k.taille / 8), 0);
  }
}

// The foreground alone, over a copy of the background, whatever origin the
// page was left with: the same picture as both layers at once.
TEST(DessinPlateau, PremierPlanSeulSurLeFondCopie) {
  for (const cas& k : plateaux) {
    SCOPED_TRACE(etiquette(k));
    Plateau p(k.nom, k.taille);
    const int16_t joue = p.premiervide();
    p.v.setvaleur(joue, p.v.tabcases[joue].val);
    p.v.tabcases[p.premiervide(joue)].marques = 21;
    p.dessine();
    const std::vector<uint32_t> complet = p.d->copie();
    p.d->remplit(fond);
    dessingrifond(p.v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    const int16_t ox = feuillecour->origx, oy = feuillecour->origy;
    feuillecour->origx = feuillecour->origy = 0;
    dessingrifin(p.v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    EXPECT_EQ(feuillecour->origx, 0);
    feuillecour->origx = ox;
    feuillecour->origy = oy;
    EXPECT_TRUE(p.d->copie() == complet);
    EXPECT_EQ(nbattente, 0);
  }
}

TEST(DessinPlateau, ZonesDesFlechesDeDefilement) {
  Plateau p("1251-1", 40);
  // Triangles in client coordinates (y down) in the free corners.
  const point droite[4] = {{5, 5}, {5, 25}, {25, 15}, {5, 5}}, gauche[4] = {{35, 5}, {35, 25}, {55, 15}, {35, 5}};
  std::copy(droite, droite + 4, trifleches[FLECHEDROITE]);
  std::copy(gauche, gauche + 4, trifleches[FLECHEGAUCHE]);
  const point haut[4] = {{5, 35}, {5, 55}, {25, 45}, {5, 35}};
  std::copy(haut, haut + 4, trifleches[FLECHEHAUT]);
  std::copy(haut, haut + 4, trifleches[FLECHEBAS]);
  p.dessine();
  EXPECT_EQ(p.d->pixel(10, 15), fond);
  EXPECT_EQ(p.d->pixel(10, 45), fond);
  fleches[FLECHEGAUCHE] = 1;
  p.dessine();
  EXPECT_EQ(p.d->pixel(40, 15), COUL_ROUGE);
  EXPECT_EQ(p.d->pixel(10, 15), coulzone);
  EXPECT_EQ(p.d->pixel(10, 45), fond);
  fleches[FLECHEGAUCHE] = 0;
}

// The modes the game does not use: each cell's figure, the full hexas'
// discs of modes 8 and 9 and their dots, the links of mode 8, and the
// round rings of mode 9.
TEST(DessinPlateau, AutresModesDAffichage) {
  const struct {
    uint16_t mode;
    bool disques, points;
  } modes[] = {{MODE_LIENS, true, true}, {MODE_CERCLES, true, false}, {MODE_CONTOURS, false, true}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    Plateau p("1251-1", 70);
    p.v.setmodeaff(m.mode);
    p.d->remplit(fond);
    dessingrifond(p.v, *feuillecour, 0, COUL_VERT, COUL_BLEU);
    dessingrifin(p.v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
    const dibessai& d = *p.d;
    for (int16_t n = 1; n <= p.v.nbcases; ++n) {
      if (p.v.valeur(n) > 0) continue;
      const pt c = p.centre(n);
      EXPECT_EQ(d.compteautour(jaunepale, c.x, c.y, 3), 49) << n;
    }
    for (int16_t h = 1; h <= p.v.nbhexas; ++h) {
      const pt c = p.hexa(h);
      EXPECT_EQ(d.compteautour(bleuclair, c.x, c.y, 5) > 20, m.disques) << h;
      EXPECT_EQ(d.compteautour(COUL_NOIR, c.x, c.y, 2) > 0, m.points) << h;
    }
    if (m.mode == MODE_LIENS) {
      // Between two cells sharing an edge, outside both circles, the link.
      p.v.ftbco();
      int liens = 0;
      for (int16_t n = 1; n <= p.v.nbcases; ++n) {
        chaine voisins, nom;
        trivoisins(voisins, p.v.listecases.element(n));
        while (voisins.nonvide()) {
          nom.champ(voisins.contenu);
          const int16_t w = p.v.indicecase(nom.texte());
          if (w <= n) continue;
          const pt a = p.centre(n), b = p.centre(w);
          ++liens;
          EXPECT_GT(d.compteautour(COUL_VERT, (a.x + b.x) / 2, (a.y + b.y) / 2, 4), 10) << n << "-" << w;
        }
      }
      EXPECT_GT(liens, p.v.nbcases);
    }
    if (m.mode == MODE_CERCLES) {
      const int16_t h = 1;
      marqueitem(static_cast<int16_t>(p.v.listecentres.indice(p.v.listehexa.element(h))), COUL_ROUGE);
      const pt c = p.hexa(h);
      const int r = static_cast<int>(0.88 * 70 + 0.5);
      for (const pt& q : {pt{c.x + r, c.y}, pt{c.x - r, c.y}, pt{c.x, c.y - r}, pt{c.x, c.y + r}})
        EXPECT_GT(d.compteautour(COUL_ROUGE, q.x, q.y, 2), 3) << q.x << "," << q.y;
    }
  }
}

// A built-in grid drawn at a place of the page with fixed colours, and its
// values hidden when asked: white cells, black lines.
TEST(DessinPlateau, GrilleDessineeAUnePlace) {
  Plateau p("1222-65", 40);
  p.d->remplit(fond);
  dessinegrille(-10, 5, 0, "1251-1", 10, 0, 1);
  grillevue& v = tabgrilles[1];
  EXPECT_STREQ(v.nomvue.texte(), "1251-1");
  EXPECT_EQ(v.taillepx, feuillecour->mmenpixx(10));
  for (float o : v.origines) EXPECT_EQ(o, 0.0f);
  EXPECT_EQ(sansvaleurs, 1);
  EXPECT_EQ(coulcase, COUL_BLANC);
  EXPECT_EQ(coulligne, COUL_NOIR);
  EXPECT_EQ(nbattente, 0);
  // The board's origin 10 mm left of and 5 mm above the page's centre.
  const int ox = feuillecour->centrex + feuillecour->mmenpixx(-10),
            oy = feuillecour->centrey - feuillecour->mmenpixy(5);
  v.ftdessin();
  for (int16_t n = 1; n <= v.nbcases; ++n) {
    const int x = ox + v.xpixcase(n), y = oy - v.ypixcase(n);
    EXPECT_EQ(p.d->compteautour(COUL_BLANC, x, y, 3), 49) << n;
  }
  EXPECT_GT(p.d->compte(COUL_NOIR, 0, 0, p.d->larg - 1, p.d->haut - 1), 100);
  sansvaleurs = 0;
}

// A picture of the screen's kind, as the game's picture cache holds them,
// in a memory context, its pixels read back.
struct imageecran {
  HDC dc;
  HBITMAP bm;
  HGDIOBJ ancien;
  int larg, haut;
  imageecran(int l, int h) : larg(l), haut(h) {
    HDC ecran = GetDC(nullptr);
    dc = CreateCompatibleDC(ecran);
    bm = poignee<HBITMAP>(gdi_creebitmap(poignee<hcontexte>(ecran), l, h));
    ReleaseDC(nullptr, ecran);
    ancien = SelectObject(dc, bm);
  }
  ~imageecran() {
    oublieporteurs(poignee<hcontexte>(dc));
    SelectObject(dc, ancien);
    gdi_supprime(poignee<hobjet>(bm));
    DeleteDC(dc);
  }
  void remplit(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    const RECT r{0, 0, larg, haut};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  std::vector<uint32_t> pixels() const {
    std::vector<uint32_t> p(static_cast<size_t>(larg * haut));
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof bi.bmiHeader, larg, -haut, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(dc, bm, 0, static_cast<UINT>(haut), p.data(), &bi, DIB_RGB_COLORS);
    for (uint32_t& x : p) x &= 0xFFFFFF;
    return p;
  }
};

size_t ecarts(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  size_t n = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// The board's texts written from their pictures give the very pixels of
// the text calls, on a picture of the tests' kind and on one of the
// screen's kind, which the game draws on: clues, the player's values and
// all six pencil marks in the other empty cells, at every cell size, on
// grids with and without holes, in the triangles' look, with letters, with
// the green links and in another look. The pictures serve in the triangles'
// look.
TEST(DessinPlateau, TextesDesImagesCommeLesAppelsDeTexte) {
  const struct {
    uint16_t mode;
    uint8_t lettres, six;
  } variantes[] = {{MODE_TRIANGLES, 0, 0}, {MODE_TRIANGLES, 1, 0}, {MODE_TRIANGLES, 0, 1}, {MODE_CONTOURS, 0, 0}};
  for (const char* nom : {"1251-1", "1222-65", "2404-2"})
    for (int16_t taille = 40; taille <= 70; taille = static_cast<int16_t>(taille + 10))
      for (const auto& w : variantes) {
        SCOPED_TRACE(std::string(nom) + " at " + std::to_string(taille) + ", look " + std::to_string(w.mode) +
                     (w.lettres ? ", letters" : "") + (w.six ? ", links" : ""));
        Plateau p(nom, taille);
        p.v.setmodeaff(w.mode);
        p.v.lettresvue = w.lettres;
        sixflag = w.six;
        int16_t vides = 0;
        for (int16_t n = 1; n <= p.v.nbcases; ++n) {
          if (p.v.estdonnee(n)) continue;
          if (++vides % 2) {
            p.v.setvaleur(n, p.v.tabcases[n].val);
          } else {
            p.v.tabcases[n].marques = 63;
          }
        }
        imageecran e(p.d->larg, p.d->haut);
        const auto dessinesur = [&](bool surecran) {
          if (surecran) {
            feuillecour->sethdc(poignee<hcontexte>(e.dc));
            e.remplit(fond);
            dessingrifond(p.v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
            dessingrifin(p.v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
            return e.pixels();
          }
          feuillecour->sethdc(p.d->contexte());
          p.dessine();
          return p.d->copie();
        };
        for (bool surecran : {false, true}) {
          glyphesactifs = 0;
          const std::vector<uint32_t> attendu = dessinesur(surecran);
          glyphesactifs = 1;
          const int32_t servis = nbglyphesservis;
          EXPECT_EQ(ecarts(dessinesur(surecran), attendu), 0u) << (surecran ? "screen's kind" : "tests' kind");
          if (w.mode == MODE_TRIANGLES && !w.six) {
            EXPECT_GT(nbglyphesservis, servis);
          }
        }
        sixflag = 0;
      }
}

TEST(DessinPlateau, ImageAVoir) {
  Plateau p("1222-65", 70);
  const int16_t joue = p.premiervide();
  p.v.setvaleur(joue, p.v.tabcases[joue].val);
  for (int16_t n = p.premiervide(joue), k = 1; n && k < 64; n = p.premiervide(n), k = static_cast<int16_t>(k * 2 + 1))
    p.v.tabcases[n].marques = static_cast<uint16_t>(k);
  p.dessine();
  marqueitem(static_cast<int16_t>(p.v.listecentres.indice(p.v.listehexa.element(1))), COUL_ORANGE);
  marqueitem(static_cast<int16_t>(p.v.listecentres.indice(p.v.listehexa.element(2))), COUL_VERT);
  marqueitem(static_cast<int16_t>(p.v.listecentres.indice(p.v.listehexa.element(3))), COUL_ROUGE);
  EXPECT_TRUE(p.d->sauve("plateau-1222-65-70.bmp"));
}

}  // namespace
