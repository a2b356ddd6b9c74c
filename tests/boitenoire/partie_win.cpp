// A whole game as a player plays it, with the real pointer and keys: grid
// 2 loaded through its button and its question, the board made bigger, the
// language switched to English; every empty cell given its digit, typed on
// the main row or the keypad, and clicked, the digits taken from the grid's
// own data; then the congratulation and the offer to save, answered Yes;
// the progress file as the save wrote it; the game closed through X and
// its question. Started again, the same grid comes back full, with its
// time, the cell size and the language; Alt+F4 asks before it closes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

// The keypad's digits: xdotool names them by their keys' first level, so
// that it presses no modifier of its own around them (it would toggle Num
// Lock between the press and the release, and Wine would see the release
// of another key); Num Lock on makes them the digits.
const char* const pave[] = {"KP_Insert", "KP_End", "KP_Down", "KP_Next", "KP_Left", "KP_Begin", "KP_Right"};

class verrounum {
 public:
  explicit verrounum(essai& sonde) : e(sonde) { e.touche("Num_Lock"); }
  ~verrounum() { e.touche("Num_Lock"); }
  verrounum(const verrounum&) = delete;
  verrounum& operator=(const verrounum&) = delete;

 private:
  essai& e;
};

// The cells the player fills: every one but the clues.
std::vector<size_t> libres(const plan& p) {
  std::vector<size_t> t;
  for (size_t k = 0; k < p.cases.size(); ++k)
    if (!p.cases[k].donnee) t.push_back(k);
  return t;
}

// The grid's time holds still.
void arrete(joueur& j, int32_t secondes) {
  EXPECT_EQ(j.secondeschrono(), secondes);
  Sleep(1500);
  EXPECT_EQ(j.secondeschrono(), secondes);
}

TEST(Partie, UneGrilleJoueeJusquAuBout) {
  joueur j("partie");
  ASSERT_TRUE(j.demarre());
  boitevue b;

  // Grid 2, after its question.
  ASSERT_TRUE(j.clicbouton(31));
  ASSERT_TRUE(j.question(b, textemsg(4, false, "2")));
  ASSERT_TRUE(j.repond(b, "Yes"));
  cliche charge;
  ASSERT_TRUE(attends([&] { return j.attendsrepos() && j.capture(charge) && j.grillemarquee(charge) == 2; }))
      << "grid 2 is not marked as loaded";
  EXPECT_EQ(GetForegroundWindow(), j.princ.f);

  // Bigger, then English.
  const RECT avant = j.princ.rect;
  ASSERT_TRUE(j.clicbouton(10));
  ASSERT_TRUE(attends([&] { return j.attendsrepos() && j.princ.rect.right != avant.right; }));
  ASSERT_TRUE(j.clicbouton(36));
  ASSERT_TRUE(j.question(b, "English"));
  ASSERT_TRUE(j.repond(b, "OK"));
  EXPECT_EQ(GetForegroundWindow(), j.princ.f);

  const POINT dc = decalageclient(j.princ.f);
  const plan p = planplateau(2, 50, static_cast<int16_t>(dc.x), static_cast<int16_t>(dc.y));
  EXPECT_EQ(j.princ.rect.right - j.princ.rect.left, p.largeur);
  {
    verrounum num(j.e);
    int n = 0;
    for (size_t k : libres(p)) {
      const caseplan& c = p.cases[k];
      const std::string touche = n++ % 2 ? pave[c.solution] : std::to_string(c.solution);
      const POINT q = j.ecranclient({c.x, c.y});
      ASSERT_TRUE(
          j.e.xdotool("key " + touche + " mousemove " + std::to_string(q.x) + " " + std::to_string(q.y) + " click 1"));
      cliche vu;
      const bool place = attends(
          [&] { return j.capture(vu) && j.regard(vu, c) == joueur::JOUEE && j.chiffrechoisi(vu, p) == c.solution; },
          5000);
      ASSERT_TRUE(place) << c.nom << ": the key " << touche << " shows " << j.chiffrechoisi(vu, p)
                         << " selected; the cell looks " << j.regard(vu, c);
    }
  }

  // The end of the grid: its time stops, the congratulation, the offer to
  // save.
  ASSERT_TRUE(j.question(b, textemsg(6, true, "2")));
  EXPECT_EQ(b.boutons, std::vector<std::string>{"OK"});
  ASSERT_TRUE(j.repond(b, "OK"));
  ASSERT_TRUE(j.question(b, textemsg(12, true)));
  ASSERT_TRUE(j.repond(b, "Yes"));
  ASSERT_TRUE(attends([&] { return j.e.empreinte(fichierjeu()) != 0; })) << "the save wrote nothing";
  const int32_t temps = j.secondeschrono();
  EXPECT_GT(temps, 0);
  arrete(j, temps);
  cliche vu;
  ASSERT_TRUE(j.capture(vu));
  EXPECT_EQ(j.ecarts(vu, p, libres(p)), std::vector<std::string>{});

  const std::string fichier = j.e.lis(fichierjeu());
  std::vector<std::string> l = lignesfichier(fichier);
  ASSERT_EQ(l.size(), 15u) << fichier;
  EXPECT_EQ(l[0], "***-" + j.princ.titre + "-***");
  EXPECT_EQ(l[1].substr(0, 1), "*");
  EXPECT_EQ(l[1].find('='), std::string::npos);
  EXPECT_TRUE(std::regex_match(l[3], std::regex("cmpd=[0-3][0-9]-[01][0-9]-20[0-9][0-9]"))) << l[3];
  l[3] = "cmpd";
  std::string progres;
  for (const caseplan& c : p.cases) progres += static_cast<char>('A' + c.solution - 1);
  ASSERT_GT(progres.size(), 60u);
  const std::vector<std::string> attendu = {"chro=1",
                                            "cmpd",
                                            "cviz=0",
                                            "gri=2",
                                            "left=60",
                                            "lng=2",
                                            "tca=50",
                                            "top=60",
                                            "vcr=3",
                                            "ver=3.6",
                                            "gv2:A=" + progres.substr(0, 60),
                                            "gv2:B=" + progres.substr(60),
                                            "tps2=" + std::to_string(temps)};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()), attendu);

  // X, its question in English, and nothing written at exit.
  ASSERT_TRUE(j.clicbouton(22));
  ASSERT_TRUE(j.question(b, textemsg(9, true)));
  ASSERT_TRUE(j.repond(b, "Yes"));
  EXPECT_EQ(j.e.attendsfin(), 0);
  EXPECT_EQ(j.e.lis(fichierjeu()), fichier);

  // Started again: grid 2 full, at cell size 50, its time stopped where it
  // was saved, the tips and the questions in English.
  ASSERT_TRUE(j.demarre());
  EXPECT_EQ(j.princ.rect.left, 60);
  EXPECT_EQ(j.princ.rect.top, 60);
  EXPECT_EQ(j.princ.rect.right - j.princ.rect.left, p.largeur);
  ASSERT_TRUE(j.capture(vu));
  EXPECT_EQ(j.grillemarquee(vu), 2);
  EXPECT_EQ(j.ecarts(vu, p, libres(p)), std::vector<std::string>{});
  arrete(j, temps);
  EXPECT_EQ(j.bulle(24), "  Game rules  ");
  // Alt+F4 asks too.
  ASSERT_TRUE(j.e.touche("alt+F4"));
  ASSERT_TRUE(j.question(b, textemsg(9, true)));
  ASSERT_TRUE(j.repond(b, "Yes"));
  EXPECT_EQ(j.e.attendsfin(), 0);
}

}  // namespace
