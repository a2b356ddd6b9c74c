// Where there is no window system there is no label: the text stays in
// textechrono.
#include "front/chronos.h"

void metlabelchrono(const char*) {}
