// The game as a player first meets it, in a folder without a progress
// file: the splash panel while it starts, never in front; then one main
// window at (60, 60) in front, cut to the board of grid 1 at cell size 40,
// the board's colours where the grid's own data puts its cells, and the
// tips in French; closed through its X button and its question, it ends
// with code 0 and leaves no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "front/palette.h"
#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

TEST(Demarrage, PremierDemarrageSansFichier) {
  joueur j("premier");
  cliche avant;
  ASSERT_TRUE(j.e.capture({0, 0, 1280, 1024}, avant));
  ASSERT_TRUE(j.lance());

  fenvue accueil;
  ASSERT_TRUE(attends([&] { return j.e.fenetre("DEMFEN", accueil); }, 20000)) << "no splash panel";
  EXPECT_EQ(accueil.rect.left, 240);
  EXPECT_EQ(accueil.rect.top, 240);
  EXPECT_EQ(accueil.rect.right - accueil.rect.left, 400);
  EXPECT_EQ(accueil.rect.bottom - accueil.rect.top, 150);
  EXPECT_NE(GetForegroundWindow(), accueil.f);

  ASSERT_TRUE(j.attendsdebout());
  std::vector<fenvue> principales;
  for (const fenvue& v : j.e.fenetres())
    if (v.classe == "DemoKUTO") principales.push_back(v);
  ASSERT_EQ(principales.size(), 1u);
  const fenvue& f = j.princ;
  EXPECT_EQ(f.titre.find("K-U-TO"), 0u) << f.titre;
  EXPECT_LE(f.titre.size(), 16u);
  EXPECT_EQ(f.titre.substr(f.titre.size() - 3), "173");
  const LONG style = GetWindowLongA(f.f, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  EXPECT_EQ(GetForegroundWindow(), f.f);
  EXPECT_EQ(f.rect.left, 60);
  EXPECT_EQ(f.rect.top, 60);

  const POINT dc = decalageclient(f.f);
  const plan p = planplateau(1, 40, static_cast<int16_t>(dc.x), static_cast<int16_t>(dc.y));
  ASSERT_FALSE(p.cases.empty());
  EXPECT_EQ(f.rect.right - f.rect.left, p.largeur);
  EXPECT_GE(f.rect.bottom - f.rect.top, p.hauteur);

  cliche vu;
  ASSERT_TRUE(j.e.capture(f.rect, vu));
  const auto ici = [&](int32_t x, int32_t y) { return POINT{x + dc.x, y + dc.y}; };
  EXPECT_EQ(j.ecarts(vu, p), std::vector<std::string>{});
  EXPECT_EQ(j.grillemarquee(vu), 1);
  for (const auto& h : p.hexas) {
    const POINT q = ici(h.first, h.second);
    EXPECT_EQ(vu.pixel(q.x, q.y), static_cast<COLORREF>(COUL_BLEU)) << h.first << "," << h.second;
  }
  // The window's shape: the board's background 1.15 cells right of the
  // full hexa farthest right, the desktop as it was at 1.3 cells; the side
  // panel's strip.
  auto droite = p.hexas.front();
  for (const auto& h : p.hexas)
    if (h.first > droite.first) droite = h;
  const POINT dedans = ici(droite.first + 46, droite.second), dehors = ici(droite.first + 52, droite.second);
  EXPECT_EQ(vu.pixel(dedans.x, dedans.y), static_cast<COLORREF>(COUL_CYAN));
  EXPECT_EQ(vu.pixel(dehors.x, dehors.y), avant.pixel(f.rect.left + dehors.x, f.rect.top + dehors.y));
  for (const POINT& b : {ici(33, 150), ici(33, 300), ici(75, 150)})
    EXPECT_EQ(vu.pixel(b.x, b.y), static_cast<COLORREF>(COUL_CYAN)) << b.x << "," << b.y;

  // The pointer on an empty cell: the status label names it.
  const caseplan& vide = *std::find_if(p.cases.begin(), p.cases.end(), [](const caseplan& c) { return !c.donnee; });
  ASSERT_TRUE(j.e.survole(j.ecranclient({vide.x, vide.y})));
  EXPECT_TRUE(attends([&] { return textede(j.etiquettestatut()) == vide.nom; })) << textede(j.etiquettestatut());
  // The tips in French.
  EXPECT_EQ(j.bulle(24), "  Règle du jeu  ");
  EXPECT_EQ(j.bulle(22), "  Quitter  ");

  // X asks first; Yes ends the game.
  ASSERT_TRUE(j.clicbouton(22));
  boitevue b;
  ASSERT_TRUE(j.question(b, textemsg(9, false)));
  EXPECT_EQ(b.boutons, (std::vector<std::string>{"Yes", "No"}));
  ASSERT_TRUE(j.repond(b, "Yes"));
  EXPECT_EQ(j.e.attendsfin(), 0);
  EXPECT_EQ(j.e.fichiers(), std::vector<std::string>{nomjeu});
}

}  // namespace
