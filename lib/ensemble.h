// A set of the integers base .. dernier, one bit each, either in the
// object's own 32 bits or in a caller's buffer of (n + 7) / 8 bytes.
// Element e is bit e - base; an element whose bit lies outside the storage
// is ignored (never added, never contained).
#ifndef KUTO_LIB_ENSEMBLE_H
#define KUTO_LIB_ENSEMBLE_H

#include <cstdint>

class ensemble {
 public:
  uint16_t n;
  int16_t base;
  int16_t dernier;
  // Result of the last localise.
  int16_t octet;
  int16_t masque;
  int16_t nonmasque;
  uint8_t propre[4];

  // n clamped to 1..1000, base 1, empty.
  explicit ensemble(int n);
  ~ensemble();
  ensemble(const ensemble&) = delete;
  ensemble& operator=(const ensemble&) = delete;

  // Base 1 for any b > 0, else b.
  void setbase(int16_t b);
  void localise(int16_t e);

  void ajoute(int16_t e) { ajoute(e, propre); }
  void ajoute(int16_t e, uint8_t* buffer);
  void enleve(int16_t e) { enleve(e, propre); }
  void enleve(int16_t e, uint8_t* buffer);
  bool contient(int16_t e) const { return contient(e, propre); }
  bool contient(int16_t e, const uint8_t* buffer) const;
  int16_t compte() const { return compte(propre); }
  int16_t compte(const uint8_t* buffer) const;
  void vide() { remplit(propre, 0); }
  void vide(uint8_t* buffer) { remplit(buffer, 0); }
  void plein() { remplit(propre, 255); }
  void plein(uint8_t* buffer) { remplit(buffer, 255); }
  // A new heap text, owned by the caller: the members joined by "-" (1-3-5).
  char* texte() const { return texte(propre); }
  char* texte(const uint8_t* buffer) const;
  // Clears the own bits above the last element and returns the own 32 bits.
  uint32_t bits();

 private:
  int32_t octets(const uint8_t* buffer) const;
  // Bit index of e, or -1 when it lies outside the storage.
  int32_t rang(int16_t e, const uint8_t* buffer) const;
  void remplit(uint8_t* buffer, uint8_t valeur);
};

#endif
