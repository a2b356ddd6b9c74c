// Files as the library reaches them: the four binary open modes over the C
// streams, and whole-file operations (existence, removal, renaming, wiping,
// copying, comparing, appending). A file that cannot be opened is not
// reported: reading it gives nothing, writing to it writes nothing.
#ifndef KUTO_LIB_FICHIERS_H
#define KUTO_LIB_FICHIERS_H

#include <cstdint>
#include <cstdio>

class chaine;
class liste;

// The read and update openers clear the caller's end flag.
FILE* ouvrelire(const char* chemin, uint8_t& fin);
FILE* ouvreecrire(const char* chemin);
FILE* ouvremodif(const char* chemin, uint8_t& fin);
FILE* ouvreajout(const char* chemin);
bool ouvrelireref(FILE*& f, const char* chemin, uint8_t& fin);
bool ouvremodifref(FILE*& f, const char* chemin, uint8_t& fin);
void ouvreajoutref(FILE*& f, const char* chemin);
void ouvreecrireref(FILE*& f, const char* chemin);
// Answers whether every byte reached the file.
bool fermefichier(FILE* f);

// A regular file that can be opened for reading (a folder is not a file).
bool existefichier(const char* chemin);
bool fichiervide(const char* chemin);
bool effacefichier(const char* chemin);
// Never replaces an existing file of the new name.
bool renommefichier(const char* ancien, const char* nouveau);
// Overwrite, rename to a name of "z"s, remove; true when the renamed file
// was removed.
bool effacesur(const char* chemin);
bool effacesimple(const char* chemin);
bool copiefichier(const char* source, const char* cible);
// Same number of lines, each pair equal ignoring case.
bool comparefichiers(const char* a, const char* b);
// Both files read and hold the same bytes.
bool memesoctets(const char* a, const char* b);
// The source is wiped only after a copy that reads back identical.
bool deplacesur(const char* source, const char* cible);
bool deplacesimple(const char* source, const char* cible);
bool copielignes(const char* chemin, FILE* f);
void creefichier(const char* chemin, const char* texte);
void creefichiervide(const char* chemin);
void videfichiers(const liste& chemins);
void ajouteligne(const char* chemin, const char* texte);
void ajouteligne2(const char* chemin, const char* a, const char* b);
int32_t sommefichier(const char* chemin);

// The date stamp item "A,DATE=yyyymmdd-hhmmss" of a list.
char* itemdate(chaine& sortie);
int32_t otedate(liste& l);
void fixedate(liste& l);

#endif
