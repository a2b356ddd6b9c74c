// The application's names, its modes and its initial state.
#include "front/appli.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/grille.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/progres.h"

namespace {

// The title names the progress file and the screenshot script finds the
// window by "K-U-TO": a short valid file name holding it, whatever number
// follows (the built-in table gives 173).
TEST(Appli, TitreCourtEtNomDeFichier) {
  const std::string prefixe = prefixetitre();
  EXPECT_LE(prefixe.size(), 13u);
  EXPECT_EQ(prefixe.rfind("K-U-TO", 0), 0u) << prefixe;
  for (int16_t numero : {int16_t{0}, int16_t{173}, int16_t{999}}) {
    fixetitre(numero);
    const std::string titre = titrefen.texte();
    EXPECT_LE(titre.size(), 16u) << titre;
    EXPECT_EQ(titre, prefixe + std::to_string(numero));
    for (char c : titre) EXPECT_EQ(std::strchr("\\/:*?\"<>|", c), nullptr) << titre;
    EXPECT_NE(titre.back(), ' ');
  }
  titrefen.vide();
}

TEST(Appli, Modes) {
  struct cas {
    int16_t mode;
    bool debut, jeu, pages;
    int16_t vue;
  };
  const cas table[] = {
      {MODE_DEBUT, true, false, false, 0},
      {MODE_JEU, false, true, false, 0},
      {MODE_PAGES, false, false, true, 1},
  };
  for (const cas& c : table) {
    jeuactif = 0;
    sousmode = 3;
    setmode(c.mode);
    EXPECT_EQ(modecour, c.mode);
    EXPECT_EQ(sousmode, 0);
    EXPECT_EQ(estmode(MODE_DEBUT, 0), c.debut);
    EXPECT_EQ(estmode(MODE_JEU, 0), c.jeu);
    EXPECT_EQ(estmode(MODE_PAGES, MODE_JEU), c.pages || c.jeu);
    EXPECT_EQ(estundesmodes(9, c.mode, 10000), true);
    EXPECT_EQ(estundesmodes(9, 10000, c.mode), false);
    EXPECT_EQ(numgrillecour, c.vue);
    EXPECT_EQ(grillecour, &tabgrilles[c.vue]);
    EXPECT_EQ(jeuactif, 1);
    EXPECT_EQ(feuillecour, &feuilledessin);
  }
  // No mode at all: 0 never matches, not even itself.
  modecour = 0;
  EXPECT_FALSE(estmode(0, 0));
  EXPECT_FALSE(estundesmodes(0, 10000));
  histomodes.vide();
  modecour = 5;
  changemode(6);
  changemode(1);
  EXPECT_STREQ(histomodes.texte(), "6,5,");
  EXPECT_EQ(modecour, 1);
  histomodes.vide();
  modecour = 0;
}

TEST(Appli, EtatInitial) {
  for (uint8_t& f : fleches) f = 1;
  avisdefil = premierpaint = indicecand = 0;
  casecour = 9;
  elimpartenaires = 0;
  modecour = 0;
  setgrillecour(&tabgrilles[3], 3);
  taillecase = 40;
  initetat();
  for (uint8_t f : fleches) EXPECT_EQ(f, 0);
  EXPECT_EQ(avisdefil, 1);
  EXPECT_EQ(premierpaint, 1);
  EXPECT_EQ(casecour, 1);
  EXPECT_EQ(elimpartenaires, 1);
  EXPECT_EQ(appli, 4);
  EXPECT_EQ(modecour, MODE_DEBUT);
  EXPECT_EQ(grillecour, &tabgrilles[0]);
  EXPECT_EQ(tabgrilles[0].taillepx, 40);
  EXPECT_EQ(miseenpageok, 0);
  // The play colours hold from the first mode change on.
  EXPECT_EQ(coulligne, COUL_BLEU);
  EXPECT_EQ(coulcase, 0x99FFFFu);
  modecour = 0;
}

}  // namespace
