/*
 * Holds six cells with their candidate masks and narrows them when some digits are confined to as
 * many cells. Digit d is bit d-1 of a mask, and slot i is bit i of a position set. The counting
 * methods read the masks stored through setcand; restreint decides from those counts, then
 * rewrites the masks.
 */
#include "board/groupecand.h"

namespace {

bool indice(int16_t i) { return i >= 0 && i < 6; }

int16_t bit(int16_t d) { return d >= 1 && d <= 6 ? static_cast<int16_t>(1 << (d - 1)) : int16_t{0}; }

// Bits among the six of a mask; the group needs no module tables.
int16_t nbbits6(int32_t masque) {
  int16_t n = 0;
  for (int i = 0; i < 6; ++i) n = static_cast<int16_t>(n + ((masque >> i) & 1));
  return n;
}

}  // namespace

void groupecand::raz() {
  for (int i = 0; i < 6; ++i) {
    tabcand[i] = 0;
    cases[i] = 0;
  }
  nombre = 6;
  inutilise = positions = chiffres = 0;
}

void groupecand::setcase(int16_t i, int16_t c) {
  if (indice(i)) cases[i] = c;
}

void groupecand::setcand(int16_t i, uint8_t masque) {
  if (indice(i)) tabcand[i] = masque;
}

uint8_t groupecand::cand(int16_t i) const { return indice(i) ? tabcand[i] : uint8_t{0}; }

int16_t groupecand::positionsde(int16_t d) const {
  int16_t p = 0;
  for (int16_t i = 0; i < nbutiles(); ++i)
    if (tabcand[i] & bit(d)) p = static_cast<int16_t>(p | (1 << i));
  return p;
}

int16_t groupecand::nbpositions(int16_t d) const {
  const int16_t n = nbbits6(positionsde(d));
  // The count stops at 2, which therefore means two or more.
  return n > 2 ? int16_t{2} : n;
}

int16_t groupecand::nbchiffres() const {
  int32_t tous = 0;
  for (int16_t i = 0; i < nbutiles(); ++i) tous |= tabcand[i];
  return nbbits6(tous);
}

int16_t groupecand::nbchiffrespos() const {
  int32_t tous = 0;
  for (int16_t i = 0; i < 6; ++i)
    if (positions & (1 << i)) tous |= tabcand[i];
  return nbbits6(tous);
}

int16_t groupecand::unionpositions() const {
  int16_t p = 0;
  for (int16_t d = 1; d <= 6; ++d)
    if (chiffres & bit(d)) p = static_cast<int16_t>(p | positionsde(d));
  return p;
}

// With a and chiffres both 3, digits 1 and 2 found just in slots 0 and 4 give p = 17: two slots
// for two digits, so a mask of 7 there becomes 3 and the result is true. unionpositions reads
// chiffres, not a, so chiffres must be set beforehand.
bool groupecand::restreint(int16_t a) {
  for (int16_t d = 1; d <= 6; ++d)
    if ((a & bit(d)) && nbpositions(d) != 2) return false;
  const int16_t p = unionpositions();
  if (nbbits6(p) != nbbits6(a)) return false;
  bool change = false;
  for (int16_t i = 0; i < 6; ++i) {
    if (!(p & (1 << i))) continue;
    const uint8_t garde = static_cast<uint8_t>(tabcand[i] & a);
    if (garde != tabcand[i]) change = true;
    tabcand[i] = garde;
  }
  return change;
}
