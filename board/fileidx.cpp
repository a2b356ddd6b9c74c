/*
 * Keeps a first-in, first-out ring of the numbers 0 to capacite in which a number waits at most
 * once: valeurs holds the order between tete and queue, and presence, indexed by the number
 * itself, marks those waiting.
 */
#include "board/fileidx.h"

#include "lib/tabshort.h"

void fileidx::raz() {
  valeurs.reset();
  presence.reset();
  capacite = tete = queue = 0;
}

void fileidx::alloue(int16_t n) {
  raz();
  if (n < 0) return;
  valeurs.reset(new int16_t[static_cast<size_t>(n) + 1]());
  presence.reset(new uint8_t[static_cast<size_t>(n) + 1]());
  capacite = n;
}

bool fileidx::enfile(int16_t v) {
  if (!alloues() || v < 0 || v > capacite) return false;
  if (presence[v]) return true;
  // One slot stays free, or a full ring would look empty.
  if (taille() >= capacite - 1) return false;
  presence[v] = 1;
  valeurs[queue] = v;
  queue = static_cast<int16_t>((queue + 1) % capacite);
  return true;
}

// An empty ring also gives 0, so a queued 0 looks the same; callers that queue 0 must test taille
// first.
int16_t fileidx::defile() {
  if (!alloues() || tete == queue) return 0;
  const int16_t v = valeurs[tete];
  tete = static_cast<int16_t>((tete + 1) % capacite);
  presence[v] = 0;
  return v;
}

int16_t fileidx::taille() const {
  if (!alloues()) return 0;
  const int16_t n = static_cast<int16_t>(queue - tete);
  // A negative difference means the ring has wrapped: with capacite 5, tete 3 and queue 1, -2
  // becomes 3, for slots 3, 4 and 0.
  return n < 0 ? static_cast<int16_t>(n + capacite) : n;
}

int16_t fileidx::fin() const {
  if (!alloues()) return 0;
  return tete > queue ? static_cast<int16_t>(queue + capacite) : queue;
}

void fileidx::melange() {
  if (!alloues() || tete != 0 || taille() <= 4) return;
  tabshort vue;
  vue.init(queue, valeurs.get());
  vue.melange();
}
