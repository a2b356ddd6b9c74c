#include "front/appli.h"

#include "lib/decodetexte.h"

// The pages centre their title and set the registered sign a little right
// of it: the prefix is the product name alone.
const char* prefixetitre() { return decodetexte(TEXTECODE("K-U-TO")); }
