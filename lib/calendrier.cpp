// The calendar on plain numbers, the date and time buffers and the
// year-range lists.
#include <cstdio>
#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/liste.h"
#include "lib/nombres.h"
#include "lib/xdate.h"

// Computes weekdays, week numbers and date shifts from plain year, month and day numbers, and
// turns clock times into text. Weekdays run from Monday as 1 and are all derived from jour1janv;
// months out of range are carried into the year by porte. majdateheure fills the three global
// buffers, which tampondate and listeanneesopt then read, so it has to run before them; until then
// the buffers hold only letters. Dates held as text are eight digits, year first, which
// decoupedate splits back into numbers.
char bufdate[9] = "aaaammjj";
char bufheure[7] = "hhmmss";
char bufhm[5] = "hhmm";

namespace {

const char* const mois_noms[] = {"janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
                                 "juillet", "aout",    "septembre", "octobre", "novembre", "decembre"};
const char* const jours_noms[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
const char codes_jours[] = "lumamejevesadi";
const char mois_capitales[] = "JANFEVMARAVRMAIJUNJULAOUSEPOCTNOVDEC";

// A number below 1 gives the first name, one above the count gives an empty text. The buffer must
// hold the longest name and its final NUL: 10 chars for "septembre".
char* nomdans(char* tampon, const char* const* noms, int32_t nombre, int32_t n) {
  if (n < 1) n = 1;
  std::strcpy(tampon, n <= nombre ? noms[n - 1] : "");
  return tampon;
}

// Year and month carried so that the month lies in 1 to 12.
void porte(int32_t& annee, int32_t& mois) {
  int32_t t = mois - 1;
  // Division truncates towards zero, so a negative t is rounded down by hand: month 0 of 2024
  // gives t = -1 and q = -1, hence month 12 of 2023.
  int32_t q = t >= 0 ? t / 12 : -((11 - t) / 12);
  annee += q;
  mois = t - q * 12 + 1;
}

// The chars of t from the 1-based start written over the place p of
// modele; the modele's letters stay where t is too short.
void recouvre(char* modele, int p, const char* t, int debut, int n) {
  int l = static_cast<int>(std::strlen(t));
  for (int k = 0; k < n && debut - 1 + k < l; ++k) modele[p - 1 + k] = t[debut - 1 + k];
}

}  // namespace

bool bissextile(int32_t annee) { return modulo(annee, 4) == 0 && (modulo(annee, 100) != 0 || modulo(annee, 400) == 0); }

int16_t nbjoursmois(int32_t annee, int32_t mois) {
  static const int16_t longueurs[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 0;
  return static_cast<int16_t>(longueurs[mois - 1] + (mois == 2 && bissextile(annee)));
}

int16_t trimestre(int32_t mois) { return static_cast<int16_t>(mois <= 3 ? 1 : (mois - 1) / 3 + 1); }

// Counted from 1 January 2000, a Saturday.
int16_t jour1janv(int32_t annee) {
  int32_t w = 6;
  // 365 days are 52 weeks and one day, so a year shifts the weekday by one, a leap year by two:
  // 2001 gives 6 + 2 = 8, wrapped to 1, a Monday.
  for (int32_t k = 1999; k >= annee; --k) w = w - 1 - bissextile(k);
  for (int32_t k = 2000; k <= annee - 1; ++k) w = w + 1 + bissextile(k);
  return static_cast<int16_t>(boucle(w, 1, 7));
}

int16_t joursemaine(int32_t annee, int32_t mois, int32_t jour) {
  int32_t w = jour + jour1janv(annee) - 1;
  // Taking off 28, four whole weeks, leaves the weekday unchanged. 1 March 2024 gives 1 + 3 + 1 =
  // 5, a Friday.
  for (int32_t m = 1; m < mois; ++m) w += nbjoursmois(annee, m) - 28;
  return static_cast<int16_t>(boucle(w, 1, 7));
}

int16_t jourannee(int32_t annee, int32_t mois, int32_t jour) {
  int32_t n = jour;
  for (int32_t m = 1; m < mois && m <= 12; ++m) n += nbjoursmois(annee, m);
  return static_cast<int16_t>(n);
}

int16_t numsemaine(int32_t annee, int32_t mois, int32_t jour) {
  int32_t d0 = jour1janv(annee);
  int32_t n = d0 + jourannee(annee, mois, jour) - 1;
  // The year's first days belong to week 1 if it starts from Monday to Thursday, else to week 0.
  // 2000 starts on a Saturday: 1 January gives 0, while 3 January has n = 8 and gives 1.
  int32_t w = d0 <= 4 ? 1 : 0;
  if (n > 7) w += (n - 1) / 7;
  return static_cast<int16_t>(w);
}

bool datevalide(int32_t annee, int32_t mois, int32_t jour) {
  return annee >= 1980 && annee <= 2200 && mois >= 1 && mois <= 12 && jour >= 1 && jour <= nbjoursmois(annee, mois);
}

// Only year and month move; the caller's day may then exceed the new month's length.
void ajoutemois(int16_t& annee, int16_t& mois, int32_t n) {
  int32_t a = annee, m = mois + n;
  porte(a, m);
  annee = static_cast<int16_t>(a);
  mois = static_cast<int16_t>(m);
}

// The month is carried into range first, so every month met has a length.
void ajoutejours(int16_t& annee, int16_t& mois, int16_t& jour, int32_t n) {
  int32_t a = annee, m = mois, d = jour + n;
  porte(a, m);
  // The month steps back before its length is added: 1 March 2024 less one day has d = 0, February
  // adds 29, and the result is 29 February.
  while (d <= 0) {
    --m;
    porte(a, m);
    d += nbjoursmois(a, m);
  }
  while (d > nbjoursmois(a, m)) {
    d -= nbjoursmois(a, m);
    ++m;
    porte(a, m);
  }
  annee = static_cast<int16_t>(a);
  mois = static_cast<int16_t>(m);
  jour = static_cast<int16_t>(d);
}

char* nommois(char* tampon, int32_t n) { return nomdans(tampon, mois_noms, 12, n); }
char* nomjour(char* tampon, int32_t n) { return nomdans(tampon, jours_noms, 7, n); }

char* codejour(char* tampon, const char* aaaammjj) {
  int16_t a, m, j;
  decoupedate(aaaammjj, a, m, j);
  tampon[0] = 0;
  // An invalid date leaves the text empty; a valid one needs room for 3 chars.
  if (datevalide(a, m, j)) {
    int w = joursemaine(a, m, j);
    tampon[0] = codes_jours[2 * (w - 1)];
    tampon[1] = codes_jours[2 * (w - 1) + 1];
    tampon[2] = 0;
  }
  return tampon;
}

void decoupedate(const char* aaaammjj, int16_t& annee, int16_t& mois, int16_t& jour) {
  annee = static_cast<int16_t>(valsous(aaaammjj, 1, 4));
  mois = static_cast<int16_t>(valsous(aaaammjj, 5, 2));
  jour = static_cast<int16_t>(valsous(aaaammjj, 7, 2));
}

char* fmtdate(char* tampon, int32_t annee, int32_t mois, int32_t jour) {
  // The widths are minimums: a 9-char buffer suffices only while the year fits four chars and the
  // month and day two each.
  std::sprintf(tampon, "%04d%02d%02d", static_cast<int>(annee), static_cast<int>(mois), static_cast<int>(jour));
  return tampon;
}

void majdateheure() {
  int16_t a, m, j, h, mn, s, js, ja;
  // A single clock reading, in local time, keeps the three buffers consistent with each other.
  dectemps(1, std::time(nullptr), a, m, j, h, mn, s, js, ja);
  // Cut to their widths, the fields always fit the buffers.
  copiecat3(bufdate, txtintn(a, 4), txtintn(m, 2), txtintn(j, 2));
  copiecat3(bufheure, txtintn(h, 2), txtintn(mn, 2), txtintn(s, 2));
  copiecat2(bufhm, txtintn(h, 2), txtintn(mn, 2));
}

char* datetexte(chaine& sortie, int16_t genre, const char* aaaammjj) {
  const char* t = aaaammjj ? aaaammjj : "";
  if (genre == 3) {
    char r[] = "jj-xxx-aaaa";
    recouvre(r, 1, t, 7, 2);
    int m = valsous(t, 5, 2);
    // Month 3 starts at char 7 of the capitals, so "20240315" gives "15-MAR-2024"; a month out of
    // range keeps "xxx".
    if (m >= 1 && m <= 12) recouvre(r, 4, mois_capitales, 3 * m - 2, 3);
    recouvre(r, 8, t, 1, 4);
    sortie.affecte(r);
  } else {
    char r[] = "jj-mm-aaaa";
    recouvre(r, 1, t, 7, 2);
    recouvre(r, 4, t, 5, 2);
    recouvre(r, 7, t, 1, 4);
    sortie.affecte(r);
  }
  return sortie.texte();
}

char* tampondate(chaine& sortie) {
  char hm[] = "HHhMM";
  recouvre(hm, 1, bufheure, 1, 2);
  recouvre(hm, 4, bufheure, 3, 2);
  chaine date;
  datetexte(date, 3, bufdate);
  sortie.affecte3(date.texte(), " - ", hm);
  return sortie.texte();
}

void dectemps(int16_t mode, time_t t, int16_t& annee, int16_t& mois, int16_t& jour, int16_t& heure, int16_t& minute,
              int16_t& seconde, int16_t& joursem, int16_t& joursan) {
  const std::tm* d = mode == 0 ? std::gmtime(&t) : std::localtime(&t);
  if (!d) {
    annee = mois = jour = heure = minute = seconde = joursem = joursan = 0;
    return;
  }
  annee = static_cast<int16_t>(d->tm_year + 1900);
  mois = static_cast<int16_t>(d->tm_mon + 1);
  jour = static_cast<int16_t>(d->tm_mday);
  heure = static_cast<int16_t>(d->tm_hour);
  minute = static_cast<int16_t>(d->tm_min);
  seconde = static_cast<int16_t>(d->tm_sec);
  // Here Sunday is 0 and Saturday 6, unlike joursemaine, where Sunday is 7.
  joursem = static_cast<int16_t>(d->tm_wday);
  joursan = static_cast<int16_t>(d->tm_yday + 1);
}

char* tamponheure(chaine& sortie, int16_t mode, time_t t) {
  int16_t a, m, j, h, mn, s, js, ja;
  dectemps(mode, t, a, m, j, h, mn, s, js, ja);
  chaine date;
  date.affecte3(txtintn(a, 4), txtintn(m, 2), txtintn(j, 2));
  sortie.affecte3(date.texte(), "-", txtintn(h, 2));
  sortie.ajoute2(txtintn(mn, 2), txtintn(s, 2));
  return sortie.texte();
}

bool listeannees(liste& l, const char* modele, const char* repere, int32_t premier, int32_t dernier, int16_t largeur) {
  // Emptied before the checks, so a refusal leaves an empty list, not the former lines.
  l.vide();
  if (!contient(modele, repere) || dernier < premier) return false;
  chaine ligne;
  for (int32_t a = premier; a <= dernier; ++a) {
    ligne.affecte(modele);
    ligne.remplacetout(repere, largeur > 0 ? txtintn(a, largeur) : txtint(a));
    l.ajoute(ligne.texte());
  }
  return true;
}

bool listeanneesopt(liste& l, const char* modele, const char* options) {
  struct option {
    const char* cle;
    bool dernier;
  };
  static const option cles[] = {{"deb=", false}, {"fin=", true}, {"from=", false}, {"until=", true}};
  if (!contient(modele, "<annee>")) return false;
  int32_t bornes[2];
  // Both bounds default to the current year, so "deb=" alone runs up to it and "fin=" alone starts
  // from it.
  bornes[0] = bornes[1] = valsous(bufdate, 1, 4);
  chaine reste;
  reste.affecte(options);
  bool lu = false;
  // Two passes accept a start and an end in either order; a second option for the same bound
  // replaces the first.
  for (int passe = 0; passe < 2; ++passe) {
    for (const option& o : cles) {
      if (!mangeprefixe(reste.texte(), o.cle)) continue;
      bornes[o.dernier] = itement(reste.texte());
      lu = true;
      break;
    }
  }
  // With no option read, listeannees is not called and the list keeps its content.
  return lu && listeannees(l, modele, "<annee>", bornes[0], bornes[1], 4);
}
