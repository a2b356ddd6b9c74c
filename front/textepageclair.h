// The texts of the rules pages as plain text, for the tests and the
// picture generator; the game itself keeps only their coded form
// (front/textepage.h).
#ifndef KUTO_FRONT_TEXTEPAGECLAIR_H
#define KUTO_FRONT_TEXTEPAGECLAIR_H

#include <cstdint>
#include <vector>

// A body line as the table gives it: page, style, place and text.
struct corpsclair {
  int16_t page;
  char style;
  int16_t x, y;
  const char* texte;
};

// The shared texts in the order of their roles.
inline std::vector<const char*> partagesclairs() {
  std::vector<const char*> v;
#define PARTAGE(role, clair) v.push_back(clair);
#define CORPS(page, style, x, y, clair)
#include "front/textepage.inc"
#undef PARTAGE
#undef CORPS
  return v;
}

inline std::vector<corpsclair> corpsclairs() {
  std::vector<corpsclair> v;
#define PARTAGE(role, clair)
#define CORPS(page, style, x, y, clair) v.push_back({page, style, x, y, clair});
#include "front/textepage.inc"
#undef PARTAGE
#undef CORPS
  return v;
}

#endif
