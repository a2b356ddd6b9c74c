/*
 * Wraps the C streams and the plat_ file calls so that a null path or a failed open becomes a null
 * stream or a false answer. Opens go through ouvre in a binary mode, and fermefichier accepts a
 * null stream, so callers may close without testing. Line readers share one protocol: the opener
 * clears fin, and a line counts only if fin is still 0 after lit. The date functions find their
 * stamp in a liste by its prefix.
 */
#include "lib/fichiers.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/initlib.h"
#include "lib/lignes.h"
#include "lib/liste.h"
#include "lib/nombres.h"
#include "lib/plateforme.h"
#include "lib/xdate.h"

namespace {

const char* const prefixedate = "A,DATE=";

FILE* ouvre(const char* chemin, const char* mode) { return chemin ? std::fopen(chemin, mode) : nullptr; }

}  // namespace

FILE* ouvrelire(const char* chemin, uint8_t& fin) {
  fin = 0;
  return ouvre(chemin, "rb");
}

FILE* ouvreecrire(const char* chemin) { return ouvre(chemin, "wb"); }

FILE* ouvremodif(const char* chemin, uint8_t& fin) {
  fin = 0;
  return ouvre(chemin, "rb+");
}

FILE* ouvreajout(const char* chemin) { return ouvre(chemin, "ab"); }

bool ouvrelireref(FILE*& f, const char* chemin, uint8_t& fin) { return (f = ouvrelire(chemin, fin)) != nullptr; }
bool ouvremodifref(FILE*& f, const char* chemin, uint8_t& fin) { return (f = ouvremodif(chemin, fin)) != nullptr; }
void ouvreajoutref(FILE*& f, const char* chemin) { f = ouvreajout(chemin); }
void ouvreecrireref(FILE*& f, const char* chemin) { f = ouvreecrire(chemin); }

bool fermefichier(FILE* f) { return f && std::fclose(f) == 0; }

bool existefichier(const char* chemin) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  if (!f) return false;
  fermefichier(f);
  // Opening shows that the path can be read, but on POSIX a folder opens for reading too, so the
  // kind is checked as well.
  return plat_estfichier(chemin);
}

bool fichiervide(const char* chemin) { return comptelignesnonvides(chemin) == 0; }

// remove() takes an empty folder too on POSIX; Windows refuses it.
bool effacefichier(const char* chemin) { return chemin && !plat_estrep(chemin) && std::remove(chemin) == 0; }

bool renommefichier(const char* ancien, const char* nouveau) {
  bool fait = plat_renomme(ancien, nouveau);
  // The error code is fetched right after the rename, before another system call can replace it.
  trace(prefixetrace, "last-erreur= ", txtint(fait ? 0 : plat_derniereerreur()));
  return fait;
}

bool copiefichier(const char* source, const char* cible) { return plat_copiefichier(source, cible); }

bool comparefichiers(const char* a, const char* b) {
  uint8_t fina, finb;
  FILE* fa = ouvrelire(a, fina);
  FILE* fb = ouvrelire(b, finb);
  bool egal = fa && fb;
  chaine la, lb;
  while (egal && !(fina && finb)) {
    if (!fina) la.lit(fa, fina);
    if (!finb) lb.lit(fb, finb);
    if (fina && finb) break;
    // With three lines against two, the third turn sets only finb, so the flags differ and egal
    // becomes false.
    egal = fina == finb && la.egale(lb.texte());
  }
  fermefichier(fa);
  fermefichier(fb);
  return egal;
}

bool memesoctets(const char* a, const char* b) {
  uint8_t fina, finb;
  FILE* fa = ouvrelire(a, fina);
  FILE* fb = ouvrelire(b, finb);
  bool egal = fa && fb;
  while (egal) {
    int ca = std::fgetc(fa);
    // Compared before the end test, so a shorter file shows up as a difference: EOF is negative
    // and equals no byte value.
    egal = ca == std::fgetc(fb);
    if (ca == EOF) break;
  }
  fermefichier(fa);
  fermefichier(fb);
  return egal;
}

bool copielignes(const char* chemin, FILE* f) {
  uint8_t fin;
  FILE* s = ouvrelire(chemin, fin);
  if (!s) return false;
  chaine l;
  // Lines are rewritten through ecrisligne, so f gets its line ends rather than the source's
  // bytes. f belongs to the caller and stays open.
  while (!fin) {
    l.lit(s, fin);
    if (!fin) ecrisligne(f, l.texte());
  }
  fermefichier(s);
  return true;
}

void creefichier(const char* chemin, const char* texte) {
  FILE* f = ouvreecrire(chemin);
  if (!f) return;
  // Opening has already emptied any former file, so a null or empty text leaves it with no bytes,
  // not even a line end.
  if (texte && texte[0]) ecrisligne(f, texte);
  fermefichier(f);
}

void creefichiervide(const char* chemin) { fermefichier(ouvreecrire(chemin)); }

void videfichiers(const liste& chemins) {
  for (int32_t n = chemins.nombre(); n >= 1; --n) creefichiervide(chemins.element(n));
}

void ajouteligne(const char* chemin, const char* texte) { ajouteligne2(chemin, texte, ""); }

void ajouteligne2(const char* chemin, const char* a, const char* b) {
  FILE* f = ouvreajout(chemin);
  if (!f) return;
  ecrislignef2(f, a, b);
  fermefichier(f);
}

int32_t sommefichier(const char* chemin) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  if (!f) return 0;
  int32_t somme = 0;
  // Reducing at each byte keeps the sum below 900000000, so the next addition cannot overflow. The
  // order of bytes does not count: "ab" and "ba" both give 195. A file that does not open gives 0,
  // like an empty one.
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) somme = (somme + c) % 900000000;
  fermefichier(f);
  return somme;
}

char* itemdate(chaine& sortie) {
  // Refreshes the shared bufdate and bufheure, so it must come before they are read.
  majdateheure();
  sortie.affecte3(prefixedate, bufdate, "-");
  sortie.ajoute(bufheure);
  return sortie.texte();
}

// Removes the first stamp only and returns the position it had, or indicedebut's answer when there
// is none.
int32_t otedate(liste& l) {
  int32_t n = l.indicedebut(prefixedate);
  if (n > 0) l.supprime(n);
  return n;
}

void fixedate(liste& l) {
  chaine item;
  itemdate(item);
  int32_t n = l.indicedebut(prefixedate);
  // An existing stamp is renewed where it stands; a new one goes to the head of the list.
  if (n > 0) l.remplace(n, item.texte());
  else l.ajoutetete(item.texte());
}
