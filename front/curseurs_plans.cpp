// The pictures of the nine made cursors, drawn at compile time on a canvas
// of characters and stored as the two planes the system takes.
#include "front/curseurs.h"

namespace {

// '.' transparent, '#' black, 'o' white.
struct toile {
  char p[COTECURSEUR][COTECURSEUR];
};

constexpr toile toilevide() {
  toile t{};
  for (auto& ligne : t.p)
    for (char& c : ligne) c = '.';
  return t;
}

constexpr int absolu(int v) { return v < 0 ? -v : v; }

constexpr void pose(toile& t, int x, int y, char c) {
  if (x >= 0 && x < COTECURSEUR && y >= 0 && y < COTECURSEUR) t.p[y][x] = c;
}

// A black line of every pixel between two ends (Bresenham).
constexpr void trait(toile& t, int x0, int y0, int x1, int y1) {
  const int dx = absolu(x1 - x0), dy = -absolu(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int erreur = dx + dy;
  for (;;) {
    pose(t, x0, y0, '#');
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * erreur;
    if (e2 >= dy) {
      erreur += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      erreur += dx;
      y0 += sy;
    }
  }
}

// A picture of text rows laid with its top left at (x, y), each character
// taking echelle by echelle pixels; blanks leave the canvas as it was.
template <int N>
constexpr void motif(toile& t, const char* const (&lignes)[N], int x, int y, int echelle) {
  for (int r = 0; r < N; ++r)
    for (int k = 0; lignes[r][k] != 0; ++k) {
      const char c = lignes[r][k];
      if (c == ' ') continue;
      for (int i = 0; i < echelle; ++i)
        for (int j = 0; j < echelle; ++j) pose(t, x + k * echelle + j, y + r * echelle + i, c == '.' ? 'o' : c);
    }
}

// The pointer: black outline, white inside ('.' in these rows is white).
// clang-format off
constexpr const char* const pointeur[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      ##",
};
// clang-format on

// Digits 1 to 6 on five by seven pixels.
constexpr const char* const chiffres[6][7] = {
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
};

// The eraser: two strokes two pixels thick crossing at (16, 16).
constexpr toile croix() {
  toile t = toilevide();
  for (int e = 0; e < 2; ++e) {
    trait(t, 6 + e, 6, 26 + e, 26);
    trait(t, 26 + e, 6, 6 + e, 26);
  }
  return t;
}

// The arrow, its tip at (1, 1), and the digit below and right of it.
constexpr toile flechechiffre(int n) {
  toile t = toilevide();
  motif(t, pointeur, 1, 1, 1);
  motif(t, chiffres[n - 1], 18, 16, 2);
  return t;
}

// The six-sided outline around (16, 16) and its three long diagonals.
constexpr toile hexa() {
  toile t = toilevide();
  constexpr int sommets[6][2] = {{29, 16}, {22, 5}, {10, 5}, {3, 16}, {10, 27}, {22, 27}};
  for (int i = 0; i < 6; ++i) {
    const int j = (i + 1) % 6, k = (i + 3) % 6;
    trait(t, sommets[i][0], sommets[i][1], sommets[j][0], sommets[j][1]);
    if (i < 3) trait(t, sommets[i][0], sommets[i][1], sommets[k][0], sommets[k][1]);
  }
  return t;
}

// Sixteen rays around (15, 22), long and short in turn.
constexpr toile eclat() {
  toile t = toilevide();
  constexpr int rayons[16][2] = {{0, -8}, {2, -4}, {6, -6}, {4, -2}, {8, 0},  {4, 2},   {6, 6},   {2, 4},
                                 {0, 8},  {-2, 4}, {-6, 6}, {-4, 2}, {-8, 0}, {-4, -2}, {-6, -6}, {-2, -4}};
  for (const auto& r : rayons) trait(t, 15, 22, 15 + r[0], 22 + r[1]);
  return t;
}

constexpr plancurseur plans(const toile& t, int16_t x, int16_t y) {
  plancurseur c{};
  for (int r = 0; r < COTECURSEUR; ++r)
    for (int k = 0; k < COTECURSEUR; ++k) {
      const int octet = r * COTECURSEUR / 8 + k / 8;
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (k % 8));
      if (t.p[r][k] == '.') c.et[octet] |= bit;
      if (t.p[r][k] == 'o') c.ou[octet] |= bit;
    }
  c.xchaud = x;
  c.ychaud = y;
  return c;
}

constexpr plancurseur faits[] = {
    plans(croix(), 16, 16),        plans(flechechiffre(1), 1, 1), plans(flechechiffre(2), 1, 1),
    plans(flechechiffre(3), 1, 1), plans(flechechiffre(4), 1, 1), plans(flechechiffre(5), 1, 1),
    plans(flechechiffre(6), 1, 1), plans(hexa(), 16, 16),         plans(eclat(), 15, 22),
};

}  // namespace

bool curseurfait(int16_t index) {
  return (index >= 0 && index < CURSEUR_ATTENTE) || index == CURSEUR_HEXA || index == CURSEUR_EFFACE;
}

const plancurseur* plancurs(int16_t index) {
  if (!curseurfait(index)) return nullptr;
  if (index < CURSEUR_ATTENTE) return &faits[index];
  return &faits[index == CURSEUR_HEXA ? 7 : 8];
}
