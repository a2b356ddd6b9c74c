// Without a window system there is no picture to keep: every text is
// written by the text call of the stand-in drawing services.
#include "front/glyphes.h"

bool glyphe_ecrit(hcontexte, const descglyphe&, const fonduni*, int16_t, int16_t) { return false; }
