// The main window's procedure and the state it keeps for the whole front
// end: the window, the redraw request, the cell in play, the mouse, and
// what every message shares on its way in and out (the mode is modecour,
// appli.h).
#ifndef KUTO_FRONT_FENPRINC_H
#define KUTO_FRONT_FENPRINC_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/chaine.h"

// The main window, null until it is created.
extern hfenetre hwndprinc;

// A state change asks for a new picture by raising the flag; the end of the
// current message serves it once, unless the lock is held while the window
// is being placed (a later message serves it then). A request made before
// the window is ready is dropped.
extern uint8_t aredessiner;
extern int16_t verrouredessin;
extern uint8_t fenprete;
void demanderedessin();

// The cell clicked last, the one a play acts on.
extern int16_t casecour;
// The mouse is over a hexa centre and not over a cell.
extern uint8_t survolhexa;

// 2 only while start-up creates the main window.
extern int16_t etatcreation;
// 2 while the message being handled is for the main window.
extern int16_t typefen;
// Client points of the last press or move and of the last release; board
// points (y up, from the page's origin) of the last press and release.
extern int32_t xsouris, ysouris, xlache, ylache;
extern int16_t xpresse, ypresse, xrelache, yrelache;
// Hexas ringed on the board: newest, middle, oldest (0 none).
extern int16_t anneaux[3];
// The one-time hint about the arrows is still to be shown.
extern uint8_t avisdefil;
// Set at start-up; the first paint clears it and checks the pictures' size.
extern uint8_t premierpaint;
// The progress of the grid while the rules pages are shown.
extern chaine jeusauve;
// Paints of the main window that drew the board.
extern int32_t nbpeintures;
// Period of the chronometer's timer in milliseconds.
extern int32_t periodechrono;

// On the way in of every message: the kind of window, and the pool of
// temporary texts emptied unless a box is open (a handler further out
// still holds its texts then).
void entreemessage(bool principale);
// Serves the redraw request at the end of a handled message: true when the
// client area must be invalidated now.
bool servisredessin(bool principale);

// Window side.
bool enregistrefenprinc(hmodule instance);
// Hidden, at rectfen, titled titrefen.
hfenetre creefenprinc(hmodule instance);
void settailleclient(hfenetre f);
// Invalidates the whole client area and clears the request.
void redessine(hfenetre f);
// The paint of the main window: the layout when it is not valid, the
// picture built in its three levels and copied to the window, the splash
// panel hidden.
void peint(hfenetre f);

#endif
