/*
 * Keeps the values packed from index 0, so the back is cheap while work at the front moves every
 * remaining value. Growth and shrinkage go through realloue, which can shift as it copies.
 */
#include "lib/pileshort.h"

void pileshort::vide() {
  if (valeurs) {
    delete[] valeurs;
    valeurs = nullptr;
    pas = 1;
  }
  nombre = 0;
  capacite = 0;
}

void pileshort::copie(const pileshort& autre) {
  // A self-copy must stop here: vide would free the values about to be read.
  if (&autre == this) return;
  vide();
  nombre = autre.nombre;
  capacite = autre.capacite;
  pas = autre.pas;
  if (capacite <= 0) return;
  valeurs = new int16_t[capacite];
  for (int32_t i = 0; i < capacite; ++i) valeurs[i] = autre.valeurs[i];
}

void pileshort::realloue(int32_t n, int32_t decalage) {
  int16_t* neuf = new int16_t[n]();
  for (int32_t i = 0; i < nombre; ++i) {
    int32_t j = i + decalage;
    if (j >= 0 && j < n) neuf[j] = valeurs[i];
  }
  delete[] valeurs;
  valeurs = neuf;
  capacite = n;
}

void pileshort::empile(int16_t v) {
  if (nombre >= capacite) realloue(capacite + pasutile(), 0);
  valeurs[nombre++] = v;
}

void pileshort::empiledebut(int16_t v) {
  if (nombre >= capacite) {
    realloue(capacite + pasutile(), 1);
  } else {
    for (int32_t i = nombre; i > 0; --i) valeurs[i] = valeurs[i - 1];
  }
  valeurs[0] = v;
  ++nombre;
}

int16_t pileshort::depile() {
  if (nombre <= 0) return 0;
  int16_t v = valeurs[--nombre];
  // With 20 slots and a step of 10, a pop leaving 10 values keeps the storage; one leaving 9
  // shrinks it to 10 slots.
  if (nombre < capacite - pasutile()) realloue(capacite - pasutile(), 0);
  return v;
}

int16_t pileshort::depiledebut() {
  if (nombre <= 0) return 0;
  int16_t v = valeurs[0];
  if (nombre - 1 < capacite - pasutile()) {
    realloue(capacite - pasutile(), -1);  // drops valeurs[0]
  } else {
    for (int32_t i = 1; i < nombre; ++i) valeurs[i - 1] = valeurs[i];
  }
  // Lowered only now, since both branches above need the old count.
  --nombre;
  return v;
}
