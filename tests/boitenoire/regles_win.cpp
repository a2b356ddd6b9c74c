// The rules pages as a player reads them, in the middle of a grid: "?"
// turns the window into a plain one with an 800 x 600 client area at the
// same place, showing page 1 with its number and only the buttons that
// lead somewhere; ">" pages to 9, each page another picture; "<" pages
// back; "R" brings the grid back as it was left: the same values, the
// move still to undo, the time stopped while the pages were read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

enum : int { PRECEDENTE = 25, SUIVANTE = 26, RETOUR = 23, REGLE = 24, DEFAIRE = 8, REFAIRE = 9 };

bool vu(HWND f) { return f && IsWindowVisible(f); }

// The page buttons shown on a page: "<" only after page 1, ">" only before
// page 9, "R" always; none of the game's buttons.
void boutonspage(joueur& j, int page) {
  SCOPED_TRACE("page " + std::to_string(page));
  EXPECT_EQ(vu(j.controle(PRECEDENTE)), page > 1);
  EXPECT_EQ(vu(j.controle(SUIVANTE)), page < 9);
  EXPECT_TRUE(vu(j.controle(RETOUR)));
  EXPECT_FALSE(vu(j.controle(REGLE)));
  EXPECT_FALSE(vu(j.controle(DEFAIRE)));
}

// The picture of the client area.
bool page(joueur& j, cliche& image) {
  RECT r{};
  GetClientRect(j.princ.f, &r);
  const POINT o = j.ecranclient({0, 0});
  return j.e.capture({o.x, o.y, o.x + r.right, o.y + r.bottom}, image);
}

// Pixels that differ between two pictures of one size.
int differences(const cliche& a, const cliche& b) {
  int n = 0;
  for (int y = 0; y < a.hauteur; y += 2)
    for (int x = 0; x < a.largeur; x += 2)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

// The page once it holds still: a page is painted in bands over the
// board's picture, so a single capture may catch it half done.
bool pagefinie(joueur& j, cliche& image) {
  cliche avant;
  return page(j, avant) && page(j, image) && differences(avant, image) == 0;
}

TEST(Regles, NeufPagesEtRetourALaGrille) {
  joueur j("regles");
  ASSERT_TRUE(j.demarre());
  const POINT dc = decalageclient(j.princ.f);
  const plan p = planplateau(1, 40, static_cast<int16_t>(dc.x), static_cast<int16_t>(dc.y));
  // Two moves on the first free cells.
  std::vector<size_t> joues;
  for (size_t k = 0; k < p.cases.size() && joues.size() < 2; ++k)
    if (!p.cases[k].donnee) joues.push_back(k);
  cliche image;
  for (size_t k : joues) {
    const caseplan& c = p.cases[k];
    const POINT q = j.ecranclient({c.x, c.y});
    ASSERT_TRUE(j.e.xdotool("key " + std::to_string(c.solution) + " mousemove " + std::to_string(q.x) + " " +
                            std::to_string(q.y) + " click 1"));
    ASSERT_TRUE(attends([&] { return j.capture(image) && j.regard(image, c) == joueur::JOUEE; })) << c.nom;
  }
  const RECT grille = j.princ.rect;

  // Page 1 in a plain window at the same place.
  ASSERT_TRUE(j.clicbouton(REGLE));
  ASSERT_TRUE(attends([&] {
    RECT r{};
    GetClientRect(j.princ.f, &r);
    return j.attendsrepos() && r.right == 800 && r.bottom == 600;
  })) << "no page of 800 x 600";
  const int32_t temps = j.secondeschrono();
  EXPECT_EQ(j.princ.rect.left, grille.left);
  EXPECT_EQ(j.princ.rect.top, grille.top);
  HRGN forme = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(j.princ.f, forme), ERROR) << "the page's window is still shaped";
  DeleteObject(forme);
  boutonspage(j, 1);
  EXPECT_EQ(j.bulle(SUIVANTE), "  Page suivante  ");
  std::vector<cliche> pages(10);
  ASSERT_TRUE(attends([&] { return pagefinie(j, pages[1]); }, 5000));
  // The page number's dark digit in its box, centred on (774, 25).
  EXPECT_GT(pages[1].compte(774, 25, 15, RGB(0, 0, 0)), 10);

  // Up to page 9, each page another picture.
  for (int n = 2; n <= 9; ++n) {
    ASSERT_TRUE(j.clicbouton(SUIVANTE)) << "no > on page " << n - 1;
    ASSERT_TRUE(attends([&] { return pagefinie(j, pages[n]) && differences(pages[n], pages[n - 1]) > 1000; }, 5000))
        << "page " << n << " looks as page " << n - 1;
    boutonspage(j, n);
  }
  // And back one page: page 8 again.
  ASSERT_TRUE(j.clicbouton(PRECEDENTE));
  cliche encore;
  ASSERT_TRUE(attends([&] { return page(j, encore) && differences(encore, pages[8]) < 50; }, 5000));
  boutonspage(j, 8);

  // R: the grid as it was left, the time taken up where it stopped.
  ASSERT_TRUE(j.clicbouton(RETOUR));
  ASSERT_TRUE(attends([&] { return j.attendsrepos() && j.princ.rect.right == grille.right; }));
  EXPECT_EQ(j.princ.rect.bottom, grille.bottom);
  ASSERT_TRUE(j.capture(image));
  EXPECT_EQ(j.ecarts(image, p, joues), std::vector<std::string>{});
  EXPECT_LE(j.secondeschrono(), temps + 2);
  EXPECT_TRUE(attends([&] { return j.secondeschrono() > temps; }, 3000)) << "the time does not run again";
  EXPECT_TRUE(IsWindowEnabled(j.controle(DEFAIRE)));
  EXPECT_FALSE(IsWindowEnabled(j.controle(REFAIRE)));
  // The last move is still there to undo.
  ASSERT_TRUE(j.clicbouton(DEFAIRE));
  ASSERT_TRUE(attends([&] { return j.capture(image) && j.ecarts(image, p, {joues[0]}).empty(); }))
      << "the undo after the pages did not take the last move back";
  EXPECT_TRUE(attends([&] { return IsWindowEnabled(j.controle(REFAIRE)) != 0; }));
}

}  // namespace
