// The console readers over a scripted keyboard: the codes to come, and
// whether there is a keyboard at all.
#include "lib/console.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "lib/plateforme.h"

namespace {

std::deque<int32_t> codes;
bool clavier = true;
int regards = 0;   // calls of the waiting test
int avantcle = 0;  // calls that still answer "no key yet" once a key is queued

int32_t touche() {
  ++regards;
  // A runaway wait gets a key after a while, so a failing test ends.
  if (regards > 1000) codes.push_back('!');
  if (!clavier && regards <= 1000) return PLAT_SANSCLAVIER;
  if (avantcle > 0) {
    --avantcle;
    return PLAT_AUCUNETOUCHE;
  }
  return codes.empty() ? PLAT_AUCUNETOUCHE : PLAT_TOUCHEPRETE;
}

int32_t lit() {
  if (codes.empty()) return -1;
  int32_t c = codes.front();
  codes.pop_front();
  return c;
}

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    codes.clear();
    clavier = true;
    regards = avantcle = 0;
    plat_setclavier(touche, lit);
  }
  void TearDown() override { plat_setclavier(nullptr, nullptr); }
};

TEST_F(Console, LitcodeDonneLesCodesEtendusEtDeFonction) {
  struct cas {
    std::vector<int32_t> tape;
    bool maj;
    int16_t attendu;
  };
  const cas table[] = {
      {{'q'}, true, 81},       {{'q'}, false, 113},    {{'Q'}, false, 81},    {{224, 77}, false, 4077},
      {{224, 77}, true, 4077}, {{0, 59}, false, 1059}, {{0, 59}, true, 1059}, {{0xE9}, true, 0xE9},
      {{13}, true, 13},        {{'z'}, true, 'Z'},     {{'{'}, true, '{'},
  };
  for (const cas& c : table) {
    codes.assign(c.tape.begin(), c.tape.end());
    EXPECT_EQ(litcode(c.maj), c.attendu) << c.tape[0];
    EXPECT_TRUE(codes.empty()) << c.tape[0];
  }
}

TEST_F(Console, SansToucheRienNEstLu) {
  EXPECT_EQ(litcode(true), 0);
  EXPECT_EQ(litcar(true), 0);
  char c = 'x';
  EXPECT_EQ(litcarmaj(c), 0);
  EXPECT_EQ(c, 'x');
  // The code queued after a "no key yet" stays for the next reader.
  codes.push_back('a');
  avantcle = 1;
  EXPECT_EQ(litcar(false), 0);
  EXPECT_EQ(litcar(false), 'a');
}

TEST_F(Console, LitcarEtLitcarmajLisentUnSeulCode) {
  codes.assign({'q', 224, 77});
  EXPECT_EQ(litcar(true), 'Q');
  EXPECT_EQ(litcar(false), static_cast<char>(224));
  EXPECT_EQ(litcar(false), 77);
  codes.assign({'w'});
  char c = 0;
  EXPECT_NE(litcarmaj(c), 0);
  EXPECT_EQ(c, 'W');
}

TEST_F(Console, LesAttentesRegardentJusquAUneToucheQuiResteALire) {
  codes.assign({'k'});
  avantcle = 3;
  attendtouche();
  EXPECT_EQ(regards, 4);
  EXPECT_EQ(codes.size(), 1u);
  avantcle = 2;
  EXPECT_EQ(attendcar(true), 'K');
  codes.assign({0, 60});
  avantcle = 2;
  EXPECT_EQ(attendcode(false), 1060);
}

// Without a keyboard no key will ever come: the waits return at once.
TEST_F(Console, SansClavierLesAttentesNeBloquentPas) {
  clavier = false;
  attendtouche();
  EXPECT_EQ(attendcar(false), 0);
  EXPECT_EQ(attendcode(false), 0);
  EXPECT_EQ(litcode(false), 0);
  EXPECT_LT(regards, 10);
}

}  // namespace
