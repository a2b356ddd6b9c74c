// A stopwatch on the system's millisecond tick count: whole seconds and
// tenths of a second accumulated over any number of start/stop periods,
// written with the units "j", "h", "mn" and "s".
#ifndef KUTO_LIB_CHRONO_H
#define KUTO_LIB_CHRONO_H

#include <cstdint>

class chaine;

class chrono {
 public:
  uint32_t debut;    // tick count at the last start
  uint32_t dernier;  // tick count of the last reading
  int32_t cumulsec;  // accumulated whole seconds (read with secondes)
  int32_t cumuldix;  // accumulated tenths, kept apart (read with dixiemes)
  int32_t heures;    // the last split; 32 bits so that long totals never wrap
  int16_t minutes;
  int16_t secs;
  int16_t jours;
  uint8_t marche;
  uint8_t sansjours;  // 1: hours grow without bound, jours stays 0
  uint8_t sanssecondes;

  chrono() { raz(); }
  ~chrono() { raz(); }
  chrono(const chrono&) = delete;
  chrono& operator=(const chrono&) = delete;

  void raz();
  void demarre();
  void arrete();
  void ajoutesec(int32_t n) { cumulsec += n; }
  // The running period included.
  int32_t secondes();
  int32_t dixiemes();
  int32_t otedixiemes(int32_t n);
  // A repeating period of n tenths: true once it has passed, and a running
  // stopwatch then starts the next period.
  bool delaipasse(int32_t n);
  void modejours() { sansjours = 0; }
  void modeheures() { sansjours = 1; }
  void modelibre() { sansjours = 0; }
  void sanssec() { sanssecondes = 1; }
  void decompose();
  void texte(chaine& resultat);
};

#endif
