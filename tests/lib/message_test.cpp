/*
 * Checks the message boxes without showing one: BoitesEssai records each box with its text, title
 * and flags, and gives back the reply the test has chosen. The tests cover the flags sent, the
 * turning of replies into booleans and the title kept from the first known application name. The
 * last test sets its own answering function to look at the count of open boxes while a box is up.
 * titremessage, titreappli and boitesouvertes are globals, so they must be left as they were
 * found.
 */
#include "lib/message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/initlib.h"
#include "lib/plateforme.h"
#include "tests/lib/boites_essai.h"

namespace {

class Message : public ::testing::Test {
 protected:
  BoitesEssai boites;
  // A reference into boites, which must stay declared before it.
  std::vector<boitevue>& vues = boites.vues;

  void SetUp() override {
    // The title is kept once taken, so one left by an earlier test would be used again here.
    titremessage.vide();
    std::strcpy(titreappli, "K-U-TO demo");
  }
  void TearDown() override {
    titremessage.vide();
    titreappli[0] = 0;
  }
};

// Every box carries 0x1000, system modal. Flags given by the caller replace the default icon but
// not the buttons: ouinon with 0 gives 0x1024, and with exclamation and second default button
// 0x1000 + 0x100 + 0x30 + 4 = 0x1134.
TEST_F(Message, DrapeauxParDefautEtSystemeModal) {
  struct {
    int32_t (*montre)();
    uint32_t drapeaux;
  } cas[] = {
      {[] { return message("a", 0); }, 0x1030},
      {[] { return message("a", BOITE_INFORMATION); }, 0x1040},
      {[] { return messagesimple("a"); }, 0x1030},
      {[] { return messageerreur("a"); }, 0x1010},
      {[] { return static_cast<int32_t>(ouinon("a", 0)); }, 0x1024},
      {[] { return static_cast<int32_t>(ouinon("a", BOITE_EXCLAMATION | BOITE_DEFAUT2)); }, 0x1134},
      {[] { return static_cast<int32_t>(ouinonsimple("a")); }, 0x1024},
      {[] { return static_cast<int32_t>(okannule("a", 0)); }, 0x1021},
      {[] { return static_cast<int32_t>(okannulesimple("a")); }, 0x1021},
  };
  for (auto& c : cas) {
    vues.clear();
    c.montre();
    // Must stop the test on failure, as the next lines read vues[0].
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].drapeaux, c.drapeaux);
    EXPECT_EQ(vues[0].texte, "a");
    EXPECT_EQ(vues[0].titre, "K-U-TO demo");
  }
  EXPECT_EQ(hwndmessage, nullptr);
}

TEST_F(Message, ReponsesEnBooleens) {
  boites.reponse = PLAT_IDYES;
  EXPECT_TRUE(ouinon("Sauver ?", 0));
  boites.reponse = PLAT_IDNO;
  EXPECT_FALSE(ouinon("Sauver ?", 0));
  boites.reponse = PLAT_IDOK;
  EXPECT_TRUE(okannule("Continuer ?", 0));
  boites.reponse = PLAT_IDCANCEL;  // Escape and the close box answer Cancel
  EXPECT_FALSE(okannule("Continuer ?", 0));
  // message returns the reply itself, here still the Cancel set above, with no conversion to a
  // boolean.
  EXPECT_EQ(message("Fin", 0), PLAT_IDCANCEL);
}

// An empty name is not kept, so the second box can still take "K-U-TO". From then on a change of
// titreappli has no effect.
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
int16_t ouvertespendant = -1;
// Runs in place of the box, at the moment it counts as open, which is when the counter has to be
// read.
int32_t compteouvertes(const char*, const char*, uint32_t) {
  ouvertespendant = boitesouvertes;
  return PLAT_IDOK;
}

TEST(MessageOuvert, UneBoiteOuverteSeCompte) {
  plat_setrepondeur(compteouvertes);
  EXPECT_EQ(boitesouvertes, 0);
  // The plus sign turns each lambda into a function pointer; without it the list would mix three
  // types and not compile.
  for (int32_t (*montre)() : {+[] { return message("a", 0); }, +[] { return static_cast<int32_t>(ouinon("b", 0)); },
                              +[] { return static_cast<int32_t>(okannule("c", 0)); }}) {
    // Reset each time, so a box that never reached the answering function cannot pass on the value
    // of the one before.
    ouvertespendant = -1;
    montre();
    EXPECT_EQ(ouvertespendant, 1);
    EXPECT_EQ(boitesouvertes, 0);
  }
  // Takes the function out again so that later tests do not answer through it.
  plat_setrepondeur(nullptr);
}

}  // namespace
