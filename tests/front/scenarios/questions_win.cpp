// The questions of the running game, answered by the responder: each grid
// button asks before it loads; I, P, F and S ask or inform; the close box,
// Alt+F4 and X ask before the game ends; the scrolling hint comes once; the
// last cell played brings the tones, the congratulation and the offer to
// save. Every box with its text in the current language, the window's
// title as caption and its flags; a panel button clicked while a box is
// open is refused.
#include <gtest/gtest.h>

#include <string>

#include "board/grillesint.h"
#include "front/chronos.h"
#include "front/commandes.h"
#include "front/histo.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/textemessage.h"
#include "lib/items.h"
#include "lib/nombres.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

typedef std::vector<std::pair<uint32_t, uint32_t>> suite;
const suite REFUS = {{800, 5}, {1200, 5}};

constexpr uint32_t OK = PLAT_MB_OK | PLAT_MB_SYSTEMMODAL, OKANNULE = PLAT_MB_OKCANCEL | PLAT_MB_SYSTEMMODAL,
                   OUINON = PLAT_MB_YESNO | PLAT_MB_SYSTEMMODAL;

std::string message(int16_t n, const char* t1 = nullptr, const char* t2 = nullptr) {
  chaine t;
  textemessage(t, n, t1, t2);
  return t.texte();
}

void attends(uint32_t secondes) { partie::maintenant += secondes * 1000; }

class Questions : public Scene {
 protected:
  grillevue& g = tabgrilles[0];

  // The box k as the game showed it.
  void boite(size_t k, const std::string& texte, uint32_t drapeaux) {
    ASSERT_LT(k, boites().size());
    EXPECT_EQ(boites()[k].texte, texte) << k;
    EXPECT_EQ(boites()[k].titre, titrefen.texte()) << k;
    EXPECT_EQ(boites()[k].drapeaux, drapeaux) << k;
  }
  // A digit of the player's on the first free cell.
  int16_t joue() {
    const int16_t n = caselibre(g);
    chiffrecour = g.tabcases[n].val;
    clic(centrecase(n));
    return n;
  }
  static std::string nomgrille(int16_t n) {
    chaine noms, nom;
    noms.affectechaine(listegriint);
    for (int16_t k = 0; k < n; ++k) nom.champ(noms.texte());
    return nom.texte();
  }
};

TEST_F(Questions, ChaqueBoutonDeGrilleDemandeAvantDeCharger) {
  ASSERT_EQ(numgri, 1);
  attends(30);
  commande(31);  // Gr2, answered No
  boite(0, message(MSG_CHARGE, "2"), 0x20 | OUINON);
  EXPECT_EQ(numgri, 1);
  EXPECT_EQ(g.nomvue.texte(), nomgrille(1));
  EXPECT_EQ(actif, 1) << "the chronometer runs again after No";

  reponses().push_back(PLAT_IDYES);
  commande(31);
  EXPECT_EQ(numgri, 2);
  EXPECT_EQ(g.nomvue.texte(), nomgrille(2));
  EXPECT_EQ(chronos[1].secondes(), 30) << "grid 1 keeps its time";
  attends(12);
  EXPECT_EQ(chronos[2].secondes(), 12) << "grid 2's runs";

  // The grid in use: the question is to reload it, and Yes drops the
  // unsaved move.
  const int16_t n = joue();
  ASSERT_GT(g.valeur(n), 0);
  commande(CMD_LANGUE);
  boites().clear();
  reponses().push_back(PLAT_IDYES);
  commande(31);
  boite(0, message(MSG_RECHARGE, "2"), 0x20 | OUINON);
  EXPECT_NE(boites()[0].texte.find("Reload grid #2"), std::string::npos);
  EXPECT_EQ(g.valeur(n), 0);
  EXPECT_EQ(histocoups.nombre(), 0);

  // Each button its grid: Gr5, Gr4, Gr3, Gr1.
  const int16_t boutons[][2] = {{30, 5}, {32, 4}, {33, 3}, {34, 1}};
  for (const auto& b : boutons) {
    reponses().push_back(PLAT_IDYES);
    commande(b[0]);
    EXPECT_EQ(numgri, b[1]) << b[0];
    EXPECT_EQ(g.nomvue.texte(), nomgrille(b[1])) << b[0];
  }
}

// Every question of a command, answered No (or Cancel), in both
// languages: its text, caption and flags.
TEST_F(Questions, ChaqueQuestionDansLesDeuxLangues) {
  struct cas {
    int16_t id;
    int16_t numero;
    const char* texte1;
    uint32_t drapeaux;
  };
  const std::string cases = txtint(g.nbcases);
  const cas table[] = {
      {33, MSG_CHARGE, "3", 0x20 | OUINON},
      {34, MSG_RECHARGE, "1", 0x20 | OUINON},
      {CMD_PAUSE, MSG_PAUSE, nullptr, 0x130 | OUINON},
      {CMD_FIXES, MSG_VALEURSFIXES, nullptr, 0x130 | OUINON},
      {CMD_SAUVE, MSG_SAUVE, nullptr, 0x20 | OUINON},
      {CMD_QUITTE, MSG_QUITTE, nullptr, 0x110 | OUINON},
      {CMD_INFO, MSG_GRILLE, g.nomvue.texte(), 0x40 | OKANNULE},
  };
  std::vector<std::string> francais;
  for (uint8_t langue : {uint8_t{0}, uint8_t{1}}) {
    if (langue) commande(CMD_LANGUE);
    for (const cas& c : table) {
      boites().clear();
      commande(c.id);
      ASSERT_EQ(boites().size(), 1u) << c.id;
      const char* t2 = c.numero == MSG_GRILLE ? cases.c_str() : nullptr;
      boite(0, message(c.numero, c.texte1, t2), c.drapeaux);
      if (!langue) francais.push_back(boites()[0].texte);
      else EXPECT_NE(boites()[0].texte, francais[&c - table]) << c.id << " in English";
    }
  }
  EXPECT_EQ(numgri, 1);
  EXPECT_TRUE(IsWindow(fen));
  EXPECT_FALSE(IsIconic(fen));
}

// A panel button clicked while the information pages are open gets the two
// short beeps, and the pages go on.
TEST_F(Questions, CommandeRefuseePendantUneBoite) {
  reponses().assign(5, PLAT_IDOK);
  pendantboite() = [this] { SendMessageA(fen, WM_COMMAND, MAKEWPARAM(CMD_ZERO, BN_CLICKED), 0); };
  commande(CMD_INFO);
  ASSERT_EQ(boites().size(), 6u);
  EXPECT_EQ(chiffrecour, 1) << "the eraser was not selected";
  EXPECT_EQ(sons().size(), 12u);
  for (size_t k = 0; k < sons().size(); k += 2) EXPECT_EQ(suite(sons().begin() + k, sons().begin() + k + 2), REFUS);
  EXPECT_EQ(nbcmdcours, 0);
  pendantboite() = nullptr;
  commande(CMD_ZERO);
  EXPECT_EQ(chiffrecour, 0) << "once the boxes are gone the command runs";
}

TEST_F(Questions, PagesDInformationEtAnnulation) {
  reponses().assign(5, PLAT_IDOK);
  commande(CMD_INFO);
  const std::string cases = txtint(g.nbcases);
  boite(0, message(MSG_GRILLE, g.nomvue.texte(), cases.c_str()), 0x40 | OKANNULE);
  boite(1, message(MSG_REGLE), 0x40 | OKANNULE);
  boite(2, message(MSG_CHIFFRES), 0x40 | OKANNULE);
  boite(3, message(MSG_AFFICHAGE), 0x40 | OKANNULE);
  boite(4, message(MSG_MARQUES), 0x40 | OKANNULE);
  boite(5, message(MSG_DEFILEMENT), 0x40 | OK);
  for (size_t k = 1; k <= 5; ++k) {
    boites().clear();
    reponses().assign(k - 1, PLAT_IDOK);
    reponses().push_back(PLAT_IDCANCEL);
    commande(CMD_INFO);
    EXPECT_EQ(boites().size(), k) << "Cancel on page " << k;
    EXPECT_EQ(actif, 1);
  }
}

TEST_F(Questions, PauseReduitLeJeuEtArreteLeChrono) {
  commande(CMD_PAUSE);
  boite(0, message(MSG_PAUSE), 0x130 | OUINON);
  EXPECT_FALSE(IsIconic(fen));
  attends(5);
  EXPECT_EQ(chronos[1].secondes(), 5);

  reponses().push_back(PLAT_IDYES);
  commande(CMD_PAUSE);
  pompe();
  EXPECT_TRUE(IsIconic(fen));
  EXPECT_EQ(enpause, 1);
  attends(60);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chronos[1].secondes(), 5) << "paused";
  ShowWindow(fen, SW_RESTORE);
  pompe();
  EXPECT_EQ(enpause, 0);
  attends(3);
  EXPECT_EQ(chronos[1].secondes(), 8);
}

TEST_F(Questions, RetourAuxValeursFixes) {
  const int16_t n = joue();
  attends(40);
  commande(CMD_FIXES);
  boite(0, message(MSG_VALEURSFIXES), 0x130 | OUINON);
  EXPECT_GT(g.valeur(n), 0) << "No changes nothing";
  EXPECT_EQ(histocoups.nombre(), 1);
  reponses().push_back(PLAT_IDYES);
  commande(CMD_FIXES);
  EXPECT_EQ(g.valeur(n), 0);
  EXPECT_EQ(histocoups.nombre(), 0);
  EXPECT_EQ(chronos[1].secondes(), 0);
  attends(2);
  EXPECT_EQ(chronos[1].secondes(), 2) << "and it runs from 0";
  for (int16_t k = 1; k <= g.nbcases; ++k) {
    if (!g.estdonnee(k)) continue;
    EXPECT_GT(g.valeur(k), 0) << "the clues stay";
  }
}

// S asks, then writes the file; the start-up's reader brings every setting,
// the progress and the time back.
TEST_F(Questions, EnregistrerPuisRelire) {
  const std::string nom = std::string(fichierprogres.texte());
  const int16_t n = joue();
  clicdroit(centrecase(caselibre(g, n)));
  attends(42);
  commande(CMD_SAUVE);
  boite(0, message(MSG_SAUVE), 0x20 | OUINON);
  EXPECT_EQ(GetFileAttributesA(nom.c_str()), INVALID_FILE_ATTRIBUTES) << "No writes nothing";

  commande(CMD_PLUS);
  commande(CMD_LANGUE);
  reponses().push_back(PLAT_IDYES);
  commande(CMD_SAUVE);
  boite(2, message(MSG_SAUVE), 0x20 | OUINON);
  chaine attendu;
  g.ecritjeu(3, attendu);

  // Everything changed, then the file read as at start-up.
  anglais = 0;
  taillecase = 40;
  listeprogres.vide();
  for (chrono& c : chronos) c.raz();
  chargeprogres();
  EXPECT_EQ(anglais, 1);
  EXPECT_EQ(taillecase, 50);
  EXPECT_EQ(numgri, 1);
  chaine lu;
  getprogres(lu, 1);
  EXPECT_STREQ(lu.texte(), attendu.texte());
  EXPECT_EQ(chronos[1].secondes(), 42);
}

// The close box, Alt+F4 and X ask; No keeps the game and its chronometer,
// Yes ends it without saving anything.
TEST_F(Questions, FermerDemandeEtNeSauveRien) {
  SendMessageA(fen, WM_CLOSE, 0, 0);
  SendMessageA(fen, WM_SYSCOMMAND, SC_CLOSE, 0);
  commande(CMD_QUITTE);
  ASSERT_EQ(boites().size(), 3u);
  for (size_t k = 0; k < 3; ++k) boite(k, message(MSG_QUITTE), 0x110 | OUINON);
  EXPECT_TRUE(IsWindow(fen));
  EXPECT_EQ(actif, 1);

  // A panel button while the question is open is refused.
  pendantboite() = [this] { SendMessageA(fen, WM_COMMAND, MAKEWPARAM(CMD_PLUS, BN_CLICKED), 0); };
  commande(CMD_QUITTE);
  EXPECT_EQ(sons(), REFUS);
  EXPECT_EQ(taillecase, 40);
  pendantboite() = nullptr;

  joue();
  reponses().push_back(PLAT_IDYES);
  commande(CMD_QUITTE);
  EXPECT_FALSE(IsWindow(fen));
  EXPECT_TRUE(quitte());
  EXPECT_EQ(GetFileAttributesA(fichierprogres.texte()), INVALID_FILE_ATTRIBUTES) << "nothing saved at exit";
}

// The grid played to its last cell: the next paint gives the three tones,
// the congratulation with the grid's number and the offer to save; the
// time stops and stays.
TEST_F(Questions, FinDeGrilleJoueeJusquALaDerniereCase) {
  int16_t derniere = 0;
  for (int16_t n = caselibre(g); n > 0; n = caselibre(g, n)) {
    if (derniere) g.setvaleur(derniere, g.tabcases[derniere].val);
    derniere = n;
  }
  attends(90);
  reponses() = {PLAT_IDOK, PLAT_IDYES};
  chiffrecour = g.tabcases[derniere].val;
  clic(centrecase(derniere));
  ASSERT_TRUE(g.pleine());
  EXPECT_EQ(sons(), (suite{{800, 80}, {1200, 35}, {1600, 35}}));
  ASSERT_EQ(boites().size(), 2u);
  boite(0, message(MSG_BRAVO, "1"), 0x40 | OK);
  boite(1, message(MSG_SAUVEFINIE), 0x20 | OUINON);
  EXPECT_NE(GetFileAttributesA(fichierprogres.texte()), INVALID_FILE_ATTRIBUTES) << "Yes saves";
  attends(100);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chronos[1].secondes(), 90) << "a finished grid keeps its time";
  InvalidateRect(fen, nullptr, FALSE);
  peins();
  EXPECT_EQ(boites().size(), 2u) << "once";
}

// The board overflows the screen from the first paint: the hint about the
// arrows comes once, as a notice.
class Defilement : public Questions {
 protected:
  std::string fichierdepart() const override { return fichierdebord(); }
};

TEST_F(Defilement, AvisDesFlechesUneFois) {
  ASSERT_GT(debordx, 0);
  ASSERT_EQ(boites().size(), 1u);
  boite(0, message(MSG_DEFILEMENT), 0x40 | OK);
  commande(CMD_PLUS);
  InvalidateRect(fen, nullptr, FALSE);
  peins();
  EXPECT_EQ(boites().size(), 1u);
}

}  // namespace
