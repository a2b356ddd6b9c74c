// The application: its start-up and message loop, its modes, the redraw
// request that every state change raises, and the state that the modules
// of the front end share.
#ifndef KUTO_FRONT_APPLI_H
#define KUTO_FRONT_APPLI_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/chaine.h"

extern const char nomclasseprinc[];  // "DemoKUTO"

// Modes: 0 before start-up, 1 no grid in play yet, 5 play, 6 rules pages;
// one of 0 or less counts as none.
enum : int16_t { MODE_DEBUT = 1, MODE_JEU = 5, MODE_PAGES = 6 };
extern int16_t modecour;
// Reset by every mode change; nothing in the game reads it.
extern int16_t sousmode;
// Application kind, 0 then 4 at start-up; nothing reads it.
extern int16_t appli;
// Previous modes, newest first, each followed by "," (only changemode).
extern chaine histomodes;

bool estmode(int16_t a, int16_t b);
bool estmodes(int16_t a, int16_t b, int16_t c, int16_t d);
// The list ends at the first argument above 9999.
bool estundesmodes(int m, ...);
// Slot 1 is the current view on the rules pages, slot 0 everywhere else.
void setmode(int16_t m);
void changemode(int16_t m);
void bascsousmode(int16_t s);
void setappli(int16_t n);
bool estappli(int16_t n);

// The selected digit, 0 (erase) to 6.
extern int16_t chiffrecour;
// The cell-size setting, 40 to 70 pixels.
extern int16_t taillecase;
// The client area of the main window and its halves.
extern int16_t largclient, hautclient;
extern int16_t centreclient[2];

// Start-up has finished: paints draw the board.
extern uint8_t demarre;
extern hmodule hinstance;
// The executable's base name, "#" replaced by the title number (the title
// and the progress file's name are in progres.h).
extern chaine nomexe;
// The window title: a coded prefix, then the title number; at most 16
// characters, so that the progress file's name fits 20.
const char* prefixetitre();
void fixetitre(int16_t numero);

// Runs start-up in its order: 0 when the game is up and the message loop
// may run, else the exit code. A test calls it, then drives the window.
// The show command is the one the side panel's controls take.
int demarrejeu(hmodule instance, int affichage);
// The message loop; its result is the program's exit code.
int bouclejeu();
// The initial state of the application, once during start-up.
void initetat();

#endif
