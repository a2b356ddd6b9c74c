// Small routines of the library that fit no family: the reader of "FNTEX("
// expressions, trace helpers that format a value for the trace hook (which
// writes nothing), single bits, swaps, and a comparison with a reversed
// text.
#ifndef KUTO_LIB_DIVERS_H
#define KUTO_LIB_DIVERS_H

#include <cstdint>
#include <string>

class chaine;

// A text that does not begin with "FNTEX(" is copied into sortie, answering
// true. Otherwise sortie gets its elements in turn: "xvg" gives ",", a text
// in double quotes gives itself without its quotes (each may be followed by
// a "," that is skipped), "vi(" up to the next ")" gives nothing; ")" ends
// the expression, answering true. Anything else, or a quote left open, ends
// it, answering false, sortie keeping what was read.
bool litfntex(chaine& sortie, const char* texte);

void tracedate(const char* texte, int32_t annee, int32_t mois, int32_t jour);
// The one trace that shows: the text and a line end go to the standard
// output.
void traceligne(int32_t n, const char* texte);
void tracecar(int16_t n, char c);
void traceitems(const char* prefixe, const char* items);
void tracenombre(const char* texte, int32_t n);

// Bit k of v, as 0 or 1.
int16_t bit0(int16_t v);
int16_t bit1(int16_t v);
int16_t bit2(int16_t v);
int16_t bit3(int16_t v);
int16_t bit4(int16_t v);
int16_t bit5(int16_t v);
void permute(int32_t& a, int32_t& b);
void rien();
int32_t vrai();

// The first n chars of tampon against the text read backwards from its last
// char L: chars 0 to m - 1 (m = min(L, n - 1)) are the text's chars L down
// to L - m + 1, the text's chars L - m down to 1 all equal tampon[m], and the
// text's first char is not above tampon[m] (signed chars). False for an
// empty text or n below 1.
bool finmiroir(const char* tampon, int16_t n, const std::string& texte);

#endif
