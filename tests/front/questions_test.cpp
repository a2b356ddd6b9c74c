// The game's questions and notices in their boxes: the numbered message in
// the current language, the caption, the flags, the chronometer stopped
// while a box is open, and each box counted as a command (a panel button
// clicked meanwhile is refused); the information pages until one is
// cancelled, the one-time hint, the end of a grid and the close question.
#include "front/questions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "front/chronos.h"
#include "front/fenprinc.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/textemessage.h"
#include "lib/initlib.h"
#include "lib/nombres.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/progres_aide.h"
#include "tests/lib/dossier_essai.h"

namespace {

// A box as the responder saw it, with the state while it was open.
struct boite {
  std::string texte, titre;
  uint32_t drapeaux;
  uint8_t actif;
  int16_t commandes;
};
std::vector<boite> boites;
std::vector<int32_t> reponses;
// The box is recorded first, so its number picks the answer: box 1 takes reponses[0]. When the
// list runs out, the answer is the refusing one, No or Cancel, or OK if the box has nothing else.
// A test that forgets an answer therefore saves nothing and does not quit.
int32_t repondeur(const char* texte, const char* titre, uint32_t drapeaux) {
  boites.push_back({texte, titre, drapeaux, actif, nbcmdcours});
  if (boites.size() <= reponses.size()) return reponses[boites.size() - 1];
  return drapeaux & PLAT_MB_YESNO ? PLAT_IDNO : (drapeaux & PLAT_MB_OKCANCEL ? PLAT_IDCANCEL : PLAT_IDOK);
}

// Uses the language set at the moment of the call, so a test must set anglais before it builds the
// texts it expects.
std::string message(int16_t n, const char* t1 = nullptr, const char* t2 = nullptr) {
  chaine t;
  textemessage(t, n, t1, t2);
  return t.texte();
}

// The buttons alone, with the system-modal flag that all these boxes carry; each test adds the
// remaining bits.
constexpr uint32_t OK = PLAT_MB_OK | PLAT_MB_SYSTEMMODAL, OKANNULE = PLAT_MB_OKCANCEL | PLAT_MB_SYSTEMMODAL,
                   OUINON = PLAT_MB_YESNO | PLAT_MB_SYSTEMMODAL;

class Questions : public DossierEssai {
 protected:
  grillevue* g = nullptr;
  // The folder must exist before the progress file is named in it. The chronometer is started
  // last, so each test begins with actif at 1 and a stop during a box can be seen.
  void SetUp() override {
    DossierEssai::SetUp();
    prefsinitiales();
    g = &chargejeu(1);
    choixgrille(0);
    numgri = 1;
    fichierprogres.affecte(chemin("progres.txt").c_str());
    titremessage.affecte("K-U-TO demo 173");
    boites.clear();
    reponses.clear();
    bips().clear();
    plat_setrepondeur(repondeur);
    plat_setbip(enregistrebip);
    nbcmdcours = 0;
    setactif(1);
  }
  void TearDown() override {
    plat_setrepondeur(nullptr);
    plat_setbip(nullptr);
    anglais = 0;
    avisdefil = 0;
    for (uint8_t& f : fleches) f = 0;
    fichierprogres.vide();
    titremessage.vide();
    setactif(0);
    DossierEssai::TearDown();
  }
  // The count is checked first, because the loop indexes boites by the expected list. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  void attendus(const std::vector<std::pair<std::string, uint32_t>>& b) {
    ASSERT_EQ(boites.size(), b.size());
    for (size_t k = 0; k < b.size(); ++k) {
      EXPECT_EQ(boites[k].texte, b[k].first) << k;
      EXPECT_EQ(boites[k].drapeaux, b[k].second) << k;
      EXPECT_EQ(boites[k].titre, "K-U-TO demo 173") << k;
      EXPECT_EQ(boites[k].actif, 0) << "the chronometer waits while box " << k << " is open";
    }
  }
};

TEST_F(Questions, PagesDInformationDansLesDeuxLangues) {
  for (uint8_t langue : {uint8_t{0}, uint8_t{1}}) {
    anglais = langue;
    boites.clear();
    // Five OKs lead through the pages that can be cancelled. The sixth has only an OK button and
    // gets the responder's default.
    reponses.assign(5, PLAT_IDOK);
    sequenceinfo();
    const std::string cases = txtint(g->nbcases);
    attendus({{message(MSG_GRILLE, g->nomvue.texte(), cases.c_str()), 0x40 | OKANNULE},
              {message(MSG_REGLE), 0x40 | OKANNULE},
              {message(MSG_CHIFFRES), 0x40 | OKANNULE},
              {message(MSG_AFFICHAGE), 0x40 | OKANNULE},
              {message(MSG_MARQUES), 0x40 | OKANNULE},
              {message(MSG_DEFILEMENT), 0x40 | OK}});
    EXPECT_EQ(actif, 1) << "runs again after the last page";
  }
}

TEST_F(Questions, AnnuleeAChaquePage) {
  for (size_t k = 1; k <= 5; ++k) {
    boites.clear();
    // For k = 3 the answers are OK, OK, Cancel, and exactly three boxes may have opened. The
    // chronometer must run again wherever the player stops.
    reponses.assign(k - 1, PLAT_IDOK);
    reponses.push_back(PLAT_IDCANCEL);
    sequenceinfo();
    EXPECT_EQ(boites.size(), k) << "cancelled at page " << k;
    EXPECT_EQ(actif, 1);
  }
}

// The hint waits, still pending, until a scroll arrow shows. It then opens once, and a further
// call with the arrow still there opens nothing.
TEST_F(Questions, AvisDeDefilementUneSeuleFois) {
  avisdefil = 1;
  avisdefilement();
  EXPECT_TRUE(boites.empty()) << "no arrow shows yet";
  EXPECT_EQ(avisdefil, 1);
  fleches[FLECHEBAS] = 1;
  avisdefilement();
  attendus({{message(MSG_DEFILEMENT), 0x40 | OK}});
  EXPECT_EQ(boites[0].commandes, 1) << "a command while it is open is refused";
  EXPECT_EQ(nbcmdcours, 0);
  EXPECT_EQ(actif, 1);
  avisdefilement();
  EXPECT_EQ(boites.size(), 1u);
}

// The last cell played: three rising tones, the congratulation with the
// grid's number, the offer to save; the chronometer stays stopped.
TEST_F(Questions, FinDeGrille) {
  numgri = 3;
  for (uint8_t langue : {uint8_t{0}, uint8_t{1}}) {
    anglais = langue;
    boites.clear();
    bips().clear();
    // Needed on each turn, since finpartie leaves the chronometer stopped.
    setactif(1);
    bravoattente = 1;
    finpartie();
    EXPECT_EQ(bravoattente, 0);
    EXPECT_EQ(bips(), (std::vector<std::pair<uint32_t, uint32_t>>{{800, 80}, {1200, 35}, {1600, 35}}));
    attendus({{message(MSG_BRAVO, "3"), 0x40 | OK}, {message(MSG_SAUVEFINIE), 0x20 | OUINON}});
    // The grid number must stand in the text itself. Comparing with message() alone would not show
    // it, as both sides come from textemessage.
    EXPECT_NE(boites[0].texte.find('3'), std::string::npos);
    EXPECT_EQ(boites[0].texte.find("zukv"), std::string::npos);
    EXPECT_EQ(boites[1].commandes, 1);
    EXPECT_EQ(actif, 0);
    // No answers were prepared, so the offer to save got the default No.
    EXPECT_FALSE(present(chemin("progres.txt"))) << "No saves nothing";
  }
}

// One free cell gets its solution value, so there is play to save. The text is then compared both
// in memory and in the file, under grid 2 because numgri names the grid saved, although the
// fixture loaded grid 1.
TEST_F(Questions, FinDeGrilleEnregistreeSurOui) {
  numgri = 2;
  const int16_t n = caselibre(*g);
  g->setvaleur(n, g->tabcases[n].val);
  reponses = {PLAT_IDOK, PLAT_IDYES};
  finpartie();
  ASSERT_TRUE(present(chemin("progres.txt")));
  chaine attendu, lu;
  g->ecritjeu(3, attendu);
  getprogres(lu, 2);
  EXPECT_STREQ(lu.texte(), attendu.texte());
  // The whole text is looked for behind gv2:A=, so it must fit in the first piece of 60 codes.
  EXPECT_NE(lis(chemin("progres.txt")).find(std::string("gv2:A=") + attendu.texte()), std::string::npos);
}

TEST_F(Questions, QuitterOuNon) {
  reponses = {PLAT_IDNO};
  EXPECT_FALSE(demandequitte());
  EXPECT_EQ(actif, 1) << "No: the chronometer runs again";
  // The first box is still in boites, so the second question takes the second answer. The leading
  // No only fills the place already used.
  reponses = {PLAT_IDNO, PLAT_IDYES};
  EXPECT_TRUE(demandequitte());
  EXPECT_EQ(actif, 0) << "Yes: it is not resumed";
  attendus({{message(MSG_QUITTE), 0x110 | OUINON}, {message(MSG_QUITTE), 0x110 | OUINON}});
  // Each question counted as one running command while open, and the count is back to 0 after both
  // answers.
  for (const boite& b : boites) EXPECT_EQ(b.commandes, 1);
  EXPECT_EQ(nbcmdcours, 0);
}

}  // namespace
