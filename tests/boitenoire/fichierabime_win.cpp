// The game started over a damaged progress file: whatever the damage, it
// comes up, and what the file still says right is used, as the player sees
// it: the grid marked in the panel and drawn with its saved value, the
// chronometer, the window's place and the tips' language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

const std::string entete = "***-K-U-TO 173-***\r\n";

// The progress of grid n with one value, the solution of its first free
// cell, and that cell's place in the plan.
std::string unevaleur(const plan& p, size_t& joue) {
  std::string t;
  joue = p.cases.size();
  for (size_t k = 0; k < p.cases.size(); ++k) {
    const caseplan& c = p.cases[k];
    const bool premier = !c.donnee && joue == p.cases.size();
    if (premier) joue = k;
    t += c.donnee || premier ? static_cast<char>('A' + c.solution - 1) : 'G';
  }
  return t;
}

// Lines of grid 2's progress: its one value and 125 seconds.
std::string progres2(const plan& p) {
  size_t joue;
  return "gv2:A=" + unevaleur(p, joue) + "\r\ntps2=125\r\n";
}

std::string binaire() {
  std::string t;
  for (int k = 0; k < 3000; ++k) t += static_cast<char>((k * 37 + 11) % 256);
  return t;
}

struct cas {
  const char* nom;
  // The file, from the plan of grid 2.
  std::string (*fichier)(const plan& p2);
  int grille;
  // The grid's saved value is shown; the chronometer's seconds at least.
  bool valeur;
  int32_t secondes;
  bool anglais;
  POINT place;
};

const cas table[] = {
    {"GriHorsTable", [](const plan&) { return entete + "ver=3.6\r\ngri=9\r\nlng=2\r\n"; }, 1, false, 0, true, {60, 60}},
    {"GriNegatif", [](const plan&) { return entete + "ver=3.6\r\ngri=-2\r\n"; }, 1, false, 0, false, {60, 60}},
    {"SansVer", [](const plan& p) { return entete + "gri=2\r\n" + progres2(p); }, 2, true, 125, false, {60, 60}},
    {"VerAbime",
     [](const plan& p) { return entete + "ver=x.y\r\ngri=2\r\n" + progres2(p); },
     2,
     true,
     125,
     false,
     {60, 60}},
    {"TpsNegatif",
     [](const plan&) { return entete + "ver=3.6\r\ngri=1\r\ntps1=-50\r\n"; },
     1,
     false,
     0,
     false,
     {60, 60}},
    {"TpsEnorme",
     [](const plan&) { return entete + "ver=3.6\r\ngri=1\r\ntps1=4000000000\r\n"; },
     1,
     false,
     0,
     false,
     {60, 60}},
    {"PlaceHorsEcran",
     [](const plan&) { return entete + "ver=3.6\r\nleft=0\r\ntop=40000\r\n"; },
     1,
     false,
     0,
     false,
     {60, 60}},
    {"PlaceNegative",
     [](const plan&) { return entete + "ver=3.6\r\nleft=-5\r\ntop=99\r\n"; },
     1,
     false,
     0,
     false,
     {60, 99}},
    {"LigneDe40000",
     [](const plan&) { return entete + "ver=3.6\r\n" + std::string(40000, 'x') + "\r\ngri=3\r\nlng=2\r\n"; },
     3,
     false,
     0,
     true,
     {60, 60}},
    {"Binaire", [](const plan&) { return binaire() + "\r\ngri=3\r\n" + binaire(); }, 3, false, 0, false, {60, 60}},
    {"UsrTropLong",
     [](const plan&) { return entete + "ver=3.6\r\nusr=" + std::string(40000, 'u') + "\r\ngri=2\r\nlng=2\r\n"; },
     2,
     false,
     0,
     true,
     {60, 60}},
};

class FichierAbime : public ::testing::TestWithParam<cas> {};

TEST_P(FichierAbime, LeJeuDemarreEtGardeCeQuiEstLisible) {
  const cas& c = GetParam();
  // The client offset of the game's caption under Wine.
  const plan p2 = planplateau(2, 40, 3, 22);
  size_t joue;
  unevaleur(p2, joue);
  joueur j(std::string("abime-") + c.nom);
  j.e.ecris(fichierjeu, c.fichier(p2));
  ASSERT_TRUE(j.demarre()) << "the game did not come up";
  EXPECT_EQ(j.princ.rect.left, c.place.x);
  EXPECT_EQ(j.princ.rect.top, c.place.y);
  cliche vu;
  ASSERT_TRUE(j.capture(vu));
  EXPECT_EQ(j.grillemarquee(vu), c.grille);
  if (c.valeur) {
    EXPECT_EQ(j.ecarts(vu, p2, {joue}), std::vector<std::string>{});
  }
  const int32_t s = j.secondeschrono();
  EXPECT_GE(s, c.secondes) << textede(j.etiquettechrono());
  EXPECT_LE(s, c.secondes + 30) << textede(j.etiquettechrono());
  EXPECT_EQ(j.bulle(24), c.anglais ? "  Game rules  " : "  Règle du jeu  ");
}

INSTANTIATE_TEST_SUITE_P(Degats, FichierAbime, ::testing::ValuesIn(table),
                         [](const ::testing::TestParamInfo<cas>& i) { return std::string(i.param.nom); });

}  // namespace
