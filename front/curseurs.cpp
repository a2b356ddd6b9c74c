#include "front/curseurs.h"

void debutattente() { ++nbattente; }

void finattente() {
  if (--nbattente < 0) nbattente = 0;
}
