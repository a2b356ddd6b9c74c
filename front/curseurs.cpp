/*
 * Nested jobs share one count, so only its steps from 0 to 1 and back to 0 update the cursor.
 */
#include "front/curseurs.h"

void debutattente() {
  if (++nbattente == 1) setcurseur(0);
}

void finattente() {
  if (--nbattente == 0) setcurseur(0);
  if (nbattente < 0) nbattente = 0;
}
