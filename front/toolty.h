// The tooltip manager: a small popup beside the mouse cursor with the tip
// of the panel button (or selector triangle) under it, shown at once and
// gone when the mouse leaves it, the left button is pressed or the game
// pauses. It never takes the foreground or the focus. Its one instance is
// bulles.
//
// The choice of the tip is toolty.cpp; the popup, toolty_win.cpp.
#ifndef KUTO_FRONT_TOOLTY_H
#define KUTO_FRONT_TOOLTY_H

#include <cstdint>

#include "front/poignees.h"
#include "lib/chaine.h"
#include "lib/listecle.h"

// A tool rectangle in client coordinates of the main window; a point hits
// it when x1 <= x <= x2 and y1 <= y <= y2.
struct zonebulle {
  int16_t id, x1, x2, y1, y2;
};

class toolty {
 public:
  hmodule hinstance;
  // Slots 1 to capzones (slot 0 unused), null while the capacity is 0.
  zonebulle* zones;
  // Key: a control id in decimal; value: its tip with two blanks each side.
  listecle textes;
  // The id under the mouse (0 none), and the one whose text is shown.
  int16_t idcour;
  int16_t idmontre;
  int16_t nbzones;
  int16_t capzones;
  chaine textecour;
  chaine nomclasse;  // "RWTTIP"
  // The popup on the screen and its size; the label inside it.
  int16_t xbulle, ybulle, largbulle, hautbulle;
  int16_t xlabel, ylabel;
  int16_t hautlabel;
  int16_t larglabel;
  // The popup's offset from the cursor.
  int16_t decalsourisx, decalsourisy;
  // Kept for callers; nothing reads it.
  uint32_t param;
  hfenetre hwndbulle;
  hfenetre hwndlabel;
  uint32_t idlabel;
  // The label's font: the system's default interface font, taken when the
  // class is registered.
  hobjet policebulle;
  // The two windows exist; the popup is shown; param was set.
  uint8_t cree;
  uint8_t visible;
  uint8_t paramfixe;

  toolty();
  ~toolty();
  toolty(const toolty&) = delete;
  toolty& operator=(const toolty&) = delete;

  void init();
  void libere();
  void setdecal(int16_t dx, int16_t dy);
  void setbase(int16_t base);
  void settexte(int16_t id, const char* texte);
  void settextenum(int16_t id, const char* texte, int16_t n);
  void videtextes();
  void ajoutezone(int16_t id, int16_t x1, int16_t x2, int16_t y1, int16_t y2);
  // The id under a client point of the main window (the selector's
  // triangles first), its tip shown; 0 when nothing is to be shown.
  int16_t souris(hfenetre f, int16_t x, int16_t y);
  void setparam(uint32_t p);
  // Steps of montre before the popup: the place from a screen point and the
  // text of idcour; false, and idcour 0, when there is nothing to show.
  bool choisit(int16_t x, int16_t y);

  // Window side. False when the class cannot be registered: the caller ends
  // the program.
  bool enregistre(hmodule instance);
  void cache();
  void montreclient(hfenetre f, int16_t x, int16_t y);
  void montre(int16_t x, int16_t y);
};

extern toolty bulles;
// The tip id of selector number n is basebulle + n (777 until the panel's
// tips set it to 13).
extern int16_t basebulle;

// The width in pixels of a whole text in a context, 0 when it cannot be
// measured.
int16_t largeurtexte(hcontexte dc, const char* texte);

#endif
