/*
 * Adds up the time of successive start and stop periods from differences of tick counts. Stopping
 * banks the period twice, in tenths and in whole seconds, and the two readers add a running period
 * to their bank without changing it. The split into days, hours, minutes and seconds is redone
 * from the seconds before a text is built.
 */
#include "lib/chrono.h"

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/plateforme.h"

// Elapsed times are unsigned differences, right across a wrap of the count.

void chrono::raz() {
  debut = dernier = plat_tics();
  marche = 0;
  cumulsec = cumuldix = 0;
  heures = 0;
  minutes = secs = jours = 0;
  sansjours = 1;
  sanssecondes = 0;
}

void chrono::demarre() {
  // A restart while running banks the current period first; otherwise its time would be lost.
  if (marche) arrete();
  debut = dernier = plat_tics();
  marche = 1;
}

void chrono::arrete() {
  if (!marche) return;
  dernier = plat_tics();
  uint32_t e = dernier - debut;
  cumuldix += static_cast<int32_t>(e / 100);
  // Each total drops its own remainder: 1950 ticks add 19 tenths but 1 second.
  cumulsec += static_cast<int32_t>(e / 1000);
  marche = 0;
}

int32_t chrono::secondes() {
  if (!marche) return cumulsec;
  dernier = plat_tics();
  return static_cast<int32_t>((dernier - debut) / 1000) + cumulsec;
}

int32_t chrono::dixiemes() {
  if (!marche) return cumuldix;
  dernier = plat_tics();
  return static_cast<int32_t>((dernier - debut) / 100) + cumuldix;
}

int32_t chrono::otedixiemes(int32_t n) {
  cumuldix -= n;
  return cumuldix;
}

bool chrono::delaipasse(int32_t n) {
  if (dixiemes() < n) return false;
  if (marche) {
    debut = dernier = plat_tics();
    cumuldix = 0;
  }
  return true;
}

void chrono::decompose() {
  int32_t t = secondes();
  secs = static_cast<int16_t>(t % 60);
  int32_t m = (t - secs) / 60;
  minutes = static_cast<int16_t>(m % 60);
  int32_t h = (m - minutes) / 60;
  // For 90061 seconds h is 25: kept as 25 hours, or split into 1 day and 1 hour.
  if (sansjours) {
    heures = h;
    jours = 0;
  } else {
    heures = h % 24;
    jours = static_cast<int16_t>((h - heures) / 24);
  }
}

// Under an hour: minutes and seconds; from an hour on: hours and minutes;
// under a minute: the seconds alone.
void chrono::texte(chaine& resultat) {
  decompose();
  bool j = !sansjours && jours > 0;
  bool h = j || heures > 0;
  bool m = heures > 0 || minutes > 0;
  bool s = heures <= 0;
  chaine t;
  if (j) t.ajoute2(txtint(jours), "j ");
  if (h) t.ajoute2(txtint(heures), "h ");
  if (m) t.ajoute2(txtintn(minutes, 2), "mn");
  if (s && !sanssecondes) t.ajoute3(" ", txtintn(secs, 2), "s");
  mangeprefixe(t.texte(), "0");
  resultat.affectechaine(t);
}
