/*
 * Start-up calls in a fixed order: initmodes runs all of inittopo before its own tables.
 */
#include "board/masques.h"
#include "board/topo.h"
#include "lib/initlib.h"

void inittopo() {
  trace(prefixetrace, "MODULE: ", "topo");
  initlibdeuxb();
  initmotifs();
}

void initmodes() {
  trace(prefixetrace, "MODULE: ", "modes");
  inittopo();
  inittabchiffres();
  inittabmasques();
}
