// The tools' own random numbers: the same seed gives the same grids on
// every machine and library, unlike rand() and std::shuffle.
#ifndef KUTO_TOOLS_GRILLES_ALEA_H
#define KUTO_TOOLS_GRILLES_ALEA_H

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

struct alea {
  std::mt19937 gen;
  explicit alea(uint32_t graine) : gen(graine) {}
  // A number from 0 up to but not including n (n above 0).
  uint32_t tire(uint32_t n) { return static_cast<uint32_t>(gen() % n); }
  template <class T>
  void melange(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; i--) std::swap(v[i - 1], v[tire(static_cast<uint32_t>(i))]);
  }
};

#endif
