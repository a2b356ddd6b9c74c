/*
 * Checks the lattice functions that turn names into the cells, nodes, hexas and edges around them.
 * A node is a path of letters A to F, sixty degrees apart, and the origin is the empty name; each
 * node owns the cells :AB and :AF, and a hexa is the six cells around a node. Tests fill lists by
 * hand, run a function and compare the lists it leaves. They rely on global patterns built
 * beforehand, and several results hinge on the origin serving as a centre yet not being found in a
 * list.
 */
#include "board/topo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/masques.h"
#include "board/noms.h"
#include "lib/listecle.h"

namespace {

class Topo : public ::testing::Test {
 protected:
  // The patterns and mask tables are globals shared by the whole suite, so they are built once,
  // before the first test reads them.
  static void SetUpTestSuite() { initmodes(); }
};

std::vector<std::string> vers(liste& l) {
  std::vector<std::string> v;
  for (maillon* m = l.tete; m; m = m->suivant) v.push_back(m->texte);
  return v;
}

void remplit(liste& l, std::initializer_list<const char*> noms) {
  l.vide();
  for (const char* n : noms) l.ajoute(n);
}

// The cells of full hexas at the given nodes.
void casesdes(liste& cases, std::initializer_list<const char*> hexas) {
  liste h;
  remplit(h, hexas);
  cases.vide();
  triangleshexas(cases, h);
}

std::string texte(void (*f)(chaine&, const char*), const char* nom) {
  chaine out;
  f(out, nom);
  return out.texte();
}

TEST_F(Topo, MotifsConstruitsParRotation) {
  // Each cell is written from the node that owns it. The one between directions B and C of the
  // origin is C:AF, since C plus A is B and C plus F is the origin.
  EXPECT_STREQ(motiftriangles.texte(), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
  EXPECT_STREQ(motifanneau.texte(),
               "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,EE:AB,DE:AF,F:AF,"
               "EF:AB,");
  // Three groups of six, each turned sixty degrees from the one before: two cells facing each
  // other across a hexa, then the four nodes at the ends of the sides they touch.
  EXPECT_STREQ(motifopposes.texte(), "C:AB,E:AF,B,C,E,F,CD:AF,F:AB,C,D,F,A,DE:AB,B:AF,D,E,A,B,");
  EXPECT_STREQ(motifrayons.texte(), ":A,:B,:C,D:A,E:B,F:C,");
  EXPECT_STREQ(motifbords.texte(), "C:A,D:B,E:C,E:A,F:B,A:C,");
  EXPECT_STREQ(motifcoinsab.texte(), ",A,B");
  EXPECT_STREQ(motifcoinsaf.texte(), ",A,F");
  EXPECT_EQ(motifsfaits, 1);
  initmotifs();  // a second call changes nothing
  EXPECT_STREQ(motiftriangles.texte(), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
}

// The board model's initialiser builds the patterns and the mask tables.
TEST_F(Topo, InitialiseurDuModele) {
  EXPECT_EQ(motifsfaits, 1);
  // Digit d has bit d - 1, so 6 gives 32. There are 20 ways to take 3 digits of 6, and entry 20,
  // counted from one, is 32 + 16 + 8 = 56: the triple 4, 5, 6.
  EXPECT_EQ(bitchiffre[6], 32);
  EXPECT_EQ(tabcomb[3][6], 20);
  EXPECT_EQ(masquestriples[20], 56);
  initmodes();  // a second run leaves everything as it was
  EXPECT_STREQ(motifrayons.texte(), ":A,:B,:C,D:A,E:B,F:C,");
}

TEST_F(Topo, NomsAutourDUnNoeud) {
  EXPECT_EQ(texte(trianglesnoeud, "A"), "A:AB,B:AF,:AB,:AF,F:AB,A:AF,");
  EXPECT_EQ(texte(trianglesnoeud, "XB"), "B:AB,BC:AF,C:AB,C:AF,:AB,B:AF,");
  EXPECT_EQ(texte(noeudsvoisins, "A"), "AA,AB,B,,F,AF,");
  EXPECT_EQ(texte(coinstri, "AB:AF"), "AB,AAB,AA,");
  EXPECT_EQ(texte(coinstri, ":AB"), ",A,B,");
  EXPECT_EQ(texte(trivoisins, "A:AB"), "A:AF,AB:AF,B:AF,");
  EXPECT_EQ(texte(trivoisins, ":AF"), ":AB,E:AB,F:AB,");

  liste noeuds, out;
  remplit(noeuds, {"B", "AA", "", "C"});
  voisinsdans(out, noeuds, "A");
  EXPECT_EQ(vers(out), (std::vector<std::string>{"AA", "B"}));  // the origin is never found
  liste cases;
  remplit(cases, {":AB", "A:AF", "B:AF", "Q"});
  EXPECT_EQ(nbtrianglesdans("A", cases), 3);
  EXPECT_EQ(nbtrianglesdans("", cases), 1);
}

// The name may be the output's own text.
TEST_F(Topo, NomDansLeTexteDeSortie) {
  const struct {
    void (*f)(chaine&, const char*);
    const char* nom;
  } cas[] = {{trianglesnoeud, "AB"}, {noeudsvoisins, "AB"}, {coinstri, "AB:AF"}, {trivoisins, "A:AB"}};
  for (const auto& c : cas) {
    chaine t;
    t.affecte(c.nom);
    // The name points into the text that the call overwrites, so each function must have taken
    // what it needs from the name before it changes the output.
    c.f(t, t.texte());
    EXPECT_EQ(t.texte(), texte(c.f, c.nom)) << c.nom;
  }
}

TEST_F(Topo, CoinsDesTriangles) {
  liste cases, coins;
  remplit(cases, {":AB", "AB:AF"});
  coinstriangles(coins, cases);
  EXPECT_EQ(vers(coins), (std::vector<std::string>{"", "A", "AA", "AAB", "AB", "B"}));
}

TEST_F(Topo, VoisinsDesCases) {
  liste cases, hexas, vois, ctx;
  casesdes(cases, {""});
  EXPECT_EQ(vers(cases), (std::vector<std::string>{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  remplit(hexas, {""});
  tablevoisinage(vois, ctx, cases, hexas);
  ASSERT_EQ(vers(vois).size(), 6u);
  // Neighbours here are cells of the same hexa, not only those sharing a side: the row holds the
  // cell, then the other five cells around the origin.
  EXPECT_EQ(vers(vois)[0], ":AB,  :AF,C:AF,D:AB,D:AF,E:AB,");
  // The origin hexa is never found, so no context neighbours.
  EXPECT_EQ(vers(ctx)[0], ":AB,  ");

  chaine out;
  liste seule;
  remplit(seule, {"AAA:AB"});
  voisinscase(out, hexas, seule, "AAA:AB");
  EXPECT_STREQ(out.texte(), "");

  remplit(hexas, {"A"});
  voisinscasehexa(out, hexas, ":AB");
  EXPECT_STREQ(out.texte(), ":AF,A:AB,A:AF,B:AF,F:AB,");
}

TEST_F(Topo, HexasPleinsEtPartiels) {
  liste cases, pleins, partiels;
  casesdes(cases, {"", "AA"});
  hexaspleins(pleins, partiels, cases);
  EXPECT_EQ(vers(pleins), (std::vector<std::string>{"", "AA"}));
  // A holds four of its six cells: :AB and :AF from the origin's hexa, A:AB and A:AF from AA's. A
  // node such as B holds only two and is not listed.
  EXPECT_EQ(vers(partiels), (std::vector<std::string>{"A"}));

  remplit(cases, {"B:AB", "B:AF"});
  partiels.ajoute("old");
  pleins.vide();
  hexaspleins(pleins, partiels, cases);
  EXPECT_TRUE(vers(pleins).empty());  // one or two cells make no hexa
  EXPECT_TRUE(vers(partiels).empty());

  liste noeuds;
  casesdes(cases, {"B"});
  remplit(noeuds, {"C", "B", "BB"});
  pleins.vide();
  hexaspleinsnoeuds(pleins, partiels, cases, noeuds);
  EXPECT_EQ(vers(pleins), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(vers(partiels).empty());
}

TEST_F(Topo, TrianglesExterieursDUnHexa) {
  liste cases, hexas, enclos, ext;
  casesdes(cases, {""});
  remplit(hexas, {""});
  triexterieurs(enclos, ext, cases, hexas);
  EXPECT_TRUE(vers(enclos).empty());
  EXPECT_EQ(vers(ext).size(), 18u);
  liste anneau;
  anneau.decoupe(motifanneau.texte());
  anneau.trieunique();
  EXPECT_EQ(vers(ext), vers(anneau));
}

// Two hexas far apart: the seeds, taken furthest in each pair of
// directions, reach both rings.
TEST_F(Topo, DeuxAnneauxEloignes) {
  liste cases, hexas, enclos, ext;
  remplit(hexas, {"", "AAAAAAAAA"});
  triangleshexas(cases, hexas);
  triexterieurs(enclos, ext, cases, hexas);
  EXPECT_TRUE(vers(enclos).empty());
  EXPECT_EQ(vers(ext).size(), 36u);
}

// Six full hexas two steps from the origin close a hole around it: the
// origin's six triangles and the six between the hexas stay enclosed.
TEST_F(Topo, TrouAuMilieuDUnAnneau) {
  liste cases, hexas, enclos, ext;
  remplit(hexas, {"AA", "BB", "CC", "DD", "EE", "FF"});
  triangleshexas(cases, hexas);
  triexterieurs(enclos, ext, cases, hexas);
  const std::vector<std::string> e = vers(enclos);
  EXPECT_EQ(e.size(), 12u);
  for (const char* t : {":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB", "B:AF"})
    EXPECT_NE(std::find(e.begin(), e.end(), t), e.end()) << t;
  for (const std::string& t : vers(ext)) {
    EXPECT_EQ(cases.indice(t.c_str()), 0) << t;
    EXPECT_EQ(enclos.indice(t.c_str()), 0) << t;
  }
  EXPECT_GT(vers(ext).size(), 6u);
}

TEST_F(Topo, LignesDUnHexa) {
  liste hexas, interieur, contour;
  remplit(hexas, {""});
  lignesgrille(hexas, interieur, contour);
  // The spokes D:A and :A lie on one line through the centre and join into D:AA, two steps of A.
  // The rim of a lone hexa turns at each corner, so its edges stay single.
  EXPECT_EQ(vers(interieur), (std::vector<std::string>{"D:AA", "E:BB", "F:CC"}));
  EXPECT_EQ(vers(contour), (std::vector<std::string>{"C:A", "E:A", "D:B", "F:B", "A:C", "E:C"}));
}

// A hexa list item that is no node gives no edge that is not one.
TEST_F(Topo, LignesDUnNomQuiNEstPasUnNoeud) {
  liste hexas, interieur, contour;
  remplit(hexas, {"A:Z", ""});
  lignesgrille(hexas, interieur, contour);
  EXPECT_EQ(vers(interieur), (std::vector<std::string>{"D:AA", "E:BB", "F:CC"}));
  EXPECT_EQ(vers(contour), (std::vector<std::string>{"C:A", "E:A", "D:B", "F:B", "A:C", "E:C"}));
}

TEST_F(Topo, LignesDeDeuxHexas) {
  liste hexas, interieur, contour;
  remplit(hexas, {"", "AA"});
  lignesgrille(hexas, interieur, contour);
  const std::vector<std::string> in = vers(interieur), out = vers(contour);
  EXPECT_EQ(in.front(), "D:AAAA");
  EXPECT_NE(std::find(out.begin(), out.end(), "F:BB"), out.end());

  remplit(hexas, {"", "AB"});
  lignesgrille(hexas, interieur, contour);
  const std::vector<std::string> in2 = vers(interieur), out2 = vers(contour);
  // A:C runs from A to B, the side both hexas share. It occurs in both rims, so it counts as an
  // interior line and leaves the outline.
  EXPECT_NE(std::find(in2.begin(), in2.end(), "A:C"), in2.end());
  EXPECT_EQ(std::find(out2.begin(), out2.end(), "A:C"), out2.end());
}

TEST_F(Topo, SeparerEtJoindreLesAretes) {
  liste rayons, bords;
  remplit(rayons, {":A"});
  remplit(bords, {":A", "B:A", "B:A", "C:A"});
  separearetes(rayons, bords);
  // B:A occurs twice among the rim edges, so it moves to the spokes, once. :A is already a spoke
  // and is dropped from the rim.
  EXPECT_EQ(vers(rayons), (std::vector<std::string>{":A", "B:A"}));
  EXPECT_EQ(vers(bords), (std::vector<std::string>{"C:A"}));

  liste aretes;
  remplit(aretes, {"A:A", "D:A", ":A", "AA:A", "B:A"});
  joindrearetes(aretes);
  EXPECT_EQ(vers(aretes), (std::vector<std::string>{"B:A", "D:AAAA"}));
}

TEST_F(Topo, AdjacencesDesHexas) {
  liste pleins, partiels, out;
  remplit(pleins, {"A", "AA", "AB"});
  remplit(partiels, {"B", "AAA"});
  adjacenceshexa(out, pleins, partiels);
  EXPECT_EQ(vers(out), (std::vector<std::string>{"cc:A,AA", "cc:A,AB", "cc:AA,AB", "cp:A,B", "cp:AA,AAA", "cp:AB,B"}));
  contexcour = 1;
  adjacenceshexa(out, pleins, partiels);
  // The mode is global, so it is put back before the check and later tests start from 0.
  contexcour = 0;
  EXPECT_EQ(vers(out), (std::vector<std::string>{"cc:A,AA", "cc:A,AB", "cc:AA,AB"}));
}

TEST_F(Topo, PairesOpposees) {
  liste cases, hexas, paires, paires4;
  remplit(hexas, {"A"});
  casesdes(cases, {"A"});
  cases.ajoute("B:AB");
  cases.ajoute("F:AF");
  paireshx(paires, paires4, cases, hexas);
  // B:AB and F:AF face each other across A. The hx number matches A's place in the hexa list: 1
  // here, 2 below where AB comes first.
  EXPECT_EQ(vers(paires), (std::vector<std::string>{"B:AB,F:AF,  hx=1"}));
  EXPECT_TRUE(vers(paires4).empty());

  // With the four rim ends full hexas too, the pair counts four.
  remplit(hexas, {"AB", "A", "B", "F", "AF"});
  triangleshexas(cases, hexas);
  paireshx(paires, paires4, cases, hexas);
  const std::vector<std::string> p = vers(paires), p4 = vers(paires4);
  EXPECT_NE(std::find(p.begin(), p.end(), "B:AB,F:AF,  hx=2"), p.end());
  EXPECT_NE(std::find(p4.begin(), p4.end(), "B:AB,F:AF,  hx=2"), p4.end());
  for (const std::string& l : p4) EXPECT_NE(std::find(p.begin(), p.end(), l), p.end()) << l;
}

TEST_F(Topo, CotesOpposes) {
  liste cases, hexas, out;
  remplit(hexas, {"A"});
  casesdes(cases, {"A"});
  cases.ajoute("AB:AF");
  triopposes(out, cases, hexas);
  // AB:AF lies against the side of A's hexa from AA to AB. After it come the three cells of the
  // half facing away from that side.
  EXPECT_EQ(vers(out), (std::vector<std::string>{"AB:AF,:AB,:AF,F:AB,"}));
}

TEST_F(Topo, HexasCouverts) {
  liste noeuds, rien;
  listecle solutions;
  // A's neighbours AA, B and F, one every other direction, cover its six
  // triangles; once A is gone, no other node is covered.
  remplit(noeuds, {"AA", "B", "F", "A"});
  otehexascouverts(noeuds, rien, solutions);
  EXPECT_EQ(vers(noeuds), (std::vector<std::string>{"AA", "B", "F"}));

  remplit(noeuds, {"AA", "B", "F", "A"});
  // A:AF is one of A's six cells. Once it has a solution, A stays in the list although AA, B and F
  // still cover it.
  solutions.fixe("A:AF", "3");
  otehexascouverts(noeuds, rien, solutions);
  EXPECT_EQ(vers(noeuds).size(), 4u);

  // AB, the origin and AF would cover A, but the origin is never found.
  remplit(noeuds, {"AB", "", "AF", "A"});
  otehexascouverts(noeuds, rien, solutions);
  EXPECT_EQ(vers(noeuds).size(), 4u);
}

TEST_F(Topo, CotesLiberes) {
  vechexa v;
  liste hexas;
  EXPECT_EQ(cotesliberes(v, hexas), 3);
  remplit(hexas, {"B"});
  EXPECT_EQ(cotesliberes(v, hexas), 3);
  remplit(hexas, {"A", "AA", "AB", "B", "AF"});
  // The results fit three axes through a node, each taken when both opposite neighbours are
  // listed. Across A, B and AF take one; AA and AB have no listed partner, which leaves 2. In the
  // next list AA has all six neighbours, which leaves 0.
  EXPECT_EQ(cotesliberes(v, hexas), 2);
  remplit(hexas, {"AA", "AAA", "AAB", "AB", "A", "AF", "AAF"});
  EXPECT_EQ(cotesliberes(v, hexas), 0);
  // A's six neighbours are there, but the origin is never one of them.
  remplit(hexas, {"", "A", "AA", "AB", "B", "AF", "F"});
  EXPECT_EQ(cotesliberes(v, hexas), 1);
  remplit(hexas, {"AAAAAAAAAAAA", "AAAAAAAAAAAAA"});
  EXPECT_EQ(cotesliberes(v, hexas), 3);
}

TEST_F(Topo, OtePourcent) {
  // The text is edited in place, hence a writable array rather than a literal.
  char t[] = "%a%%b%";
  otepourcent(t);
  EXPECT_STREQ(t, "ab");
}

}  // namespace
