// Gregorian dates as plain numbers and in the date object xdate. Weekdays
// run from 1 = Monday to 7 = Sunday; a date is valid from 1980 to 2200.
// The calendar functions compute with what they are given: a month outside
// 1 to 12 has 0 days.
#ifndef KUTO_LIB_XDATE_H
#define KUTO_LIB_XDATE_H

#include <cstdint>
#include <ctime>

class chaine;
class liste;

// The current date and time, set by majdateheure (placeholders until then).
extern char bufdate[9];   // yyyymmdd
extern char bufheure[7];  // hhmmss
extern char bufhm[5];     // hhmm

bool bissextile(int32_t annee);
int16_t nbjoursmois(int32_t annee, int32_t mois);
int16_t trimestre(int32_t mois);
int16_t jour1janv(int32_t annee);
int16_t joursemaine(int32_t annee, int32_t mois, int32_t jour);
int16_t jourannee(int32_t annee, int32_t mois, int32_t jour);
// Weeks begin on Monday; the days before the first Monday of a year that
// begins on a Friday to Sunday are in week 0 (not the ISO rule).
int16_t numsemaine(int32_t annee, int32_t mois, int32_t jour);
bool datevalide(int32_t annee, int32_t mois, int32_t jour);
void ajoutemois(int16_t& annee, int16_t& mois, int32_t n);
void ajoutejours(int16_t& annee, int16_t& mois, int16_t& jour, int32_t n);
char* nommois(char* tampon, int32_t n);
char* nomjour(char* tampon, int32_t n);
char* codejour(char* tampon, const char* aaaammjj);
void decoupedate(const char* aaaammjj, int16_t& annee, int16_t& mois, int16_t& jour);
char* fmtdate(char* tampon, int32_t annee, int32_t mois, int32_t jour);

void majdateheure();
// Kind 3: "jj-xxx-aaaa" with the capital month; any other kind "jj-mm-aaaa".
char* datetexte(chaine& sortie, int16_t genre, const char* aaaammjj);
char* tampondate(chaine& sortie);
// Mode 0 universal time, 1 local time; the weekday counts from 0 = Sunday.
// A time that the runtime cannot convert gives zero fields.
void dectemps(int16_t mode, time_t t, int16_t& annee, int16_t& mois, int16_t& jour, int16_t& heure, int16_t& minute,
              int16_t& seconde, int16_t& joursem, int16_t& joursan);
char* tamponheure(chaine& sortie, int16_t mode, time_t t);

bool listeannees(liste& l, const char* modele, const char* repere, int32_t premier, int32_t dernier, int16_t largeur);
bool listeanneesopt(liste& l, const char* modele, const char* options);

class xdate {
 public:
  int16_t jour;
  int16_t mois;
  int16_t annee;
  char fait;  // the build date has been loaded

  xdate() { init(); }
  ~xdate() { init(); }
  xdate(const xdate&) = delete;
  xdate& operator=(const xdate&) = delete;

  void init();
  void set(int16_t a, int16_t m, int16_t j);
  void get(int16_t& a, int16_t& m, int16_t& j) const;
  void copie(const xdate& autre);
  void setaaaammjj(const char* t);
  bool setjjmmaaaa(const char* t);
  void setcompil();
  void ajoutejours(int32_t n);
  void ajoutemois(int32_t n);
  void normalise();
  void vajoursemaine(int16_t w);
  // The moves below normalise the date first, so an impossible month
  // never stalls them.
  void vajour(int16_t d);
  void vafinmois();
  int16_t nbjours() const { return nbjoursmois(annee, mois); }
  int16_t semaine() const { return numsemaine(annee, mois, jour); }
  int16_t joursem() const { return joursemaine(annee, mois, jour); }
  int16_t trimestre() const { return ::trimestre(mois); }
  char* format(chaine& sortie, const char* modele) const;
  char* formatbuf(char* tampon, const char* modele) const;
  char* aaaammjj(char* tampon) const { return fmtdate(tampon, annee, mois, jour); }
  char* aaaammjjch(chaine& sortie) const;
  char* aaaammjour(char* tampon, int16_t j) const { return fmtdate(tampon, annee, mois, j); }
  char* aaaammjjjour(chaine& sortie) const;
  char* aaaammjjjourbuf(char* tampon) const;

  // Loads the build text given in the compiler's form ("Apr  9 2024").
  void setcompiltexte(const char* t);
};

#endif
