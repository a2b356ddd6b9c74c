// Routines that change a text where it lies, in a char buffer owned by the
// caller, and the single-char tests they rest on. None of them allocates a
// result; the caller's buffer must have room for what a routine writes.
// Positions are 1-based where named so, offsets 0-based.
#ifndef KUTO_LIB_TEXTEPLACE_H
#define KUTO_LIB_TEXTEPLACE_H

#include <cstdint>

class chaine;
class liste;

// Single chars; only a to z and A to Z change case.
char majcar(char c);
char mincar(char c);
char carvisible(char c);
bool estchiffre(char c);

// Tests and measures; a null text counts as "".
int16_t longueur(const char* t);
bool estvide(const char* t);
bool nonvide(const char* t);
bool nonblanc(const char* t);
void videtexte(char* t);
char* fintexte(char* t);
char derniercar(const char* t);
int16_t nbblancsdebut(const char* t);
char* apresblancs(char* t);
const char* apresblancs(const char* t);
int16_t longsansblancs(const char* t);
int16_t nbdebutplages(const char* t, const char* plages);

// Case of a whole text.
void majuscules(char* t);
void minuscules(char* t);
char* copiemaj(chaine& dest, const char* t);
char* copiemin(chaine& dest, const char* t);
void copievisible(const char* source, int16_t n, char* dest);

// Cutting, keeping and filling.
void coupegauche(char* t, int16_t n);
void coupedroite(char* t, int16_t n);
void tronque(char* t, int16_t n);
void gardedroite(char* t, int16_t n);
void deplacecar(chaine& dest, char* t);
void completeblancs(char* t, int16_t n);
void blancsn(char* t, int16_t n);
void remplit(char* t, int16_t n, char c);

// Removing chars.
void trimgauche(char* t);
void trimdroite(char* t);
void oteblancs(char* t);
void otedebutcar(char* t, char c);
void otefincar(char* t, char c);
void otedebutde(char* t, const char* modele);
void otefinde(char* t, const char* modele);
void otefinvirgules(char* t);
void finvirgule(char* t);
void otecar(char* t, char c);
void otedoubles(char* t);
void uncaractere(char* t, char c);
void unevirgule(char* t);
void trilettres(char* t);

// Replacing chars.
void remplacecar(char* t, char a, char b);
void remplacepaire(char* t, const char* paire);
void remplacecarliste(liste& l, char a, char b);
void traduit(char* t, const char* ensemble, const char* cibles);
void versslash(char* t);
void versantislash(char* t);
void apostrophes(char* t);
void sanscedille(char* t);

// Copies and overwriting.
char* copien(char* dest, int16_t n, const char* source);
void copieoctets(char* dest, const char* source, int16_t n);
void copiemax(char* dest, int16_t n, const char* source);
void ecrisa(char* t, int16_t p, int16_t n, const char* texte);
void ecrisatexte(char* t, int16_t p, const char* texte);
char* texteinit(chaine& dest, const char* t);

// Inserting and moving blocks.
void inserepos(char* t, int16_t p, const char* texte);
void inserepos0(char* t, int16_t o, const char* texte);
void rotationbloc(char* t, int16_t s, int16_t e, int16_t d);
void echangeitems(char* t, int16_t i, int16_t j);
void inversetexte(char* t);
void inversepart(char* t, int16_t de, int16_t a);
void inverseplage(char* t, int16_t s, int16_t e);
void inversen(char* t, int16_t n);

// Comma items by number, and 1-based ranges.
int16_t offsetitem(int16_t n, const char* t);
char* pointitem(int16_t n, char* t);
void cliprange(int16_t longueur, int16_t& debut, int16_t& nombre);

// Swaps.
void echangeint(int32_t& a, int32_t& b);
void echangeshort(int16_t& a, int16_t& b);
void echangecar(char& a, char& b);
void echangetextes(char* a, char* b);
void echangeoctets(char* a, char* b, int16_t n);

// In-place search and replace (occurrences found ignoring case).
void remplacerec(char* t, int16_t n, const char* ancien, const char* nouveau);
void xsecureplace(char* t, int16_t n, const char* ancien, const char* nouveau);
void pluriel(char* t, int16_t n);
void nettoieslash(char* t);
void nettoiepoints(char* t);

#endif
