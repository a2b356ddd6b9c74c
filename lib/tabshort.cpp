/*
 * Works on a row of 16-bit values held in storage that the caller supplies. Zero marks an empty
 * cell for place, tasse and nbnonnuls, and removals pull the later values forward and put a zero
 * at the end. Public indices start at bas, ranks start at 1 with 0 for not found, and the inner
 * steps use offsets from 0. suivant and suivantnonnul advance the same curseur.
 */
#include "lib/tabshort.h"

#include "lib/chaine.h"
#include "lib/initlib.h"
#include "lib/nombres.h"

tabshort tabmelange;

// Keeps the pointer without copying, so stockage must outlive the row and hold hi - lo + 1 values.
// The range -2 to 2 gives five cells, with index -2 at donnees[0].
void tabshort::initplage(int16_t lo, int16_t hi, int16_t* stockage) {
  donnees = stockage;
  bas = lo;
  haut = hi;
  nombre = static_cast<int16_t>(hi - lo + 1);
}

void tabshort::initzero(int16_t n, int16_t* stockage) {
  init(n, stockage);
  zero();
}

void tabshort::remplit(int16_t v) {
  for (int16_t k = 0; k < nombre; ++k) donnees[k] = v;
}

void tabshort::suite(int16_t v) {
  for (int16_t k = 0; k < nombre; ++k) donnees[k] = static_cast<int16_t>(v + k);
}

void tabshort::copiede(const int16_t* source) {
  for (int16_t k = 0; k < nombre; ++k) donnees[k] = source[k];
}

void tabshort::fixe(int16_t i, int16_t v) {
  if (dedans(i)) donnees[i - bas] = v;
}

int16_t tabshort::valeur(int16_t i) const { return dedans(i) ? donnees[i - bas] : 0; }

void tabshort::place(int16_t v) {
  // The first zero cell takes the value; a row without one is left unchanged.
  int16_t k = rang(0);
  if (k > 0) donnees[k - 1] = v;
}

void tabshort::placeunique(int16_t v) {
  if (!contient(v)) place(v);
}

int16_t tabshort::compte(int16_t v) const {
  int16_t n = 0;
  for (int16_t k = 0; k < nombre; ++k) n = static_cast<int16_t>(n + (donnees[k] == v));
  return n;
}

// A negative nombre counts as an empty row.
int16_t tabshort::nbnonnuls() const { return static_cast<int16_t>((nombre > 0 ? nombre : 0) - compte(0)); }

// The 0 for an absent value is also a real index when the range includes 0; rang tells the two
// apart.
int16_t tabshort::position(int16_t v) const {
  int16_t r = rang(v);
  return r > 0 ? static_cast<int16_t>(r - 1 + bas) : 0;
}

int16_t tabshort::rang(int16_t v) const {
  for (int16_t k = 0; k < nombre; ++k)
    if (donnees[k] == v) return static_cast<int16_t>(k + 1);
  return 0;
}

int16_t tabshort::suivant(int16_t& v) {
  v = 0;
  if (curseur < 0 || curseur >= nombre) return 0;
  v = donnees[curseur++];
  return 1;
}

int16_t tabshort::suivantnonnul(int16_t& v) {
  v = 0;
  // A zero cell stops the walk without moving curseur, so later calls stop there too until the
  // cell or curseur changes.
  if (curseur < 0 || curseur >= nombre || donnees[curseur] == 0) return 0;
  v = donnees[curseur++];
  return 1;
}

// Takes offsets from 0, not indices from bas, and checks neither.
void tabshort::echange(int16_t i, int16_t j) {
  int16_t t = donnees[i];
  donnees[i] = donnees[j];
  donnees[j] = t;
}

// An exchange walk: stable, and quick on the short rows it is used on.
void tabshort::trie() {
  int16_t p = 1;
  while (p < nombre) {
    if (donnees[p - 1] > donnees[p]) {
      echange(static_cast<int16_t>(p - 1), p);
      // The value moved down must now be compared with the one before it: 1 3 2 becomes 1 2 3 and
      // p goes back to 1.
      if (p > 1) --p;
    } else {
      ++p;
    }
  }
}

void tabshort::inverse() {
  for (int16_t i = 0, j = static_cast<int16_t>(nombre - 1); i < j; ++i, --j) echange(i, j);
}

void tabshort::tasse() { otetout(0); }

// Zeros go out along with v, so removing 5 from 5 0 7 5 2 leaves 7 2 0 0 0.
void tabshort::otetout(int16_t v) {
  int16_t n = 0;
  for (int16_t k = 0; k < nombre; ++k)
    if (donnees[k] != 0 && donnees[k] != v) donnees[n++] = donnees[k];
  for (; n < nombre; ++n) donnees[n] = 0;
}

// k is an offset inside a row that is not empty; callers check this first, as the last cell is
// written in any case.
void tabshort::otecase(int16_t k) {
  for (; k + 1 < nombre; ++k) donnees[k] = donnees[k + 1];
  donnees[nombre - 1] = 0;
}

int16_t tabshort::otepremier() {
  if (nombre <= 0) return 0;
  int16_t v = donnees[0];
  otecase(0);
  return v;
}

void tabshort::oteindice(int16_t i) {
  if (dedans(i)) otecase(static_cast<int16_t>(i - bas));
}

int16_t tabshort::otevaleur(int16_t v) {
  int16_t r = rang(v);
  if (r == 0) return 0;
  otecase(static_cast<int16_t>(r - 1));
  return 1;
}

void tabshort::inseredebut(int16_t v) {
  if (nombre <= 0) return;
  for (int16_t k = static_cast<int16_t>(nombre - 1); k > 0; --k) donnees[k] = donnees[k - 1];
  donnees[0] = v;
}

int16_t tabshort::enpremier(int16_t v) {
  if (!otevaleur(v)) return 0;
  // The removal has just put a zero in the last cell, so the insertion pushes out that zero and no
  // value.
  inseredebut(v);
  return 1;
}

void tabshort::melange() {
  int32_t n = nombre;
  if (n < 2) return;
  int32_t p = 0;
  for (int32_t pas = 0; pas < 5 * n; ++pas) {
    int32_t r1 = hasard(0, n - 1);
    int32_t r2 = hasard(0, n - 1);
    int32_t i = boucle(p + r1, 0, n - 1);
    int32_t j = boucle(i + r2, 0, n - 1);
    echange(static_cast<int16_t>(i), static_cast<int16_t>(j));
    p = j;
  }
}

void tabshort::melangebien() {
  int32_t n = nombre;
  if (n < 1) return;
  if (n <= 5) {
    // A shuffled draw of 0 .. n - 1 taken out of 0 .. 5n - 1.
    int16_t ordre[25];
    tabshort t;
    t.init(static_cast<int16_t>(5 * n), ordre);
    t.suite(0);
    t.melange();
    // For n = 3, taking 3 to 14 out of the shuffled 15 leaves 0, 1 and 2 at the front in random
    // order. The padding zeros fall behind them, and since v is at least 1 the drawn 0 is never
    // removed.
    for (int16_t v = static_cast<int16_t>(n); v < 5 * n; ++v) t.otevaleur(v);
    int16_t ancien[5];
    for (int32_t k = 0; k < n; ++k) ancien[k] = donnees[k];
    for (int32_t k = 0; k < n; ++k) donnees[k] = ancien[ordre[k]];
    return;
  }
  int32_t m = n > 5 ? n : 5;
  int32_t p = 0;
  for (int32_t pas = 0; pas < 5 * n; ++pas) {
    int32_t i, j;
    // Drawn again until the places differ, so each step really exchanges two cells; this can end
    // because n is above 5 here.
    do {
      i = boucle(p + hasard(0, m), 0, n - 1);
      j = boucle(i + hasard(0, m), 0, n - 1);
    } while (i == j);
    echange(static_cast<int16_t>(i), static_cast<int16_t>(j));
    p = j;
  }
}

void tabshort::texte(chaine& c) const {
  c.vide();
  for (int16_t k = 0; k < nombre; ++k) c.ajoute2(txtint(donnees[k]), ",");
}

void tabshort::trace() const {
  chaine t;
  texte(t);
  // A row without cells gives no trace. The :: reaches the global function, which this method's
  // name hides.
  if (t.nonvide()) ::trace(prefixetrace, t.texte(), "");
}
