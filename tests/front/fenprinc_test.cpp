// What every message of the main window shares: the pool of temporary
// texts emptied on the way in unless a box is open, and the redraw request
// served on the way out.
#include "front/fenprinc.h"

#include <gtest/gtest.h>

#include "lib/message.h"
#include "lib/piletemp.h"

namespace {

TEST(Fenprinc, LaPileTemporaireSurvitAUneBoite) {
  videtemp();
  const char* tenu = wtexte("tenu par un gestionnaire");
  // A message of the box's own loop: the outer handler still holds it.
  boitesouvertes = 1;
  entreemessage(true);
  EXPECT_EQ(typefen, 2);
  ASSERT_EQ(piletemp.nombre(), 1);
  EXPECT_STREQ(tenu, "tenu par un gestionnaire");
  boitesouvertes = 0;
  entreemessage(false);
  EXPECT_NE(typefen, 2);
  EXPECT_EQ(piletemp.nombre(), 0);
}

TEST(Fenprinc, DemandeDeRedessin) {
  struct cas {
    uint8_t demande;
    bool principale;
    int16_t verrou;
    uint8_t prete;
    bool invalide;  // the client area is invalidated now
    uint8_t reste;  // the request left for a later message
  };
  const cas table[] = {
      {1, true, 0, 1, true, 0},    // served
      {1, true, 0, 0, false, 0},   // dropped: the window is not ready
      {1, true, 1, 1, false, 1},   // waits while the window is placed
      {1, false, 0, 1, false, 1},  // waits for a message of the main window
      {0, true, 0, 1, false, 0},   // nothing asked
  };
  for (const cas& c : table) {
    aredessiner = 0;
    if (c.demande) demanderedessin();
    verrouredessin = c.verrou;
    fenprete = c.prete;
    EXPECT_EQ(servisredessin(c.principale), c.invalide) << int(c.demande) << c.principale << c.verrou << int(c.prete);
    EXPECT_EQ(aredessiner, c.reste) << int(c.demande) << c.principale << c.verrou << int(c.prete);
  }
  aredessiner = 0;
  verrouredessin = 0;
  fenprete = 0;
}

}  // namespace
