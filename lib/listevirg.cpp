/*
 * Handles comma texts in two forms: an object owning one heap text, and free functions working on
 * a caller's plain text. Operations that build a new text hand it to installe, which puts it in
 * place and frees the old one, so a pointer got from texte() does not outlive such a change.
 * Adding at the end and taking with prend from the front makes a queue; ajoutetete makes it a
 * stack.
 */
#include "lib/listevirg.h"

#include <algorithm>
#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/initlib.h"
#include "lib/liste.h"
#include "lib/texteplace.h"

namespace {

// A char of an item as the in-place sort weighs it: a to z upper-cased,
// the end of the item 0, compared as a signed byte.
signed char poids(const char* p) {
  // The comma weighs the same as the end of the text, so the last item compares like the others
  // and "ab" comes before "abc".
  if (*p == 0 || *p == ',') return 0;
  return static_cast<signed char>(majcar(*p));
}

// Item k is greater than item k + 1.
bool plusgrand(const char* a, const char* b) {
  for (;; ++a, ++b) {
    signed char x = poids(a), y = poids(b);
    if (x != y) return x > y;
    // Both items ended together, so they are equal. Answering true here would make trieitems swap
    // them back and forth without end.
    if (x == 0) return false;
  }
}

size_t longueuritem(const char* t) { return std::strcspn(t, ","); }

}  // namespace

listevirg::listevirg() : contenu(chainevide()) {}

// Takes ownership of t, which must come from new[] and must not be the current text, as that one
// is released here.
void listevirg::installe(char* t) {
  char* ancien = contenu;
  contenu = t;
  delete[] ancien;
}

void listevirg::termine() {
  if (contenu[0] && derniercar(contenu) != ',') installe(concat2(contenu, ","));
}

void listevirg::fixe(const char* item) {
  // The old text is gone before item is read, so item must not point into this list.
  installe(chainevide());
  ajoute(item);
}

void listevirg::ajoute(const char* item) {
  // The first call closes the last item, the second adds a comma only if the new one lacks it: "b"
  // and "b," both turn "a" into "a,b,".
  termine();
  installe(concat2(contenu, item));
  termine();
}

void listevirg::ajoutebrut(const char* item) { installe(concat3(contenu, item, ",")); }
void listevirg::ajoutetete(const char* item) { installe(concat3(item, ",", contenu)); }

void listevirg::ajoutesiabsent(const char* item) {
  if (!contientitem(contenu, item)) ajoutebrut(item);
}

char* listevirg::prend() {
  size_t n = longueuritem(contenu);
  // Copied before installe frees the text it comes from. With "a,b,", n is 1: "a" is returned and
  // "b," stays. The caller releases the result with delete[].
  char* item = copiegauche(contenu, static_cast<int16_t>(n));
  installe(contenu[n] ? copiech(contenu + n + 1) : chainevide());
  return item;
}

void listevirg::extrait(chaine& sortie) { sortie.prend(prend()); }

void listevirg::extraitbuf(char* tampon) {
  char* t = prend();
  std::strcpy(tampon, t);
  delete[] t;
}

char* listevirg::item(int16_t n) const {
  const char* p = pointitem(n, contenu);
  return copiegauche(p, static_cast<int16_t>(longueuritem(p)));
}

void listevirg::transfere(listevirg& autre) {
  // The other list must not be this one, or it would never run empty.
  while (autre.contenu[0]) {
    char* t = autre.prend();
    ajoutebrut(t);
    delete[] t;
  }
}

int16_t listevirg::compare(int16_t i, int16_t j) const {
  return compareitem(pointitem(i, contenu), pointitem(j, contenu));
}

void listevirg::echange(int16_t i, int16_t j) { echangeitems(contenu, i, j); }

int16_t listevirg::nombre() const {
  int16_t n = nbcar(contenu, ',');
  int16_t l = longsansblancs(contenu);
  // An unclosed last item counts too: "a,b," and "a,b" both give 2.
  return static_cast<int16_t>(n + (l > 0 && contenu[l - 1] != ','));
}

int16_t listevirg::longueur() const { return ::longueur(contenu); }
char* listevirg::copie() const { return copiech(contenu); }

bool listevirg::contient(const char* item) {
  termine();
  if (!item || !item[0]) return false;
  chaine motif;
  motif.affecte3(",", item, ",");
  // The first item has no comma before it, so it is tested apart, with the pattern less its
  // leading comma.
  return contienti(contenu, motif.texte()) || debutpar(contenu, motif.texte() + 1);
}

void listevirg::supprime(const char* item) {
  termine();
  if (!item || !item[0]) return;
  chaine motif;
  motif.affecte3(",", item, ",");
  // Removing "b" from "a,b,c,": p is 2 and n is 2, so "a," is kept and joined to what follows
  // position 4, "c,". One occurrence goes, and a first item only when no later one matches.
  int16_t p = posi(contenu, motif.texte());
  size_t n = std::strlen(item) + 1;  // the item and its comma
  if (p > 0) {
    // Keeps the comma before the item.
    chaine avant;
    avant.affecten(contenu, p);
    installe(concat2(avant.texte(), contenu + p + n));
  } else if (egaleitem(contenu, item)) {
    installe(copiech(contenu + n));
  }
}

void listevirg::vide() { installe(chainevide()); }

void listevirg::libere() {
  delete[] contenu;
  // Until vide or fixe installs a text again, methods that read contenu must not be called.
  contenu = nullptr;
}

void listevirg::affiche() const {
  const char* t = contenu;
  chaine morceau;
  while (*t) {
    size_t n = std::min<size_t>(std::strlen(t), 80);
    // The piece ends after its last "," when it holds one.
    for (size_t k = n; k > 0; --k)
      if (t[k - 1] == ',') {
        n = k;
        break;
      }
    morceau.affecten(t, static_cast<int16_t>(n));
    trace(prefixetrace, morceau.texte(), "");
    t += n;
  }
}

void listevirg::trie() {
  if (nombre() <= 1) return;
  liste tri;
  while (contenu[0]) tri.inseretriprend(prend());
  while (tri.nonvide()) {
    char* t = tri.prendpremier();
    ajoutebrut(t);
    delete[] t;
  }
}

bool contientitem(const char* texte, const char* item) {
  // A quick refusal; a hit may still be part of a longer item, as "ab" in "cab,", so whole items
  // are compared next.
  if (!contienti(texte, item)) return false;
  chaine reste, un;
  reste.affecte(texte);
  while (reste.nonvide()) {
    un.champ(reste.texte());
    if (un.egale(item)) return true;
  }
  return false;
}

bool ajouteitem(char*& texte, const char* item) {
  // A text that is not empty must already end with a comma, as none is put before the new item.
  if (contientitem(texte, item)) return false;
  ajoute2(texte, item, ",");
  return true;
}

void trieitems(char* texte) {
  int16_t nb = 1;
  // A final comma opens no further item: "b,a," counts 2.
  for (const char* p = texte; *p; ++p) nb = static_cast<int16_t>(nb + (p[0] == ',' && p[1]));
  int16_t k = 1;
  while (k < nb) {
    char* a = pointitem(k, texte);
    char* b = pointitem(static_cast<int16_t>(k + 1), texte);
    if (!plusgrand(a, b)) {
      ++k;
      continue;
    }
    // Three reversals put item k + 1 in front of item k, the "," between.
    char* fin = b + longueuritem(b);
    // For "cd,b": "dc,b" after the first two reversals, then "b,cd" after the last. Stepping back
    // afterwards compares the moved item with the one before it.
    std::reverse(a, a + longueuritem(a));
    std::reverse(b, fin);
    std::reverse(a, fin);
    if (k > 1) --k;
  }
}
