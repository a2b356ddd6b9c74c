#include "lib/plateforme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct boite_vue {
  std::string texte, titre;
  uint32_t drapeaux;
};
std::vector<boite_vue> boites;
int32_t reponse = PLAT_IDNO;
int32_t repondeur(const char* texte, const char* titre, uint32_t drapeaux) {
  boites.push_back({texte, titre, drapeaux});
  return reponse;
}

std::vector<std::pair<uint32_t, uint32_t>> bips;
void enregistreur(uint32_t f, uint32_t d) { bips.emplace_back(f, d); }

uint32_t maintenant = 0;
uint32_t horloge() { return maintenant; }

TEST(Plateforme, RepondeurRecoitLaBoiteEtDonneLaReponse) {
  boites.clear();
  plat_setrepondeur(repondeur);
  reponse = PLAT_IDNO;
  EXPECT_EQ(plat_boite("Sauver ?", "K-U-TO", PLAT_MB_YESNO | PLAT_MB_SYSTEMMODAL), PLAT_IDNO);
  reponse = PLAT_IDYES;
  EXPECT_EQ(plat_boite(nullptr, nullptr, 0), PLAT_IDYES);
  plat_setrepondeur(nullptr);
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].texte, "Sauver ?");
  EXPECT_EQ(boites[0].titre, "K-U-TO");
  EXPECT_EQ(boites[0].drapeaux, 0x1004u);
  EXPECT_EQ(boites[1].texte, "");
  EXPECT_EQ(boites[1].titre, "");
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

TEST(Plateforme, HorlogeReglableEtRetourAuSysteme) {
  plat_sethorloge(horloge);
  maintenant = 0xFFFFFFF0u;
  EXPECT_EQ(plat_tics(), 0xFFFFFFF0u);
  maintenant = 5;
  EXPECT_EQ(plat_tics(), 5u);
  plat_sethorloge(nullptr);
  // The real clock moves with a real sleep (its grain may be 16 ms).
  uint32_t avant = plat_tics();
  plat_dort(50);
  uint32_t ecart = plat_tics() - avant;
  EXPECT_GT(ecart, 0u);
  EXPECT_LT(ecart, 60000u);
}

}  // namespace
