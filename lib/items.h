// Comma lists held in one text, consumed from the front: an item is the text
// up to the first "," (or the end), and popping it removes it and its ","
// from the caller's buffer. Items taken out are trimmed of blanks, except by
// extraititembrut; "brut" in the other names means the rest is left as it is.
#ifndef KUTO_LIB_ITEMS_H
#define KUTO_LIB_ITEMS_H

#include <cstdint>
#include <utility>

int16_t nbitems(const char* t);
int16_t longitem(const char* t);

// Into a caller's buffer (destination first, then the list).
void extraititem(char* dest, char* liste);
void extraititemmaj(char* dest, char* liste);
void coupeitem(char* dest, char* liste);
void coupeitemmaj(char* dest, char* liste);
void extraititembrut(char* dest, char* liste);

// Into a new heap text owned by the caller.
char* newitembrut(char* liste);
char* newitembrutmaj(char* liste);
char* newitem(char* liste);
char* newitemmaj(char* liste);

// Items read as values; the rest of the list loses its leading blanks.
int32_t itement(char* liste);
std::pair<int32_t, int32_t> itemsint2(char* liste);
float itemreel(char* liste);
bool itemegal(char* liste, const char* t);

void sauteitems(char* liste, int16_t n);
int32_t lischiffres(char* t);

#endif
