// The window dragged by its caption stays where the player drops it: the
// next layout (a bigger board) keeps it there, and a save writes that
// place. Wine moves the window only once the button is released, so the
// place noted while it moves is the step before the last.
#include <gtest/gtest.h>

#include <string>

#include "tests/boitenoire/joueur_win.h"

namespace {

std::string point(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

TEST(Deplacement, LaFenetreResteOuOnLaPose) {
  joueur j("deplacement");
  ASSERT_TRUE(j.demarre());
  // Pressed on the caption, moved in two steps, released.
  const POINT prise{j.princ.rect.left + 60, j.princ.rect.top + 10};
  ASSERT_TRUE(j.e.xdotool("mousemove " + point(prise) + " mousedown 1 sleep 0.3 mousemove " +
                          point({prise.x + 20, prise.y + 10}) + " sleep 0.3 mousemove " +
                          point({prise.x + 40, prise.y + 20}) + " sleep 0.3 mouseup 1"));
  ASSERT_TRUE(attends([&] { return j.attendsrepos() && j.princ.rect.left == 100 && j.princ.rect.top == 80; }))
      << j.princ.rect.left << "," << j.princ.rect.top;

  // A bigger board lays the window out again, where it lies.
  const RECT avant = j.princ.rect;
  ASSERT_TRUE(j.clicbouton(10));
  ASSERT_TRUE(attends([&] { return j.attendsrepos() && j.princ.rect.right != avant.right; }));
  EXPECT_EQ(j.princ.rect.left, 100);
  EXPECT_EQ(j.princ.rect.top, 80);

  const uint64_t ancien = j.e.empreinte(fichierjeu());
  ASSERT_TRUE(j.clicbouton(29));
  boitevue b;
  ASSERT_TRUE(j.question(b, textemsg(11, false)));
  ASSERT_TRUE(j.repond(b, "Yes"));
  ASSERT_TRUE(attends([&] { return j.e.empreinte(fichierjeu()) != ancien; }));
  const std::string f = j.e.lis(fichierjeu());
  EXPECT_NE(f.find("\r\nleft=100\r\n"), std::string::npos) << f;
  EXPECT_NE(f.find("\r\ntop=80\r\n"), std::string::npos) << f;
}

}  // namespace
