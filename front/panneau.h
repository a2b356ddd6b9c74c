// The side panel: the column of controls on the left of the main window,
// laid out row by row from the top in creation order, created from one
// table, enabled and shown by the state of the game, with the tips of its
// buttons in either language. The window's shape and height follow the
// bottom of its rows.
#ifndef KUTO_FRONT_PANNEAU_H
#define KUTO_FRONT_PANNEAU_H

#include <cstdint>

#include "front/pages.h"
#include "front/poignees.h"

// One control's place in client coordinates; a label, not a button, when
// statique is set; rang is its row in the table of controls.
struct placecontrole {
  int16_t id;
  int16_t x, y, largeur, hauteur;
  uint8_t statique;
  int16_t rang;
};

// Every control the panel can have: the language button, five grid
// buttons, thirteen more buttons and labels, three for the rules pages.
constexpr int NBCONTROLES = 22;
// The places of the controls laid out, in creation order.
extern placecontrole placespanneau[NBCONTROLES];
extern int16_t nbplaces;

// The panel's first row, the height of a row, the width of "-" and "+"
// (its axis is xpanneau, selchiffre.h).
extern int16_t ypanneaudebut, hautligne, largpm;
// The bottom of the last row once laid out (485 with the chronometer).
extern int16_t ypanneau;
// Where the side texts go: the version, the first grid button, the level,
// the selected number (the selector's top is ysel, selchiffre.h).
extern int16_t yversion, ygribout, yniveau, xchiffrecour, ychiffrecour;

// Lays the rows out for the number of grid buttons and the chronometer
// option in force.
void disposepanneau();
// The place of a control id (the first one for the two labels' id), or
// null.
const placecontrole* placede(int16_t id);

// When a control of the table exists.
enum : uint8_t {
  EXISTE_TOUJOURS = 0,
  EXISTE_GRILLES = 1,  // more than one grid button
  EXISTE_CHRONO = 2,   // the chronometer option is on
};
// When etatboutons enables it; the undo and redo rules are applied at every
// call, the others only when the panel is refreshed, and LIBRE is never
// touched (the exit button, the page buttons).
enum : uint8_t {
  ACTIF_LIBRE = 0,
  ACTIF_HORSPAGES = 1,  // outside the rules pages
  ACTIF_TOUJOURS = 2,
  ACTIF_JEU = 3,      // in play
  ACTIF_PLUS = 4,     // outside the rules pages, below the largest cell size
  ACTIF_MOINS = 5,    // outside the rules pages, above the smallest
  ACTIF_DEFAIRE = 6,  // in play, with a move to undo
  ACTIF_REFAIRE = 7,  // in play, with a move to redo
};
// Where it shows: with the game's controls, or on the rules pages as their
// page buttons say.
enum : uint8_t {
  VU_JEU = 0,
  VU_PAGEPREC = 1,  // a page before this one
  VU_PAGESUIV = 2,  // a page after this one
  VU_PAGES = 3,     // every page
};

// A control of the side panel: its id (the two labels share 28), whether
// it is a label, its caption (the same in both languages), its tip in
// English and in French (null for none; outside the rules pages when
// vu is VU_JEU, on them otherwise), a number written after the tip (0
// none), and the global that holds its window.
struct controle {
  int16_t id;
  uint8_t statique;
  const char* libelle;
  const char* bulleen;
  const char* bullefr;
  int16_t numerobulle;
  uint8_t existe;
  uint8_t actif;
  uint8_t vu;
  hfenetre* fenetre;
};
extern const controle controlespanneau[NBCONTROLES];

// The controls' windows, null while not created.
extern hfenetre hwndlangue, hwndgri[5], hwndmoins, hwndplus, hwndregle, hwndinfo, hwndstatut, hwnddefaire, hwndrefaire,
    hwndzero, hwndfixes, hwndpause, hwndsauve, hwndquitte, hwndpageprec, hwndpagesuiv, hwndretour;

// The controls are created only once the entry function allows it.
extern uint8_t boutonsok;
// 1 makes the next etatboutons refresh every control; the last state it
// saw (77 before the first, a value none of them takes).
extern uint8_t rafraichirpanneau, horspagesvu, enjeuvu;
extern int16_t pagevue;
// Commands being handled: a command that arrives meanwhile, from a panel
// button clicked while a question of another is open, is refused.
extern int16_t nbcmdcours;

// Lays the panel out and creates its controls; with the window ready, shows
// them with that command and sets their state.
void creepanneau(hmodule instance, int16_t affichage);
// A button (with its tip's rectangle) or a label, hidden; null unless
// boutonsok is set.
hfenetre creebouton(int16_t id, const char* libelle, int16_t x, int16_t y, int16_t largeur, int16_t hauteur);
hfenetre creestatique(int16_t id, const char* libelle, int16_t x, int16_t y, int16_t largeur, int16_t hauteur);
// Shows or hides the game's controls, then hides the page buttons.
void montrepanneau(int16_t affichage);
void etatboutons();
void majboutons();
void entreecmd();
void sortiecmd();
// The tips of the panel and the number selector for the language and the
// mode.
void textesbulles();

// What etatboutons wants of a control in the present state: enabled, shown
// (ETAT_GARDE: left as it is).
enum : int8_t { ETAT_GARDE = -1 };
struct etatcontrole {
  int8_t actif;
  int8_t visible;
};
etatcontrole etatvoulu(const controle& c, bool rafraichit);

// The panel's own drawing in play, on the window under its controls: its
// frame, the version, a star beside the current grid's button, the level,
// the selected digit and the number selector.
void dessintextespanneau(hcontexte dc);

// The text last put into the status label, and the label's new text.
const char* textestatut();
void setstatut(const char* texte);

// Window side: the commands of ShowWindow (SW_HIDE 0, SW_SHOW 5).
constexpr int16_t AFFICHE_CACHE = 0, AFFICHE_MONTRE = 5;
hfenetre sys_creecontrole(int16_t id, uint8_t statique, const char* libelle, int16_t x, int16_t y, int16_t largeur,
                          int16_t hauteur);
void sys_montrecontrole(hfenetre f, int16_t affichage);
void sys_activecontrole(hfenetre f, bool actif);
void sys_textecontrole(hfenetre f, const char* texte);

#endif
