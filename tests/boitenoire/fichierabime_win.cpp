// The game started over a damaged progress file: whatever the damage, it
// comes up, and what the file still says right is used, as the player sees
// it: the grid marked in the panel and drawn with its saved value, the
// chronometer, the window's place and the tips' language. Saved at once,
// the new file keeps all of it, and the "usr" lines, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/boitenoire/joueur_win.h"
#include "tests/boitenoire/plan.h"

namespace {

// Every damaged file ends with this line, which a save must keep.
const std::string usr = "usr=garde ceci";

// The progress of grid 2 with one value, the solution of its first free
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

const std::string longue = "usr=" + std::string(40000, 'u');

struct cas {
  const char* nom;
  // The file after its first line, with "$P" for grid 2's progress lines,
  // "$X" for a line of 40,000 bytes, "$B" for 3,000 bytes of junk and "$U"
  // for a "usr" line of 40,004 bytes.
  const char* modele;
  int grille;
  // Grid 2's saved value and its 125 seconds are read.
  bool valeur;
  bool anglais;
  POINT place;
};

const cas table[] = {
    {"GriHorsTable", "ver=3.6\r\ngri=9\r\nlng=2\r\n", 1, false, true, {60, 60}},
    {"GriNegatif", "ver=3.6\r\ngri=-2\r\n", 1, false, false, {60, 60}},
    {"SansVer", "gri=2\r\n$P", 2, true, false, {60, 60}},
    {"VerAbime", "ver=x.y\r\ngri=2\r\n$P", 2, true, false, {60, 60}},
    {"TpsNegatif", "ver=3.6\r\ngri=1\r\ntps1=-50\r\n", 1, false, false, {60, 60}},
    {"TpsEnorme", "ver=3.6\r\ngri=1\r\ntps1=4000000000\r\n", 1, false, false, {60, 60}},
    {"PlaceHorsEcran", "ver=3.6\r\nleft=0\r\ntop=40000\r\n", 1, false, false, {60, 60}},
    {"PlaceNegative", "ver=3.6\r\nleft=-5\r\ntop=99\r\n", 1, false, false, {60, 99}},
    {"LigneDe40000", "ver=3.6\r\n$X\r\ngri=3\r\nlng=2\r\n", 3, false, true, {60, 60}},
    {"Binaire", "$B\r\ngri=3\r\n$B", 3, false, false, {60, 60}},
    {"UsrTropLong", "ver=3.6\r\n$U\r\ngri=2\r\nlng=2\r\n", 2, false, true, {60, 60}},
};

std::string fichier(const char* modele, const plan& p2) {
  std::string t;
  for (const char* c = modele; *c; ++c) {
    if (*c != '$' || !c[1]) {
      t += *c;
      continue;
    }
    switch (*++c) {
      case 'P': t += progres2(p2); break;
      case 'X': t += std::string(40000, 'x'); break;
      case 'B': t += binaire(); break;
      case 'U': t += longue; break;
    }
  }
  return t;
}

// The value of a key in the lines, "-" when absent.
std::string valeur(const std::vector<std::string>& l, const std::string& cle) {
  for (const std::string& t : l)
    if (t.compare(0, cle.size() + 1, cle + "=") == 0) return t.substr(cle.size() + 1);
  return "-";
}

// A saved progress text as the reader takes it: "K" three empty cells,
// "H" two.
std::string developpe(const std::string& t) {
  std::string d;
  for (char c : t) d += c == 'K' ? "GGG" : c == 'H' ? "GG" : std::string(1, c);
  return d;
}

class FichierAbime : public ::testing::TestWithParam<cas> {};

TEST_P(FichierAbime, LeJeuDemarreEtGardeCeQuiEstLisible) {
  const cas& c = GetParam();
  // The client offset of the game's caption under Wine.
  const plan p2 = planplateau(2, 40, 3, 22);
  size_t joue;
  const std::string progres = unevaleur(p2, joue);
  joueur j(std::string("abime-") + c.nom);
  j.e.ecris(fichierjeu(), entetejeu() + fichier(c.modele, p2) + "\r\n" + usr + "\r\n");
  ASSERT_TRUE(j.demarre()) << "the game did not come up";
  EXPECT_EQ(j.princ.rect.left, c.place.x);
  EXPECT_EQ(j.princ.rect.top, c.place.y);
  cliche vu;
  ASSERT_TRUE(j.capture(vu));
  EXPECT_EQ(j.grillemarquee(vu), c.grille);
  if (c.valeur) {
    EXPECT_EQ(j.ecarts(vu, p2, {joue}), std::vector<std::string>{});
  }
  const int32_t secondes = c.valeur ? 125 : 0;
  const int32_t s = j.secondeschrono();
  EXPECT_GE(s, secondes) << textede(j.etiquettechrono());
  EXPECT_LE(s, secondes + 30) << textede(j.etiquettechrono());
  EXPECT_EQ(j.bulle(24), c.anglais ? "  Game rules  " : "  Règle du jeu  ");

  // Saved at once: what was read is written back.
  const uint64_t avant = j.e.empreinte(fichierjeu());
  ASSERT_TRUE(j.clicbouton(29));
  boitevue b;
  ASSERT_TRUE(j.question(b, textemsg(11, c.anglais)));
  ASSERT_TRUE(j.repond(b, "Yes"));
  ASSERT_TRUE(attends([&] { return j.e.empreinte(fichierjeu()) != avant; })) << "the save wrote nothing";
  const std::vector<std::string> l = lignesfichier(j.e.lis(fichierjeu()));
  EXPECT_EQ(valeur(l, "gri"), std::to_string(c.grille));
  EXPECT_EQ(valeur(l, "lng"), c.anglais ? "2" : "1");
  EXPECT_EQ(valeur(l, "left"), std::to_string(c.place.x));
  EXPECT_EQ(valeur(l, "top"), std::to_string(c.place.y));
  EXPECT_EQ(valeur(l, "ver"), "3.6");
  if (c.valeur) {
    EXPECT_EQ(developpe(valeur(l, "gv2:A") + (valeur(l, "gv2:B") == "-" ? "" : valeur(l, "gv2:B"))), progres);
    EXPECT_GE(std::stoi(valeur(l, "tps2")), 125);
  }
  EXPECT_EQ(std::count(l.begin(), l.end(), usr), 1);
  const bool tronquee = std::count(l.begin(), l.end(), longue.substr(0, 32767)) == 1;
  EXPECT_EQ(tronquee, std::string(c.nom) == "UsrTropLong");
}

INSTANTIATE_TEST_SUITE_P(Degats, FichierAbime, ::testing::ValuesIn(table),
                         [](const ::testing::TestParamInfo<cas>& i) { return std::string(i.param.nom); });

}  // namespace
