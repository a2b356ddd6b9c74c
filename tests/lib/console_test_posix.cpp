// The real console keyboard of POSIX: standard input is replaced for the
// test by a pipe (not a terminal) or by the far end of a pseudo-terminal
// whose near end types the keys.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "lib/console.h"
#include "lib/plateforme.h"

namespace {

// Standard input is fd while the object lives.
struct entree {
  int sauve = dup(STDIN_FILENO);
  explicit entree(int fd) { dup2(fd, STDIN_FILENO); }
  ~entree() {
    dup2(sauve, STDIN_FILENO);
    close(sauve);
  }
};

// Waits, a few seconds at most, for the typed bytes to reach the terminal.
bool touchearrive() {
  for (int essai = 0; essai < 500; ++essai) {
    if (plat_touche() == PLAT_TOUCHEPRETE) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ConsolePosix, UneEntreeQuiNEstPasUnTerminalNaPasDeClavier) {
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  ASSERT_EQ(write(tube[1], "q", 1), 1);
  {
    entree e(tube[0]);
    EXPECT_EQ(plat_touche(), PLAT_SANSCLAVIER);
    EXPECT_EQ(plat_litcode(), -1);
    EXPECT_EQ(litcode(false), 0);
    EXPECT_EQ(attendcar(false), 0);
  }
  // Nothing was taken from the pipe.
  char c = 0;
  EXPECT_EQ(read(tube[0], &c, 1), 1);
  EXPECT_EQ(c, 'q');
  close(tube[0]);
  close(tube[1]);
}

class Terminal : public ::testing::Test {
 protected:
  int maitre = -1, esclave = -1;
  void SetUp() override {
    maitre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(maitre, 0);
    ASSERT_EQ(grantpt(maitre), 0);
    ASSERT_EQ(unlockpt(maitre), 0);
    esclave = open(ptsname(maitre), O_RDWR | O_NOCTTY);
    ASSERT_GE(esclave, 0);
  }
  void TearDown() override {
    if (esclave >= 0) close(esclave);
    if (maitre >= 0) close(maitre);
  }
  void tape(const std::string& octets) {
    ASSERT_EQ(write(maitre, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
  }
};

TEST_F(Terminal, LesTouchesArriventCommeLaConsoleWindowsLesDonne) {
  struct cas {
    const char* octets;
    std::vector<int32_t> codes;
  };
  const cas table[] = {
      {"q", {'q'}},           {"\r", {13}},        {"\n", {13}},          {"\x1b[C", {224, 77}},
      {"\x1b[A", {224, 72}},  {"\x1bOP", {0, 59}}, {"\x1b[15~", {0, 63}}, {"\x1b[24~", {224, 134}},
      {"\x1b[3~", {224, 83}}, {"\x1b", {27}},      {"\x1bx", {27, 'x'}},  {"\x1b[Z", {27, '[', 'Z'}},
  };
  entree e(esclave);
  for (const cas& c : table) {
    tape(c.octets);
    ASSERT_TRUE(touchearrive()) << c.octets + 1;
    std::vector<int32_t> lus;
    for (size_t k = 0; k < c.codes.size(); ++k) lus.push_back(plat_litcode());
    EXPECT_EQ(lus, c.codes) << c.octets + 1;
    EXPECT_EQ(plat_touche(), PLAT_AUCUNETOUCHE) << c.octets + 1;
  }
}

TEST_F(Terminal, LitcodeEtLeTerminalRendu) {
  termios avant{};
  ASSERT_EQ(tcgetattr(esclave, &avant), 0);
  entree e(esclave);
  tape("\x1b[Cq");
  ASSERT_TRUE(touchearrive());
  EXPECT_EQ(litcode(true), 4077);
  EXPECT_EQ(litcode(true), 81);
  // Between reads the terminal keeps its own line mode and echo.
  termios apres{};
  ASSERT_EQ(tcgetattr(esclave, &apres), 0);
  EXPECT_EQ(apres.c_lflag, avant.c_lflag);
  EXPECT_EQ(apres.c_iflag, avant.c_iflag);
}

}  // namespace
