#include "lib/message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/initlib.h"
#include "lib/plateforme.h"

namespace {

struct boite {
  std::string texte, titre;
  uint32_t drapeaux;
  int16_t ouvertes;  // boxes open while this one was shown
};
std::vector<boite> vues;
int32_t reponse = PLAT_IDOK;
int32_t repondeur(const char* texte, const char* titre, uint32_t drapeaux) {
  vues.push_back({texte, titre, drapeaux, boitesouvertes});
  return reponse;
}

class Message : public ::testing::Test {
 protected:
  void SetUp() override {
    vues.clear();
    plat_setrepondeur(repondeur);
    titremessage.vide();
    std::strcpy(titreappli, "K-U-TO demo");
  }
  void TearDown() override {
    plat_setrepondeur(nullptr);
    titremessage.vide();
    titreappli[0] = 0;
  }
};

TEST_F(Message, DrapeauxParDefautEtSystemeModal) {
  struct {
    int32_t (*montre)();
    uint32_t drapeaux;
  } cas[] = {
      {[] { return message("a", 0); }, 0x1030},
      {[] { return message("a", 0x40); }, 0x1040},
      {[] { return messagesimple("a"); }, 0x1030},
      {[] { return messageerreur("a"); }, 0x1010},
      {[] { return static_cast<int32_t>(ouinon("a", 0)); }, 0x1024},
      {[] { return static_cast<int32_t>(ouinon("a", 0x130)); }, 0x1134},
      {[] { return static_cast<int32_t>(ouinonsimple("a")); }, 0x1024},
      {[] { return static_cast<int32_t>(okannule("a", 0)); }, 0x1021},
      {[] { return static_cast<int32_t>(okannulesimple("a")); }, 0x1021},
  };
  for (auto& c : cas) {
    vues.clear();
    c.montre();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].drapeaux, c.drapeaux);
    EXPECT_EQ(vues[0].texte, "a");
    EXPECT_EQ(vues[0].titre, "K-U-TO demo");
  }
  EXPECT_EQ(hwndmessage, nullptr);
}

TEST_F(Message, ReponsesEnBooleens) {
  reponse = PLAT_IDYES;
  EXPECT_TRUE(ouinon("Sauver ?", 0));
  reponse = PLAT_IDNO;
  EXPECT_FALSE(ouinon("Sauver ?", 0));
  reponse = PLAT_IDOK;
  EXPECT_TRUE(okannule("Continuer ?", 0));
  reponse = PLAT_IDCANCEL;  // Escape and the close box answer Cancel
  EXPECT_FALSE(okannule("Continuer ?", 0));
  EXPECT_EQ(message("Fin", 0), PLAT_IDCANCEL);
}

TEST_F(Message, TitreVideJusquAuPremierTitreConnu) {
  titreappli[0] = 0;
  message("un", 0);
  std::strcpy(titreappli, "K-U-TO");
  message("deux", 0);
  std::strcpy(titreappli, "Autre");
  message("trois", 0);
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(vues[0].titre, "");
  EXPECT_EQ(vues[1].titre, "K-U-TO");
  EXPECT_EQ(vues[2].titre, "K-U-TO");  // kept once taken
}

// A box counts as open for as long as it is shown, whatever its kind, so
// that the window procedures it runs know it.
TEST_F(Message, UneBoiteOuverteSeCompte) {
  EXPECT_EQ(boitesouvertes, 0);
  message("a", 0);
  ouinon("b", 0);
  okannule("c", 0);
  ASSERT_EQ(vues.size(), 3u);
  for (const boite& b : vues) EXPECT_EQ(b.ouvertes, 1) << b.texte;
  EXPECT_EQ(boitesouvertes, 0);
}

}  // namespace
