// Running commands and programs and waiting for their end. Each answers
// whether the program could be started; its exit status is not used.
#ifndef KUTO_LIB_COMMANDES_H
#define KUTO_LIB_COMMANDES_H

// The whole text goes to the system's command interpreter, which may run
// anything it says: pass only the program's own constant texts, never a
// text that comes from outside (a file, the player, the command line).
bool lancesysteme(const char* commande);
// The program, by its path, receives the text as its one argument, whole,
// whatever blanks, quotes or shell characters it holds.
bool lancecommande(const char* programme, const char* argument);
// The file in the system's text editor; false where there is none.
bool ouvrenotepad(const char* fichier);

#endif
