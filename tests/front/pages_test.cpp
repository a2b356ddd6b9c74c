// What the rules pages write and in which order: the shared texts at their
// places on each kind of page, every body line once on its own page, the
// faces each line is written in, a black pen before the first line; and
// what drawing a page leaves behind.
#include "front/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "front/appli.h"
#include "front/dessingri.h"
#include "front/feuille.h"
#include "front/image.h"
#include "front/lignespage.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "front/textepageclair.h"
#include "lib/nombres.h"

namespace {

// The walker's steps as texts: "vide", "noir", "face F", "marque x y",
// and each line as "x y size italic weight centred: text [face]".
struct releve {
  std::vector<std::string> etapes;
  std::string facecour;
  explicit releve(const char* entree) : facecour(entree) {}

  void pinceauvide() { etapes.push_back("vide"); }
  void crayonnoir() { etapes.push_back("noir"); }
  void face(const char* f) {
    facecour = f;
    etapes.push_back(std::string("face ") + f);
  }
  void ligne(int16_t x, int16_t y, const styleligne& s, const char* t) { etapes.push_back(ligneattendue(x, y, s, t)); }
  void marque(float x, float y, float taille) {
    etapes.push_back("marque " + std::string(txtreel(x)) + " " + txtreel(y) + " " + txtreel(taille));
  }
  std::string ligneattendue(int16_t x, int16_t y, const styleligne& s, const std::string& t) const {
    return std::to_string(x) + " " + std::to_string(y) + " " + txtreel(s.taille) + " " + std::to_string(s.italique) +
           " " + std::to_string(s.graisse) + " " + std::to_string(s.centre) + ": " + t + " [" + facecour + "]";
  }
};

std::vector<std::string> etapesde(int16_t n, const char* entree) {
  releve r(entree);
  parcourspage(n, r);
  return r.etapes;
}

// The plain texts the page is made of, and what the steps should read.
class OrdreDesPages : public ::testing::Test {
 protected:
  const std::vector<const char*> t = partagesclairs();
  const std::string titre = prefixetitre();
  std::string facetitre() const { return t[TP_POLICETITRE]; }
  std::string facecorps() const { return t[TP_POLICECORPS]; }
  static std::string l(int16_t x, int16_t y, const styleligne& s, const std::string& texte, const std::string& face) {
    releve r(face.c_str());
    return r.ligneattendue(x, y, s, texte);
  }
  std::vector<std::string> corps(int16_t n) const {
    std::vector<std::string> v{"face " + facecorps()};
    for (const corpsclair& c : corpsclairs())
      if (c.page == n) v.push_back(l(c.x, c.y, stylecorps(c.style), c.texte, facecorps()));
    return v;
  }
  std::vector<std::string> titrede(const placetitre& p) const {
    return {"vide", "face " + facetitre(), l(p.x, p.y, SL_TITRE, titre, facetitre()),
            "marque " + std::string(txtreel(p.xsigne)) + " " + txtreel(p.ysigne) + " " + txtreel(TAILLESIGNE)};
  }
  static void suite(std::vector<std::string>& v, const std::vector<std::string>& w) {
    v.insert(v.end(), w.begin(), w.end());
  }
};

TEST_F(OrdreDesPages, CouvertureDansLaFaceDEntree) {
  for (const char* entree : {"", FACENUMERO}) {
    SCOPED_TRACE(entree);
    std::vector<std::string> v{"vide", l(-30, 65, SL_COUVERTURE, t[TP_COUVERTURE1], entree),
                               l(20, 52, SL_COUVERTURE, t[TP_COUVERTURE2], entree),
                               l(-80, -70, SL_PIED, t[TP_PIED], entree)};
    suite(v, titrede(PT_COUVERTURE));
    EXPECT_EQ(etapesde(1, entree), v);
  }
}

TEST_F(OrdreDesPages, PagesDuPlateau) {
  for (int16_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    std::vector<std::string> v = titrede(PT_GAUCHE);
    const int16_t yfin = n == 2 ? -65 : n == 3 ? -60 : -55;
    const std::string legende = n == 5 ? titre : t[TP_LEGENDEA];
    if (n <= 3) {
      v.push_back(l(-55, -63, SL_LEGENDE, legende, facetitre()));
      v.push_back(l(-80, -70, SL_PIED, t[TP_PIED], facetitre()));
      suite(v, corps(n));
      v.push_back(l(50, yfin, SL_FIN, t[TP_FIN], facecorps()));
    } else {
      // The caption and the footer come after the body, in the title face.
      v.push_back("noir");
      suite(v, corps(n));
      if (n == 4) v.push_back(l(50, yfin, SL_FIN, t[TP_FIN], facecorps()));
      v.push_back("face " + facetitre());
      v.push_back(l(-55, -63, SL_LEGENDE, legende, facetitre()));
      v.push_back(l(-80, -70, SL_PIED, t[TP_PIED], facetitre()));
    }
    EXPECT_EQ(etapesde(n, FACENUMERO), v);
  }
}

TEST_F(OrdreDesPages, PagesDeLEcran) {
  for (int16_t n = 6; n <= 9; ++n) {
    SCOPED_TRACE(n);
    std::vector<std::string> v = titrede(PT_DROITE);
    v.push_back(l(-45, -63, SL_LEGENDE, t[TP_LEGENDEB], facetitre()));
    v.push_back(l(n == 6 ? -70 : -80, -70, SL_PIED, t[TP_PIED], facetitre()));
    v.push_back(l(45, 55, SL_BANDEAU, t[TP_BANDEAU], facetitre()));
    suite(v, corps(n));
    if (n != 9) v.push_back(l(50, -65, SL_FIN, t[TP_FIN], facecorps()));
    EXPECT_EQ(etapesde(n, FACENUMERO), v);
  }
}

TEST_F(OrdreDesPages, ToutesLesLignesUneFoisApresUnCrayonNoir) {
  size_t lignes = 0;
  for (int16_t n = 1; n <= 9; ++n) {
    const std::vector<std::string> v = etapesde(n, FACENUMERO);
    ASSERT_FALSE(v.empty()) << n;
    // The first step sets a black pen, and with it the texts' colour.
    EXPECT_TRUE(v[0] == "vide" || v[0] == "noir") << n;
    for (const corpsclair& c : corpsclairs()) {
      if (c.page != n) continue;
      ++lignes;
      const std::string attendue = l(c.x, c.y, stylecorps(c.style), c.texte, facecorps());
      EXPECT_EQ(std::count(v.begin(), v.end(), attendue), 1) << attendue;
    }
  }
  EXPECT_EQ(lignes, corpsclairs().size());
  // Any other number writes nothing.
  for (int16_t n : {int16_t{0}, int16_t{10}, int16_t{-3}}) EXPECT_TRUE(etapesde(n, FACENUMERO).empty()) << n;
}

TEST(StylesDesLignes, TaillesEtStyles) {
  struct cas {
    const char* quoi;
    styleligne s;
    float taille;
    uint8_t italique;
    int16_t graisse;
    uint8_t centre;
  };
  const cas table[] = {
      {"cover", SL_COUVERTURE, 14, 1, 0, 1},  {"title", SL_TITRE, 24, 1, 650, 1},
      {"footer", SL_PIED, 3.5f, 1, 0, 0},     {"caption", SL_LEGENDE, 5, 1, 0, 1},
      {"banner", SL_BANDEAU, 8, 1, 0, 1},     {"closing", SL_FIN, 5, 0, 0, 0},
      {"number", SL_NUMERO, 10, 1, 0, 1},     {"heading", stylecorps('H'), 5, 1, 600, 0},
      {"plain", stylecorps('B'), 5, 0, 0, 0}, {"emphasis", stylecorps('E'), 5, 1, 0, 0},
  };
  for (const cas& c : table) {
    EXPECT_EQ(c.s.taille, c.taille) << c.quoi;
    EXPECT_EQ(c.s.italique, c.italique) << c.quoi;
    EXPECT_EQ(c.s.graisse, c.graisse) << c.quoi;
    EXPECT_EQ(c.s.centre, c.centre) << c.quoi;
  }
}

// A page drawn on the board's page, which has no device here.
class UnePage : public ::testing::Test {
 protected:
  void SetUp() override {
    feuilledessin.raz();
    feuilledessin.setresol(96, 96);
    feuilledessin.settaille(900, 700);
    feuilledessin.settailleutile(900, 700);
    feuilledessin.centrex = 321;
    feuilledessin.centrey = 234;
    feuilledessin.origx = 250;
    feuilledessin.origy = 180;
  }
  void TearDown() override {
    for (image& im : images) im.libere();
  }
};

TEST_F(UnePage, PageNumeroteeEtFeuilleRendue) {
  nompolice.affecte("");
  coultexte = COUL_ROUGE;
  pagemax = 4;
  sansvaleurs = 1;
  pagecour = 3;
  affpage();
  EXPECT_EQ(sansvaleurs, 0);
  EXPECT_EQ(pagemax, 9);
  EXPECT_EQ(feuillecour, &feuilledessin);
  // The page number is written last, in black, 39 pixels high at the
  // page's resolution.
  EXPECT_STREQ(nompolice.texte(), FACENUMERO);
  EXPECT_EQ(coultexte, COUL_NOIR);
  EXPECT_EQ(policecour.dy, 39 / 2);
  EXPECT_EQ(policecour.centre, 1);
  // The board's resolution, centre and origin come back.
  EXPECT_EQ(feuilledessin.resolx, 96);
  EXPECT_EQ(feuilledessin.resoly, 96);
  EXPECT_EQ(feuilledessin.centrex, 321);
  EXPECT_EQ(feuilledessin.centrey, 234);
  EXPECT_EQ(feuilledessin.origx, 250);
  EXPECT_EQ(feuilledessin.origy, 180);
  EXPECT_EQ(feuilledessin.largpagemm, 238);
  EXPECT_STREQ(feuilledessin.pileorigines.texte(), "");
}

TEST_F(UnePage, HorsDesNeufPagesRien) {
  nompolice.affecte("garde");
  pagemax = 4;
  const int32_t vivants = gdi_vivants();
  for (int16_t n : {int16_t{0}, int16_t{10}}) {
    dessinpage(n);
    textepage(n);
  }
  // Only textepage's own bookkeeping: pagemax.
  EXPECT_EQ(pagemax, 9);
  EXPECT_STREQ(nompolice.texte(), "garde");
  EXPECT_EQ(gdi_vivants(), vivants);
  EXPECT_EQ(feuilledessin.resolx, 96);
}

}  // namespace
