// The move history: the entries of the values placed and erased, in play
// order, and the position that divides the done entries (1 to position,
// undone last first) from those that can be redone.
//
// An entry is a kind code, the digit, "," and the cell: "v3,17" places 3 in
// cell 17, "/v3,17" erases it; "p" and "/p" are the same for a pencil mark.
// An entry that begins with "/" is the inverse of the one without it.
#ifndef KUTO_FRONT_HISTO_H
#define KUTO_FRONT_HISTO_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/liste.h"

class histo : public liste {
 public:
  // Number of done entries, 0 to nombre().
  int16_t position;

  histo();
  ~histo();

  void vide();
  // Drops the redo tail, then appends a copy of the entry as done.
  void ajoute(const char* entree);
  // Lowers the position to the number of entries when it lies beyond.
  void borne();
  // The entry undone (recule) or redone (avance); empty when there is none.
  void recule(chaine& entree);
  void avance(chaine& entree);
  // Removes the last two entries (as many as there are), then borne.
  void otedeux();
  bool peutdefaire() const { return position > 0; }
  bool peutrefaire() const { return position < nombre(); }
  // Parking while the rules pages are shown: sauve moves every entry into
  // the list (the history's own list ends empty) and returns the position;
  // restaure copies the list's items back and takes the position within
  // them.
  int16_t sauve(liste& parc);
  void restaure(int16_t pos, const liste& parc);
  // Drops the moves that cancel out (see histo.cpp); then borne.
  void compacte();
};

// The game's history, and where it is parked meanwhile.
extern histo histocoups;
extern liste histosauve;
extern int16_t poshistosauve;

#endif
