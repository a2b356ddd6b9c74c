// Lists of texts: a singly linked chain of heap texts owned by the list,
// addressed by 1-based positions (0 means none). No count is cached, so every
// positional access walks the chain from its head.
//
// Operations that take a plain text store a copy of it; those whose name ends
// in "prend" take the caller's heap text over. element lends the stored text;
// prendpremier hands it over to the caller.
#ifndef KUTO_LIB_LISTE_H
#define KUTO_LIB_LISTE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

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

  // vide and reinit release every item (reinit is the destructor's body);
  // liberenoeud releases one unlinked node with its text.
  void vide();
  void reinit();
  void fixemode(int16_t m);
  static void liberenoeud(maillon* m);

  // Adding; each gives the new node. A sorted insertion (inseretri...)
  // goes before the items equal to the text; the "siabsent" forms first
  // look the text up with indice, and a "prend" form then releases the
  // text it was given when found; insere makes the text item n, or the last
  // when n lies past the end.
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

  // The position of the first match, 0 for none and for an empty text:
  // indice equal ignoring case, indicedebut beginning with the text (the
  // item's leading blanks skipped).
  int32_t indice(const char* t) const;
  int32_t indicedebut(const char* t) const;
  // lettre: "X" equal, "D" begins with, "M" contains (all ignoring case).
  int32_t cherche(const char* t, char lettre) const;
  int32_t cherchecontient(const char* t) const;

  // By position: outside 1..nombre, element gives null and the others do
  // nothing. element lends the stored text; complete pads with blanks and
  // never shortens.
  char* element(int32_t n) const;
  void remplace(int32_t n, const char* t);
  void trimgauche(int32_t n);
  void trimdroite(int32_t n);
  void remplacetous(int32_t n, const char* a, const char* b);
  void remplacepremier(int32_t n, const char* a, const char* b);
  void complete(int32_t n, int16_t largeur);
  void echange(int32_t i, int32_t j);

  // Removing. prendpremier hands the first text over (a new "" when the
  // list is empty), depile and depilebuf pop it into a text object or a
  // caller's buffer; otevides gives the count left; otevidesdoubles shrinks
  // each run of empty items to one; otedoublons removes every item equal,
  // ignoring case, to the one before it.
  void supprime(int32_t n);
  void supprimedernier();
  char* prendpremier();
  void depile(chaine& c);
  void depilebuf(char* tampon);
  int32_t otevides();
  void otevidesdoubles();
  void otedoublons();

  // Order by the mode; trie puts equal items in reverse order, trieunique
  // also drops the doubles; inverseplage clips a and b to the list.
  void trie();
  void trieunique();
  bool esttriee() const;
  void inverse();
  void inverseplage(int32_t a, int32_t b);

  // Each item goes to the callback as a text object, written back after it.
  // filtre removes the items whose verdict is 1. The pair walks go from the
  // last pair to the first; the verdict of filtrepaires: 0 keeps both, 1
  // removes the first, 2 the second, 3 or 4 both, 5 and more both and skip
  // the next pair. Both filters answer 1 when something was removed.
  void applique(fnliste f);
  void appliqueinverse(fnliste f);
  int16_t filtre(fnfiltre f);
  void appliquepaires(fnpaires f);
  int16_t filtrepaires(fnfiltrepaires f);

  // Between lists: transfere moves every item of autre to the end, copie
  // appends copies, deplace moves item n to the end of autre, echangetete
  // swaps this chain with the caller's.
  void transfere(liste& autre);
  void copie(const liste& autre);
  void deplace(liste& autre, int32_t n);
  void echangetete(maillon*& autre);
  // Bit 1: select the items found in the other list (else those absent);
  // bit 2: remove the selected items; bit 4: add them to the output without
  // doubles. Returns the number selected.
  int16_t selectionne(int16_t drapeaux, const liste& autre, liste* sortie);

  // Comma texts: joint empties the list into c, each item followed by ",";
  // jointcopie keeps the list; decoupe replaces the items with the trimmed
  // comma items of t (empty ones kept, none after a final ",").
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

  // Counts walk the chain; longueurtotale adds sep for each item.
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

// The order that liste::trie gives n texts in a sort mode, for callers
// that hold texts elsewhere: ordre receives their positions (from 0), in
// sorted order.
void ordretri(const char* const* textes, size_t n, int16_t mode, std::vector<size_t>& ordre);

#endif
