// Where a plain colour is vouched for around a cell's centre: the hexagon
// common to the cell's two possible triangles, kept clear of its sides by
// the margin.
#include "front/glyphes.h"

#include <gtest/gtest.h>

namespace {

// Around (100, 100), an inner radius of 20 and a margin of 3: 17 from the
// centre to the flat sides, 17 / cos 30 (19.6) to the corners on the
// horizontal through the centre.
const fonduni fond{0x99FFFF, 100, 100, 20.0f, 3.0f};

TEST(DansFond, LaBoiteDoitTenirDansLHexagone) {
  const struct {
    int32_t gauche, haut, droite, bas;
    bool dedans;
  } cas[] = {
      {95, 95, 105, 105, true},     // around the centre
      {95, 83, 105, 117, true},     // up to the flat sides
      {95, 82, 105, 117, false},    // one above the top one
      {95, 83, 105, 118, false},    // one below the bottom one
      {81, 99, 119, 101, true},     // along the horizontal, within the corners
      {80, 99, 120, 101, false},    // past them
      {90, 88, 110, 112, true},     // corner (10, 12): 8.7 + 6 <= 17
      {86, 88, 114, 112, false},    // corner (14, 12): 12.1 + 6 > 17
      {100, 100, 100, 110, false},  // no width
      {100, 100, 110, 100, false},  // no height
  };
  for (const auto& c : cas)
    EXPECT_EQ(dansfond(fond, c.gauche, c.haut, c.droite, c.bas), c.dedans)
        << c.gauche << "," << c.haut << " - " << c.droite << "," << c.bas;
}

TEST(DansFond, UneMargePlusGrandeQueLeRayonNeLaisseRien) {
  const fonduni etroit{0x99FFFF, 100, 100, 3.0f, 3.0f};
  EXPECT_FALSE(dansfond(etroit, 100, 100, 101, 101));
}

}  // namespace
