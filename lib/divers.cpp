/*
 * Turns "FNTEX(" expressions into plain text, formats dates, numbers, repeated chars and comma
 * items for the trace hooks, and tests a buffer against a reversed text. The expression reader
 * consumes a private copy: each element it recognises is cut from the front of the copy while its
 * value is appended to the result, so the front is the next thing to read. The trace helpers keep
 * no state between calls.
 */
#include "lib/divers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/initlib.h"
#include "lib/items.h"
#include "lib/texteplace.h"

namespace {

// Drops the chars of t before suite, which points into t.
void otejusque(char* t, const char* suite) { std::memmove(t, suite, std::strlen(suite) + 1); }

// A text in double quotes at the front of r (after blanks) goes to sortie
// without its quotes; false when its closing quote is missing.
bool litguillemets(chaine& sortie, char* r) {
  // Steps over the opening quote, which litfntex has already seen. debut and fin point into r, so
  // the text must be appended before otejusque shifts r.
  const char* debut = apresblancs(r) + 1;
  const char* fin = std::strchr(debut, '"');
  if (!fin) return false;
  sortie.ajoutepart(debut, 1, static_cast<int16_t>(fin - debut));
  otejusque(r, fin + 1);
  mangeprefixe(r, ",");
  return true;
}

// Shifted as unsigned so that a negative v gives its stored bits: -2 is 65534, hence bit 0 is 0
// and bit 1 is 1.
int16_t bit(int16_t v, int k) { return static_cast<int16_t>((static_cast<uint16_t>(v) >> k) & 1u); }

}  // namespace

bool litfntex(chaine& sortie, const char* texte) {
  if (!debutpar(texte, "FNTEX(")) {
    sortie.affecte(texte);
    return true;
  }
  chaine reste;  // taken first: the text may be sortie's own
  reste.affecte(texte);
  sortie.vide();
  char* r = reste.contenu;
  mangeprefixe(r, "FNTEX(");
  // Each turn either removes an element or returns, so the loop ends. FNTEX("a",xvg,"b") appends
  // a, then a comma, then b, and the ")" answers true with a,b in sortie. An exhausted text fails
  // in the last branch.
  for (;;) {
    trace(prefixetrace, "---------glo: ", sortie.texte());
    trace(prefixetrace, "-gli: ", r);
    if (mangeprefixe(r, "xvg")) {
      sortie.ajoute(",");
      mangeprefixe(r, ",");
    } else if (*apresblancs(r) == '"') {
      if (!litguillemets(sortie, r)) return false;
    } else if (mangeprefixe(r, "vi(")) {
      // Without a ")" the whole rest is dropped, so the next turn answers false.
      const char* fin = std::strchr(r, ')');
      otejusque(r, fin ? fin + 1 : r + std::strlen(r));
    } else {
      return mangeprefixe(r, ")");
    }
  }
}

void tracedate(const char* texte, int32_t annee, int32_t mois, int32_t jour) {
  char date[40];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(annee), static_cast<int>(mois),
                static_cast<int>(jour));
  trace(prefixetrace, texte, date);
}

void traceligne(int32_t n, const char* texte) {
  std::printf("%s\n", texte ? texte : "");
  traceval(n);
}

void tracecar(int16_t n, char c) {
  // A negative n counts as 0. The heap text is ours to free once traced.
  char* t = repetecar(n < 0 ? 0 : n, c);
  tracetxt(t);
  delete[] t;
}

void traceitems(const char* prefixe, const char* items) {
  chaine reste;
  reste.affecte(items);
  while (reste.nonvide()) {
    char* item = newitem(reste.contenu);
    trace(prefixetrace, prefixe, item);
    delete[] item;
  }
}

void tracenombre(const char* texte, int32_t n) {
  // Room for the longest value, "-2147483648", which takes 11 chars and the end mark.
  char nombre[16];
  std::snprintf(nombre, sizeof nombre, "%d", static_cast<int>(n));
  trace(prefixetrace, texte, nombre);
}

int16_t bit0(int16_t v) { return bit(v, 0); }
int16_t bit1(int16_t v) { return bit(v, 1); }
int16_t bit2(int16_t v) { return bit(v, 2); }
int16_t bit3(int16_t v) { return bit(v, 3); }
int16_t bit4(int16_t v) { return bit(v, 4); }
int16_t bit5(int16_t v) { return bit(v, 5); }

void permute(int32_t& a, int32_t& b) { echangeint(a, b); }
void rien() {}
int32_t vrai() { return 1; }

bool finmiroir(const char* tampon, int16_t n, const std::string& texte) {
  if (!tampon || texte.empty() || n < 1) return false;  // nothing before the buffer is ever read
  // m never exceeds n - 1, so tampon[m] is within the buffer. With n = 2, tampon "cb" and texte
  // "abbc", l is 3 and m is 1: 'c' matches the last char, both 'b's equal tampon[1] and 'a' is not
  // above 'b', so the answer is true.
  size_t l = texte.size() - 1, m = std::min(l, static_cast<size_t>(n - 1));
  for (size_t i = 0; i < m; ++i)
    if (tampon[i] != texte[l - i]) return false;
  // Skipped when l equals m. Stopping at 1 leaves the first char to the final test and keeps the
  // unsigned j from wrapping.
  for (size_t j = l - m; j >= 1; --j)
    if (texte[j] != tampon[m]) return false;
  return static_cast<signed char>(texte[0]) <= static_cast<signed char>(tampon[m]);
}
