#include "front/fenprinc.h"

void demanderedessin() { aredessiner = 1; }
