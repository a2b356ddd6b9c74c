// A solving aid: a group of up to six cells (a hexa's, typically) with the
// candidate digits of each, and the hidden-subset rule: when k digits can
// only go into k cells of the group, those cells hold nothing else.
// Positions 1 to 6 are kept at index position - 1; masks of digits and of
// positions are 6-bit masks, bit d - 1 for digit or position d.
#ifndef KUTO_BOARD_GROUPECAND_H
#define KUTO_BOARD_GROUPECAND_H

#include <cstdint>

class groupecand {
 public:
  // Candidate mask and cell number of each position.
  uint8_t tabcand[6];
  int16_t cases[6];
  // Positions in use, 1 to nombre; more than six count as six.
  int16_t nombre;
  int16_t inutilise;
  int16_t positions;
  int16_t chiffres;

  groupecand() { raz(); }
  ~groupecand() { raz(); }

  void raz();
  void setnombre(int16_t n) { nombre = n; }
  // An index outside 0 to 5 is ignored, and reads 0.
  void setcase(int16_t i, int16_t c);
  void setcand(int16_t i, uint8_t masque);
  uint8_t cand(int16_t i) const;
  void setpositions(int16_t masque) { positions = masque; }
  void setchiffres(int16_t masque) { chiffres = masque; }

  int16_t positionsde(int16_t d) const;
  // 0, 1, or 2 for two positions or more.
  int16_t nbpositions(int16_t d) const;
  int16_t nbchiffres() const;
  int16_t nbchiffrespos() const;
  int16_t unionpositions() const;
  // The rule for the digits of a, which the caller has also set as
  // chiffres; true when a mask changed.
  bool restreint(int16_t a);

 private:
  int16_t nbutiles() const { return nombre < 0 ? 0 : nombre > 6 ? 6 : nombre; }
};

#endif
