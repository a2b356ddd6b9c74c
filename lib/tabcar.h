// Character codes and translation tables. Chars are signed bytes in texts;
// tables are indexed by their codes 0 to 255.
#ifndef KUTO_LIB_TABCAR_H
#define KUTO_LIB_TABCAR_H

#include <cstdint>

class chaine;

// codecar gives the code 0 to 255 of a char, codesigne the signed form
// -128 to 127 of a code, codeboucle wraps a value once into 0 to 255.
int16_t codecar(char c);
int16_t codesigne(int16_t v);
int16_t codeboucle(int16_t v);

// A map from every byte to a byte, applied to texts in place; identity until
// pairs are set. It holds no heap memory.
class tabcar {
 public:
  // Set when a pair has a source or target code below 32; nothing reads it.
  char special;
  uint8_t table[256];

  // Both leave the table at identity.
  tabcar();
  ~tabcar();

  // Setting images. identite and reinit reset to identity; fixepaires maps
  // each char of sources to the char of cibles at the same place (a later
  // pair wins) and changes nothing unless both have one length above 0;
  // fixeplage gives the codes a to b the image v.
  void identite();
  void reinit();
  void fixepaires(const char* sources, const char* cibles);
  void fixepaire(char source, char cible);
  void fixeplage(int16_t a, int16_t b, uint8_t v);

  // Using the table. traduit and traduitpaires (fixepaires first) turn the
  // text in place and give its length; bijection tells whether the table
  // is a permutation; paires lists its printable changes (codes 32 and up
  // whose image is 32 and up and another code), pair by pair.
  int16_t traduit(char* t) const;
  int16_t traduitpaires(char* t, const char* sources, const char* cibles);
  bool bijection() const;
  void paires(chaine& sources, chaine& cibles) const;
};

// In place: accented capitals, resp. small letters, of Windows-1252 become
// plain ones. The lists differ: small í, ó, ú, ù and ñ lose their accents,
// their capitals keep them.
void sansaccentmaj(char* t);
void sansaccentmin(char* t);

#endif
