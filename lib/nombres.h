// Numbers and scratch texts. Short result texts are written into one
// rotating 150-byte area and lent: nobody releases them, and they stay
// intact for roughly the next 150 bytes of scratch texts.
#ifndef KUTO_LIB_NOMBRES_H
#define KUTO_LIB_NOMBRES_H

#include <cstdint>

// The scratch area.
extern char zonetemp[150];
extern int16_t zonetemppos;
extern char* zonetempsuite;
char* reservetemp(int16_t n);
char* validetemp(char* t);

// Writers into the scratch area.
char* txtint(int32_t n);
char* txtintn(int32_t n, int16_t largeur);
char* txtreel(float x);
char* txtlong(int64_t n);
char* pluriels(int32_t n);
char* txtcar(char c);
char* txtouinon(int32_t v);
char* txtouinonopt(int32_t v, const char* options);
void otezeros(char* t);

// Hexadecimal.
extern const char refhexa[17];
int16_t txthex(char* t, int16_t largeur, int32_t v);
void ajoutetxthex(char* t, int16_t largeur, int32_t v);
int16_t nbchiffres(int32_t n);
void formatzeros(char* t, int32_t n);

// Integer and boolean primitives.
int32_t non(int32_t v);
int32_t non(char c);
int32_t nonbool(int32_t v);
int32_t nonshort(int16_t v);
int32_t nonshort2(int16_t v);
int32_t oui(int32_t v);
int32_t ouishort(int16_t v);
bool pair(int32_t v);
bool impair(int32_t v);
int32_t choix(int32_t drapeau, int32_t a, int32_t b);
int16_t bascule(int16_t v, int16_t a, int16_t b);
int32_t distmanh(int32_t a, int32_t b, int32_t c, int32_t d);
float degrad(float degres);
int32_t maxi(int32_t a, int32_t b);
int32_t maxi3(int32_t a, int32_t b, int32_t c);
int32_t mini(int32_t a, int32_t b);
int32_t mini3(int32_t a, int32_t b, int32_t c);
bool entre(int32_t a, int32_t bas, int32_t haut);
bool entre2(int32_t a, int32_t bas1, int32_t haut1, int32_t bas2, int32_t haut2);
bool egalshort(int32_t a, int32_t b);
bool egalint(int32_t a, int32_t b);
bool egalint2(int32_t a, int32_t b, int32_t c);
bool egalint3(int32_t a, int32_t b, int32_t c, int32_t d);
int32_t boucle(int32_t a, int32_t bas, int32_t haut);
int32_t boucletours(int32_t a, int32_t bas, int32_t haut, int32_t& tours);
int32_t borne(int32_t a, int32_t bas, int32_t haut);
int32_t modulo(int32_t a, int32_t b);
int32_t quotient(int32_t a, int32_t b);
int32_t hasard(int32_t a, int32_t b);
int16_t arrondi(float x);

#endif
