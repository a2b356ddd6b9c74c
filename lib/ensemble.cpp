/*
 * Keeps a set of integers as bits, in the object's own four bytes or in a caller's buffer. Access
 * to a single element first asks rang whether it has a bit in that storage; ajoute and enleve then
 * use the byte and masks left by localise, while contient works them out itself and changes
 * nothing.
 */
#include "lib/ensemble.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/nombres.h"

ensemble::ensemble(int taille) : n(0), base(1), dernier(0), octet(0), masque(1), nonmasque(254), propre{} {
  n = static_cast<uint16_t>(taille < 1 ? 1 : taille > 1000 ? 1000 : taille);
  setbase(1);
}

ensemble::~ensemble() {
  n = 0;
  std::memset(propre, 0, sizeof propre);
}

// Moves no bits, so members already stored change value: bit 0 means 1 under base 1 and 0 after
// setbase(0).
void ensemble::setbase(int16_t b) {
  base = b > 0 ? int16_t{1} : b;
  dernier = static_cast<int16_t>(base + n - 1);
}

void ensemble::localise(int16_t e) {
  // With base 1, element 11 has k = 10, hence octet 1, masque 4 and nonmasque 251. Below the base
  // the result is a placeholder, which is why the writers test rang's answer before using it.
  const int32_t k = static_cast<int32_t>(e) - base;
  octet = static_cast<int16_t>(k < 0 ? 0 : k / 8);
  masque = static_cast<int16_t>(k < 0 ? 1 : 1 << (k % 8));
  nonmasque = static_cast<int16_t>(255 - masque);
}

int32_t ensemble::octets(const uint8_t* buffer) const {
  const int32_t besoin = (n + 7) / 8;
  if (buffer != propre) return besoin;
  return besoin < 4 ? besoin : 4;
}

int32_t ensemble::rang(int16_t e, const uint8_t* buffer) const {
  const int32_t k = static_cast<int32_t>(e) - base;
  // The limit is the storage, not n: with n = 10 a buffer takes bits up to 15, though compte and
  // texte stop at dernier.
  const int32_t limite = buffer == propre ? 32 : octets(buffer) * 8;
  return k >= 0 && k < limite ? k : -1;
}

void ensemble::ajoute(int16_t e, uint8_t* buffer) {
  const int32_t k = rang(e, buffer);
  localise(e);
  if (k >= 0) buffer[octet] = static_cast<uint8_t>(buffer[octet] | masque);
}

void ensemble::enleve(int16_t e, uint8_t* buffer) {
  const int32_t k = rang(e, buffer);
  localise(e);
  if (k >= 0) buffer[octet] = static_cast<uint8_t>(buffer[octet] & nonmasque);
}

bool ensemble::contient(int16_t e, const uint8_t* buffer) const {
  const int32_t k = rang(e, buffer);
  return k >= 0 && (buffer[k / 8] >> (k % 8)) & 1;
}

int16_t ensemble::compte(const uint8_t* buffer) const {
  int16_t c = 0;
  for (int32_t e = base; e <= dernier; ++e)
    if (contient(static_cast<int16_t>(e), buffer)) ++c;
  return c;
}

char* ensemble::texte(const uint8_t* buffer) const {
  chaine t;
  for (int32_t e = base; e <= dernier; ++e)
    if (contient(static_cast<int16_t>(e), buffer)) t.ajoute2("-", txtint(e));
  mangeprefixe(t.contenu, "-");
  return t.copie();
}

void ensemble::remplit(uint8_t* buffer, uint8_t valeur) {
  std::memset(buffer, valeur, static_cast<size_t>(octets(buffer)));
}

uint32_t ensemble::bits() {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | propre[i];
  // For n = 10 the mask is 1023, which drops the bits plein sets beyond the set. From 32 on every
  // bit is kept, and a shift by 32 would be undefined.
  if (n < 32) {
    v &= (uint32_t{1} << n) - 1;
    for (int i = 0; i < 4; ++i) propre[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  return v;
}
