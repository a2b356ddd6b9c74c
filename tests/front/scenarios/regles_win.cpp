// The rules pages in the running game, through the real window procedure:
// "?" opens page 1 in a plain window with an 800 x 600 client area at the
// window's place, painted with its picture and its number; "<" and ">"
// page through the nine pages, each button shown only where it leads
// somewhere, with its tip; "R" brings the grid back with its values, marks,
// history and time, the board drawn where it was and the window shaped to
// it again; the chronometer stands still on the pages.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "front/choixcurseur.h"
#include "front/chronos.h"
#include "front/commandes.h"
#include "front/dessingri.h"
#include "front/histo.h"
#include "front/jeu.h"
#include "front/pages.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/toolty.h"
#include "tests/front/jeu_aide.h"
#include "tests/front/scenarios/scene_win.h"

namespace {

typedef std::vector<std::pair<uint32_t, uint32_t>> suite;
const suite REFUS = {{800, 5}, {1200, 5}};

const COLORREF noir = RGB(0, 0, 0);
// The page number's cell: centred on x 774, its middle at y 25, 39 high.
const RECT casenumero{754, 5, 794, 45};

void attends(uint32_t secondes) { partie::maintenant += secondes * 1000; }

HWND h(hfenetre f) { return poignee<HWND>(f); }

RECT rectfenetre(HWND f) {
  RECT r{};
  GetWindowRect(f, &r);
  return r;
}

bool egaux(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string montre(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// The box of the window's region; an empty box when it has none.
RECT boiteregion(HWND f) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  RECT b{};
  if (GetWindowRgn(f, r) != ERROR) GetRgnBox(r, &b);
  DeleteObject(r);
  return b;
}

bool aregion(HWND f) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  const bool a = GetWindowRgn(f, r) != ERROR;
  DeleteObject(r);
  return a;
}

class Regles : public Scene {
 protected:
  grillevue& g = tabgrilles[0];

  // The client area as the window shows it.
  std::unique_ptr<dibessai> ecran() const {
    RECT r{};
    GetClientRect(fen, &r);
    auto d = std::make_unique<dibessai>(r.right, r.bottom);
    HDC w = GetDC(fen);
    BitBlt(d->dc, 0, 0, r.right, r.bottom, w, 0, 0, SRCCOPY);
    ReleaseDC(fen, w);
    return d;
  }
  // The window shows page n: its picture nearly everywhere (the texts and
  // the page buttons lie over it), its number in black in its cell.
  void verifiepage(int16_t n) const {
    SCOPED_TRACE("page " + std::to_string(n));
    ASSERT_EQ(pagecour, n);
    auto d = ecran();
    ASSERT_EQ(d->larg, 800);
    ASSERT_EQ(d->haut, 600);
    dibessai ref(800, 600);
    imagereference(n, ref);
    const std::vector<uint32_t> vu = d->copie(), attendu = ref.copie();
    size_t pareils = 0;
    for (size_t i = 0; i < vu.size(); ++i) pareils += (vu[i] & 0xFFFFFF) == (attendu[i] & 0xFFFFFF);
    EXPECT_GT(pareils, vu.size() * 85 / 100) << "the picture of page " << n;
    EXPECT_GE(d->compte(noir, casenumero.left, casenumero.top, casenumero.right, casenumero.bottom), 30);
  }
  // Shown or hidden, for a table of controls.
  struct visibilite {
    const char* nom;
    hfenetre* fenetre;
    bool visible;
  };
  static void verifievus(std::initializer_list<visibilite> table, const std::string& quand) {
    for (const visibilite& v : table)
      EXPECT_EQ(IsWindowVisible(h(*v.fenetre)) != 0, v.visible) << v.nom << " " << quand;
  }
  // The tip over the middle of a control's place as the popup shows it:
  // the text padded with two blanks on each side, all of it on the label's
  // one line. Null: no tip there.
  static void verifiebulle(int16_t id, const char* attendu) {
    SCOPED_TRACE("the tip of " + std::to_string(id));
    const placecontrole* p = placede(id);
    ASSERT_NE(p, nullptr);
    bulles.cache();
    const int16_t montree = bulles.souris(hwndprinc, static_cast<int16_t>(p->x + p->largeur / 2),
                                          static_cast<int16_t>(p->y + p->hauteur / 2));
    if (!attendu) {
      EXPECT_EQ(montree, 0);
      return;
    }
    ASSERT_EQ(montree, id);
    HWND label = h(bulles.hwndlabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(texte(label), std::string("  ") + attendu + "  ");
    UpdateWindow(label);
    RECT r{};
    GetClientRect(label, &r);
    dibessai bulle(r.right, r.bottom);
    HDC dc = GetDC(label);
    BitBlt(bulle.dc, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(label, dc);
    // The same text alone on a wide picture, in the label's font.
    dibessai seul(400, r.bottom);
    HGDIOBJ ancien = SelectObject(seul.dc, poignee<HGDIOBJ>(bulles.policebulle));
    TextOutA(seul.dc, 10, 0, attendu, static_cast<int>(std::strlen(attendu)));
    SelectObject(seul.dc, ancien);
    const auto fonce = [](COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; };
    const RECT encre = boiteou(bulle, fonce), attendue = boiteou(seul, fonce);
    EXPECT_GE(encre.right - encre.left, attendue.right - attendue.left)
        << "ink " << montre(encre) << " in the label, " << montre(attendue) << " on one line alone";
  }
  // A digit of the player's on the first free cell after apres.
  int16_t joue(int16_t apres = 0) {
    const int16_t n = caselibre(g, apres);
    chiffrecour = g.tabcases[n].val;
    clic(centrecase(n));
    return n;
  }
};

TEST_F(Regles, PointDInterrogationOuvreLaPageUneALaPlaceDeLaFenetre) {
  const RECT avant = rectfenetre(fen);
  ASSERT_TRUE(aregion(fen));
  pagecour = 5;
  sixflag = 1;
  commande(CMD_REGLE);
  EXPECT_EQ(modecour, MODE_PAGES);
  EXPECT_EQ(sixflag, 0);
  RECT client{};
  GetClientRect(fen, &client);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  const RECT apres = rectfenetre(fen);
  EXPECT_EQ(apres.left, avant.left);
  EXPECT_EQ(apres.top, avant.top);
  EXPECT_FALSE(aregion(fen)) << "a plain rectangle, " << montre(boiteregion(fen));
  verifiepage(1);

  // Another paint keeps the rectangle.
  partie::peintmaintenant();
  pompe();
  EXPECT_FALSE(aregion(fen));

  // Over the board's place the cursor is the arrow, not the digit's.
  chiffrecour = 3;
  souris(WM_MOUSEMOVE, centrecase(caselibre(g)));
  EXPECT_EQ(curseurcour, CURSEUR_FLECHE);
}

TEST_F(Regles, PagesSuivantesPuisPrecedentesAvecLeursBoutonsEtBulles) {
  commande(CMD_REGLE);
  verifievus({{"page <", &hwndpageprec, false},
              {"page >", &hwndpagesuiv, true},
              {"R", &hwndretour, true},
              {"?", &hwndregle, false},
              {"FR/EN", &hwndlangue, false},
              {"Gr1", &hwndgri[0], false},
              {"undo", &hwnddefaire, false},
              {"0", &hwndzero, false},
              {"chrono", &hwndchrono, false},
              {"X", &hwndquitte, false}},
             "on page 1");
  verifiebulle(CMD_PAGESUIV, "Page suivante");
  verifiebulle(CMD_RETOUR, "Retour à la grille");
  // A hidden button of the game has no tip on the pages.
  verifiebulle(CMD_REGLE, nullptr);

  for (int16_t page = 2; page <= 9; ++page) {
    commande(CMD_PAGESUIV);
    ASSERT_EQ(pagecour, page);
    if (page == 5) {
      verifiepage(5);
      verifievus({{"page <", &hwndpageprec, true}, {"page >", &hwndpagesuiv, true}, {"R", &hwndretour, true}},
                 "on page 5");
      verifiebulle(CMD_PAGEPREC, "Page précédente");
    }
  }
  verifiepage(9);
  verifievus({{"page <", &hwndpageprec, true}, {"page >", &hwndpagesuiv, false}, {"R", &hwndretour, true}},
             "on page 9");
  commande(CMD_PAGESUIV);
  EXPECT_EQ(pagecour, 9) << "no page after the last";

  for (int16_t page = 8; page >= 1; --page) {
    commande(CMD_PAGEPREC);
    ASSERT_EQ(pagecour, page);
  }
  commande(CMD_PAGEPREC);
  verifiepage(1);
  verifievus({{"page <", &hwndpageprec, false}, {"page >", &hwndpagesuiv, true}}, "back on page 1");
  EXPECT_TRUE(sons().empty());
}

TEST_F(Regles, RetourRendLaPartieSonHistoriqueEtSonTemps) {
  // Two digits, the second undone (a redo to come), marks on a third cell.
  const int16_t a = joue();
  const int16_t b = joue(a);
  commande(CMD_DEFAIRE);
  ASSERT_EQ(g.valeur(b), 0);
  const int16_t m = caselibre(g, b);
  clicdroit(centrecase(m));
  ASSERT_EQ(g.tabcases[m].marques, 63);
  attends(40);
  SendMessageA(fen, WM_TIMER, 1, 0);
  ASSERT_EQ(chronos[1].secondes(), 40);
  const RECT fenetre = rectfenetre(fen), region = boiteregion(fen);
  const int32_t ox = feuillecour->origx, oy = feuillecour->origy;
  const std::vector<uint32_t> plateau = image()->copie();

  commande(CMD_REGLE);
  EXPECT_EQ(chronomarche, 0);
  attends(300);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chronos[1].secondes(), 40) << "no time counts on the pages";
  commande(CMD_PAGESUIV);
  commande(CMD_PAGESUIV);

  commande(CMD_RETOUR);
  EXPECT_EQ(modecour, MODE_JEU);
  EXPECT_EQ(g.valeur(a), g.tabcases[a].val);
  EXPECT_EQ(g.valeur(b), 0);
  EXPECT_EQ(g.tabcases[m].marques, 63);
  EXPECT_EQ(histocoups.nombre(), 2);
  EXPECT_EQ(histocoups.position, 1);
  // The board at the same place, the window shaped to it as before.
  EXPECT_TRUE(egaux(rectfenetre(fen), fenetre)) << montre(rectfenetre(fen)) << " was " << montre(fenetre);
  EXPECT_TRUE(egaux(boiteregion(fen), region)) << montre(boiteregion(fen)) << " was " << montre(region);
  EXPECT_EQ(feuillecour->origx, ox);
  EXPECT_EQ(feuillecour->origy, oy);
  EXPECT_EQ(feuillecour->resolx, 96);
  EXPECT_TRUE(image()->copie() == plateau) << "the board drawn as before the pages";
  verifievus({{"?", &hwndregle, true},
              {"FR/EN", &hwndlangue, true},
              {"undo", &hwnddefaire, true},
              {"chrono", &hwndchrono, true},
              {"R", &hwndretour, false},
              {"page >", &hwndpagesuiv, false}},
             "back in play");
  verifiebulle(CMD_DEFAIRE, "Défaire");
  verifiebulle(CMD_RETOUR, nullptr);

  // The time runs on from where it stopped.
  attends(5);
  SendMessageA(fen, WM_TIMER, 1, 0);
  EXPECT_EQ(chronos[1].secondes(), 45);

  // Redo brings the undone digit back; undo then undoes the moves made
  // before the pages.
  commande(CMD_REFAIRE);
  EXPECT_EQ(g.valeur(b), g.tabcases[b].val);
  commande(CMD_DEFAIRE);
  commande(CMD_DEFAIRE);
  EXPECT_EQ(g.valeur(b), 0);
  EXPECT_EQ(g.valeur(a), 0);
  EXPECT_FALSE(histocoups.peutdefaire());
  EXPECT_TRUE(sons().empty());
}

// The saved progress is loaded with the grid on the return, and the play of
// before the pages laid over it: a value saved, then erased, stays erased.
TEST_F(Regles, LeJeuDAvantLesPagesPasseSurLeJeuEnregistre) {
  const int16_t a = joue();
  reponses().push_back(PLAT_IDYES);
  commande(CMD_SAUVE);
  ASSERT_EQ(boites().size(), 1u);
  chiffrecour = 0;
  clic(centrecase(a));
  ASSERT_EQ(g.valeur(a), 0);
  commande(CMD_REGLE);
  commande(CMD_RETOUR);
  EXPECT_EQ(g.valeur(a), 0);
  peins();
  EXPECT_EQ(g.valeur(a), 0) << "after the paint that applies the clues";
}

// "?" clicked while a box of another command is open gets the two short
// beeps: the play is not parked and the pages do not open.
TEST_F(Regles, PointDInterrogationRefusePendantUneBoite) {
  const int16_t a = joue();
  reponses().assign(5, PLAT_IDOK);
  pendantboite() = [this] { SendMessageA(fen, WM_COMMAND, MAKEWPARAM(CMD_REGLE, BN_CLICKED), 0); };
  commande(CMD_INFO);
  pendantboite() = nullptr;
  ASSERT_EQ(boites().size(), 6u);
  EXPECT_EQ(sons().size(), 12u);
  for (size_t k = 0; k < sons().size(); k += 2) EXPECT_EQ(suite(sons().begin() + k, sons().begin() + k + 2), REFUS);
  EXPECT_EQ(modecour, MODE_JEU);
  EXPECT_TRUE(aregion(fen));
  EXPECT_EQ(histocoups.nombre(), 1);
  EXPECT_EQ(g.valeur(a), g.tabcases[a].val);
}

// Without a grid number the return goes to the start mode with an empty
// history, and the panel and the board's shape come back.
TEST_F(Regles, SansGrilleLeRetourRendLePanneauEtLaForme) {
  joue();
  const RECT fenetre = rectfenetre(fen);
  numgri = 0;
  commande(CMD_REGLE);
  ASSERT_FALSE(aregion(fen));
  commande(CMD_RETOUR);
  EXPECT_EQ(modecour, MODE_DEBUT);
  EXPECT_EQ(histocoups.nombre(), 0);
  EXPECT_TRUE(aregion(fen));
  EXPECT_TRUE(egaux(rectfenetre(fen), fenetre)) << montre(rectfenetre(fen)) << " was " << montre(fenetre);
  verifievus({{"?", &hwndregle, true}, {"FR/EN", &hwndlangue, true}, {"R", &hwndretour, false}}, "at the start");
}

}  // namespace
