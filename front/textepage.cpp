/*
 * Expands one include file into two static tables of coded texts, shared texts by role and body
 * lines in file order, and lends pointers into them.
 */
#include "front/textepage.h"

#include "lib/decodetexte.h"

namespace {

// The roles of the table come in the order of their enumeration.
constexpr bool rolesenordre() {
  // Each shared text must carry the next role number, and the final count must reach
  // NBTEXTESPARTAGES, so a swapped, doubled or absent role stops the build.
  int16_t attendu = 0;
#define PARTAGE(role, clair) \
  if (role != attendu++) return false;
#define CORPS(page, style, x, y, clair)
#include "front/textepage.inc"
#undef PARTAGE
#undef CORPS
  return attendu == NBTEXTESPARTAGES;
}
static_assert(rolesenordre(), "one shared text per role, in the order of the roles");

// Both tables are built at their first use.
const char* const* partages() {
  // Being local, the table is ready even for a caller that runs during the start-up of globals.
  static const char* const t[] = {
#define PARTAGE(role, clair) TEXTECODE(clair),
#define CORPS(page, style, x, y, clair)
#include "front/textepage.inc"
#undef PARTAGE
#undef CORPS
  };
  return t;
}

struct tablecorps {
  const lignecorps* lignes;
  int16_t nombre;
};

tablecorps corps() {
  static const lignecorps t[] = {
#define PARTAGE(role, clair)
#define CORPS(page, style, x, y, clair) {page, style, x, y, TEXTECODE(clair)},
#include "front/textepage.inc"
#undef PARTAGE
#undef CORPS
  };
  return {t, static_cast<int16_t>(sizeof t / sizeof t[0])};
}

}  // namespace

const char* codepartage(int16_t role) { return role >= 0 && role < NBTEXTESPARTAGES ? partages()[role] : nullptr; }

// The array has no end mark: read only nblignescorps() lines.
const lignecorps* lignescorps() { return corps().lignes; }

int16_t nblignescorps() { return corps().nombre; }
