// The side panel's table of controls: each row laid out at its place in
// creation order, the state etatboutons wants for it in every mode, cell
// size and history, and the tips set in either language.
#include <gtest/gtest.h>

#include <string>

#include "board/grillesint.h"
#include "front/appli.h"
#include "front/chronos.h"
#include "front/histo.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/textemessage.h"
#include "front/toolty.h"
#include "lib/nombres.h"

namespace {

// Finds the nth row with that id, counting from 1. The count goes down only on a matching id, so
// (28, 2) passes the first row 28 and returns the second. When there is none the test is marked
// failed, and the first row is returned so that the reference stays valid.
const controle& rangee(int16_t id, int occurrence = 1) {
  for (const controle& c : controlespanneau)
    if (c.id == id && --occurrence == 0) return c;
  ADD_FAILURE() << "no control " << id;
  return controlespanneau[0];
}

TEST(Boutons, ChaquePlaceASaRangee) {
  chro = 1;
  nbgribout = 5;
  disposepanneau();
  ASSERT_EQ(nbplaces, NBCONTROLES);
  // A place's rang is its index in controlespanneau. It is asserted not to be negative before it
  // is used as a subscript.
  for (int16_t k = 0; k < nbplaces; ++k) {
    const placecontrole& p = placespanneau[k];
    ASSERT_GE(p.rang, 0);
    EXPECT_EQ(controlespanneau[p.rang].id, p.id);
    EXPECT_EQ(controlespanneau[p.rang].statique, p.statique);
  }
  // Without the chronometer and the grid buttons the rows skip them, and
  // the label that stays is the status label.
  chro = 0;
  nbgribout = 1;
  disposepanneau();
  // An id may stand on several rows, as 28 does, so the chronometer's label is told apart by the
  // address of its window variable and not by its id.
  for (int16_t k = 0; k < nbplaces; ++k) {
    const controle& c = controlespanneau[placespanneau[k].rang];
    EXPECT_EQ(c.id, placespanneau[k].id);
    EXPECT_NE(c.fenetre, &hwndchrono);
    EXPECT_EQ(c.existe, EXISTE_TOUJOURS);
  }
  // Six rows drop out against the full panel. A row added with a condition on its existence
  // changes this difference as well as NBCONTROLES.
  EXPECT_EQ(nbplaces, NBCONTROLES - 6);
  // Both are globals that later tests read, so the full panel's values are put back.
  chro = 1;
  nbgribout = 5;
}

// etatvoulu reads its inputs from globals. They are set before each test and put back after it,
// together with the mode, so that no test depends on the one before.
class EtatBoutons : public ::testing::Test {
 protected:
  void SetUp() override {
    histocoups.vide();
    taillecase = 40;
    pagecour = 1;
  }
  void TearDown() override {
    histocoups.vide();
    taillecase = 40;
    pagecour = 1;
    modecour = 0;
  }
};

TEST_F(EtatBoutons, ParModeTailleEtHistorique) {
  struct cas {
    int16_t mode, taille, page;
    int16_t faits, annules;  // entries done, entries undone
    int16_t id;
    int occurrence;
    int8_t actif, visible;
  };
  // ETAT_GARDE stands for "leave this property as it is", so a row expecting G checks that no
  // change is asked for, not that the control is on or shown.
  const int8_t G = ETAT_GARDE;
  const cas table[] = {
      // In play at 40: "-" off, "+" on; the game's controls left shown.
      {MODE_JEU, 40, 1, 0, 0, 21, 1, 0, G},
      {MODE_JEU, 40, 1, 0, 0, 10, 1, 1, G},
      {MODE_JEU, 70, 1, 0, 0, 10, 1, 0, G},
      {MODE_JEU, 70, 1, 0, 0, 21, 1, 1, G},
      {MODE_JEU, 40, 1, 0, 0, 13, 1, 1, G},
      {MODE_JEU, 40, 1, 0, 0, 28, 2, 1, G},
      {MODE_JEU, 40, 1, 0, 0, 22, 1, G, G},
      {MODE_JEU, 40, 1, 0, 0, 26, 1, G, 0},
      // Undo and redo follow the history.
      {MODE_JEU, 40, 1, 0, 0, 8, 1, 0, G},
      {MODE_JEU, 40, 1, 2, 0, 8, 1, 1, G},
      {MODE_JEU, 40, 1, 2, 0, 9, 1, 0, G},
      {MODE_JEU, 40, 1, 2, 1, 9, 1, 1, G},
      // No grid in play.
      {MODE_DEBUT, 40, 1, 2, 1, 8, 1, 0, G},
      {MODE_DEBUT, 40, 1, 0, 0, 12, 1, 0, G},
      {MODE_DEBUT, 40, 1, 0, 0, 29, 1, 0, G},
      {MODE_DEBUT, 40, 1, 0, 0, 36, 1, 1, G},
      {MODE_DEBUT, 40, 1, 0, 0, 24, 1, 1, G},
      // The rules pages.
      {MODE_PAGES, 40, 1, 0, 0, 36, 1, 0, G},
      {MODE_PAGES, 40, 1, 0, 0, 10, 1, 0, G},
      {MODE_PAGES, 40, 1, 0, 0, 28, 1, 0, G},
      {MODE_PAGES, 40, 1, 0, 0, 24, 1, 1, G},
      {MODE_PAGES, 40, 1, 0, 0, 23, 1, 1, 1},
      {MODE_PAGES, 40, 1, 0, 0, 25, 1, G, 0},
      {MODE_PAGES, 40, 1, 0, 0, 26, 1, G, 1},
      {MODE_PAGES, 40, 5, 0, 0, 25, 1, G, 1},
      {MODE_PAGES, 40, 9, 0, 0, 25, 1, G, 1},
      {MODE_PAGES, 40, 9, 0, 0, 26, 1, G, 0},
  };
  for (const cas& c : table) {
    modecour = c.mode;
    taillecase = c.taille;
    pagecour = c.page;
    // The history is rebuilt for each row. With faits 2 and annules 1, "v1,1" and "v1,2" are added
    // and one step is taken back, which leaves one entry to undo and one to redo. So faits counts
    // the entries before any are undone.
    histocoups.vide();
    for (int16_t k = 0; k < c.faits; ++k) histocoups.ajoute(("v1," + std::to_string(k + 1)).c_str());
    chaine e;
    for (int16_t k = 0; k < c.annules; ++k) histocoups.recule(e);
    // The second argument asks for a full refresh; the next test covers false.
    const etatcontrole e1 = etatvoulu(rangee(c.id, c.occurrence), true);
    EXPECT_EQ(e1.actif, c.actif) << "mode " << c.mode << " id " << c.id << " size " << c.taille;
    EXPECT_EQ(e1.visible, c.visible) << "mode " << c.mode << " id " << c.id << " page " << c.page;
  }
}

// Without a refresh only undo and redo are set again.
TEST_F(EtatBoutons, SansRafraichirSeulementDefaireEtRefaire) {
  modecour = MODE_JEU;
  // One entry added and none undone: undo must be on and redo off.
  histocoups.ajoute("v1,1");
  for (const controle& c : controlespanneau) {
    const etatcontrole e = etatvoulu(c, false);
    EXPECT_EQ(e.visible, ETAT_GARDE) << c.id;
    // The rows are picked by their rule and not by their id, so the loop covers the whole table,
    // and a new control must also come out as ETAT_GARDE here.
    if (c.actif == ACTIF_DEFAIRE) {
      EXPECT_EQ(e.actif, 1);
    } else if (c.actif == ACTIF_REFAIRE) {
      EXPECT_EQ(e.actif, 0);
    } else {
      EXPECT_EQ(e.actif, ETAT_GARDE) << c.id;
    }
  }
}

TEST(Commandes, DeuxSortiesApresUneEntree) {
  // One entry brings the count to 1 and the first exit back to 0. The second exit must leave it
  // there: a count of -1 would make the next entry look like none.
  nbcmdcours = 0;
  entreecmd();
  EXPECT_EQ(nbcmdcours, 1);
  sortiecmd();
  sortiecmd();
  EXPECT_EQ(nbcmdcours, 0);
}

// The tips of the panel in both languages, in play and on the rules pages.
class Bulles : public ::testing::Test {
 protected:
  void TearDown() override {
    anglais = 0;
    modecour = 0;
    bulles.videtextes();
  }
  // The tips are keyed by the control's id written as text. A position of 0 or less means there is
  // no such key, and the text then stays empty, which the test reads as "no tip".
  static std::string bulle(int16_t id) {
    chaine t;
    const int32_t k = bulles.textes.indice(txtint(id));
    if (k > 0) bulles.textes.valeurn(k, t);
    return t.texte();
  }
};

TEST_F(Bulles, TextesParLangueEtMode) {
  struct cas {
    int16_t id;
    const char* en;
    const char* fr;
  };
  // The ids of the grid buttons do not follow the grid numbers: 30 selects grid 5 and 34 selects
  // grid 1.
  const cas jeu[] = {
      {8, "Undo", "Défaire"},
      {9, "Re-do", "Refaire"},
      {10, "Bigger", "Agrandir"},
      {12, "Information...", "Informations..."},
      {13, "Erase", "Effacer"},
      {14, "Select number 1", "Sélec. chiffre 1"},
      {19, "Select number 6", "Sélec. chiffre 6"},
      {20, "Pause", "Pause"},
      {21, "Smaller", "Diminuer"},
      {22, "Exit", "Quitter"},
      {24, "Game rules", "Règle du jeu"},
      {27, "Return to fixed numbers", "Revenir aux valeurs fixes"},
      {29, "Save", "Enregistrer"},
      {30, "Select grid #5", "Sélec. grille 5"},
      {31, "Select grid #2", "Sélec. grille 2"},
      {32, "Select grid #4", "Sélec. grille 4"},
      {33, "Select grid #3", "Sélec. grille 3"},
      {34, "Select grid #1", "Sélec. grille 1"},
      {36, "Language", "Langue"},
  };
  const cas pages[] = {
      {23, "Return to the grid", "Retour à la grille"},
      {25, "Previous page", "Page précédente"},
      {26, "Next page", "Page suivante"},
  };
  for (uint8_t langue : {uint8_t{0}, uint8_t{1}}) {
    anglais = langue;
    modecour = MODE_JEU;
    textesbulles();
    EXPECT_EQ(basebulle, 13);
    // Two blanks are expected on either side of the text, so "Undo" is stored as "  Undo  ".
    for (const cas& c : jeu) EXPECT_EQ(bulle(c.id), std::string("  ") + (langue ? c.en : c.fr) + "  ") << c.id;
    for (const cas& c : pages) EXPECT_EQ(bulle(c.id), "") << c.id;
    EXPECT_EQ(bulle(28), "");
    // The table above lists 19 tips and the count asks for 23, so four tips are checked by number
    // alone. A tip added to the panel changes this figure.
    EXPECT_EQ(bulles.textes.nombre(), 23);

    modecour = MODE_PAGES;
    // Called again without clearing anything first: the tips of play must go by themselves, or the
    // count below would be 26 and not 3.
    textesbulles();
    for (const cas& c : pages) EXPECT_EQ(bulle(c.id), std::string("  ") + (langue ? c.en : c.fr) + "  ") << c.id;
    EXPECT_EQ(bulles.textes.nombre(), 3) << "nothing else on the pages";
  }
}

}  // namespace
