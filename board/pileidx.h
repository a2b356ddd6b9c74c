// A stack of distinct indices 0 to its capacity (cell or hexa numbers) for
// propagation work: pushing an index already there moves it to the top.
// A presence byte per index makes membership one look-up. Until alloue,
// every operation does nothing and gives 0.
#ifndef KUTO_BOARD_PILEIDX_H
#define KUTO_BOARD_PILEIDX_H

#include <cstdint>
#include <memory>

class pileidx {
 public:
  // Slots 0 to nombre - 1 hold the stack, the top last.
  std::unique_ptr<int16_t[]> valeurs;
  // One byte per index 0 to capacite, 1 while it is in the stack.
  std::unique_ptr<uint8_t[]> presence;
  int16_t capacite = 0;
  int16_t nombre = 0;

  pileidx() = default;
  pileidx(const pileidx&) = delete;
  pileidx& operator=(const pileidx&) = delete;

  void raz();
  // Room for n indices; a negative n leaves the stack without arrays.
  void alloue(int16_t n);
  bool alloues() const { return valeurs != nullptr; }
  // False, and nothing changes, for an index outside 0 to capacite or a new
  // index on a full stack.
  bool empile(int16_t v);
  void retire(int16_t v);
  int16_t depile();
  bool present(int16_t v) const { return dedans(v) && presence[v]; }
  // Shuffles a stack of more than four indices.
  void melange();

 private:
  bool dedans(int16_t v) const { return alloues() && v >= 0 && v <= capacite; }
};

#endif
