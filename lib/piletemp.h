// The pool of temporary texts: a routine returns a short text without its
// caller managing memory. Each pooled text goes to the head of piletemp and
// is lent until the pool is emptied below it (at the start of every message
// of the main window). Marks let a routine release only what it added.
#ifndef KUTO_LIB_PILETEMP_H
#define KUTO_LIB_PILETEMP_H

#include <cstdint>

#include "lib/liste.h"
#include "lib/listevirg.h"

extern liste piletemp;         // newest first
extern listevirg marquestemp;  // pool sizes in decimal, latest mark first

void videtempjusque(int32_t n);
void videtemp();
void marquetemp();
void videtempmarque();

char* wi(int32_t n);
char* wivirg(int32_t n);
char* wcar(char c);
// Zero-filled to 2 (4) digits; a longer text keeps its last 2 (4) chars.
char* wi2(int32_t n);
char* wi4(int32_t n);
char* wgauche(int16_t largeur, const char* t);
char* wdroite(int16_t largeur, const char* t);
// n + 1 bytes, all 0, for the caller to fill; a negative n counts as 0.
char* wbuf(int16_t n);
char* wtexte(const char* t);
char* wconcat2(const char* a, const char* b);
char* wconcat3(const char* a, const char* b, const char* c);
char* wchoix(int16_t drapeau, const char* a, const char* b);
char* wconcatn(int32_t n, ...);

// File paths to wipe all at once; the destructor wipes nothing.
class listeeffac : public liste {
 public:
  listeeffac() = default;
  ~listeeffac() { vide(); }

  void ajoute(const char* chemin);
  void efface();
};

extern listeeffac effacements;

#endif
