/*
 * Checks the hooks that replace message boxes, beeps, sleep and the clock with functions of the
 * test. The recorders here keep what they receive in globals, so a test clears them before use.
 * Passing null takes a hook off again; without it, later tests in the same process would still run
 * through it.
 */
#include "lib/plateforme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lib/boites_essai.h"

namespace {

std::vector<std::pair<uint32_t, uint32_t>> bips;
void enregistreur(uint32_t f, uint32_t d) { bips.emplace_back(f, d); }

uint32_t maintenant = 0;
uint32_t horloge() { return maintenant; }

TEST(Plateforme, RepondeurRecoitLaBoiteEtDonneLaReponse) {
  BoitesEssai boites(PLAT_IDNO);
  EXPECT_EQ(plat_boite("Sauver ?", "K-U-TO", PLAT_MB_YESNO | PLAT_MB_SYSTEMMODAL), PLAT_IDNO);
  boites.reponse = PLAT_IDYES;
  // The answer is read at each call, so changing it between boxes works; null texts arrive as
  // empty ones.
  EXPECT_EQ(plat_boite(nullptr, nullptr, 0), PLAT_IDYES);
  ASSERT_EQ(boites.vues.size(), 2u);
  EXPECT_EQ(boites.vues[0].texte, "Sauver ?");
  EXPECT_EQ(boites.vues[0].titre, "K-U-TO");
  // 0x1000 for system modal plus 4 for yes/no.
  EXPECT_EQ(boites.vues[0].drapeaux, 0x1004u);
  EXPECT_EQ(boites.vues[1].texte, "");
  EXPECT_EQ(boites.vues[1].titre, "");
}

TEST(Plateforme, EnregistreurDeBipsGardeLOrdre) {
  bips.clear();
  plat_setbip(enregistreur);
  plat_bip(800, 5);
  plat_bip(1200, 5);
  plat_setbip(nullptr);
  const std::vector<std::pair<uint32_t, uint32_t>> attendu{{800, 5}, {1200, 5}};
  EXPECT_EQ(bips, attendu);
}

std::vector<uint32_t> sommes;
void dormeur(uint32_t ms) { sommes.push_back(ms); }

TEST(Plateforme, SommeilReglableEtRetourAuSysteme) {
  sommes.clear();
  plat_setdort(dormeur);
  plat_dort(300);
  plat_dort(0);
  plat_setdort(nullptr);
  plat_dort(1);  // the real sleep again: nothing more recorded
  const std::vector<uint32_t> attendu{300, 0};
  EXPECT_EQ(sommes, attendu);
}

TEST(Plateforme, HorlogeReglableEtRetourAuSysteme) {
  plat_sethorloge(horloge);
  maintenant = 0xFFFFFFF0u;
  EXPECT_EQ(plat_tics(), 0xFFFFFFF0u);
  // The counter goes from 16 below its wrap to 5, and the value comes through as it is, with no
  // smoothing.
  maintenant = 5;
  EXPECT_EQ(plat_tics(), 5u);
  plat_sethorloge(nullptr);
  // The real clock moves with a real sleep (its grain may be 16 ms).
  uint32_t avant = plat_tics();
  plat_dort(50);
  // Unsigned subtraction keeps the gap right even if the counter wraps during the sleep.
  uint32_t ecart = plat_tics() - avant;
  EXPECT_GT(ecart, 0u);
  EXPECT_LT(ecart, 60000u);
}

}  // namespace
