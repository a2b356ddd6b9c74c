// Canonical names of the lattice. A node is the expanded rendering of its
// normalised path ("AAB", "DD", the origin ""); a cell is a node followed by
// ":AB" (corners node, node + A, node + B) or ":AF" (node, node + A,
// node + F); an edge a node followed by ":A", ":B" or ":C"; a hexa is named
// by its centre node, with a leading "X" mark in definitions.
//
// Every function here works through the one scratch position vectemp:
// none of them may run inside another's step.
#ifndef KUTO_BOARD_NOMS_H
#define KUTO_BOARD_NOMS_H

#include <cstdint>

#include "board/geohexa.h"
#include "lib/chaine.h"
#include "lib/liste.h"
#include "lib/tabcar.h"

extern vechexa vectemp;

// Turns by 60, 120 and 180 degrees, and the mirrors across the line
// perpendicular to A and across the A-D line; each built on first use.
extern tabcar tabtourne[3];
extern char tabtournefait[3];
extern tabcar tabmiroir[2];
extern char tabmiroirfait[2];

// Mode 'C' renders the node path compact ("A3B:AB"), any other expanded.
void nomcanon(int16_t mode, chaine& out, const char* nom);
void nomcanonlong(chaine& out, const char* nom);
void canonise(chaine& nom);
// The triangle-suffix step of nomcanon alone.
void normetri(chaine& out, const char* nom);
void nomarete(int16_t mode, chaine& out, const char* nom);
void nomaretelong(chaine& out, const char* nom);
// The edge-suffix step of nomarete alone.
void normearete(chaine& out, const char* nom);

void ajoutex(chaine& nom);
void otex(chaine& nom);
void ajoutexliste(liste& l);
void otexliste(liste& l);

// A code wrapped cyclically into 'A'..'F'.
char boucleaf(int code);
// In place: every letter A to F, either case, becomes the next capital.
void lettresuivante(char* texte);
void tourne60(char* texte);
void tourne120(char* texte);
void tourne180(char* texte);
void miroirad(char* texte);
void miroirbf(char* texte);

void prefixe(chaine& out, const char* texte, const char* debut);
// Steps of the parsed, unnormalised path in the directions of the letters.
int16_t nbpas(const char* chemin, const char* lettres);
bool estlettreaf(char c);

#endif
