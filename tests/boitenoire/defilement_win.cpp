// A board larger than the screen: the largest grid at cell size 70, its
// window saved at (400, 300), runs past the screen's right and bottom
// edges, so its first paint shows the arrows there and the hint about the
// arrows, once, in front of the window; a
// real click on the arrow moves the board up by one cell and shows the
// arrow at the top; the hint does not come again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

enum : int { DROITE, GAUCHE, HAUT, BAS };

POINT milieufleche(const joueur& j, const plan& p, int k) {
  const int32_t* b = p.boitesfleches[k];
  return j.ecranclient({(b[0] + b[2]) / 2, (b[1] + b[3]) / 2});
}

TEST(Defilement, LeConseilUneFoisEtLaFlecheDeplaceLePlateau) {
  joueur j("defilement");
  j.e.ecris(fichierjeu(), entetejeu() + "ver=3.6\r\ngri=5\r\ntca=70\r\nleft=400\r\ntop=300\r\n");
  ASSERT_TRUE(j.lance());
  boitevue b;
  // The hint, in front of the board it is about.
  ASSERT_TRUE(attends([&] { return j.e.fenetre("DemoKUTO", j.princ); }, 20000));
  ASSERT_TRUE(j.question(b, textemsg(2, false)));
  ASSERT_TRUE(j.repond(b, "OK"));
  ASSERT_TRUE(j.attendsdebout());
  EXPECT_EQ(j.princ.rect.left, 400);
  EXPECT_EQ(j.princ.rect.top, 300);

  const POINT dc = decalageclient(j.princ.f);
  const plan avant = planplateau(5, 70, static_cast<int16_t>(dc.x), static_cast<int16_t>(dc.y), 400, 300);
  ASSERT_TRUE(avant.fleches[BAS]) << "the board fits the screen: nothing to scroll";
  EXPECT_FALSE(avant.fleches[HAUT]);
  cliche vu;
  ASSERT_TRUE(j.capture(vu));
  EXPECT_EQ(j.ecarts(vu, avant), std::vector<std::string>{});

  // One cell up.
  ASSERT_TRUE(j.e.clique(milieufleche(j, avant, BAS)));
  const plan apres = planplateau(5, 70, static_cast<int16_t>(dc.x), static_cast<int16_t>(dc.y), 400, 300, 0, 1);
  ASSERT_TRUE(apres.fleches[HAUT]);
  EXPECT_TRUE(attends([&] { return j.capture(vu) && j.ecarts(vu, apres).empty(); }, 5000))
      << "the board did not move up by one cell";

  // Back down with the arrow at the top, and no hint again.
  ASSERT_TRUE(j.e.clique(milieufleche(j, apres, HAUT)));
  EXPECT_TRUE(attends([&] { return j.capture(vu) && j.ecarts(vu, avant).empty(); }, 5000))
      << "the board did not move back";
  EXPECT_FALSE(attends([&] { return j.e.boite(b); }, 1000)) << "a box came again: " << b.texte;
}

}  // namespace
