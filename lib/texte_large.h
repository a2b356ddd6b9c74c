// Wide measures of texts for the library's own implementation: lengths and
// walks are computed in size_t, and only the values handed out through the
// public routines are cut to 16 bits. A null text counts as "".
#ifndef KUTO_LIB_TEXTE_LARGE_H
#define KUTO_LIB_TEXTE_LARGE_H

#include <cstddef>
#include <cstring>

inline const char* sur(const char* t) { return t ? t : ""; }
inline size_t lg(const char* t) { return t ? std::strlen(t) : 0; }

// Length of the text without its trailing blanks.
inline size_t lgsansblancs(const char* t) {
  size_t n = lg(t);
  while (n > 0 && t[n - 1] == ' ') --n;
  return n;
}

inline size_t lgblancsdebut(const char* t) {
  size_t n = 0;
  if (t)
    while (t[n] == ' ') ++n;
  return n;
}

#endif
