// The number selector and the side texts of the panel drawn into a memory
// picture: the six triangles on the button-face colour with their grey
// outline, the selected digit in magenta and the others in black; the
// frame, the version, the level and the selected digit in blue.
#include <gtest/gtest.h>

#include "front/chronos.h"
#include "front/gdi.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "tests/front/dib_win.h"
#include "tests/front/jeu_aide.h"

namespace {

class Selecteur : public ::testing::Test {
 protected:
  void SetUp() override {
    chro = 1;
    nbgribout = 5;
    rayonsel = 0;
    selplace = 0;
    disposepanneau();
    placeselchiffre();
  }
  void TearDown() override {
    chiffrecour = 1;
    rayonsel = 0;
    selplace = 0;
  }
};

TEST_F(Selecteur, TrianglesEtChiffres) {
  dibessai d(120, 400, COUL_CYAN);
  chiffrecour = 4;
  const int32_t avant = gdi_vivants();
  dessinselchiffre(d.contexte());
  const COLORREF face = gdi_couleurbouton();
  for (int16_t i = 0; i < 6; ++i) {
    const point& t = textessel[i];
    const int magenta = d.compte(COUL_MAGENTA, t.x - 6, t.y, t.x + 6, t.y + 16);
    const int noir = d.compte(COUL_NOIR, t.x - 6, t.y, t.x + 6, t.y + 16);
    if (numselchiffre(i) == 4) {
      EXPECT_GT(magenta, 5) << i;
      EXPECT_EQ(noir, 0) << i;
    } else {
      EXPECT_EQ(magenta, 0) << i;
      EXPECT_GT(noir, 5) << i;
    }
    // The fill between the centre and the digit.
    const point& c = pointssel[i];
    EXPECT_EQ(d.pixel((c.x + xcentresel) / 2, (c.y + ycentresel) / 2), face) << i;
  }
  // Outlined in grey, 2 px wide, on the vertices of the figure.
  const point& sommet = trianglessel[1];
  EXPECT_GT(d.compteautour(0x999999, sommet.x, sommet.y, 2), 0);
  EXPECT_EQ(d.compteautour(0x999999, xcentresel, ycentresel - rayonsel / 2, 0), 0);
  EXPECT_LE(gdi_vivants(), avant + 1) << "only the pen stays, in its holder";
}

TEST_F(Selecteur, TextesDuPanneau) {
  chargejeu(1);
  numgri = 2;
  chiffrecour = 5;
  dibessai d(120, 520, COUL_BLANC);
  dessintextespanneau(d.contexte());
  // The frame: cyan inside, black edge from x 30 to 80, down to the panel's
  // bottom and 10 more.
  EXPECT_EQ(d.pixel(35, 200), COUL_CYAN);
  EXPECT_EQ(d.pixel(30, 200), COUL_NOIR);
  EXPECT_EQ(d.pixel(85, 200), COUL_BLANC);
  EXPECT_EQ(d.pixel(35, ypanneau + 20), COUL_BLANC);
  // The version around its line, the star beside the second grid button,
  // the level, the selected digit.
  EXPECT_GT(d.compte(COUL_BLEU, 40, yversion - 8, 70, yversion + 8), 10);
  const int ystar = ygribout + 2 * hautligne - 8;
  EXPECT_GT(d.compte(COUL_BLEU, 70, ystar - 8, 80, ystar + 8), 0);
  EXPECT_EQ(d.compte(COUL_BLEU, 70, ygribout, 80, ygribout + 16), 0) << "no star beside Gr1";
  EXPECT_GT(d.compte(COUL_BLEU, 35, yniveau - 8, 75, yniveau + 8), 10);
  EXPECT_GT(d.compte(COUL_BLEU, 45, ychiffrecour - 12, 65, ychiffrecour + 12), 20);
  EXPECT_GT(d.compte(COUL_MAGENTA, 20, ysel, 90, ysel + 2 * passel), 5) << "the selector, 5 in magenta";
}

}  // namespace
