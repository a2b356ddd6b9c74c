// Folder services: existence, creation, the current folder, and listings of
// the entries of a folder that match name patterns, in one of several
// entry formats; deleting or copying every file of such a listing.
#ifndef KUTO_LIB_DOSSIERS_H
#define KUTO_LIB_DOSSIERS_H

#include <cstdint>

#include "lib/plateforme.h"

class chaine;
class liste;

typedef plat_entree entreerep;  // bit 16 of attributs marks a folder

// One step of a search: the first call (premier set, then cleared) starts
// it; true when there is no further match, the search then being closed.
bool fichsuivant(bool& premier, const char* motif, plat_recherche*& recherche, entreerep& e);
bool existe(const char* chemin);
bool existedans(const char* dossier, const char* nom);
bool creerep(const char* chemin);
// With "/" separators; the whole folder, however long.
char* repcourant(chaine& sortie);

// Types: 2 name ("" for a folder), 3 folder "/" name ("" for a folder),
// 4 name "," folder, 5 name, attributes, date, size and folder, 6 by the
// token format, 7 and 8 name, date, folder and size ("" for a folder),
// 9 and 10 the name of a folder ("" for anything else); other: "incorrect".
// An empty folder is the current one: "folder /" is then left out.
char* formatentree(chaine& sortie, int16_t type, const entreerep& e, const char* dossier, const char* jetons);
void listerep(int16_t type, liste& sortie, const char* dossier, const liste& motifs, const char* jetons);
void listerep(int16_t type, liste& sortie, const char* dossier, const liste& motifs);
void listerepmotifs(int16_t type, liste& sortie, const char* dossier, const char* motifs, const char* jetons);
void listerepmotifs(int16_t type, liste& sortie, const char* dossier, const char* motifs);
char* textelisterep(chaine& sortie, int16_t type, const char* dossier, const char* motifs, const char* jetons);
char* textelisterep(chaine& sortie, int16_t type, const char* dossier, const char* motifs);
char* premierfichier(chaine& sortie, int16_t type, const char* motif);
void effacerep(const char* dossier, const char* motifs);
void copierep(const char* source, const char* cible, const char* motifs);

#endif
