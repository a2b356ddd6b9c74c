#include "front/histo.h"

#include <vector>

#include "lib/compare.h"

histo::histo() : position(0) { vide(); }

histo::~histo() { vide(); }

void histo::vide() {
  liste::vide();
  position = 0;
}

void histo::ajoute(const char* entree) {
  while (nombre() > position) supprimedernier();
  liste::ajoute(entree);
  position = static_cast<int16_t>(nombre());
}

void histo::borne() {
  const int32_t n = nombre();
  if (position > n) position = static_cast<int16_t>(n);
}

void histo::recule(chaine& entree) {
  if (position <= 0) {
    entree.vide();
    return;
  }
  entree.affecte(element(position));
  --position;
}

void histo::avance(chaine& entree) {
  if (!peutrefaire()) {
    entree.vide();
    return;
  }
  ++position;
  entree.affecte(element(position));
}

void histo::otedeux() {
  if (nonvide()) supprimedernier();
  if (nonvide()) supprimedernier();
  borne();
}

int16_t histo::sauve(liste& parc) {
  parc.vide();
  parc.transfere(*this);
  return position;
}

void histo::restaure(int16_t pos, const liste& parc) {
  liste::vide();
  liste::copie(parc);
  const int32_t n = nombre();
  position = static_cast<int16_t>(pos < 0 ? 0 : (pos > n ? n : pos));
}

namespace {

// b is a, erased ("/" in front), compared ignoring case.
bool efface(const char* a, const char* b) { return b[0] == '/' && egali(a, b + 1); }

}  // namespace

// A placement followed by its erasure, or an erasure followed by the same
// placement, leaves no trace. Among the entries older than the last three,
// an erasure goes together with every earlier placement it cancels; an
// erasure with no such placement (of a value that was on the board before
// the history began, from saved progress) stays, so it can still be undone.
void histo::compacte() {
  int32_t n = nombre();
  if (n >= 2) {
    const char* a = element(n - 1);
    const char* b = element(n);
    if (efface(a, b) || efface(b, a)) otedeux();
  }
  std::vector<const char*> entrees;
  for (const maillon* m = tete; m; m = m->suivant) entrees.push_back(m->texte);
  n = static_cast<int32_t>(entrees.size());
  std::vector<bool> ote(entrees.size(), false);
  bool change = false;
  for (int32_t k = n - 4; k >= 0; --k) {
    if (ote[k] || entrees[k][0] != '/') continue;
    bool paire = false;
    for (int32_t j = k - 1; j >= 0; --j) {
      if (ote[j] || !efface(entrees[j], entrees[k])) continue;
      ote[j] = true;
      paire = true;
    }
    ote[k] = paire;
    change = change || paire;
  }
  for (int32_t k = n - 1; change && k >= 0; --k)
    if (ote[k]) supprime(k + 1);
  borne();
}
