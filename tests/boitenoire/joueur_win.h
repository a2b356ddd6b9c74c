// A player in front of the real game: its scratch folder with the program
// under its own name and, when the scenario gives one, a progress file;
// the game started as a shell starts it, and waited for until its board is
// up. The player clicks the side panel's buttons with the real pointer.
#ifndef KUTO_TESTS_BOITENOIRE_JOUEUR_WIN_H
#define KUTO_TESTS_BOITENOIRE_JOUEUR_WIN_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boitenoire/plan.h"
#include "tests/boitenoire/sonde_win.h"

// The game's program name; its window title (the coded prefix and the
// number of the built-in table), the name of its progress file and that
// file's first line with its line end.
extern const char nomjeu[];
std::string titrejeu();
std::string fichierjeu();
std::string entetejeu();

// The numbered message of the game in that language, as the box should
// show it.
std::string textemsg(int16_t numero, bool anglais, const char* texte1 = nullptr, const char* texte2 = nullptr);

// The lines of a file written with CR LF; a last line without its CR LF
// is marked so.
std::vector<std::string> lignesfichier(const std::string& octets);

// Where the pointer waits while the player does nothing: far from every
// window of the game.
constexpr POINT ailleurs = {1270, 1010};

class joueur {
 public:
  essai e;
  // The main window, once up.
  fenvue princ;

  explicit joueur(const std::string& nom) : e(nom) { e.copiejeu(); }

  // Starts the game, the pointer out of the way; then waits until its
  // board is painted (the splash panel gone) and its window holds still.
  // False when it did not start or come up.
  bool lance() { return e.survole(ailleurs) && e.lance(nomjeu); }
  bool attendsdebout();
  bool demarre() { return lance() && attendsdebout(); }
  // Waits until the main window holds still, and reads it again.
  bool attendsrepos();
  // The main window's client point on the screen.
  POINT ecranclient(POINT client) const { return ecran(princ.f, client); }

  // A control of the side panel by its id; the two labels share id 28,
  // so they have their own look-ups.
  HWND controle(int id) const { return enfant(princ.f, id); }
  HWND etiquettestatut() const { return etiquette(0); }
  HWND etiquettechrono() const { return etiquette(1); }
  // A real click in the middle of a panel button.
  bool clicbouton(int id);
  // Presses the box's button as a player does, with the real pointer,
  // after checking that nothing covers it, and waits until the box has
  // gone.
  bool repond(const boitevue& b, const std::string& bouton);
  // Waits for a box of the game, in front of every other window, captioned
  // with the window's title and with that text; false (and the reason
  // recorded as a test failure) otherwise.
  bool question(boitevue& b, const std::string& texte);
  // The text of the tooltip shown once the pointer rests on a button;
  // empty when none shows.
  std::string bulle(int id);

  // What the screen shows. A picture of the main window; the grid whose
  // button has the star beside it (0 when not exactly one has); the
  // chronometer label read back in seconds (-1 when it reads as none).
  bool capture(cliche& image) { return e.capture(princ.rect, image); }
  int grillemarquee(const cliche& image) const;
  int32_t secondeschrono() const;
  // The digit the number selector shows selected (in magenta), 0 when not
  // exactly one is.
  int chiffrechoisi(const cliche& image, const plan& p) const;
  // How a cell looks: a clue's dark digit, the player's magenta digit,
  // empty (plain yellow), or none of these.
  enum aspect { INDICE, JOUEE, VIDE, AUTRE };
  aspect regard(const cliche& image, const caseplan& c) const;
  // The cells of the board that do not look as the plan says, by name: a
  // clue shows its digit's dark ink, a cell in joues the player's magenta
  // digit, any other cell its plain yellow. Cells off the picture (beyond
  // the screen's edge) or under a scroll arrow are left out; a picture
  // that shows none of them is a difference too.
  std::vector<std::string> ecarts(const cliche& image, const plan& p, const std::vector<size_t>& joues = {}) const;

 private:
  HWND etiquette(int rang) const;
  bool cachee(const cliche& image, const plan& p, const caseplan& c) const;
};

#endif
