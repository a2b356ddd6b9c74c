// A stack of signed 16-bit values on the heap, pushed and popped at both
// ends, growing and shrinking by a fixed step.
#ifndef KUTO_LIB_PILESHORT_H
#define KUTO_LIB_PILESHORT_H

#include <cstdint>

class pileshort {
 public:
  int16_t* valeurs = nullptr;  // [0] .. [nombre - 1]; the back is the last
  int32_t nombre = 0;
  int32_t capacite = 0;  // storage exists exactly when capacite > 0
  int32_t pas = 10;      // a step below 1 works as 1

  pileshort() = default;
  ~pileshort() { vide(); }
  pileshort(const pileshort&) = delete;
  pileshort& operator=(const pileshort&) = delete;

  // Releases the storage; a stack that had some then grows 1 slot at a time.
  void vide();
  void setpas(int16_t p) { pas = p; }
  void copie(const pileshort& autre);
  void empile(int16_t v);
  void empiledebut(int16_t v);
  // An empty stack pops 0 and stays as it is.
  int16_t depile();
  int16_t depiledebut();
  int16_t dernier() const { return nombre > 0 ? valeurs[nombre - 1] : 0; }

 private:
  int32_t pasutile() const { return pas < 1 ? 1 : pas; }
  // New storage of n slots holding the values, moved by decalage slots.
  void realloue(int32_t n, int32_t decalage);
};

#endif
