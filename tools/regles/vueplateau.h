// A board of the board model drawn into a picture as the game draws it:
// pale yellow cells with blue borders, holes in light blue, the outline in
// a thick blue line, a white dot at every full hexa's centre, clues in
// black, the player's digits in magenta, pencil marks in blue at their six
// slots, and rings around hexas. Every place comes from the grid: its
// cells' triangles, its hexa centres, its outline and its mark layout, at
// the grid's cell size in picture pixels. Strokes are at least three
// pixels wide, so a stretch to a third keeps them.
#ifndef KUTO_TOOLS_REGLES_VUEPLATEAU_H
#define KUTO_TOOLS_REGLES_VUEPLATEAU_H

#include <cstdint>
#include <vector>

#include "board/grille.h"
#include "tools/grilles/plateau.h"
#include "tools/regles/toile.h"

// The game's colours, 0xRRGGBB.
constexpr couleur BLEU = 0x0000FF;
constexpr couleur BLEUCLAIR = 0x9999FF;
constexpr couleur JAUNEPALE = 0xFFFF99;
constexpr couleur MAGENTA = 0xFF00FF;
constexpr couleur NOIR = 0x000000;
constexpr couleur BLANC = 0xFFFFFF;
constexpr couleur CYAN = 0x00FFFF;
constexpr couleur ORANGE = 0xFFA500;
constexpr couleur VERT = 0x00FF00;
constexpr couleur ROUGE = 0xFF0000;

// The box of a grid's cells in board pixels, y up.
struct etendue {
  int32_t gauche, bas, droite, haut;
  int32_t largeur() const { return droite - gauche; }
  int32_t hauteur() const { return haut - bas; }
};
etendue etenduede(grille& g);

class vueplateau {
 public:
  // Draws g (its tables built here) with its origin node at a point of
  // the picture.
  vueplateau(grille& g, toile& t, pt origine);
  // Centred on a point of the picture.
  static pt centree(grille& g, pt milieu);

  // A board point in the picture.
  pt place(int32_t x, int32_t y) const { return {origine.x + x, origine.y - y}; }
  pt centre(int16_t cellule) const;
  pt noeud(const char* nom) const;
  std::vector<pt> triangle(int16_t cellule) const;
  int16_t taille() const { return g.taille; }

  // The cells in their fill (one per cell, index 0 unused; JAUNEPALE where
  // none is given), their borders and the holes.
  void cases(const std::vector<couleur>* fonds = nullptr);
  // The outline of the board and the dots of its full hexas.
  void contour();
  void points();
  // Clues in black and the player's digits in magenta; 0 draws nothing.
  void valeurs(const jeu& indices, const jeu& joues);
  void chiffre(int16_t cellule, int16_t d, couleur c);
  void marques(int16_t cellule, uint16_t masque);
  // A six-sided ring of the cell size around a node.
  void anneau(const char* nom, couleur c);

  // The whole board of a game in play: cases, contour, points and
  // valeurs.
  void tout(const jeu& indices, const jeu& joues, const std::vector<couleur>* fonds = nullptr);

 private:
  grille& g;
  toile& t;
  pt origine;
  double bord() const;
};

#endif
