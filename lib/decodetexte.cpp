// The coded-text reader and the other fixed schemes of its family.
#include "lib/decodetexte.h"

#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/tabcar.h"
#include "lib/texte_large.h"

char bufdecode[LONGMAXDECODE + 1];

namespace {

// Built at the first call and destroyed at exit.
tabcar& tabledecode() {
  static tabcar table;
  static char faite = 0;
  if (!faite) {
    chaine clair, code;
    decodetable(clair, code);
    table.fixepaires(code.texte(), clair.texte());
    faite = 1;
  }
  return table;
}

unsigned char octet(char c) { return static_cast<unsigned char>(c); }
char car(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

// The place in a block of seven from which each output char is taken.
const int ordrebrouille2[7] = {3, 6, 0, 5, 1, 4, 2};
const int ordrebrouille3[7] = {5, 2, 6, 0, 3, 1, 4};
// How much each char of a block of seven is lowered; the last stays.
const int baissebrouille3[7] = {1, 2, 3, 1, 2, 3, 0};

// Blocks of seven reordered (and lowered) into a new text; returns the
// number of chars consumed.
size_t blocsdesept(std::string& sortie, const char* t, const int ordre[7], const int* baisse) {
  size_t n = lg(t), i = 0;
  for (; n - i > 6; i += 7)
    for (int k = 0; k < 7; ++k) {
      int p = ordre[k];
      sortie += car(octet(t[i + p]) - (baisse ? baisse[p] : 0));
    }
  return i;
}

}  // namespace

void decodetable(chaine& clair, chaine& code) {
  clair.affecte(alphabetclair);
  code.affecte(alphabetcode);
}

void decodeetape1(char* t) { tabledecode().traduit(t); }

void decodeetape2(char* t) {
  size_t n = lg(t);
  if (n < 3) return;
  codage::inverse(t, 0, n / 2);
  codage::inverse(t, n / 2, n);
}

void decodeetape3(char* t) {
  size_t n = lg(t);
  if (n < 2) return;
  std::string copie(t, n);
  size_t j = 0;
  for (size_t p = 1; p < n; p += 2) t[p] = copie[j++];
  for (size_t p = 0; p < n; p += 2) t[p] = copie[j++];
}

char* decodetexte(const char* code) {
  size_t n = lg(code);
  if (n > static_cast<size_t>(LONGMAXDECODE)) n = LONGMAXDECODE;
  std::memcpy(bufdecode, sur(code), n);
  bufdecode[n] = 0;
  decodeetape1(bufdecode);
  decodeetape2(bufdecode);
  decodeetape3(bufdecode);
  return bufdecode;
}

void brouille1(chaine& resultat, const char* t) {
  std::string s(sur(t));
  for (size_t i = 0; i < s.size(); ++i) s[i] = car(octet(s[i]) - 5 + (i % 2 == 0 ? 2 : -2));
  resultat.affecte(std::string(s.rbegin(), s.rend()).c_str());
}

void brouille2(char* t) {
  if (!t) return;
  std::string sortie;
  size_t i = blocsdesept(sortie, t, ordrebrouille2, nullptr);
  sortie += t + i;
  std::memcpy(t, sortie.c_str(), sortie.size() + 1);
}

void brouille3(char* t) {
  if (!t) return;
  for (char* p = t; *p; ++p)
    if (*p == ' ') *p = '_';
  std::string sortie;
  size_t i = blocsdesept(sortie, t, ordrebrouille3, baissebrouille3);
  std::string reste(t + i);
  sortie.append(reste.rbegin(), reste.rend());
  std::memcpy(t, sortie.c_str(), sortie.size() + 1);
}
