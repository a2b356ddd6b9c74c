// Play on the board: a click on a cell places the selected digit, erases a
// value, clears pencil marks or picks a clue's digit, each with its sound;
// every placed or erased value goes into the move history, which undo and
// redo walk.
#ifndef KUTO_FRONT_JEU_H
#define KUTO_FRONT_JEU_H

#include <cstdint>

// The kinds of move entries.
enum : int16_t {
  COUP_VALEUR = 1,      // "v": a value placed
  COUP_EFFACE = 2,      // "/v": a value erased
  COUP_MARQUEOTEE = 3,  // "/p": a mark cleared
  COUP_MARQUE = 4,      // "p": a mark set
};

// The ways of defaitrefait.
enum : int16_t { REFAIT = 5, DEFAIT = 6 };

// The grid has just been completed: the next paint congratulates.
extern uint8_t bravoattente;
// An erase is being acknowledged (its cursor shows meanwhile).
extern uint8_t effaceencours;

// The two short beeps of a refused play or command.
void refus();

// Records a move of that kind (0 counts as an erasure, any other unknown
// kind as a placement) and compacts the history.
void notecoup(int16_t genre, int16_t chiffre, int16_t n);
void defaitrefait(int16_t sens);
// Plays chiffrecour on casecour of the grid in play.
void jouecase();

#endif
