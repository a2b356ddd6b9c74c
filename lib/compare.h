// Searches and comparisons of texts. Most ignore the case of a to z only
// (accented letters compare as bytes); pos, contient, nbocc and dernierepos
// keep exact case for paths and lattice names. Positions are 1-based, 0 is
// "not found"; three-way results are 0 equal, 1 greater, 2 smaller. A null
// text counts as "".
#ifndef KUTO_LIB_COMPARE_H
#define KUTO_LIB_COMPARE_H

#include <cstdint>

class chaine;

// A text in a text (the search text second).
int16_t posi(const char* t, const char* cherche);
int16_t pos(const char* t, const char* cherche);
bool contienti(const char* t, const char* cherche);
bool contient(const char* t, const char* cherche);
int16_t posifin(const char* t, const char* cherche);
int16_t posfin(const char* t, const char* cherche);
// Null when the search text does not occur.
const char* pointeapresi(const char* t, const char* cherche);
char* pointeapresi(char* t, const char* cherche);
int16_t nbocci(const char* t, const char* cherche);
int16_t nbocc(const char* t, const char* cherche);
int16_t derniereposi(const char* t, const char* cherche);
int16_t dernierepos(const char* t, const char* cherche);

// Chars.
int16_t poscar(const char* t, char c);
int16_t dernierposcar(const char* t, char c);
int16_t nbcar(const char* t, char c);
int16_t offsetvirgule(int16_t n, const char* t);
bool dansplages(char c, const char* plages);
bool seulementde(const char* t, const char* ensemble);

// Equality, ignoring case.
bool egali(const char* a, const char* b);
bool egali2(const char* a, const char* b, const char* c);
bool differenti(const char* a, const char* b);
bool egalitrim(const char* a, const char* b);
bool egaleitem(const char* a, const char* b);

// Three-way comparisons.
extern int16_t modecompare;
int16_t compareci(const char* a, const char* b);
int16_t compareint(int32_t a, int32_t b);
int16_t comparenat(const char* a, const char* b);
int16_t comparenum(const char* a, const char* b);
int16_t comparemode(int16_t mode, const char* a, const char* b);
int16_t comparetexte(const char* a, const char* b);
int16_t compareitem(const char* a, const char* b);

// Prefixes, suffixes and keywords. The tested text's leading blanks are
// skipped.
bool debutpar(const char* t, const char* prefixe);
int16_t debutpar2(const char* t, const char* prefixe1, const char* prefixe2);
bool finitpar(const char* t, const char* suffixe);
bool mangeprefixe(char* t, const char* prefixe);
bool mangecle(char* t, const char* cle);
bool debutcle(const char* t, const char* cle);
int16_t motcle(chaine& sortie, char* t, const char* motscles);
int16_t mangemotcle(char* t, const char* motscles);
int16_t indicemotcle(const char* t, const char* motscles);
int16_t trouvemotcle(chaine& sortie, const char* t, const char* motscles);

// Signed integers read from texts; overflow wraps in two's complement.
int32_t lisentier(const char* t);
int32_t lisentier2(const char* t);
int32_t valsous(const char* t, int16_t debut, int16_t nombre);

#endif
