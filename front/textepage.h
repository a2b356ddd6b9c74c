// The texts of the rules pages, stored coded: the shared texts and face
// names by role, and the body lines of every page in drawing order with
// their place and style. front/textepage.inc holds them as plain text.
#ifndef KUTO_FRONT_TEXTEPAGE_H
#define KUTO_FRONT_TEXTEPAGE_H

#include <cstdint>

// Roles of the shared texts, in the order of the table.
enum : int16_t {
  TP_POLICETITRE,
  TP_POLICECORPS,
  TP_COUVERTURE1,
  TP_COUVERTURE2,
  TP_PIED,
  TP_LEGENDEA,
  TP_LEGENDEB,
  TP_BANDEAU,
  TP_FIN,
  NBTEXTESPARTAGES
};

// One body line: its page (2 to 9), its style ('H' heading, 'B' plain, 'E'
// emphasis), its left end and vertical middle in millimetres from the
// page's centre with y up, and its coded text.
struct lignecorps {
  int16_t page;
  char style;
  int16_t x;
  int16_t y;
  const char* code;
};

// The coded text of a role, null for a number outside the table.
const char* codepartage(int16_t role);

// The body lines of all pages, page after page.
const lignecorps* lignescorps();
int16_t nblignescorps();

#endif
