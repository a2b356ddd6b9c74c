// A small popup of one colour with two centred lines of text, above every
// window and never taking the focus; its one instance is the splash panel
// shown while the game starts and while a grid loads.
#ifndef KUTO_FRONT_DEMFEN_H
#define KUTO_FRONT_DEMFEN_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/chaine.h"

class demfen {
 public:
  // Place on the screen.
  int16_t x;
  int16_t y;
  hmodule instance;
  // The window it can be centred over, once known (aproprio).
  hfenetre proprio;
  hfenetre fenetre;
  chaine classe;  // "DEMFEN"
  uint32_t couleur;
  int16_t largeur;
  int16_t hauteur;
  // The window exists; it is shown; an owner is known.
  uint8_t existe;
  uint8_t visible;
  uint8_t aproprio;

  demfen();
  ~demfen();
  demfen(const demfen&) = delete;
  demfen& operator=(const demfen&) = delete;

  void init();
  void libere();
  void settaille(int16_t l, int16_t h, uint32_t c);
  void setproprio(hfenetre f);
  // Places the window (when it exists) as the fields say, in one call,
  // without ever activating it.
  void applique();
  void deplace(int16_t nx, int16_t ny);
  void centreecran();
  void centreproprio();
  void centresur(hfenetre f);
  // False when the class cannot be registered: the caller ends the program.
  bool enregistre(hmodule i);
  bool cree(hmodule i);
  void montre(bool montrer);
  void montreecran(bool montrer);
  void montrecentre(bool montrer);
  void ferme();
};

// The splash panel and its size.
extern demfen fenaccueil;
extern int16_t largaccueil, hautaccueil;

// The splash panel shown 180 right of and below the window's saved place,
// while the game starts and while a grid loads.
void montreaccueil();
// What a popup that takes no input answers to the messages other than its
// paint (window side): closing destroys it, focus, keys, commands and
// clicks are swallowed, the rest goes to the system.
intptr_t reponsepopup(hfenetre f, uint32_t msg, uintptr_t wp, intptr_t lp);

// The two lines of the splash panel, drawn into a device context.
void texteaccueil(hcontexte dc);

#endif
