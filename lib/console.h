// The console keyboard: a key waiting, a key read without echo. Where the
// program has no console keyboard no key ever waits, so the readers answer
// 0 ("no key") and the waits return at once instead of waiting for ever.
#ifndef KUTO_LIB_CONSOLE_H
#define KUTO_LIB_CONSOLE_H

#include <cstdint>

// Returns once a key is waiting (it stays unread), or at once without a
// keyboard.
void attendtouche();
// 0 when no key is waiting; else one code as a char, a to z turned to
// capitals with the flag.
char litcar(bool majuscule);
// 0 when no key is waiting; else one key: an extended key (224 then its
// code) gives 4000 plus its code, a function key (0 then its code) 1000 plus
// its code, any other code itself, a to z turned to capitals with the flag.
int16_t litcode(bool majuscule);
// 0 when no key is waiting; else reads one code into c, a to z turned to
// capitals, and answers 1.
int16_t litcarmaj(char& c);
char attendcar(bool majuscule);
int16_t attendcode(bool majuscule);

#endif
