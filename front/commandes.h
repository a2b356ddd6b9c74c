// The commands of the side panel's buttons, as the main window receives
// them: one table of ids and their actions. A command that arrives while
// another one (or a question outside any command) is still open is refused
// with two short beeps.
#ifndef KUTO_FRONT_COMMANDES_H
#define KUTO_FRONT_COMMANDES_H

#include <cstdint>

// The ids of the commands.
enum : int16_t {
  CMD_DROITE = 2,  // 2 to 5: the board one cell right, left, down, up
  CMD_HAUT = 5,
  CMD_DEFAIRE = 8,
  CMD_REFAIRE = 9,
  CMD_PLUS = 10,
  CMD_INFO = 12,
  CMD_ZERO = 13,  // 13 to 19: the eraser, then the digits 1 to 6
  CMD_SIX = 19,
  CMD_PAUSE = 20,
  CMD_MOINS = 21,
  CMD_QUITTE = 22,
  CMD_RETOUR = 23,
  CMD_REGLE = 24,
  CMD_PAGEPREC = 25,
  CMD_PAGESUIV = 26,
  CMD_FIXES = 27,
  CMD_SAUVE = 29,
  CMD_GRILLE5 = 30,  // 30 to 34: the grid buttons Gr5, Gr2, Gr4, Gr3, Gr1
  CMD_GRILLE1 = 34,
  CMD_LANGUE = 36,
};

// A notification of the panel: only a click (code 0) runs its command.
void surcommande(int16_t id, int16_t code);
// The command of that id, run at once; an id without one does nothing.
void executecommande(int16_t id);

#endif
