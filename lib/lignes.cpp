/*
 * Reads and writes files as lines of text, and builds tools on top that append, filter, count and
 * measure them. Writing goes through ecrisparts, which puts out its pieces and then CR LF. The
 * copying and counting loops test the end flag again after a read, because the read that meets the
 * end of the file yields no line. Functions given a path open and close the file themselves; those
 * given a FILE* leave it open.
 */
#include "lib/lignes.h"

#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/fichiers.h"
#include "lib/items.h"
#include "lib/plateforme.h"

namespace {

bool ecrisoctets(FILE* f, const char* t, size_t n) { return plat_ecrit(t, n, f) == n; }

// Null parts are skipped. The write stands before "&& ok" so that the remaining parts and the line
// end still go out after a failure, and the answer remembers that failure.
bool ecrisparts(FILE* f, std::initializer_list<const char*> parts) {
  bool ok = true;
  for (const char* p : parts)
    if (p) ok = ecrisoctets(f, p, std::strlen(p)) && ok;
  return ecriscrlf(f) && ok;
}

// Reads the source's lines into the open target: every line, or only the
// non-empty ones.
void recopielignes(FILE* source, uint8_t& fin, FILE* cible, bool nonvides) {
  chaine l;
  while (!fin) {
    l.lit(source, fin);
    if (!fin && (!nonvides || l.nonvide())) ecrisligne(cible, l.texte());
  }
}

int32_t comptelignessi(const char* chemin, bool nonvides) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  if (!f) return 0;
  int32_t n = 0;
  chaine l;
  // A last line without a line end still counts: lirelignedef returns it with fin untouched, and
  // only the following read sets the flag.
  while (!fin) {
    l.lit(f, fin);
    if (!fin && (!nonvides || l.nonvide())) ++n;
  }
  fermefichier(f);
  return n;
}

}  // namespace

char* lirelignedef(FILE* f, uint8_t& fin, const char* defaut) {
  std::string ligne;
  bool lu = false;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
    lu = true;
    if (c == '\n' || c == '\r') {
      // The opposite character right after a line end belongs to the same end, so CR LF makes one
      // line. A different one is pushed back: in LF LF the second LF is read again as an empty
      // line.
      int paire = c == '\n' ? '\r' : '\n';
      int d = std::fgetc(f);
      if (d != paire && d != EOF) std::ungetc(d, f);
      break;
    }
    // Bytes past the limit are still consumed, so the next call starts on the next line and not in
    // the middle of this one.
    if (ligne.size() < static_cast<size_t>(lignemaxi)) ligne.push_back(static_cast<char>(c));
  }
  // Only an end of file met at the very first read leaves lu false. An empty line sets it, which
  // tells the two cases apart.
  if (!lu) {
    fin = 1;
    return copiech(defaut);
  }
  // A NUL byte ends the text there; only spaces are trailing blanks.
  size_t n = std::strlen(ligne.c_str());
  while (n > 0 && ligne[n - 1] == ' ') --n;
  ligne.resize(n);
  return copiech(ligne.c_str());
}

char* lireligne(FILE* f, uint8_t& fin) { return lirelignedef(f, fin, ""); }

bool ecriscrlf(FILE* f) { return ecrisoctets(f, "\r\n", 2); }
bool ecrislignef(FILE* f, const char* t) { return ecrisparts(f, {t}); }
bool ecrisligne(FILE* f, const char* t) { return ecrisparts(f, {t}); }
bool ecrislignef2(FILE* f, const char* a, const char* b) { return ecrisparts(f, {a, b}); }
bool ecrislignef3(FILE* f, const char* a, const char* b, const char* c) { return ecrisparts(f, {a, b, c}); }
bool ecrisligne4(FILE* f, const char* a, const char* b, const char* c, const char* d) {
  return ecrisparts(f, {a, b, c, d});
}

// Items are written untrimmed. "a,,b" gives three lines, the second empty, while "a," gives one,
// because nothing is left after the final comma.
bool ecrisitems(FILE* f, const char* items) {
  chaine reste, item;
  reste.affecte(items);
  bool ok = true;
  while (reste.nonvide()) {
    char* t = reste.texte();
    char* virgule = std::strchr(t, ',');
    if (virgule) {
      item.affecten(t, static_cast<int16_t>(virgule - t));
      reste.affecte(virgule + 1);
    } else {
      item.affectechaine(reste);
      reste.vide();
    }
    ok = ecrisligne(f, item.egale("B") ? "" : item.texte()) && ok;
  }
  return ok;
}

bool ecrisitemsn(FILE* f, int16_t n, const char* items) {
  bool ok = true;
  for (int16_t k = 0; k < n; ++k) ok = ecrisitems(f, items) && ok;
  return ok;
}

void ecrisitemsprefixe(const char* prefixe, const char* items, bool ajout, const char* chemin) {
  FILE* f = ajout ? ouvreajout(chemin) : ouvreecrire(chemin);
  if (!f) return;
  chaine reste;
  reste.affecte(items);
  while (reste.nonvide()) {
    chaine item;
    // newitem removes the item from the buffer of reste, which is what moves the loop on, and item
    // takes over the heap text it returns. Here "B" has no special meaning.
    item.prend(newitem(reste.texte()));
    ecrislignef2(f, prefixe, item.texte());
  }
  fermefichier(f);
}

void terminefichier(const char* chemin) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  // Leaving here when the file cannot be read keeps the append below from creating a missing file.
  if (!f) return;
  bool termine = false;
  if (taillefichier(f) > 2 && std::fseek(f, -2, SEEK_END) == 0) {
    int a = std::fgetc(f);
    int b = std::fgetc(f);
    termine = a == '\r' && b == '\n';
  }
  fermefichier(f);
  if (termine) return;
  if (FILE* g = ouvreajout(chemin)) {
    ecriscrlf(g);
    fermefichier(g);
  }
}

void ajoutefichier(const char* source, const char* cible, int16_t option) {
  // Ending the target's last line first keeps the first copied line from being glued to it. This
  // happens even when the source then cannot be opened.
  terminefichier(cible);
  uint8_t fin;
  FILE* s = ouvrelire(source, fin);
  if (!s) return;
  FILE* c = ouvreajout(cible);
  if (c) {
    recopielignes(s, fin, c, option != 0);
    fermefichier(c);
  }
  fermefichier(s);
}

// Keeps the non-empty lines, dropping on request a line equal to the one
// kept before it, and a line that the next kept line begins with.
void filtrefichier(const char* source, const char* cible, bool sansrepetes, bool sansprefixes) {
  FILE* c = ouvreecrire(cible);
  if (!c) return;
  uint8_t fin;
  FILE* s = ouvrelire(source, fin);
  if (s) {
    chaine courant, suivant;
    // Each turn takes one step: read into suivant, move it to courant, drop a repeat, or settle
    // courant. With both options "ab", "ab", "abc" leaves "abc": the second line repeats the
    // first, then "abc" begins with "ab".
    while (!fin) {
      if (suivant.estvide()) {
        suivant.lit(s, fin);
      } else if (courant.estvide()) {
        courant.affectechaine(suivant);
        suivant.vide();
      } else if (sansrepetes && courant.egale(suivant.texte())) {
        suivant.vide();
      } else {
        if (!sansprefixes || !suivant.debutpar(courant.texte())) ecrisligne(c, courant.texte());
        courant.vide();
      }
    }
    // The last kept line has no successor to be compared with, so it is still waiting in courant.
    if (courant.nonvide()) ecrisligne(c, courant.texte());
    if (suivant.nonvide()) ecrisligne(c, suivant.texte());
    fermefichier(s);
  }
  fermefichier(c);
}

int32_t comptelignes(const char* chemin) { return comptelignessi(chemin, false); }
int32_t comptelignesnonvides(const char* chemin) { return comptelignessi(chemin, true); }

int32_t taillefichier(FILE* f) {
  // The position is noted before the jump to the end and put back afterwards, so a caller can ask
  // in the middle of reading. A failed seek or tell gives 0.
  long ici = std::ftell(f);
  if (ici < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
  long taille = std::ftell(f);
  std::fseek(f, ici, SEEK_SET);
  return taille < 0 ? 0 : static_cast<int32_t>(taille);
}

int32_t taillefichiernom(const char* chemin) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  if (!f) return 0;
  int32_t n = taillefichier(f);
  fermefichier(f);
  return n;
}
