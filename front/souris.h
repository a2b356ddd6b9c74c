// The mouse on the main window, as the window procedure hands it on in
// client coordinates: the status label and the hexa cursor while it moves,
// plays on the cells, rings on the nodes, dragging the board and the number
// selector with the left button, pencil marks with the right one.
#ifndef KUTO_FRONT_SOURIS_H
#define KUTO_FRONT_SOURIS_H

#include <cstdint>

// The board point of a client point: from the current page's origin, y up.
void pointplateau(int32_t x, int32_t y, int16_t& bx, int16_t& by);

// Where the system sets the cursor: the point is kept and the tooltip
// follows it.
void curseursouris(int32_t x, int32_t y);
void bougesouris(int32_t x, int32_t y);
void pressegauche(int32_t x, int32_t y);
void lachegauche(int32_t x, int32_t y);
void pressedroite(int32_t x, int32_t y);
void lachedroite(int32_t x, int32_t y);

// The left button went down on the main window and has not come up: a
// release acts on the board only then, so a press made on a panel button
// (or outside) and released over the board plays no cell of an older press.
extern uint8_t pressegaucheencours;

// A click on a node: the newest ring again clears all three, another node
// becomes the newest and the oldest goes.
void clicnoeud(int16_t noeud);

// A release this far (|dx| + |dy|, board pixels) from the press on a node
// drags the board; this near rings the node; in between nothing happens.
constexpr int32_t TRAINEMIN = 25;
constexpr int32_t CLICMAX = 5;

#endif
