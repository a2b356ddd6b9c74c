/*
 * Checks chrono against a clock set by hand, so elapsed times are exact and no test has to wait.
 * The fixture installs horloge as the platform's clock and removes it afterwards. Moving
 * maintenant between demarre and arrete makes time pass, while the text tests skip the clock and
 * add seconds directly.
 */
#include "lib/chrono.h"

#include <gtest/gtest.h>

#include "lib/chaine.h"
#include "lib/plateforme.h"

namespace {

uint32_t maintenant = 0;
uint32_t horloge() { return maintenant; }

class Chrono : public ::testing::Test {
 protected:
  void SetUp() override {
    maintenant = 1000;
    plat_sethorloge(horloge);
  }
  void TearDown() override { plat_sethorloge(nullptr); }
};

std::string texte(int32_t secondes, bool jours = false, bool sanssec = false) {
  chrono c;
  if (jours) c.modejours();
  if (sanssec) c.sanssec();
  c.ajoutesec(secondes);
  chaine t;
  c.texte(t);
  return t.texte();
}

TEST_F(Chrono, Textes) {
  // Seconds are left out once the hours shown are not zero: 3725 is 3600 + 120 + 5 and reads "1h
  // 02mn". With days, 86465 shows 0 hours and so keeps its 5 seconds.
  struct {
    int32_t s;
    bool jours;
    const char* texte;
  } cas[] = {
      // Only a leading "0" is taken off, with the blank before it.
      {0, false, "0s"},
      {5, false, "5s"},
      {59, false, " 59s"},
      {75, false, "1mn 15s"},
      {600, false, "10mn 00s"},
      {3599, false, "59mn 59s"},
      {3725, false, "1h 02mn"},
      {36000, false, "10h 00mn"},
      {90000, false, "25h 00mn"},
      {90000, true, "1j 1h 00mn"},
      {86465, true, "1j 0h 01mn 05s"},
      {3725, true, "1h 02mn"},
      {75, true, "1mn 15s"},
      // Hours never wrap, however long the total.
      {2147483647, false, "596523h 14mn"},
      {100000000, false, "27777h 46mn"},
  };
  for (auto& c : cas) EXPECT_EQ(texte(c.s, c.jours), c.texte) << c.s;
  EXPECT_EQ(texte(75, false, true), "1mn");
  EXPECT_EQ(texte(5, false, true), "");
}

TEST_F(Chrono, DecomposeEtModes) {
  chrono c;
  // Two days and five hours make 2 * 24 + 5 = 53 hours when days are not split off. A change of
  // mode takes effect at the next decompose.
  c.ajoutesec(2 * 86400 + 5 * 3600 + 7 * 60 + 9);
  c.decompose();
  EXPECT_EQ(c.heures, 53);
  EXPECT_EQ(c.jours, 0);
  EXPECT_EQ(c.minutes, 7);
  EXPECT_EQ(c.secs, 9);
  c.modelibre();
  c.decompose();
  EXPECT_EQ(c.heures, 5);
  EXPECT_EQ(c.jours, 2);
  c.modeheures();
  c.decompose();
  EXPECT_EQ(c.heures, 53);
}

TEST_F(Chrono, PeriodesEnSecondesEtDixiemes) {
  chrono c;
  for (int k = 0; k < 10; ++k) {
    c.demarre();
    maintenant += 999;
    c.arrete();
  }
  // Each period is cut to whole units by itself: 999 ms count for 9 tenths and 0 seconds, so ten
  // of them give 90 and 0.
  EXPECT_EQ(c.dixiemes(), 90);
  EXPECT_EQ(c.secondes(), 0);
  c.arrete();  // stopped: nothing
  EXPECT_EQ(c.dixiemes(), 90);

  c.raz();
  c.demarre();
  maintenant += 1500;
  EXPECT_EQ(c.secondes(), 1);  // the running part is counted
  EXPECT_EQ(c.dernier, maintenant);
  c.demarre();  // restarting banks the period first
  maintenant += 1500;
  c.arrete();
  // Two periods of 1500 ms give one whole second each, hence 2 and not 3, but 15 tenths each.
  EXPECT_EQ(c.secondes(), 2);
  EXPECT_EQ(c.dixiemes(), 30);
  EXPECT_EQ(c.otedixiemes(25), 5);
}

TEST_F(Chrono, RetourDuCompteurDeTics) {
  maintenant = 0xFFFFFF00u;
  chrono c;
  c.demarre();
  // Unsigned subtraction crosses the wrap: 0x100 up to zero plus 0xF00 after it is 0x1000, or
  // 4096.
  maintenant = 0x00000F00u;  // wrapped: 4096 ms later
  c.arrete();
  EXPECT_EQ(c.secondes(), 4);
  EXPECT_EQ(c.dixiemes(), 40);
}

TEST_F(Chrono, DelaiRepete) {
  chrono c;
  c.demarre();
  maintenant += 400;
  // A refusal must not restart the period: these 400 ms still count when 100 more reach the 5
  // tenths.
  EXPECT_FALSE(c.delaipasse(5));
  maintenant += 100;
  EXPECT_TRUE(c.delaipasse(5));
  EXPECT_EQ(c.dixiemes(), 0);  // the next period starts
  maintenant += 300;
  EXPECT_FALSE(c.delaipasse(5));
  c.arrete();
  chrono arrete;
  // Taking away -7 adds 7 tenths to a chrono that was not started.
  arrete.otedixiemes(-7);
  EXPECT_TRUE(arrete.delaipasse(7));
  EXPECT_EQ(arrete.dixiemes(), 7);  // stopped: the total stays
}

}  // namespace
