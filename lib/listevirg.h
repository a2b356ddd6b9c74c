// A list kept in one heap text, every item followed by ",", as in 'a,b,c,':
// a light stack or queue of short texts. Items are counted from 1, may be
// empty, and cannot hold a ",". Most operations first make sure of the
// final comma, so a text built without it is accepted.
#ifndef KUTO_LIB_LISTEVIRG_H
#define KUTO_LIB_LISTEVIRG_H

#include <cstdint>

class chaine;

class listevirg {
 public:
  char* contenu;  // never null; "" when the list is empty

  listevirg();
  ~listevirg() { libere(); }
  listevirg(const listevirg&) = delete;
  listevirg& operator=(const listevirg&) = delete;

  void termine();
  void fixe(const char* item);
  void ajoute(const char* item);
  void ajoutebrut(const char* item);
  void ajoutetete(const char* item);
  void ajoutesiabsent(const char* item);
  // The first item, cut off and handed over as a heap text.
  char* prend();
  void extrait(chaine& sortie);
  void extraitbuf(char* tampon);
  char* item(int16_t n) const;
  void transfere(listevirg& autre);
  int16_t compare(int16_t i, int16_t j) const;
  void echange(int16_t i, int16_t j);
  int16_t nombre() const;
  bool estvide() const { return nombre() == 0; }
  bool nonvide() const { return nombre() > 0; }
  int16_t longueur() const;
  const char* texte() const { return contenu; }
  char* copie() const;
  bool contient(const char* item);
  void supprime(const char* item);
  void vide();
  void libere();
  void affiche() const;
  // Items equal ignoring case come out in the reverse of their order.
  void trie();

 private:
  void installe(char* t);  // the old text released last
};

// Comma lists held in plain heap texts.
bool contientitem(const char* texte, const char* item);
bool ajouteitem(char*& texte, const char* item);
// In place; equal items keep their order, an empty item comes first.
void trieitems(char* texte);

#endif
