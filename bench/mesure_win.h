// The clock of the Windows benchmarks: the performance counter in
// milliseconds, and the median of a set of durations.
#ifndef KUTO_BENCH_MESURE_WIN_H
#define KUTO_BENCH_MESURE_WIN_H

#include <windows.h>

#include <algorithm>
#include <vector>

inline double maintenant() {
  static LARGE_INTEGER frequence = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

inline double mediane(std::vector<double> durees) {
  std::sort(durees.begin(), durees.end());
  const size_t n = durees.size();
  return n % 2 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2;
}

#endif
