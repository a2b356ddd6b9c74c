// Lists of texts: a singly linked chain of heap texts owned by the list,
// addressed by 1-based positions (0 means none). No count is cached, so every
// positional access walks the chain from its head.
//
// Operations that take a plain text store a copy of it; those whose name ends
// in "prend" take the caller's heap text over. element lends the stored text;
// prendpremier hands it over to the caller.
#ifndef KUTO_LIB_LISTE_H
#define KUTO_LIB_LISTE_H

#include <cstdint>
#include <cstdio>

class chaine;

// A node: made with plain allocation, released by liste::liberenoeud.
struct maillon {
  char* texte;
  maillon* suivant;
};

typedef void (*fnliste)(chaine& texte);
typedef int16_t (*fnfiltre)(chaine& texte);
typedef void (*fnpaires)(chaine& premier, chaine& second);
typedef int16_t (*fnfiltrepaires)(chaine& premier, chaine& second);

class liste {
 public:
  maillon* tete;
  // Order of sorted insertion: 0 byte order ignoring the case of a to z,
  // 1 natural order (runs of digits by value), any other value all equal.
  int16_t mode;
  uint8_t drapeau;

  liste();
  ~liste();
  liste(const liste&) = delete;
  liste& operator=(const liste&) = delete;

  void vide();
  void reinit();
  void fixemode(int16_t m);
  static void liberenoeud(maillon* m);

  maillon* ajoute(const char* t);
  maillon* ajoute2(const char* a, const char* b);
  maillon* ajoute3(const char* a, const char* b, const char* c);
  maillon* ajoutevide();
  maillon* ajouteprend(char* t);
  bool ajoutesiabsent(const char* t);
  bool ajoutesiabsentprend(char* t);
  maillon* ajoutetete(const char* t);
  maillon* ajouteteteprend(char* t);
  maillon* insere(int32_t n, const char* t);
  maillon* insereprend(int32_t n, char* t);
  maillon* inseretri(const char* t);
  maillon* inseretriprend(char* t);
  int16_t inseresiabsent(const char* t);
  int16_t inseresiabsentprend(char* t);

  int32_t indice(const char* t) const;
  int32_t indicedebut(const char* t) const;
  // lettre: "X" equal, "D" begins with, "M" contains (all ignoring case).
  int32_t cherche(const char* t, char lettre) const;
  int32_t cherchecontient(const char* t) const;

  char* element(int32_t n) const;
  void remplace(int32_t n, const char* t);
  void trimgauche(int32_t n);
  void trimdroite(int32_t n);
  void remplacetous(int32_t n, const char* a, const char* b);
  void remplacepremier(int32_t n, const char* a, const char* b);
  void complete(int32_t n, int16_t largeur);
  void echange(int32_t i, int32_t j);

  void supprime(int32_t n);
  void supprimedernier();
  char* prendpremier();
  void depile(chaine& c);
  void depilebuf(char* tampon);
  int32_t otevides();
  void otevidesdoubles();
  void otedoublons();

  void trie();
  void trieunique();
  bool esttriee() const;
  void inverse();
  void inverseplage(int32_t a, int32_t b);

  void applique(fnliste f);
  void appliqueinverse(fnliste f);
  int16_t filtre(fnfiltre f);
  void appliquepaires(fnpaires f);
  int16_t filtrepaires(fnfiltrepaires f);

  void transfere(liste& autre);
  void copie(const liste& autre);
  void deplace(liste& autre, int32_t n);
  void echangetete(maillon*& autre);
  // Bit 1: select the items found in the other list (else those absent);
  // bit 2: remove the selected items; bit 4: add them to the output without
  // doubles. Returns the number selected.
  int16_t selectionne(int16_t drapeaux, const liste& autre, liste* sortie);

  void joint(chaine& c);
  void jointcopie(chaine& c) const;
  void decoupe(const char* t);

  // Files of lines, one item a line ending in CR LF. A file that cannot be
  // opened loads nothing. sauve and sauvevide replace the file in one step
  // and answer whether it was written whole; on failure the old file and
  // the list stay as they were.
  void charge(const char* chemin);
  void chargetout(const char* chemin);
  bool ecrit(FILE* f) const;
  bool sauve(const char* chemin) const;
  bool sauveajout(const char* chemin) const;
  bool ecritpremier(FILE* f);
  bool ecritvide(FILE* f);
  bool sauvevide(const char* chemin);
  // A debugging dump that writes nothing.
  void affiche(const char* titre, int32_t nombre) const;
  void affiche(const char* titre) const;

  int32_t nombre() const;
  bool estvide() const { return tete == nullptr; }
  bool nonvide() const { return tete != nullptr; }
  int16_t longueurmax() const;
  int32_t longueurtotale(int16_t sep) const;

 private:
  maillon* noeud(int32_t n) const;
  maillon* dernier() const;
  // Unlinks the node after prec (the head when prec is null) and returns it.
  maillon* detache(maillon* prec);
};

#endif
