// Reading and writing definition tokens.
#include "board/elemdef.h"

#include "lib/compare.h"
#include "lib/liste.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

namespace {

// Takes the first char off the text; the end of the text gives 0.
unsigned char prendcar(char*& t) {
  unsigned char c = static_cast<unsigned char>(*t);
  if (c) ++t;
  return c;
}

// An optional "-" and the leading digits, wrapping to 16 bits.
int16_t lisnote(const char* t) {
  bool negatif = *t == '-';
  if (negatif) ++t;
  uint32_t v = 0;
  for (; estchiffre(*t); ++t) v = v * 10u + static_cast<uint32_t>(*t - '0');
  return static_cast<int16_t>(static_cast<uint16_t>(negatif ? 0u - v : v));
}

// Digits 1 to 6 of the value letters; 0 for any other char.
int16_t chiffrelettre(unsigned char c, char& donne) {
  if (c >= 'J' && c <= 'O') {
    donne = 1;
    return static_cast<int16_t>(c - 'J' + 1);
  }
  return c >= 'P' && c <= 'U' ? static_cast<int16_t>(c - 'P' + 1) : 0;
}

}  // namespace

bool estchiffrehexa(char c) { return estchiffre(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

elemdef::elemdef() { vide(); }

elemdef::~elemdef() { vide(); }

void elemdef::vide() {
  noeud.vide();
  marquex = triangle = donne = ab = 0;
  chiffre = note = 0;
  second = 0;
}

void elemdef::lit(const char* jeton) {
  vide();
  chaine travail;
  copiemaj(travail, jeton);
  char* t = travail.contenu;
  if (mangeprefixe(t, "X")) marquex = 1;
  char* fin = t;
  while (*fin && estchiffrehexa(*fin)) ++fin;
  noeud.affecten(t, static_cast<int16_t>(fin - t));
  litchemin(noeud.texte());
  t = fin;
  bool attributs = false;
  if (mangeprefixe(t, "W")) {
    triangle = ab = 1;
    attributs = true;
  } else if (mangeprefixe(t, "V")) {
    triangle = 1;
    attributs = true;
  } else if (mangeprefixe(t, ":AB")) {
    triangle = ab = 1;
  } else if (mangeprefixe(t, ":AF")) {
    triangle = 1;
  }
  if (!attributs) return;
  chiffre = chiffrelettre(prendcar(t), donne);
  second = static_cast<uint16_t>(prendcar(t) - 'J');
  if (mangeprefixe(t, "%")) note = lisnote(t);
}

void elemdef::noeudcourt() { textecourt(noeud); }

void elemdef::noeudlong() { textelong(noeud); }

void elemdef::nomhexa(chaine& out) {
  out.vide();
  if (!marquex) return;
  noeudlong();
  out.affectechaine(noeud);
}

void elemdef::nomtri(chaine& out) {
  out.vide();
  if (!triangle) return;
  noeudlong();
  out.affecte2(noeud.texte(), ab ? ":AB" : ":AF");
}

void elemdef::ecrit(chaine& out) {
  noeudcourt();
  out.affecte2(marquex ? "X" : "", noeud.texte());
  if (!triangle) return;
  // No value letter stands for digit 0: "Z" reads back as no digit.
  char lettres[3] = {ab ? 'W' : 'V', 'Z', 0};
  if (chiffre >= 1 && chiffre <= 6) lettres[1] = static_cast<char>('P' + chiffre - 1);
  out.ajoute(lettres);
  // A second letter whose code would be 0 is left out: it reads back the same.
  out.ajoute(txtcar(static_cast<char>('J' + second)));
  if (note >= 50) out.ajoute2("%", txtint(note));
}

void elemdef::ecritliste(liste& l, int16_t n) {
  chaine jeton;
  ecrit(jeton);
  l.remplace(n, jeton.texte());
}

int16_t elemdef::xcentrecase() const { return xcentretri(ab ? 1 : 0); }

int16_t elemdef::ycentrecase() const { return ycentretri(ab ? 1 : 0); }
