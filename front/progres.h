// The progress and preferences file: one text file in the current folder,
// read once at start-up and rewritten whole when the player saves. It keeps
// the language, the cell size, the window's place, the chronometer and
// right-click options, and for every grid its progress text and seconds.
#ifndef KUTO_FRONT_PROGRES_H
#define KUTO_FRONT_PROGRES_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/liste.h"

// Item n: the progress text of grid n (possibly empty).
extern liste listeprogres;
// The file's lines that begin with "usr=" or "usr =", written back as read.
extern liste lignesusr;

// The window title, which names the file, and the file's name: the title
// followed by ".TXT" (start-up builds both).
extern chaine titrefen;
extern chaine fichierprogres;

// Settings read and written here, held for the rest of the game.
// The cell size is taillecase (appli.h), 40 to 70 by 10.
extern int16_t taillecasemin, taillecasemax;  // 40, 70
extern int16_t taillecasegri;                 // the cell size last applied to slot 0
extern int16_t posfenx, posfeny;              // the window's left and top
extern uint8_t cviz;                          // right click: 1 toggles a mark at once
extern int16_t numgri;                        // the grid played, 1 to nbgribout
extern int16_t versionmaj, versionmin, vcr;   // stored under "ver" and "vcr"

// The largest "tps" taken from the file, in seconds (over three years).
constexpr int32_t TPSMAXI = 100000000;

// Reads the file once at start-up: the settings it holds, every grid's
// progress and seconds, its "usr" lines; numgri ends 1 to nbgribout.
void chargeprogres();
// Writes the file in one step. On failure the player is told and the
// file saved before stays as it was; the answer is whether it was written.
bool sauveprogres();
// Item n of listeprogres, the list grown with empty items up to n; the
// reading gives "" for an item that is not there.
void setprogres(int16_t n, const char* texte);
void getprogres(chaine& resultat, int16_t n);

// The cell size nearest v among 40, 50, 60 and 70, the smaller on a tie.
int16_t arronditca(int32_t v);
// The cell size applied to slot 0 (kept in taillecasegri), the layout to
// be made again; settcagrille applies one to the view of any slot.
void settca(int16_t taille);
void settcagrille(int16_t slot, int16_t taille);

// The file's fixed second line, decoded.
const char* lignefixe();

#endif
