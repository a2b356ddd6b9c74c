// Numbered generations of backup copies of a file. Generation i of a
// pattern is its path with the first "#" replaced by i; generation 0 is the
// file itself. Each backup shifts every generation one place up (the last
// one is overwritten by the one before it) and copies the file to
// generation 1. Copies that fail (a missing generation, a missing folder)
// are skipped without report; a copy never lands on its own source.
#ifndef KUTO_LIB_SAUVEG_H
#define KUTO_LIB_SAUVEG_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/chemin.h"

// The path parts inherited from chemin hold the pattern of the copies.
class sauveg : public chemin {
 public:
  chaine courant;       // the file to back up
  int16_t generations;  // numbered copies kept
  // 1: also one copy per ten days, 2: one per month, named with "d" and the
  // period (yymm, and the day's tens digit and "0" for 1) in place of "#".
  int16_t modedate;
  uint8_t fait;  // backed up since the file, pattern or count last changed
  // Trash mode: generation 1 begins with the line "//:SAUVEG-(POUB)-(name)-
  // le-yyyymmdd-hhmmss" (the file's name, the date and time last taken by
  // majdateheure); it is made in the work file "Ptempo.TXT" of its folder,
  // which stays there.
  uint8_t poubelle;

  explicit sauveg(int16_t n);
  sauveg() : sauveg(5) {}

  void raz();  // everything but the count
  void fixecourant(const char* texte);
  void fixemodele(const char* texte);
  // The name of the path becomes "PB-", the name and "-x#".
  void fixemodelepb(const char* texte);
  void fixegenerations(int16_t n);
  void fixepoubelle() { poubelle = 1; }
  void fixemodedate(int16_t mode) { modedate = mode; }
  void sauve();
  // At most one backup per setting: true when it ran.
  bool sauveunefois();

 private:
  // Generation i of the pattern's composed path.
  void generation(chaine& sortie, const chaine& modele, int32_t i) const;
  void copiepoubelle(const chaine& cible) const;
  void copiedatee(const chaine& modele) const;
};

// Shifts nombre numbered copies of the pattern one place up (n - 1 onto n,
// from the highest) and copies the source to number 1; nothing without a
// "#" in the pattern.
void sauvenumerotee(const char* source, int32_t nombre, const char* modele);

#endif
