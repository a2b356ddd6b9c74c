/*
 * Brackets the handling of a message: temporary texts are dropped on entry, and a pending redraw
 * is answered on exit.
 */
#include "front/fenprinc.h"

#include "lib/message.h"
#include "lib/piletemp.h"

void demanderedessin() { aredessiner = 1; }

void entreemessage(bool principale) {
  typefen = principale ? 2 : 0;
  if (boitesouvertes == 0) videtemp();
}

bool servisredessin(bool principale) {
  if (!aredessiner || !principale || verrouredessin != 0) return false;
  aredessiner = 0;
  return fenprete != 0;
}
