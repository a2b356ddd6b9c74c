// Character codes and translation tables.
#include "lib/tabcar.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/texte_large.h"

// The unsigned step keeps high codes positive where char is signed: byte 0xE9 gives 233, not -23.
int16_t codecar(char c) { return static_cast<unsigned char>(c); }

int16_t codesigne(int16_t v) {
  if (v >= 128) return static_cast<int16_t>(v - 256);
  if (v < -128) return static_cast<int16_t>(v + 256);
  return v;
}

// One turn only: -23 gives 233, but 600 gives 344, still outside the table.
int16_t codeboucle(int16_t v) {
  if (v < 0) return static_cast<int16_t>(v + 256);
  if (v >= 256) return static_cast<int16_t>(v - 256);
  return v;
}

tabcar::tabcar() { identite(); }
tabcar::~tabcar() { identite(); }

void tabcar::identite() {
  special = 0;
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
}

void tabcar::reinit() { identite(); }

void tabcar::fixepaires(const char* sources, const char* cibles) {
  size_t n = lg(sources);
  if (n == 0 || n != lg(cibles)) return;
  for (size_t i = 0; i < n; ++i) {
    uint8_t s = static_cast<uint8_t>(sources[i]), c = static_cast<uint8_t>(cibles[i]);
    if (s < 32 || c < 32) special = 1;
    table[s] = c;
  }
}

void tabcar::fixepaire(char source, char cible) { table[static_cast<uint8_t>(source)] = static_cast<uint8_t>(cible); }

// The range is clipped to the table.
void tabcar::fixeplage(int16_t a, int16_t b, uint8_t v) {
  // A range that ends before it starts, or lies wholly outside 0 to 255, changes nothing.
  for (int c = a < 0 ? 0 : a; c <= b && c < 256; ++c) table[c] = v;
}

int16_t tabcar::traduit(char* t) const {
  size_t n = 0;
  // The end is tested on the char before its translation, so a char mapped to 0 ends the text for
  // later readers while the rest is still translated and counted.
  for (; t[n]; ++n) t[n] = static_cast<char>(table[static_cast<uint8_t>(t[n])]);
  return static_cast<int16_t>(n);
}

int16_t tabcar::traduitpaires(char* t, const char* sources, const char* cibles) {
  // The pairs stay in the table after the call, on top of those set earlier.
  fixepaires(sources, cibles);
  return traduit(t);
}

bool tabcar::bijection() const {
  bool vu[256] = {};
  for (uint8_t v : table) {
    // With 256 entries for 256 codes, no repeated image means that every code is reached once.
    if (vu[v]) return false;
    vu[v] = true;
  }
  return true;
}

void tabcar::paires(chaine& sources, chaine& cibles) const {
  sources.vide();
  cibles.vide();
  for (int i = 32; i < 256; ++i) {
    if (table[i] < 32 || table[i] == i) continue;
    sources.ajoutecar(1, static_cast<char>(i));
    cibles.ajoutecar(1, static_cast<char>(table[i]));
  }
}

namespace {

// Each stripper keeps its own table, filled on the first call.
void sansaccent(tabcar& table, bool& prete, const char* sources, const char* cibles, char* t) {
  if (!prete) {
    table.fixepaires(sources, cibles);
    prete = true;
  }
  table.traduit(t);
}

}  // namespace

void sansaccentmaj(char* t) {
  static tabcar table;
  static bool prete = false;
  // The lists must be compiled as one byte per letter; with two-byte letters their lengths would
  // differ and fixepaires would leave the table at identity.
  sansaccent(table, prete, "ÁÀÄÂÉÊÈËÎÏÔÖÛÜ", "AAAAEEEEIIOOUU", t);
}

void sansaccentmin(char* t) {
  static tabcar table;
  static bool prete = false;
  sansaccent(table, prete, "áàâäéèêëíîïóôöúùûüñ", "aaaaeeeeiiiooouuuun", t);
}
