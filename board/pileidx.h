// Containers of distinct indices 0 to their capacity (cell or hexa numbers)
// for propagation work, each with a presence byte per index, so that
// membership is one look-up: pileidx, a stack in which pushing an index
// already there moves it to the top, and fileidx, a ring queue that ignores
// an index already waiting. Until alloue, every operation does nothing and
// gives 0.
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
  bool present(int16_t v) const;
  // Shuffles a stack of more than four indices.
  void melange();
};

// It holds at most capacite - 1 indices: tete = queue means empty.
class fileidx {
 public:
  std::unique_ptr<int16_t[]> valeurs;
  // One byte per index 0 to capacite, 1 while it waits.
  std::unique_ptr<uint8_t[]> presence;
  int16_t capacite = 0;
  // The slot of the next index to take out, and of the next to put in.
  int16_t tete = 0;
  int16_t queue = 0;

  fileidx() = default;
  fileidx(const fileidx&) = delete;
  fileidx& operator=(const fileidx&) = delete;

  void raz();
  // n slots; a negative n leaves the queue without arrays.
  void alloue(int16_t n);
  bool alloues() const { return valeurs != nullptr; }
  // False, and nothing changes, for an index outside 0 to capacite or a new
  // index on a full queue; true when v waits after the call.
  bool enfile(int16_t v);
  int16_t defile();
  int16_t taille() const;
  // queue, plus capacite when the waiting indices wrap past the end.
  int16_t fin() const;
  bool present(int16_t v) const;
  // Shuffles the waiting indices when more than four wait from slot 0 on.
  void melange();
};

#endif
