// The rules pages: every line of their texts fits its place on the page,
// measured with the advance widths of the fonts, clear of the page buttons,
// of the page's edge and of every other text; the generator of their
// pictures keeps its figures out of those places, describes the same
// pictures on every run, and makes the bitmaps that are committed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/lib/dossier_essai.h"
#include "tools/regles/imagesregles.h"
#include "tools/regles/placespage.h"
#include "tools/regles/toile.h"

namespace {

std::string montre(const boite& b) {
  return "(" + std::to_string(b.gauche) + ", " + std::to_string(b.haut) + ") - (" + std::to_string(b.droite) + ", " +
         std::to_string(b.bas) + ")";
}

class PlacesRegles : public ::testing::Test {
 protected:
  policespage polices;
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(polices.charge(erreur)) << erreur << " (the package fonts-liberation installs them)";
  }
};

TEST_F(PlacesRegles, ConversionsDeLaPage) {
  // 5 mm is 19 pixels; a body line at 20 mm has its middle at y 222.
  EXPECT_EQ(mmenpx(5), 19);
  EXPECT_EQ(300 - mmenpx(20), 222);
  EXPECT_EQ(mmenpx(-80), -314);
  // The page number at (95, 70) mm: device (774, 25), 39 pixels high.
  const std::vector<textepose> v = textesdepage(1, polices);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v[0].texte, "1");
  EXPECT_EQ(v[0].b.gauche, 774 - largeurpx(polices.italique, "1", 39 / 3) / 2);
  EXPECT_EQ(v[0].b.haut, 25 - 39 / 2);
  EXPECT_EQ(v[0].b.bas - v[0].b.haut, 39);
}

TEST_F(PlacesRegles, ChaqueLigneTientDansSaPlace) {
  const boite page = elargie({0, 0, LARGPAGE, HAUTPAGE}, -MARGEPAGE);
  int mesurees = 0;
  for (int16_t n = 1; n <= 9; ++n) {
    const std::vector<textepose> v = textesdepage(n, polices);
    for (size_t i = 0; i < v.size(); ++i) {
      const textepose& t = v[i];
      SCOPED_TRACE("page " + std::to_string(n) + ": " + t.texte);
      EXPECT_TRUE(contient(page, t.zone)) << montre(t.zone);
      for (const boite& b : boutonspage) EXPECT_FALSE(chevauche(elargie(b, MARGEPAGE), t.zone)) << montre(t.zone);
      if (t.mesure) {
        ++mesurees;
        EXPECT_TRUE(contient(t.zone, t.b)) << montre(t.b) << " in " << montre(t.zone);
      }
      const boite a = t.mesure ? t.b : t.zone;
      for (size_t k = i + 1; k < v.size(); ++k) {
        const boite b = v[k].mesure ? v[k].b : v[k].zone;
        // Stacked lines may touch; side by side they keep a few pixels apart.
        boite ea = encre(a);
        ea.gauche -= MARGEPAGE;
        ea.droite += MARGEPAGE;
        EXPECT_FALSE(chevauche(ea, encre(b))) << montre(a) << " meets " << v[k].texte << " " << montre(b);
      }
    }
  }
  // Every line of the table was measured: 9 page numbers, the two large
  // lines of page 1, 9 footers, the captions, banners and closing texts,
  // and the body lines.
  EXPECT_GT(mesurees, 9 + 2 + 9);
}

TEST_F(PlacesRegles, UneLigneTropLongueDebordeSaZone) {
  // The measure is not lax: a body line at the left of the page as long as
  // the page is wide leaves its zone.
  fontettf f;
  ASSERT_TRUE(f.charge(std::string(dossierpolices) + "LiberationSans-Regular.ttf")) << f.erreur;
  const std::string longue(60, 'm');
  EXPECT_GT(400 + largeurpx(f, longue.c_str(), 6), LARGPAGE);
  // "Page suivante" in Arial at 19 pixels, width 6: its advances times 6 / 904.
  EXPECT_EQ(largeurpx(f, "m", 6), (1706 * 6 + 903) / 904);
}

TEST(ImagesRegles, UneFigureDansUnePlaceGardeeEstUneFaute) {
  policesimage p;
  std::string erreur;
  ASSERT_TRUE(p.charge(erreur)) << erreur;
  // A picture three times the page, one kept-out box of the page.
  toile t(2400, 1800, 800, 600, 0xFFFFFF, p);
  t.exclut({100, 100, 200, 150}, "a text");
  t.cercle({t.px(50), t.py(50)}, 30, 0xFF0000, AUCUNE, 0);
  t.texte({t.px(400), t.py(300)}, "42", 60, PI_DROITE, 0);
  EXPECT_TRUE(t.fautes().empty());
  // A stroke reaches in by its half width; a text by its advances.
  t.ligne({{t.px(90), t.py(120)}, {t.px(98), t.py(120)}}, 0, 30);
  t.texte({t.px(150), t.py(125)}, "1234567890", 80, PI_GRAS, 0, false);
  t.cercle({t.px(795), t.py(300)}, 30, 0xFF0000, AUCUNE, 0);
  ASSERT_EQ(t.fautes().size(), 2u + 1u);
  EXPECT_NE(t.fautes()[0].find("a line"), std::string::npos) << t.fautes()[0];
  EXPECT_NE(t.fautes()[0].find("enters a text"), std::string::npos) << t.fautes()[0];
  EXPECT_NE(t.fautes()[2].find("leaves the picture"), std::string::npos) << t.fautes()[2];
}

TEST(ImagesRegles, DescriptionsSansFauteEtToujoursLesMemes) {
  for (int16_t n = 1; n <= NBPAGES; ++n) {
    SCOPED_TRACE(n);
    std::string a, b;
    std::vector<std::string> fautes;
    EXPECT_TRUE(decritimage(n, a, fautes));
    EXPECT_TRUE(decritimage(n, b, fautes));
    for (const std::string& f : fautes) ADD_FAILURE() << f;
    EXPECT_EQ(a, b);
    // Boards, digits and figures, not an empty ground.
    EXPECT_GT(a.size(), 2000u);
  }
}

uint32_t mot(const std::string& o, size_t p, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(o[p + i])) << (8 * i);
  return v;
}

class ImagesFabriquees : public DossierEssai {};

TEST_F(ImagesFabriquees, CommeLesImagesCommises) {
  std::vector<std::string> fautes;
  const bool ok = fabriqueimages(dossier.generic_string(), fautes);
  for (const std::string& f : fautes) ADD_FAILURE() << f;
  ASSERT_TRUE(ok) << "the generator needs ImageMagick's convert and the Liberation fonts";
  for (int16_t n = 1; n <= NBPAGES; ++n) {
    SCOPED_TRACE(nomimage(n));
    const std::string faite = lis(chemin(nomimage(n)));
    // 2364 x 1771, one plane, 8 bits per pixel, run-length compressed
    // (BI_RLE8), a palette of at most 256 colours.
    ASSERT_GT(faite.size(), 54u + 1024u);
    EXPECT_EQ(faite.substr(0, 2), "BM");
    EXPECT_EQ(mot(faite, 18, 4), 2364u);
    EXPECT_EQ(mot(faite, 22, 4), 1771u);
    EXPECT_EQ(mot(faite, 26, 2), 1u);
    EXPECT_EQ(mot(faite, 28, 2), 8u);
    EXPECT_EQ(mot(faite, 30, 4), 1u);
    EXPECT_LE(mot(faite, 46, 4), 256u);
    // What is committed is what the generator makes, byte for byte: run
    // build/native/tools/fabregles assets after changing it.
    EXPECT_TRUE(faite == lis(std::string(KUTO_SOURCE_DIR) + "/assets/" + nomimage(n)))
        << "assets/" << nomimage(n) << " differs from the generator's";
  }
  EXPECT_EQ(noms().find(".mvg"), std::string::npos) << noms();
}

}  // namespace
