// The grids' chronometers: one stopwatch per built-in grid (index = grid
// number 1 to 5; index 0 is not used). Only the current grid's runs, and
// only while the option is on, no box is open, the game is not paused or
// minimised and the grid still has an empty cell.
#ifndef KUTO_FRONT_CHRONOS_H
#define KUTO_FRONT_CHRONOS_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/chaine.h"
#include "lib/chrono.h"

// Index n is grid n; index 0 exists and is not used.
constexpr int16_t NBCHRONOS = 6;
extern chrono chronos[NBCHRONOS];
// Grid n has a button and a stopwatch of its own.
bool chronovalide(int16_t n);
extern uint8_t chro;          // the option: no timer, no label text, no "tps" lines when 0
extern uint8_t actif;         // no question box is open
extern uint8_t enpause;       // paused (the window is minimised)
extern uint8_t chronomarche;  // chro, actif and not enpause
// Start-up has finished: the board is drawn and the label may show a time.
extern uint8_t demarre;

// Brings every stopwatch into line with the state: only the current
// grid's runs, while chronomarche holds and the grid has an empty cell.
// setactif and setpause change their part of the state first.
void majchronos();
void setactif(uint8_t a);
void setpause(uint8_t p);
// Refreshes the label's text from the current grid's stopwatch.
void affchrono();
// The text last put into the label.
const chaine& textechrono();
// The side panel's label of the time, created only when chro is set.
extern hfenetre hwndchrono;
// Puts a text into the chronometer label: the window side's job, natively
// nothing.
void metlabelchrono(const char* texte);

#endif
