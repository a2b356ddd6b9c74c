// The rules pages drawn into an 800 x 600 picture as the paint of the rules
// mode draws them: the picture stretched over the whole page, every text
// line in the font the page selects, clear of the page buttons, of the
// page's edge and of every other line, the registered sign just right of
// the title, the page number in its box; the board's page given back as it
// was; each picture loaded once; a missing picture leaving cyan and texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "front/appli.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/image.h"
#include "front/lignespage.h"
#include "front/pages.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "tests/front/dib_win.h"

namespace {

const COLORREF blanc = RGB(255, 255, 255), noir = RGB(0, 0, 0);
// The light ground of every picture.
const COLORREF fondimage = RGB(255, 253, 242);

// The page buttons "R", "<" and ">" at their client places.
const RECT boutons[3] = {{30, 490, 60, 520}, {30, 530, 60, 560}, {730, 530, 760, 560}};
const RECT toutelapage{0, 0, 800, 600};
// The page's cyan as the picture's memory holds it, red in the third byte.
const uint32_t cyanbrut = 0x00FFFF;

hmodule programme() { return reinterpret_cast<hmodule>(GetModuleHandleA(nullptr)); }

std::string montre(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}
// Right and bottom sides are outside.
bool chevauche(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool dans(const RECT& dehors, const RECT& r) {
  return r.left >= dehors.left && r.right <= dehors.right && r.top >= dehors.top && r.bottom <= dehors.bottom;
}
bool dedans(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// One text of a page: its cell as the font's metrics give it (the advance
// width, widened by what the first and last glyphs lean out of it, and the
// font's height from the top the page writes at), and the box of the ink
// it really leaves on the page.
struct textemesure {
  std::string texte;
  RECT cellule;
  RECT encre;
};

// The walker's visitor that writes each line alone, as the page writes it
// (ecritligne on feuilledessin at the page's resolution and centre), and
// measures it in the font that ecritligne has just selected.
class mesureur {
 public:
  std::vector<textemesure> textes;
  // The sign, and the title it belongs to.
  RECT signe{}, titrepose{};

  explicit mesureur(const char* faceentree) : d(800, 600, blanc) {
    pagesur(d, 400, 300);
    feuilledessin.setresol(100, 100);
    feuilledessin.setorigine(0, 0);
    nompolice.affecte(faceentree);
  }

  void pinceauvide() { feuillecour->setpinceauvide(); }
  void crayonnoir() { setcrayoncour(1, COUL_NOIR); }
  void face(const char* f) { nompolice.affecte(f); }
  void ligne(int16_t x, int16_t y, const styleligne& s, const char* t) {
    const std::string texte = t;
    d.remplit(blanc);
    setcrayoncour(1, COUL_NOIR);
    ecritligne(x, y, 0, s.taille, s.italique, s.graisse, s.centre, texte.c_str());
    const int px = feuillecour->origx + feuillecour->mmenpixx(x);
    const int py = feuillecour->origy - feuillecour->mmenpixy(y) - policecour.dy;
    textes.push_back({texte, cellule(texte, px, py, s.centre != 0), encre()});
    if (s.taille == SL_TITRE.taille && titrepose.right == 0) titrepose = textes.back().encre;
  }
  void marque(float x, float y, float taille) {
    d.remplit(blanc);
    feuillecour->marquedeposee(x, y, taille);
    policecour.selectionne(feuillecour->gethdc());
    const int px = feuillecour->origx + feuillecour->mmenpixx(static_cast<float>(static_cast<int>(x)));
    const int py = feuillecour->origy - feuillecour->mmenpixy(static_cast<float>(static_cast<int>(y))) - policecour.dy;
    textes.push_back({"\xAE", cellule("\xAE", px, py, true), encre()});
    policecour.restaure();
    signe = textes.back().cellule;
  }

 private:
  dibessai d;

  RECT cellule(const std::string& t, int x, int haut, bool centre) const {
    SIZE s{};
    EXPECT_TRUE(GetTextExtentPoint32A(d.dc, t.c_str(), static_cast<int>(t.size()), &s)) << t;
    TEXTMETRICA tm{};
    GetTextMetricsA(d.dc, &tm);
    ABC premier{}, dernier{};
    const UINT c1 = static_cast<unsigned char>(t.front()), c2 = static_cast<unsigned char>(t.back());
    GetCharABCWidthsA(d.dc, c1, c1, &premier);
    GetCharABCWidthsA(d.dc, c2, c2, &dernier);
    const int gauche = centre ? x - s.cx / 2 : x;
    return {gauche + std::min(0, premier.abcA), haut, gauche + s.cx - std::min(0, dernier.abcC), haut + tm.tmHeight};
  }
  RECT encre() const {
    const std::vector<uint32_t> p = d.copie();
    RECT b{d.larg, d.haut, 0, 0};
    for (int y = 0; y < d.haut; ++y)
      for (int x = 0; x < d.larg; ++x) {
        if ((p[static_cast<size_t>(y * d.larg + x)] & 0xFFFFFF) == 0xFFFFFF) continue;
        b = {std::min<LONG>(b.left, x), std::min<LONG>(b.top, y), std::max<LONG>(b.right, x + 1),
             std::max<LONG>(b.bottom, y + 1)};
      }
    return b;
  }
};

// Every text of page n, measured, in drawing order, the page number last.
void mesurepage(int16_t n, mesureur& m) {
  parcourspage(n, m);
  parcoursnumero(n, m);
}

// The board's page over the picture as a board paint leaves it: at the
// screen's resolution, its centre and origin where the board put them.
class Pages : public ::testing::Test {
 protected:
  dibessai d{800, 600, blanc};
  void SetUp() override {
    hinstance = programme();
    nompolice.affecte(FACENUMERO);
    pagesur(d, 321, 234);
    feuilledessin.origx = 250;
    feuilledessin.origy = 180;
  }
  void TearDown() override {
    for (image& im : images) im.libere();
    feuilledessin.sethdc(nullptr);
  }
  void dessine(int16_t n) {
    pagesur(d, 321, 234);
    dessinpage(n);
    GdiFlush();
  }
  // The pixels that are not the colour of the picture (or of the page's
  // cyan where the reference is null) and lie outside every text.
  int horstextes(const mesureur& m, const dibessai* ref, RECT& premier) const {
    const std::vector<uint32_t> page = d.copie();
    const std::vector<uint32_t> attendus = ref ? ref->copie() : std::vector<uint32_t>(page.size(), cyanbrut);
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const size_t i = static_cast<size_t>(y * 800 + x);
        if ((page[i] & 0xFFFFFF) == (attendus[i] & 0xFFFFFF)) continue;
        const bool texte = std::any_of(m.textes.begin(), m.textes.end(),
                                       [&](const textemesure& t) { return dedans(t.cellule, x, y); });
        if (texte) continue;
        if (n++ == 0) premier = {x, y, x + 1, y + 1};
      }
    return n;
  }
};

TEST_F(Pages, LignesDansLaPageHorsDesBoutonsSansSeToucher) {
  struct cas {
    int16_t page;
    const char* face;  // what nompolice holds on entry
  };
  // Page 1 drawn first of all writes its first lines in an empty face.
  const cas table[] = {{1, ""},         {1, FACENUMERO}, {2, FACENUMERO}, {3, FACENUMERO}, {4, FACENUMERO},
                       {5, FACENUMERO}, {6, FACENUMERO}, {7, FACENUMERO}, {8, FACENUMERO}, {9, FACENUMERO}};
  for (const cas& c : table) {
    mesureur m(c.face);
    mesurepage(c.page, m);
    const std::vector<textemesure>& v = m.textes;
    for (size_t i = 0; i < v.size(); ++i) {
      const textemesure& t = v[i];
      SCOPED_TRACE("page " + std::to_string(c.page) + " \"" + c.face + "\": " + t.texte);
      ASSERT_GT(t.encre.right, t.encre.left) << "no ink";
      EXPECT_TRUE(dans(t.cellule, t.encre)) << "ink " << montre(t.encre) << " outside its cell " << montre(t.cellule);
      EXPECT_TRUE(dans(toutelapage, t.cellule)) << montre(t.cellule);
      for (const RECT& b : boutons) EXPECT_FALSE(chevauche(b, t.cellule)) << montre(t.cellule) << " on a button";
      // Stacked lines may share the leading above the accents of their
      // capitals, never ink.
      for (size_t k = i + 1; k < v.size(); ++k)
        EXPECT_FALSE(chevauche(t.encre, v[k].encre))
            << montre(t.encre) << " meets " << v[k].texte << " " << montre(v[k].encre);
    }
    // The sign is just right of the title: clear of it, nearer to its end
    // than the height of its capitals, level with their tops.
    SCOPED_TRACE(c.page);
    const RECT& t = m.titrepose;
    EXPECT_GE(m.signe.left, t.right) << montre(m.signe) << " after the title " << montre(t);
    EXPECT_LT(m.signe.left - t.right, t.bottom - t.top) << montre(m.signe) << " after the title " << montre(t);
    EXPECT_NEAR(m.signe.top, t.top, 5) << montre(m.signe) << " after the title " << montre(t);
  }
}

// The page number 1 at device (774, 25), 39 pixels high; a body line at
// (0, 20) mm written from x 400 with its middle at y 222.
TEST_F(Pages, PlacesDesExemples) {
  mesureur m(FACENUMERO);
  mesurepage(2, m);
  const textemesure& numero = m.textes.back();
  ASSERT_EQ(numero.texte, "2");
  EXPECT_NEAR((numero.cellule.left + numero.cellule.right) / 2.0, 774, 1);
  EXPECT_EQ(numero.cellule.top, 25 - 39 / 2);
  EXPECT_EQ(numero.cellule.bottom - numero.cellule.top, 39);
  const auto corps = std::find_if(m.textes.begin(), m.textes.end(),
                                  [](const textemesure& t) { return t.texte.rfind("Le plateau est", 0) == 0; });
  ASSERT_NE(corps, m.textes.end());
  EXPECT_EQ(corps->cellule.left, 400);
  EXPECT_GE(corps->encre.left, 400);
  EXPECT_LE(corps->encre.left, 403);
  EXPECT_EQ(corps->cellule.top, 222 - 19 / 2);
  EXPECT_LT(corps->encre.top, 222);
  EXPECT_GT(corps->encre.bottom, 222);
}

TEST_F(Pages, ImageEtireeSurToutLaPageSousSesTextes) {
  for (int16_t n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    mesureur m(FACENUMERO);
    mesurepage(n, m);
    dibessai ref(800, 600);
    imagereference(n, ref);
    dessine(n);
    // Outside the texts, the page is the picture, pixel for pixel: its
    // light ground and its flat colours, and no cyan left over.
    RECT premier{};
    EXPECT_EQ(horstextes(m, &ref, premier), 0) << "first at " << montre(premier);
    EXPECT_GT(d.compte(fondimage, 0, 0, 799, 599), 800 * 600 / 4);
    // The texts are written over it in black, the page number in its box.
    for (const textemesure& t : m.textes) {
      SCOPED_TRACE(t.texte);
      EXPECT_GT(d.compte(noir, t.cellule.left, t.cellule.top, t.cellule.right - 1, t.cellule.bottom - 1), 0);
    }
    const RECT& numero = m.textes.back().cellule;
    EXPECT_GE(d.compte(noir, numero.left, numero.top, numero.right - 1, numero.bottom - 1), 30);
    // For a person to look at, in the build tree.
    EXPECT_TRUE(d.sauve(("page-regles-" + std::to_string(n) + ".bmp").c_str()));
  }
}

TEST_F(Pages, LaFeuilleDuPlateauRendueCommeElleEtait) {
  feuilledessin.setorigine(10, 10);
  const feuille& f = feuilledessin;
  const int16_t avant[] = {f.resolx,     f.resoly,     f.centrex,     f.centrey,    f.origx,       f.origy,
                           f.largpagemm, f.hautpagemm, f.largimpmm,   f.hautimpmm,  f.largutilemm, f.haututilemm,
                           f.largpagepx, f.hautpagepx, f.largutilepx, f.haututilepx};
  for (int16_t n : {int16_t{1}, int16_t{6}}) {
    dessinpage(n);
    const int16_t apres[] = {f.resolx,     f.resoly,     f.centrex,     f.centrey,    f.origx,       f.origy,
                             f.largpagemm, f.hautpagemm, f.largimpmm,   f.hautimpmm,  f.largutilemm, f.haututilemm,
                             f.largpagepx, f.hautpagepx, f.largutilepx, f.haututilepx};
    for (size_t i = 0; i < sizeof avant / sizeof avant[0]; ++i) EXPECT_EQ(apres[i], avant[i]) << "field " << i;
    EXPECT_EQ(f.resolx, 96);
    EXPECT_STREQ(f.pileorigines.texte(), "");
    // The board is placed where it was before the visit.
    const int16_t x = f.origx, y = f.origy;
    feuilledessin.setorigine(10, 10);
    EXPECT_EQ(f.origx, x);
    EXPECT_EQ(f.origy, y);
    // What the page leaves for the next text: its number's face and font.
    EXPECT_STREQ(nompolice.texte(), FACENUMERO);
    EXPECT_EQ(coultexte, COUL_NOIR);
    EXPECT_EQ(policecour.dy, 39 / 2);
  }
}

TEST_F(Pages, HorsDesNeufPagesRienNEstDessine) {
  for (int16_t n : {int16_t{0}, int16_t{10}, int16_t{-1}}) {
    dessine(n);
    EXPECT_EQ(d.compte(blanc, 0, 0, 799, 599), 800 * 600) << n;
  }
  for (const image& im : images) EXPECT_EQ(im.charge, 0);
}

TEST_F(Pages, ImageChargeeUneFoisEnHuitBits) {
  dessine(5);
  const hobjet premier = images[4].objet;
  ASSERT_EQ(images[4].charge, 1);
  DIBSECTION s{};
  ASSERT_EQ(GetObjectA(reinterpret_cast<HGDIOBJ>(premier), sizeof s, &s), static_cast<int>(sizeof s));
  EXPECT_EQ(s.dsBm.bmBitsPixel, 8);
  EXPECT_EQ(s.dsBm.bmWidth, 2364);
  EXPECT_EQ(s.dsBm.bmHeight, 1771);
  const int32_t vivants = gdi_vivants();
  const std::vector<uint32_t> image1 = d.copie();
  dessine(5);
  EXPECT_EQ(images[4].objet, premier);
  EXPECT_EQ(gdi_vivants(), vivants);
  EXPECT_TRUE(d.copie() == image1);
  for (int16_t k = 0; k < NBIMAGES; ++k) EXPECT_EQ(images[k].charge, k == 4) << k;
  // Another page loads its own and keeps the first.
  dessine(6);
  EXPECT_EQ(images[5].charge, 1);
  EXPECT_EQ(images[4].objet, premier);
  EXPECT_EQ(gdi_vivants(), vivants + 1);
}

TEST_F(Pages, ImageAbsenteLaisseLeCyanEtLesTextes) {
  // A module without the game's pictures.
  HMODULE sans = GetModuleHandleA("ntdll.dll");
  ASSERT_NE(sans, nullptr);
  for (int n = 1; n <= 9; ++n) ASSERT_EQ(FindResourceA(sans, MAKEINTRESOURCEA(n), MAKEINTRESOURCEA(2)), nullptr);
  hinstance = reinterpret_cast<hmodule>(sans);
  for (int16_t n : {int16_t{1}, int16_t{7}}) {
    SCOPED_TRACE(n);
    mesureur m(FACENUMERO);
    mesurepage(n, m);
    dessine(n);
    EXPECT_EQ(images[n - 1].charge, 0);
    RECT premier{};
    EXPECT_EQ(horstextes(m, nullptr, premier), 0) << "first at " << montre(premier);
    EXPECT_GT(d.compte(COUL_CYAN, 0, 0, 799, 599), 800 * 600 * 3 / 4);
    for (const textemesure& t : m.textes)
      EXPECT_GT(d.compte(noir, t.cellule.left, t.cellule.top, t.cellule.right - 1, t.cellule.bottom - 1), 0) << t.texte;
  }
  // A later paint that finds the picture loads it.
  hinstance = programme();
  dessine(7);
  EXPECT_EQ(images[6].charge, 1);
}

}  // namespace
