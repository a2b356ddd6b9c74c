// Holders of one object of the graphics device interface each: a pen
// (crayon), a brush (pinceau), a font with its text colours (police) and a
// bitmap (bmdc). A holder owns the object attached to it and deletes it when
// it is replaced, released or destroyed, after putting back into its
// context what its first selection displaced, so that no object is ever
// deleted while selected. The context itself is only borrowed: whoever
// releases or deletes a context first makes the holders forget it
// (oublieporteurs), so that no later attach restores into a dead handle.
#ifndef KUTO_FRONT_PORTEURS_H
#define KUTO_FRONT_PORTEURS_H

#include <cstdint>

#include "front/poignees.h"

class porteur {
 public:
  hobjet objet;
  // What the first selection displaced, put back by every restore.
  hobjet ancien;
  hcontexte hdc;
  // 1 once a selection has recorded ancien.
  uint8_t choisi;
  // 1 while the object is owned.
  uint8_t possede;

  porteur();
  ~porteur();
  porteur(const porteur&) = delete;
  porteur& operator=(const porteur&) = delete;

  void attache(hobjet o);
  void attacheselect(hcontexte dc, hobjet o);
  void selectionne(hcontexte dc);
  void restaure();
  void libere();
  // Restores, then forgets the context and what it displaced; the object
  // stays owned, and the next selection records afresh.
  void oublie();
};

class crayon : public porteur {};
class pinceau : public porteur {};

class police : public porteur {
 public:
  // Text and background colours; the background is painted while opaque.
  uint32_t couleur;
  uint32_t fond;
  uint8_t opaque;
  uint8_t centre;
  // The offset that centres (rotated) text on its point: half its height.
  int16_t dx, dy;

  police();

  void attache(hobjet o);
  void attacheselect(hcontexte dc, hobjet o);
  // Creating the font already attached keeps it: the board asks for the
  // same font for every value and every cell's marks.
  void cree(int16_t hauteur, int16_t largeur, int16_t escapement, uint8_t italique, int16_t graisse, const char* face);
  void creetournee(int16_t hauteur, int16_t largeur, int16_t escapement, uint8_t italique, int16_t graisse,
                   const char* face);
  void setcouleur(uint32_t c);
  void setcouleurs(uint32_t texte, uint32_t arriere);
  void setcentre(uint8_t drapeau);
  void ecrit(int16_t x, int16_t y, const char* t);
  void ecritdecal(int16_t x, int16_t y, const char* t);

 private:
  // What the attached font was created with, when cree made it.
  struct description {
    int16_t hauteur, largeur, escapement, graisse;
    uint8_t italique;
    char face[32];
  };
  description decrite;
  bool connue;
  bool estdecrite(const description& d) const;
};

class bmdc : public porteur {
 public:
  int16_t larg, haut;
  // 1 once the size has been measured.
  uint8_t taillevue;

  bmdc();

  void attache(hobjet o);
  void attacheselect(hcontexte dc, hobjet o);
  void libere();
  void mesure();
  bool copie(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource, int16_t ysource);
  bool etire(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource, int16_t ysource,
             int16_t largsource, int16_t hautsource);
};

// The one holder of each kind through which the whole program draws.
extern crayon crayoncour;
extern pinceau pinceaucour;
extern police policecour;
extern bmdc bmdccour;

// Every global holder that borrows this context forgets it.
void oublieporteurs(hcontexte dc);

// A nesting wait cursor, which the game does not use: sablier shows the
// system wait cursor and keeps the one it replaced, finsablier shows the
// kept one again (the arrow when none was kept); entresablier and
// sortsablier nest, and the last sortsablier shows the kept cursor.
extern hcurseur curseuravantsablier;
extern int16_t niveausablier;
void sablier();
void finsablier();
void entresablier();
void sortsablier();

#endif
