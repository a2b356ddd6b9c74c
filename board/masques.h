// Sets of the digits 1 to 6 as 6-bit masks (bit d - 1 for digit d, 63 for
// all six): the tables built once at start-up, their accessors, and small
// counting helpers.
#ifndef KUTO_BOARD_MASQUES_H
#define KUTO_BOARD_MASQUES_H

#include <cstdint>

class chaine;

// Indexed by digit 0 to 7.
extern int16_t bitchiffre[8];
extern int16_t complchiffre[8];
// Indexed by mask 0 to 63.
extern char nbbits[64];
// [k][n]: the number of ways of choosing k of n, for 1 <= k <= n <= 6.
extern int16_t tabcomb[7][7];
// Row m: the digit count c, the c digits of m, then the other digits.
extern int16_t chiffresmasque[64][7];
// Entry 0 is 0; then the masks of exactly two (three) digits, ascending.
extern int16_t masquespaires[16];
extern int16_t masquestriples[21];

int16_t bitdechiffre(int16_t d);
int16_t compldechiffre(int16_t d);
int16_t nbbitsde(int16_t m);
bool achiffre(int16_t d, int16_t m);
int16_t complement63(int16_t m);
int16_t etbits(int16_t a, int16_t b);
int16_t oubits(int16_t a, int16_t b);
// Bit n - 1 of m for n = 1 to 6; 0 for any other n.
int16_t bitn(int16_t n, int16_t m);

void inittabchiffres();
void inittabcomb();
void inittabmasques();
// The same mask tables as inittabmasques, by its own bit count.
void calcmasques();

// n! for 0 <= n <= 6, else 0.
int16_t factorielle(int16_t n);
// C(n, k) for 1 <= k <= n <= 6, else 0.
int16_t combinaison(int16_t k, int16_t n);
// b! / a! for 1 <= a <= b <= 6, else 0.
int16_t quotfact(int16_t a, int16_t b);
int16_t nbpaires(int16_t n);
int16_t nbtriples(int16_t n);
// The digit of a one-digit mask, else 0.
int16_t chiffredebit(int16_t m);
int16_t chiffresde(int16_t out[7], int16_t m);
int16_t separechiffres(int16_t dans[6], int16_t hors[6], int16_t m);
// '(1;2;3)'; the empty mask gives "()".
void textemasque(chaine& out, int16_t m);
// Kind 'C': the digits of the pair (triple) i; 'R': the other digits; 'T':
// both, the pair's first. Returns the pair's (triple's) digit count, or the
// count of the others for 'R'; another kind writes six zeros and returns 0.
int16_t chiffrespaire(char kind, int16_t out[6], int16_t i);
int16_t chiffrestriple(char kind, int16_t out[6], int16_t i);
int16_t zeroshorts(int16_t n, int16_t* a);
int16_t zerochars(int16_t n, char* a);

#endif
