// Settings and small tables kept as items key "=" value in a list. A key is
// found ignoring case and the blanks that start an item; a new key is
// inserted in sorted order, a known key replaced in place, so a list read
// from a file keeps its order. Only the first item of a key is ever found.
#ifndef KUTO_LIB_LISTECLE_H
#define KUTO_LIB_LISTECLE_H

#include <cstdint>

#include "lib/liste.h"

class chaine;

class listecle : public liste {
 public:
  listecle() = default;
  ~listecle() { vide(); }

  using liste::copie;
  using liste::supprime;

  int32_t indice(const char* cle) const;
  bool existe(const char* cle) const { return indice(cle) > 0; }
  int32_t compte(const char* cle) const;

  void fixe(const char* cle, const char* valeur);
  void fixe2(const char* cle1, const char* cle2, const char* valeur);
  void fixeint(const char* cle, int32_t n);
  void ajoutevaleur(const char* cle, const char* texte);
  void ajouteint(const char* cle, int32_t n);
  // For each key of the comma text: its value in the other list (empty when
  // absent) set here.
  void copiecles(const listecle& autre, const char* cles);
  void fusionne(const listecle& autre);
  void supprime(const char* cle);
  void supprimevaleur(const char* texte);
  void prefixe(const char* prefixe, liste& autre) const;
  void prefixe(liste& autre, const char* prefixe) const { this->prefixe(prefixe, autre); }

  // The value loses the blanks before the key and after "="; those at its
  // end stay. The results are positions, 0 when absent.
  int32_t valeur(const char* cle, chaine& sortie) const;
  int32_t valeur2(const char* cle1, const char* cle2, chaine& sortie) const;
  int32_t valeurint(const char* cle) const;
  // By position: the item as it stands around its first "=".
  int32_t valeurn(int32_t n, chaine& sortie) const;
  void clen(int32_t n, chaine& sortie) const;
  void paire(int32_t n, chaine& cle, chaine& valeur) const;
  int32_t valeurintn(int32_t n) const;
};

#endif
