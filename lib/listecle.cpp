/*
 * Reads and writes key "=" value items held in a linked list of texts. Searches by key pass
 * through indice, which turns a key into a position counted from 1, with 0 for absent; valeur,
 * fixe and supprime act on that position. The combined operations, such as adding to a number or
 * merging two lists, read with valeur or paire and write back with fixe. Methods that take a
 * position split the item at its first "=" instead.
 */
#include "lib/listecle.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

namespace {

// The int at the start of a text, as a comma item reads it.
int32_t entierde(const char* t) {
  chaine c;
  c.affecte(t);
  return itement(c.texte());
}

}  // namespace

int32_t listecle::indice(const char* cle) const {
  chaine debut;
  // The "=" belongs to the text searched for, so the key "ab" does not match the item "abc=1".
  debut.affecte2(cle, "=");
  return indicedebut(debut.texte());
}

int32_t listecle::compte(const char* cle) const {
  chaine debut;
  debut.affecte2(cle, "=");
  int32_t n = 0;
  for (maillon* m = tete; m; m = m->suivant) n += debutpar(m->texte, debut.texte());
  return n;
}

void listecle::fixe(const char* cle, const char* valeur) {
  chaine item;
  // The item is built before the list changes, so a value that points into the list's own text can
  // still be read.
  item.affecte3(cle, "=", valeur);
  int32_t n = indice(cle);
  if (n > 0) remplace(n, item.texte());
  else inseretri(item.texte());
}

void listecle::fixe2(const char* cle1, const char* cle2, const char* valeur) {
  chaine cle;
  cle.affecte2(cle1, cle2);
  fixe(cle.texte(), valeur);
}

void listecle::fixeint(const char* cle, int32_t n) { fixe(cle, txtint(n)); }

// An absent key reads as empty, so the call then creates it; with "a=x", adding "y" gives "a=xy".
void listecle::ajoutevaleur(const char* cle, const char* texte) {
  chaine v;
  valeur(cle, v);
  v.ajoute(texte);
  fixe(cle, v.texte());
}

// The sum wraps in two's complement instead of overflowing.
void listecle::ajouteint(const char* cle, int32_t n) {
  uint32_t somme = static_cast<uint32_t>(valeurint(cle)) + static_cast<uint32_t>(n);
  fixeint(cle, static_cast<int32_t>(somme));
}

void listecle::copiecles(const listecle& autre, const char* cles) {
  chaine reste, cle, v;
  reste.affecte(cles);
  while (reste.nonvide()) {
    cle.champ(reste.texte());
    if (cle.estvide()) continue;
    autre.valeur(cle.texte(), v);
    fixe(cle.texte(), v.texte());
  }
}

void listecle::fusionne(const listecle& autre) {
  chaine cle, v;
  // Going from last to first lets the first of two equal keys win, since it is written last: "a=1"
  // then "a=2" merge as "a=1".
  for (int32_t n = autre.nombre(); n >= 1; --n) {
    autre.paire(n, cle, v);
    fixe(cle.texte(), v.texte());
  }
}

void listecle::supprime(const char* cle) {
  // One item goes; a later duplicate of the key then becomes the one found.
  int32_t n = indice(cle);
  if (n > 0) liste::supprime(n);
}

void listecle::supprimevaleur(const char* texte) {
  chaine v;
  // Backwards, because a removal shifts the positions after it.
  for (int32_t n = nombre(); n >= 1; --n) {
    valeurn(n, v);
    if (v.egale(texte)) liste::supprime(n);
  }
}

void listecle::prefixe(const char* prefixe, liste& autre) const {
  for (maillon* m = tete; m; m = m->suivant) autre.ajoute2(prefixe, m->texte);
}

int32_t listecle::valeur(const char* cle, chaine& sortie) const {
  int32_t n = indice(cle);
  if (n == 0) {
    sortie.vide();
    return 0;
  }
  const char* t = apresblancs(static_cast<const char*>(element(n)));
  // Steps over the key and its "=": for "nom= x" that is 4 characters, leaving " x".
  t += std::strlen(cle ? cle : "") + 1;
  sortie.affecte(apresblancs(t));
  return n;
}

int32_t listecle::valeur2(const char* cle1, const char* cle2, chaine& sortie) const {
  chaine cle;
  cle.affecte2(cle1, cle2);
  return valeur(cle.texte(), sortie);
}

int32_t listecle::valeurint(const char* cle) const {
  chaine v;
  return valeur(cle, v) ? entierde(v.texte()) : 0;
}

int32_t listecle::valeurn(int32_t n, chaine& sortie) const {
  const char* t = element(n);
  const char* egal = t ? std::strchr(t, '=') : nullptr;
  // Without "=", the whole item is the value, whereas paire empties both results.
  sortie.affecte(egal ? egal + 1 : t);
  return n;
}

void listecle::clen(int32_t n, chaine& sortie) const {
  const char* t = element(n);
  const char* egal = t ? std::strchr(t, '=') : nullptr;
  if (egal) sortie.affecten(t, static_cast<int16_t>(egal - t));
  else sortie.vide();
}

void listecle::paire(int32_t n, chaine& cle, chaine& valeur) const {
  const char* t = element(n);
  const char* egal = t ? std::strchr(t, '=') : nullptr;
  if (!egal) {
    cle.vide();
    valeur.vide();
    return;
  }
  cle.affecten(t, static_cast<int16_t>(egal - t));
  valeur.affecte(egal + 1);
}

int32_t listecle::valeurintn(int32_t n) const {
  const char* t = element(n);
  const char* egal = t ? std::strchr(t, '=') : nullptr;
  return egal ? entierde(egal + 1) : 0;
}
