// The busy count: drawing and loading raise it for as long as they work.
#ifndef KUTO_FRONT_CURSEURS_H
#define KUTO_FRONT_CURSEURS_H

#include <cstdint>

// Never below 0.
extern int16_t nbattente;

void debutattente();
// Lowers the count; one without a matching debutattente leaves it at 0.
void finattente();

#endif
