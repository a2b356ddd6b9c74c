// Comma items consumed from the front of a list.
#include <cstdlib>
#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

namespace {

// Moves the item into dest and releases it.
void range(char* dest, char* item) {
  // dest must have room for the whole item and its end mark; no size is checked here.
  copietexte(dest, item);
  delete[] item;
}

// Shared by the eight cutters below: liste loses its first item in place and the caller owns the
// returned text. With trimreste, "a, b" leaves "b" instead of " b".
char* pop(char* liste, bool maj, bool trimreste) {
  char* item = newitemcar(liste, ',');
  if (maj) majuscules(item);
  if (trimreste) trimgauche(liste);
  return item;
}

}  // namespace

int16_t nbitems(const char* t) {
  size_t l = lgsansblancs(t);
  // Past this test the text has a nonblank char, so l is at least 1 and t[l - 1] can be read.
  if (!nonblanc(t)) return 0;
  size_t n = 0;
  for (size_t k = 0; k < l; ++k)
    if (t[k] == ',') ++n;
  // A final comma opens no further item: "a,b" and "a,b," both give 2, while "a,,b" gives 3.
  if (t[l - 1] != ',') ++n;
  return static_cast<int16_t>(n);
}

int16_t longitem(const char* t) { return static_cast<int16_t>(std::strcspn(sur(t), ",")); }

void extraititem(char* dest, char* liste) { range(dest, pop(liste, false, false)); }
void extraititemmaj(char* dest, char* liste) { range(dest, pop(liste, true, false)); }
void coupeitem(char* dest, char* liste) { range(dest, pop(liste, false, true)); }
void coupeitemmaj(char* dest, char* liste) { range(dest, pop(liste, true, true)); }

// Works without a heap text. dest is filled before liste shifts, so the two must not overlap, and
// dest needs k + 1 chars.
void extraititembrut(char* dest, char* liste) {
  size_t k = std::strcspn(liste, ",");
  std::memmove(dest, liste, k);
  dest[k] = 0;
  if (liste[k] == ',') std::memmove(liste, liste + k + 1, std::strlen(liste + k + 1) + 1);
  else liste[0] = 0;
}

char* newitembrut(char* liste) { return pop(liste, false, false); }
char* newitembrutmaj(char* liste) { return pop(liste, true, false); }
char* newitem(char* liste) { return pop(liste, false, true); }
char* newitemmaj(char* liste) { return pop(liste, true, true); }

int32_t itement(char* liste) {
  chaine item;
  item.champ(liste);
  // Each leading "-" flips the sign, so "--5" gives 5.
  bool negatif = false;
  while (mangeprefixe(item.contenu, "-")) negatif = !negatif;
  // Unsigned arithmetic lets "-2147483648" through: its digits give 2147483648, and 0u - v is that
  // same bit pattern, read as the lowest int32_t.
  uint32_t v = static_cast<uint32_t>(lischiffres(item.contenu));
  return static_cast<int32_t>(negatif ? 0u - v : v);
}

std::pair<int32_t, int32_t> itemsint2(char* liste) {
  // Each call cuts its item from liste, so the order of these statements decides which is which:
  // "3,7" gives 3 then 7.
  int32_t premier = itement(liste);
  int32_t second = itement(liste);
  return {premier, second};
}

float itemreel(char* liste) {
  chaine item;
  item.champ(liste);
  return static_cast<float>(std::strtod(item.contenu, nullptr));
}

bool itemegal(char* liste, const char* t) {
  chaine item;
  item.champ(liste);
  return item.egale(t);
}

void sauteitems(char* liste, int16_t n) {
  if (n <= 0) return;
  char* reste = liste;
  // With "a,b,c", n = 2 leaves "c"; n = 3 finds no third comma and empties the list.
  for (int16_t k = 0; k < n && reste; ++k) {
    reste = std::strchr(reste, ',');
    if (reste) ++reste;
  }
  if (!reste) {
    liste[0] = 0;
    return;
  }
  std::memmove(liste, reste, std::strlen(reste) + 1);
}

// Cuts the leading digits from t and returns their value, modulo 2^32: "4294967297" gives 1.
// Without a digit the value is 0 and t loses only its leading blanks.
int32_t lischiffres(char* t) {
  trimgauche(t);
  uint32_t v = 0;
  size_t n = 0;
  for (; estchiffre(t[n]); ++n) v = v * 10u + static_cast<uint32_t>(t[n] - '0');
  std::memmove(t, t + n, std::strlen(t + n) + 1);
  return static_cast<int32_t>(v);
}
