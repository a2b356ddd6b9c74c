// Library start-up, what it learns of the system, the library's module
// initialisers and the trace hooks. The hooks accept texts and write
// nothing: callers keep their trace calls, no trace is ever produced.
#ifndef KUTO_LIB_INITLIB_H
#define KUTO_LIB_INITLIB_H

#include <cstdint>

#include "lib/chaine.h"

extern char titreappli[35];  // at most 34 chars; the caption of message boxes
extern chaine cheminexe;     // the program file's path, "/" separators
extern chaine argscmd;       // the command line without the program's path
extern chaine nomutilisateur;
extern int16_t largeurecran, hauteurecran, demilargeur, demihauteur;
extern int16_t largeurutile, hauteurutile;  // 0 when the work area is unknown
extern uint8_t aleafait, autotestfait;
extern const char* prefixetrace;  // "//"

// Called once by the entry function: title, command line, random seed,
// date buffers, screen.
void initlib(const char* titre);
void litcmdline();
void litutilisateur();
void litecran();
void initalea();
bool volumepresent(char lettre);
char* nomvolume(chaine& resultat, char lettre);
// The self-test of the text routines; true on failure.
bool autotest();
// Runs the self-test once, when asked, and shows a box on failure.
void verifauto(bool demande);

// Each traces its name and calls the one below it.
void initlibun();
void initlibdeux();
void initlibdeuxb();

void tracevide();
void trace(const char* prefixe, const char* a, const char* b);
void tracetxt(const char* t);
void trace0();
int32_t traceval(int32_t v);
void* tracepoint(void* p);
const void* tracepointc(const void* p);
char* tracetexte(char* p);
void* passepoint(void* p);
void ignore1(int32_t v);
void ignore2(int32_t v);
// Checkpoints: places where a debugging session once stopped.
void repere0();
void repere1();
void repere2();
void repere3();
void repere4();
void repere5();
void repere6();
void repere7();
void repere8();
void repere9();
void reperetrace();

#endif
