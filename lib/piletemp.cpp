/*
 * Builds short texts as heap copies that piletemp owns and the caller only borrows. The w
 * functions reach garde, directly or through gardetexte or wtexte, and it puts the text at the
 * head of the pool. Emptying works from that head down to a given size, so marks must nest.
 */
#include "lib/piletemp.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/fichiers.h"
#include "lib/items.h"
#include "lib/nombres.h"

liste piletemp;
listevirg marquestemp;
listeeffac effacements;

namespace {

char* garde(char* t) {
  piletemp.ajouteteteprend(t);
  return t;
}

char* gardetexte(const std::string& t) { return garde(copiech(t.c_str())); }

std::string enlettres(const char* format, int32_t n) {
  char t[24];
  std::snprintf(t, sizeof t, format, static_cast<int>(n));
  return t;
}

// Keeps the low digits: 123 through wi2 gives "23", and -12345 through wi4 gives "2345", without
// its sign.
std::string derniers(std::string t, size_t n) { return t.size() > n ? t.substr(t.size() - n) : t; }

std::string remplis(int16_t largeur, const char* t) {
  size_t l = std::strlen(t ? t : "");
  // The sign is tested before the cast, as a negative width would become a huge size_t. Width 5
  // with "ab" gives 3 blanks; a wider text gets none.
  return std::string(largeur > 0 && static_cast<size_t>(largeur) > l ? largeur - l : 0, ' ');
}

}  // namespace

void videtempjusque(int32_t n) {
  if (n < 0) n = 0;
  int32_t compte = piletemp.nombre();
  for (; compte > n; --compte) delete[] piletemp.prendpremier();
}

void videtemp() { videtempjusque(0); }

void marquetemp() { marquestemp.ajoutetete(txtint(piletemp.nombre())); }

void videtempmarque() {
  chaine marque;
  marquestemp.extrait(marque);
  // If the pool held 3 texts at the mark and holds 5 now, the 2 newest are freed and pointers to
  // them die.
  videtempjusque(itement(marque.texte()));
}

char* wi(int32_t n) { return gardetexte(enlettres("%d", n)); }
char* wivirg(int32_t n) { return gardetexte(enlettres("%d,", n)); }
char* wcar(char c) { return gardetexte(std::string(1, c)); }
char* wi2(int32_t n) { return gardetexte(derniers(enlettres("%02d", n), 2)); }
char* wi4(int32_t n) { return gardetexte(derniers(enlettres("%04d", n), 4)); }
char* wgauche(int16_t largeur, const char* t) { return gardetexte((t ? t : "") + remplis(largeur, t)); }
char* wdroite(int16_t largeur, const char* t) { return gardetexte(remplis(largeur, t) + (t ? t : "")); }

char* wbuf(int16_t n) {
  size_t taille = n < 0 ? 1 : static_cast<size_t>(n) + 1;
  char* t = new char[taille]();
  return garde(t);
}

char* wtexte(const char* t) { return garde(copiech(t)); }
char* wconcat2(const char* a, const char* b) { return garde(concat2(a, b)); }
char* wconcat3(const char* a, const char* b, const char* c) { return garde(concat3(a, b, c)); }
char* wchoix(int16_t drapeau, const char* a, const char* b) { return wtexte(drapeau ? a : b); }

// The count is a full int: va_start after a parameter that undergoes
// promotion (a short) is undefined.
char* wconcatn(int32_t n, ...) {
  std::string r;
  va_list textes;
  va_start(textes, n);
  // n must not exceed the number of texts passed, as va_arg cannot detect the end; a null one
  // counts but adds nothing.
  for (int32_t k = 0; k < n; ++k) {
    const char* t = va_arg(textes, const char*);
    if (t) r += t;
  }
  va_end(textes);
  return gardetexte(r);
}

void listeeffac::ajoute(const char* chemin) { ajoutesiabsent(chemin); }

void listeeffac::efface() {
  while (nonvide()) {
    char* chemin = prendpremier();
    effacesur(chemin);
    // The path taken from the list is owned here, and freed only after effacesur has used it.
    delete[] chemin;
  }
}
