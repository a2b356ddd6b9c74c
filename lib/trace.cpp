// The trace hooks: every trace ends in tracevide, which writes nothing.
#include "lib/initlib.h"

const char* prefixetrace = "//";

void tracevide() {}
void trace(const char*, const char*, const char*) { tracevide(); }
void tracetxt(const char*) { tracevide(); }
void trace0() { tracevide(); }
// The value comes back unchanged, so a call can wrap an expression without altering its result;
// the pointer versions below do the same.
int32_t traceval(int32_t v) {
  tracevide();
  return v;
}
void* tracepoint(void* p) {
  tracevide();
  return p;
}
const void* tracepointc(const void* p) {
  tracevide();
  return p;
}
char* tracetexte(char* p) {
  tracevide();
  return p;
}
// Returns p directly, without passing through tracevide.
void* passepoint(void* p) { return p; }
void ignore1(int32_t) {}
void ignore2(int32_t) {}
void repere0() {}
void repere1() {}
void repere2() {}
void repere3() {}
void repere4() {}
void repere5() {}
void repere6() {}
void repere7() {}
void repere8() {}
void repere9() {}
// Unlike the numbered routines above, this one calls tracevide.
void reperetrace() { tracevide(); }
