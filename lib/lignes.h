// Text lines: one reader that accepts LF, CR, CR LF and LF CR and drops the
// spaces that end a line, one writer that ends every line with CR LF, and
// the files of lines built on them. The end flag belongs to the caller: the
// read openers clear it, the reader sets it at the end of the file.
#ifndef KUTO_LIB_LIGNES_H
#define KUTO_LIB_LIGNES_H

#include <cstdint>
#include <cstdio>

// Longest line kept by the reader; the rest of a longer line is dropped.
const int32_t lignemaxi = 32767;

// A new heap text of the next line; at the end of the file a copy of the
// default text, with the end flag set.
char* lirelignedef(FILE* f, uint8_t& fin, const char* defaut);
char* lireligne(FILE* f, uint8_t& fin);

// The writers answer whether every byte was written.
bool ecriscrlf(FILE* f);
bool ecrislignef(FILE* f, const char* t);
bool ecrisligne(FILE* f, const char* t);
bool ecrislignef2(FILE* f, const char* a, const char* b);
bool ecrislignef3(FILE* f, const char* a, const char* b, const char* c);
bool ecrisligne4(FILE* f, const char* a, const char* b, const char* c, const char* d);
// Each comma item as a line; an item "B" is an empty line.
bool ecrisitems(FILE* f, const char* items);
bool ecrisitemsn(FILE* f, int16_t n, const char* items);

void ecrisitemsprefixe(const char* prefixe, const char* items, bool ajout, const char* chemin);
// An existing file that does not end with CR LF gets one (a file of 2
// bytes or fewer always does).
void terminefichier(const char* chemin);
// Option 0 appends every line, any other only the non-empty ones.
void ajoutefichier(const char* source, const char* cible, int16_t option);
void filtrefichier(const char* source, const char* cible, bool sansrepetes, bool sansprefixes);
int32_t comptelignes(const char* chemin);
int32_t comptelignesnonvides(const char* chemin);
// The read position is kept.
int32_t taillefichier(FILE* f);
int32_t taillefichiernom(const char* chemin);

#endif
