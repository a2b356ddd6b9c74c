// Lists of lattice names derived from one another by name arithmetic alone:
// full and partial hexas, corner nodes, neighbour lines, outside and
// enclosed triangles, straight edge runs. Names are canonical expanded
// names without the "X" mark. The origin node's name is the empty text,
// which a list look-up never finds: wherever a node is looked up, the
// origin counts as absent.
//
// Output lists are emptied first unless said otherwise. Every function
// works through vectemp: none may run inside another's step.
#ifndef KUTO_BOARD_TOPO_H
#define KUTO_BOARD_TOPO_H

#include <cstdint>

#include "board/geohexa.h"
#include "lib/chaine.h"
#include "lib/liste.h"

class listecle;

// Comma texts of names relative to a node, built once by initmotifs.
// The six triangles of the node, counter-clockwise from ":AB".
extern chaine motiftriangles;
// The eighteen triangles that touch the node's hexa from outside.
extern chaine motifanneau;
// Three groups: two triangles beyond opposite rims, then the four rim ends.
extern chaine motifopposes;
// The six edges from the node, and the six outer edges of its hexa.
extern chaine motifrayons;
extern chaine motifbords;
// The corners of an ":AB" and of an ":AF" triangle ("" for the node).
extern chaine motifcoinsab;
extern chaine motifcoinsaf;
extern char motifsfaits;

// Set by the grid while it shows context: partial neighbours are then not
// listed as adjacent.
extern char contexcour;

void trianglesnoeud(chaine& out, const char* noeud);
void noeudsvoisins(chaine& out, const char* noeud);
void voisinsdans(liste& out, liste& noeuds, const char* noeud);
int16_t nbtrianglesdans(const char* noeud, liste& cases);
void coinstri(chaine& out, const char* triangle);
void coinstriangles(liste& out, liste& cases);
// The three triangles sharing an edge with the triangle.
void trivoisins(chaine& out, const char* triangle);
// The cells sharing a corner node with the cell.
void voisinscase(chaine& out, liste& inutilisee, liste& cases, const char* cellule);
// The triangles of the full hexas centred on the cell's corners.
void voisinscasehexa(chaine& out, liste& hexas, const char* cellule);
// One line per cell, "cell,  " followed by its neighbours by each rule.
void tablevoisinage(liste& vois, liste& voisctx, liste& cases, liste& hexas);
// Adds the triangles of every hexa to the cells (the list is not emptied).
void triangleshexas(liste& cases, liste& hexas);
// Adds every corner node with six cells to the full list (not emptied) and
// every one with three to five to the partial list.
void hexaspleins(liste& pleins, liste& partiels, liste& cases);
void hexaspleinsnoeuds(liste& pleins, liste& partiels, liste& cases, liste& noeuds);
// The non-cell triangles touching the full hexas: those reachable from
// outside through shared edges, and the holes.
void triexterieurs(liste& enclos, liste& exterieurs, liste& cases, liste& hexas);
// The edges of the full hexas as straight runs ("D:AA"): the inner lines
// and the outline.
void lignesgrille(liste& hexas, liste& interieur, liste& contour);
void separearetes(liste& rayons, liste& bords);
void joindrearetes(liste& aretes);
// "cc:" hexa "," full neighbour, "cp:" hexa "," partial neighbour.
void adjacenceshexa(liste& out, liste& pleins, liste& partiels);
// Two cells beyond opposite rims of a hexa: "a,b,  hx=" and the hexa's
// position; into the second list too when the four rim ends are full hexas.
void paireshx(liste& paires, liste& paires4, liste& cases, liste& hexas);
// A cell beyond a rim, then the three triangles of the hexa on the far side.
void triopposes(liste& out, liste& cases, liste& hexas);
// Removes the nodes without solution whose triangles the neighbours cover.
void otehexascouverts(liste& noeuds, liste& inutilisee, listecle& solutions);
// 0 to 3, from the most full neighbours any hexa has.
int16_t cotesliberes(vechexa& travail, liste& hexas);
void otepourcent(char* texte);

void initmotifs();
// Module initialisers: the lattice, and the board model's top one.
void inittopo();
void initmodes();

#endif
