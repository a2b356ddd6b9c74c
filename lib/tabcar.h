// Character codes and translation tables. Chars are signed bytes in texts;
// tables are indexed by their codes 0 to 255.
#ifndef KUTO_LIB_TABCAR_H
#define KUTO_LIB_TABCAR_H

#include <cstdint>

class chaine;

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

  tabcar();
  ~tabcar();

  void identite();
  void reinit();
  void fixepaires(const char* sources, const char* cibles);
  void fixepaire(char source, char cible);
  void fixeplage(int16_t a, int16_t b, uint8_t v);
  int16_t traduit(char* t) const;
  int16_t traduitpaires(char* t, const char* sources, const char* cibles);
  bool bijection() const;
  void paires(chaine& sources, chaine& cibles) const;
};

void sansaccentmaj(char* t);
void sansaccentmin(char* t);

#endif
