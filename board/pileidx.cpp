/*
 * Keeps indices from 0 to capacite, each at most once, in a stack or a ring queue. Presence flags
 * beside the ordered values make a membership test one read, so every insertion and removal must
 * update both. Until alloue has run, insertions return false.
 */
#include "board/pileidx.h"

#include "lib/tabshort.h"

namespace {

// The two arrays for indices 0 to n; none for a negative n.
void alloueidx(std::unique_ptr<int16_t[]>& valeurs, std::unique_ptr<uint8_t[]>& presence, int16_t n) {
  valeurs.reset();
  presence.reset();
  if (n < 0) return;
  valeurs.reset(new int16_t[static_cast<size_t>(n) + 1]());
  presence.reset(new uint8_t[static_cast<size_t>(n) + 1]());
}

bool presentidx(const std::unique_ptr<uint8_t[]>& presence, int16_t capacite, int16_t v) {
  return presence && v >= 0 && v <= capacite && presence[v];
}

// Shuffles the first n slots in place.
void melangeidx(int16_t* valeurs, int16_t n) {
  tabshort vue;
  vue.init(n, valeurs);
  vue.melange();
}

}  // namespace

void pileidx::raz() {
  alloueidx(valeurs, presence, -1);
  capacite = nombre = 0;
}

void pileidx::alloue(int16_t n) {
  raz();
  alloueidx(valeurs, presence, n);
  if (alloues()) capacite = n;
}

bool pileidx::present(int16_t v) const { return presentidx(presence, capacite, v); }

bool pileidx::empile(int16_t v) {
  if (!alloues() || v < 0 || v > capacite) return false;
  // Taking v out first moves a value already there to the top: 3, 5, 7 becomes 5, 7, 3. Only a new
  // value can then be refused.
  retire(v);
  if (nombre >= capacite) return false;
  valeurs[nombre++] = v;
  presence[v] = 1;
  if (nombre < capacite) valeurs[nombre] = 0;
  return true;
}

void pileidx::retire(int16_t v) {
  if (!present(v)) return;
  int16_t i = 0;
  while (i < nombre && valeurs[i] != v) ++i;
  for (; i + 1 < nombre; ++i) valeurs[i] = valeurs[i + 1];
  presence[v] = 0;
  --nombre;
}

int16_t pileidx::depile() {
  if (!alloues() || nombre <= 0) return 0;
  const int16_t v = valeurs[--nombre];
  presence[v] = 0;
  return v;
}

void pileidx::melange() {
  if (alloues() && nombre > 4) melangeidx(valeurs.get(), nombre);
}

void fileidx::raz() {
  alloueidx(valeurs, presence, -1);
  capacite = tete = queue = 0;
}

void fileidx::alloue(int16_t n) {
  raz();
  alloueidx(valeurs, presence, n);
  if (alloues()) capacite = n;
}

bool fileidx::present(int16_t v) const { return presentidx(presence, capacite, v); }

bool fileidx::enfile(int16_t v) {
  if (!alloues() || v < 0 || v > capacite) return false;
  if (presence[v]) return true;
  // One slot stays free, or a full ring would look empty.
  if (taille() >= capacite - 1) return false;
  presence[v] = 1;
  valeurs[queue] = v;
  // The test above refuses a capacite of 0 or 1, so the modulo never divides by zero.
  queue = static_cast<int16_t>((queue + 1) % capacite);
  return true;
}

int16_t fileidx::defile() {
  if (!alloues() || tete == queue) return 0;
  const int16_t v = valeurs[tete];
  tete = static_cast<int16_t>((tete + 1) % capacite);
  presence[v] = 0;
  return v;
}

int16_t fileidx::taille() const {
  if (!alloues()) return 0;
  // Negative once queue has wrapped: capacite 5, tete 4 and queue 1 give -3 + 5 = 2.
  const int16_t n = static_cast<int16_t>(queue - tete);
  return n < 0 ? static_cast<int16_t>(n + capacite) : n;
}

int16_t fileidx::fin() const {
  if (!alloues()) return 0;
  // The end is left unwrapped, 6 in that example, so positions from tete up to it need a modulo by
  // capacite.
  return tete > queue ? static_cast<int16_t>(queue + capacite) : queue;
}

void fileidx::melange() {
  // With tete at 0 the values fill slots 0 to queue - 1; otherwise the shuffle would mix in free
  // slots.
  if (alloues() && tete == 0 && taille() > 4) melangeidx(valeurs.get(), queue);
}
