// The side panel of the running game: its controls enabled and shown by
// mode, cell size and history; the commands of its buttons; the language
// switch with every tip following it; the keys read only while the game is
// in front (as the game sees it).
#include <gtest/gtest.h>

#include <string>

#include "front/chronos.h"
#include "front/commandes.h"
#include "front/histo.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/textemessage.h"
#include "front/toolty.h"
#include "lib/nombres.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

HWND h(hfenetre f) { return poignee<HWND>(f); }

class Panneau : public Scene {
 protected:
  // Enabled and shown, for a table of controls.
  struct etat {
    const char* nom;
    hfenetre* fenetre;
    bool actif, visible;
  };
  void verifie(std::initializer_list<etat> table, const char* quand) {
    for (const etat& e : table) {
      ASSERT_NE(*e.fenetre, nullptr) << e.nom;
      EXPECT_EQ(IsWindowEnabled(h(*e.fenetre)) != 0, e.actif) << e.nom << " " << quand;
      EXPECT_EQ(IsWindowVisible(h(*e.fenetre)) != 0, e.visible) << e.nom << " " << quand;
    }
  }
  void repeins() {
    InvalidateRect(fen, nullptr, FALSE);
    peins();
  }
};

TEST_F(Panneau, LesVingtDeuxControlesALeurPlace) {
  int n = 0;
  for (const controle& c : controlespanneau) {
    ASSERT_NE(*c.fenetre, nullptr) << c.id;
    HWND f = h(*c.fenetre);
    EXPECT_EQ(GetParent(f), fen);
    EXPECT_EQ(GetDlgCtrlID(f), c.id);
    if (!c.statique) {
      EXPECT_EQ(texte(f), c.libelle) << c.id;
    }
    ++n;
  }
  EXPECT_EQ(n, 22);
  // The two labels of id 28 are two windows, each at its own row.
  RECT r{};
  GetWindowRect(h(hwndchrono), &r);
  POINT p{r.left, r.top};
  ScreenToClient(fen, &p);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 375);
  GetWindowRect(h(hwndstatut), &r);
  p = {r.left, r.top};
  ScreenToClient(fen, &p);
  EXPECT_EQ(p.y, 230);
}

TEST_F(Panneau, EtatsParModeTailleEtHistorique) {
  verifie({{"FR/EN", &hwndlangue, true, true},
           {"Gr3", &hwndgri[2], true, true},
           {"-", &hwndmoins, false, true},
           {"+", &hwndplus, true, true},
           {"?", &hwndregle, true, true},
           {"I", &hwndinfo, true, true},
           {"statut", &hwndstatut, true, true},
           {"<", &hwnddefaire, false, true},
           {">", &hwndrefaire, false, true},
           {"0", &hwndzero, true, true},
           {"chrono", &hwndchrono, true, true},
           {"F", &hwndfixes, true, true},
           {"P", &hwndpause, true, true},
           {"S", &hwndsauve, true, true},
           {"X", &hwndquitte, true, true},
           {"page <", &hwndpageprec, true, false},
           {"page >", &hwndpagesuiv, true, false},
           {"R", &hwndretour, true, false}},
          "at start");

  // A move to undo, then one to redo.
  grillevue& g = tabgrilles[0];
  const int16_t n = caselibre(g);
  chiffrecour = g.tabcases[n].val;
  clic(centrecase(n));
  verifie({{"<", &hwnddefaire, true, true}, {">", &hwndrefaire, false, true}}, "after a move");
  commande(CMD_DEFAIRE);
  EXPECT_EQ(g.valeur(n), 0);
  verifie({{"<", &hwnddefaire, false, true}, {">", &hwndrefaire, true, true}}, "after undo");
  commande(CMD_REFAIRE);
  EXPECT_EQ(g.valeur(n), chiffrecour);

  // The largest cell size.
  for (int k = 0; k < 4; ++k) commande(CMD_PLUS);
  EXPECT_EQ(taillecase, 70);
  verifie({{"-", &hwndmoins, true, true}, {"+", &hwndplus, false, true}}, "at 70");

  // No grid in play: nothing of play is enabled.
  setmode(MODE_DEBUT);
  repeins();
  verifie({{"0", &hwndzero, false, true},
           {"I", &hwndinfo, false, true},
           {"F", &hwndfixes, false, true},
           {"P", &hwndpause, false, true},
           {"S", &hwndsauve, false, true},
           {"<", &hwnddefaire, false, true},
           {"FR/EN", &hwndlangue, true, true},
           {"X", &hwndquitte, true, true}},
          "without a grid");

  // The rules pages: the page buttons by page, the rest disabled.
  setmode(MODE_PAGES);
  montrepanneau(AFFICHE_CACHE);
  for (int16_t page : {int16_t{1}, int16_t{5}, int16_t{9}}) {
    pagecour = page;
    repeins();
    const std::string quand = "page " + std::to_string(page);
    verifie({{"page <", &hwndpageprec, true, page > 1},
             {"page >", &hwndpagesuiv, true, page < 9},
             {"R", &hwndretour, true, true},
             {"?", &hwndregle, true, false},
             {"FR/EN", &hwndlangue, false, false},
             {"Gr1", &hwndgri[0], false, false},
             {"+", &hwndplus, false, false},
             {"-", &hwndmoins, false, false},
             {"statut", &hwndstatut, false, false}},
            quand.c_str());
  }
}

// The size buttons reshape the window: a larger cell, a larger window.
TEST_F(Panneau, TailleDesCasesEtFenetre) {
  RECT avant{}, apres{};
  GetWindowRect(fen, &avant);
  commande(CMD_PLUS);
  EXPECT_EQ(taillecase, 50);
  EXPECT_EQ(tabgrilles[0].taillepx, 50);
  GetWindowRect(fen, &apres);
  EXPECT_GT(apres.right - apres.left, avant.right - avant.left);
  EXPECT_GE(apres.bottom - apres.top, avant.bottom - avant.top) << "the panel may set the height";
  commande(CMD_MOINS);
  commande(CMD_MOINS);
  EXPECT_EQ(taillecase, 40) << "never below the smallest";
  GetWindowRect(fen, &apres);
  EXPECT_EQ(apres.right - apres.left, avant.right - avant.left);
}

TEST_F(Panneau, ChiffresEtGommeDesBoutons) {
  for (int16_t d = 0; d <= 6; ++d) {
    commande(static_cast<int16_t>(CMD_ZERO + d));
    EXPECT_EQ(chiffrecour, d);
  }
  EXPECT_TRUE(sons().empty());
}

// The language button: its notice, then every tip in the other language.
TEST_F(Panneau, LangueEtBulles) {
  ASSERT_EQ(anglais, 0);
  chaine t;
  const auto bulle = [&t](int16_t id) {
    const int32_t k = bulles.textes.indice(txtint(id));
    if (k > 0) bulles.textes.valeurn(k, t);
    else t.vide();
    return std::string(t.texte());
  };
  EXPECT_EQ(bulle(8), "  Défaire  ");
  EXPECT_EQ(bulle(33), "  Sélec. grille 3  ");
  EXPECT_EQ(bulle(16), "  Sélec. chiffre 3  ");
  commande(CMD_LANGUE);
  EXPECT_EQ(anglais, 1);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0].texte, "English");
  EXPECT_EQ(boites()[0].titre, titrefen.texte());
  EXPECT_EQ(boites()[0].drapeaux, uint32_t{PLAT_MB_OK | PLAT_MB_ICONINFORMATION | PLAT_MB_SYSTEMMODAL});
  EXPECT_EQ(bulle(8), "  Undo  ");
  EXPECT_EQ(bulle(9), "  Re-do  ");
  EXPECT_EQ(bulle(30), "  Select grid #5  ");
  EXPECT_EQ(bulle(19), "  Select number 6  ");
  EXPECT_EQ(bulle(36), "  Language  ");
  EXPECT_EQ(bulle(28), "") << "the labels have no tip";
  EXPECT_EQ(bulle(23), "") << "nor the page buttons outside the pages";
  commande(CMD_LANGUE);
  EXPECT_EQ(boites().back().texte, "Français");
  EXPECT_EQ(bulle(36), "  Langue  ");
}

// X sends the close message, and the window goes with its quit message.
int16_t touche4(int32_t t) { return t == TOUCHE_0 + 4 ? int16_t{1} : int16_t{0}; }
bool derriere() { return false; }
bool devant() { return true; }

TEST_F(Panneau, LeClavierSeulementDevant) {
  setlecteurtouches(touche4);
  setpremierplan(derriere);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chiffrecour, 1) << "another program is in front";
  setpremierplan(devant);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chiffrecour, 4);
}

// X sends the close message, and on Yes the window goes with its quit
// message.
TEST_F(Panneau, XFermeLaFenetre) {
  reponses().push_back(PLAT_IDYES);
  commande(CMD_QUITTE);
  EXPECT_FALSE(IsWindow(fen));
  EXPECT_TRUE(quitte());
  EXPECT_EQ(jeu->codesortie, 0);
}

}  // namespace
