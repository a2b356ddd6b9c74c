// The numbered messages: every question and notice of the game, built in
// the current language from coded pieces (textemessage.inc), plain pieces
// and the caller's texts. The callers pick the box and its flags.
#ifndef KUTO_FRONT_TEXTEMESSAGE_H
#define KUTO_FRONT_TEXTEMESSAGE_H

#include <cstdint>

#include "lib/chaine.h"

// The language of the texts: 0 French, 1 English.
extern uint8_t anglais;

// The messages by their numbers.
enum : int16_t {
  MSG_DEFILEMENT = 2,     // the scroll arrows (notice)
  MSG_AFFICHAGE = 3,      // information: the board's display
  MSG_CHARGE = 4,         // load grid text1?
  MSG_RECHARGE = 5,       // grid text1 is in use: reload it?
  MSG_BRAVO = 6,          // grid text1 is complete (notice)
  MSG_GRILLE = 7,         // information: grid text1 of text2 cells
  MSG_PAUSE = 8,          // pause?
  MSG_QUITTE = 9,         // quit?
  MSG_VALEURSFIXES = 10,  // clear the player's values?
  MSG_SAUVE = 11,         // save?
  MSG_SAUVEFINIE = 12,    // save the completed grid?
  MSG_MARQUES = 13,       // information: pencil marks
  MSG_CHIFFRES = 14,      // information: choosing a digit
  MSG_REGLE = 15,         // information: the rule
  MSG_ECHECSAUVE = 16,    // the save failed (notice)
};

// The result is emptied, then gets the message; a number outside 2 to 16
// gives an empty text. text1 and text2 may be null when the message uses
// fewer texts.
void textemessage(chaine& resultat, int16_t numero, const char* texte1, const char* texte2);
// Marks a plain piece of a message: returns its text unchanged.
const char* texteclair(const char* t);

// The coded pieces, in the order of textemessage.inc; morceaucode lends
// the stored bytes (null outside the table).
enum idmorceau : int16_t {
#define MORCEAU(id, clair) id,
#include "front/textemessage.inc"
#undef MORCEAU
  NBMORCEAUX
};
const char* morceaucode(int16_t id);

#endif
