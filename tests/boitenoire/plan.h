// The board of a built-in grid as the player sees it, worked out in the
// test from the grid's own data: the decoded built-in grid through the one
// loader, its clues by its level, and the layout that the window follows.
// Nothing comes from the running game.
#ifndef KUTO_TESTS_BOITENOIRE_PLAN_H
#define KUTO_TESTS_BOITENOIRE_PLAN_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct caseplan {
  // The cell's centre in the client area of the main window.
  int32_t x, y;
  int16_t solution;
  bool donnee;
  // Its row and column, as the status label names it.
  std::string nom;
};

struct plan {
  std::vector<caseplan> cases;
  // The centres of the full hexas in the client area.
  std::vector<std::pair<int32_t, int32_t>> hexas;
  // Where the number selector writes each digit 1 to 6 (item 0 unused).
  std::pair<int32_t, int32_t> selecteur[7];
  // The window's width, and its height as the board alone needs it (the
  // side panel may make it taller); the board's origin in the client area.
  int16_t largeur, hauteur;
  int32_t origx, origy;
  // The scroll arrows shown (right, left, up, down) and their click boxes
  // (left, top, right, bottom), when the board overflows the screen.
  bool fleches[4];
  int32_t boitesfleches[4][4];
};

// Grid n of the buttons (1 to 5) at that cell size, in a window at (x, y)
// on a 1280 x 1024 screen of 96 dots per inch whose client area lies at
// (dx, dy) inside it; the board panned by that many cells right and down
// (as far as it can go).
plan planplateau(int16_t n, int16_t taille, int16_t dx, int16_t dy, int16_t x = 60, int16_t y = 60, float droite = 0,
                 float bas = 0);

#endif
