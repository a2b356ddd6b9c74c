// The rules pages: every line of their texts fits its place on the page,
// measured with the advance widths of the fonts, clear of the page buttons,
// of the page's edge and of every other text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/regles/placespage.h"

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

}  // namespace
