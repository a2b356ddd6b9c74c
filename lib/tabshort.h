// A view of signed 16-bit values stored in memory that the caller owns: it
// never allocates or frees, so one view is re-attached to row after row.
// Logical index i is storage slot i - bas; 0 marks a free slot.
#ifndef KUTO_LIB_TABSHORT_H
#define KUTO_LIB_TABSHORT_H

#include <cstdint>

class chaine;

class tabshort {
 public:
  int16_t* donnees = nullptr;  // not owned
  int16_t nombre = 0;          // haut - bas + 1; a view of 0 slots or fewer is empty
  int16_t bas = 0;
  int16_t haut = 0;
  int16_t curseur;  // set by debut
  int16_t reserve = 0;

  tabshort() = default;
  tabshort(const tabshort&) = delete;
  tabshort& operator=(const tabshort&) = delete;

  void initplage(int16_t lo, int16_t hi, int16_t* stockage);
  void init(int16_t n, int16_t* stockage) { initplage(0, static_cast<int16_t>(n - 1), stockage); }
  void initzero(int16_t n, int16_t* stockage);

  void zero() { remplit(0); }
  void remplit(int16_t v);
  void suite(int16_t v);
  void copiede(const int16_t* source);
  void fixe(int16_t i, int16_t v);
  int16_t valeur(int16_t i) const;
  void place(int16_t v);
  void placeunique(int16_t v);
  int16_t contient(int16_t v) const { return rang(v) > 0 ? 1 : 0; }
  int16_t compte(int16_t v) const;
  int16_t nbnonnuls() const;
  // The logical index, so a value in slot 0 of a view from 0 also gives 0.
  int16_t position(int16_t v) const;
  int16_t rang(int16_t v) const;

  void debut() { curseur = 0; }
  int16_t suivant(int16_t& v);
  int16_t suivantnonnul(int16_t& v);

  void trie();
  void inverse();
  void tasse();
  void otetout(int16_t v);
  // A view of no slot gives 0 and changes nothing.
  int16_t otepremier();
  void oteindice(int16_t i);
  int16_t otevaleur(int16_t v);
  void inseredebut(int16_t v);
  int16_t enpremier(int16_t v);
  void melange();
  void melangebien();

  void texte(chaine& c) const;
  void trace() const;

 private:
  // A view not yet attached has bas = haut = 0 but no slot.
  bool dedans(int16_t i) const { return i >= bas && i <= haut && i - bas < nombre; }
  void echange(int16_t i, int16_t j);
  void otecase(int16_t k);  // slot k removed, the later ones move down
};

// The shared scratch view that the board model attaches to a row for the
// time of a call.
extern tabshort tabmelange;

#endif
