/*
 * Checks the rotation of a point, where 90 degrees turns (3, 4) into (-4, 3). setangle takes
 * angles close to a right angle as exact and sets droit, and such turns only swap or negate the
 * coordinates. Other angles, and those given in tenths or radians, go through sine and cosine.
 * Integer results are cut toward zero, so the general way can end one short of the exact one.
 */
#include "lib/pointrot.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct cas {
  float angle;
  float x, y;
  int16_t xt, yt;
  char droit;
};

TEST(Pointrot, AnglesParDegres) {
  // 89.8 counts as 90 but 89.7 does not: its x is about -3.98, cut to -3. 359.9 counts as 0 and
  // leaves the point alone.
  const cas table[] = {
      {90, 3, 4, -4, 3, 1},    {0, 3, 4, 3, 4, 1},      {180, 3, 4, -3, -4, 1}, {270, 3, 4, 4, -3, 1},
      {89.8f, 3, 4, -4, 3, 1}, {89.7f, 3, 4, -3, 3, 0}, {450, 3, 4, -4, 3, 1},  {-90, 0, 10, 10, 0, 0},
      {45, 10, 0, 7, 7, 0},    {359.9f, 5, 6, 5, 6, 1},
  };
  for (const auto& c : table) {
    pointrot r;
    r.setangle(c.angle);
    r.setpoint(c.x, c.y);
    EXPECT_EQ(r.droit, c.droit) << c.angle;
    EXPECT_EQ(r.xtourne(), c.xt) << c.angle;
    EXPECT_EQ(r.ytourne(), c.yt) << c.angle;
  }
}

// Far angles wrap like near ones; what is no number is no right angle.
TEST(Pointrot, AnglesLointains) {
  const struct {
    float angle;
    char droit;
    int16_t valdroit;
  } table[] = {
      {12079595520.0f, 1, 0},            // 360 x 2^25
      {12079595520.0f + 1024.0f, 0, 0},  // 1024 wraps to 304
      {std::numeric_limits<float>::infinity(), 0, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : table) {
    pointrot r;
    r.setangle(c.angle);
    EXPECT_EQ(r.droit, c.droit) << c.angle;
    // valdroit is 0 for the right angle 0 and for no right angle alike, so droit must be read with
    // it.
    EXPECT_EQ(r.valdroit, c.valdroit) << c.angle;
  }
  pointrot r;
  // Floats of this size are 1024 apart, so the offset is a multiple of that; 92160 is 256 x 360.
  r.setangle(12079595520.0f + 90 * 1024.0f);  // 92160 wraps to 0 as well
  r.setpoint(3, 4);
  EXPECT_EQ(r.xtourne(), 3);
  EXPECT_EQ(r.ytourne(), 4);
}

TEST(Pointrot, AngleDroitExactEnFlottants) {
  pointrot r;
  r.setangle(90);
  EXPECT_EQ(r.valdroit, 90);
  r.setpoint(3.5f, -4.25f);
  EXPECT_EQ(r.xtournef(), 4.25f);
  EXPECT_EQ(r.ytournef(), 3.5f);
  r.setangle(30);
  EXPECT_EQ(r.valdroit, 0);
  EXPECT_NEAR(r.radians, 0.5235988f, 1e-7);
}

TEST(Pointrot, DixiemesPrennentLaFormuleGenerale) {
  pointrot r;
  r.setdixiemes(900);
  EXPECT_FLOAT_EQ(r.degres, 90);
  r.setpoint(0, 10);
  EXPECT_EQ(r.xtourne(), -10);
  EXPECT_EQ(r.ytourne(), 0);
  r.setpoint(3, 4);
  EXPECT_EQ(r.xtourne(), -4);
  // Sine and cosine are not exact here, so y falls just under 3 and is cut to 2.
  EXPECT_EQ(r.ytourne(), 2);  // the exact answer would be 3
  r.setangle(90);
  EXPECT_EQ(r.ytourne(), 3);
}

// A new angle by tenths or radians must not keep the right angle set before.
TEST(Pointrot, NouvelAngleEffaceLAngleDroit) {
  pointrot r;
  r.setangle(90);
  r.setdixiemes(450);
  r.setpoint(10, 0);
  EXPECT_EQ(r.droit, 0);
  // With droit still set, the point would turn by 90 to (0, 10); 10 x cos 45 is 7.07, cut to 7.
  EXPECT_EQ(r.xtourne(), 7);
  EXPECT_EQ(r.ytourne(), 7);

  r.setangle(180);
  r.setradians(0);
  EXPECT_EQ(r.xtourne(), 10);
  EXPECT_EQ(r.ytourne(), 0);
  EXPECT_FLOAT_EQ(r.degres, 180);  // the degrees keep their value
}

TEST(Pointrot, HorsDeLaPlage16BitsBorne) {
  pointrot r;
  r.setangle(0);
  r.setpoint(40000.5f, -1e9f);
  // The limits must apply before the conversion: in C++, turning a float outside the range of
  // int16_t into one is undefined.
  EXPECT_EQ(r.xtourne(), 32767);
  EXPECT_EQ(r.ytourne(), -32768);
  r.setpoint(-32768.9f, 32767.9f);
  EXPECT_EQ(r.xtourne(), -32768);
  EXPECT_EQ(r.ytourne(), 32767);
  r.setpoint(-2.9f, 2.9f);
  EXPECT_EQ(r.xtourne(), -2);
  EXPECT_EQ(r.ytourne(), 2);
}

TEST(Pointrot, Raz) {
  pointrot r;
  EXPECT_EQ(r.degres, 0);
  EXPECT_EQ(r.droit, 0);
  r.setangle(270);
  r.raz();
  EXPECT_EQ(r.radians, 0);
  EXPECT_EQ(r.droit, 0);
  EXPECT_EQ(r.valdroit, 0);
}

}  // namespace
