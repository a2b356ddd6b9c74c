#include "board/pileidx.h"

#include "lib/tabshort.h"

void pileidx::raz() {
  valeurs.reset();
  presence.reset();
  capacite = nombre = 0;
}

void pileidx::alloue(int16_t n) {
  raz();
  if (n < 0) return;
  valeurs.reset(new int16_t[static_cast<size_t>(n) + 1]());
  presence.reset(new uint8_t[static_cast<size_t>(n) + 1]());
  capacite = n;
}

bool pileidx::empile(int16_t v) {
  if (!dedans(v)) return false;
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
  if (!alloues() || nombre <= 4) return;
  tabshort vue;
  vue.init(nombre, valeurs.get());
  vue.melange();
}
