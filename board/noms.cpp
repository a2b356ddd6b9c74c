/*
 * Gives nodes, triangles and edges one canonical spelling, and turns or mirrors names letter by
 * letter. A suffix step comes first and may add a letter to the path; nomnoeud then parses the
 * path into vectemp, renders it and puts the suffix back. Each parse overwrites vectemp, so its
 * contents last only until the next naming call or nbpas.
 */
#include "board/noms.h"

#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

vechexa vectemp;
tabcar tabtourne[3];
char tabtournefait[3];
tabcar tabmiroir[2];
char tabmiroirfait[2];

namespace {

const char lettresad[] = "ABCDEF-abcdef";

// The corners of a cell read from two other corners: the triangle
// node, node + B, node + C is the ":AF" triangle of node + C, and so on.
const struct {
  const char* suffixe;
  const char* canon;
} suffixestri[] = {{":BC", "C:AF"}, {":CD", "D:AB"}, {":DE", "D:AF"}, {":EF", "E:AB"}};

// An edge is named from its end in the directions A, B or C.
const struct {
  const char* suffixe;
  const char* canon;
} suffixesaretes[] = {{":D", "D:A"}, {":E", "E:B"}, {":F", "F:C"}};

// Node path of the name, normalised and rendered by the mode, followed by
// the name's suffix from its first ":".
void nomnoeud(int16_t mode, chaine& out, const char* nom) {
  // poscar counts from 1 and gives 0 when there is no ':', hence the p - 1 below.
  const int16_t p = poscar(nom, ':');
  chaine suffixe;
  suffixe.affecte(p > 0 ? nom + p - 1 : "");
  vectemp.litchemin(nom);
  if (mode == 'C') vectemp.textecourt(out);
  else vectemp.textelong(out);
  out.ajoute(suffixe.texte());
}

tabcar& tabletourne(int i) {
  if (!tabtournefait[i]) {
    // lettresuivante skips the '-', so both strings stay aligned; one turn gives "BCDEFA-BCDEFA",
    // capitals for small letters too.
    char image[sizeof lettresad];
    copietexte(image, lettresad);
    // 60, 120 and 180 degrees are one, two and three single turns.
    for (int tour = 0; tour <= i; ++tour) lettresuivante(image);
    tabtourne[i].fixepaires(lettresad, image);
    tabtournefait[i] = 1;
  }
  return tabtourne[i];
}

tabcar& tablemiroir(int i) {
  // The first swaps A with D, B with C and E with F; the second keeps A and D and swaps B with F
  // and C with E.
  static const char* const images[2] = {"DCBAFE-DCBAFE", "AFEDCB-AFEDCB"};
  if (!tabmiroirfait[i]) {
    tabmiroir[i].fixepaires(lettresad, images[i]);
    tabmiroirfait[i] = 1;
  }
  return tabmiroir[i];
}

}  // namespace

void normetri(chaine& out, const char* nom) {
  out.affecte(nom);
  const int16_t p = poscar(out.texte(), ':');
  if (p == 0) return;
  // Sorting lets the table hold one order of each pair: "A:DC" becomes "A:CD", then "AD:AB". The
  // new endings match no entry, so at most one replacement applies.
  trilettres(out.contenu + p);
  for (const auto& s : suffixestri)
    if (finitpar(out.texte(), s.suffixe)) out.remplace(s.suffixe, s.canon);
}

void nomcanon(int16_t mode, chaine& out, const char* nom) {
  chaine travail;
  travail.affecte(nom);
  const bool marque = mangeprefixe(travail.contenu, "X");
  chaine tri;
  // Must precede nomnoeud, which normalises the added step: in "AD:AB" the A and D cancel, leaving
  // ":AB".
  normetri(tri, travail.texte());
  nomnoeud(mode, out, tri.texte());
  if (marque) ajoutex(out);
}

void nomcanonlong(chaine& out, const char* nom) { nomcanon('D', out, nom); }

void canonise(chaine& nom) {
  chaine canon;
  nomcanonlong(canon, nom.texte());
  nom.affectechaine(canon);
}

void normearete(chaine& out, const char* nom) {
  out.affecte(nom);
  if (poscar(out.texte(), ':') == 0) return;
  // The same edge is renamed from its other end: "A:D" becomes "AD:A", which nomarete renders as
  // ":A".
  for (const auto& s : suffixesaretes) {
    if (finitpar(out.texte(), s.suffixe)) {
      out.remplace(s.suffixe, s.canon);
      return;
    }
  }
}

void nomarete(int16_t mode, chaine& out, const char* nom) {
  chaine arete;
  normearete(arete, nom);
  nomnoeud(mode, out, arete.texte());
}

void nomaretelong(chaine& out, const char* nom) { nomarete('D', out, nom); }

void ajoutex(chaine& nom) {
  if (debutpar(nom.texte(), "X")) return;
  chaine marque;
  marque.affecte2("X", nom.texte());
  nom.affectechaine(marque);
}

void otex(chaine& nom) { mangeprefixe(nom.contenu, "X"); }

void ajoutexliste(liste& l) { l.applique(ajoutex); }

void otexliste(liste& l) { l.applique(otex); }

char boucleaf(int code) { return static_cast<char>(boucle(code, 'A', 'F')); }

void lettresuivante(char* texte) {
  // Taking the capital before adding 1 makes 'f' wrap to 'A' just as 'F' does.
  for (char* c = texte; *c; ++c)
    if (estlettreaf(*c)) *c = boucleaf(majcar(*c) + 1);
}

void tourne60(char* texte) { tabletourne(0).traduit(texte); }
void tourne120(char* texte) { tabletourne(1).traduit(texte); }
void tourne180(char* texte) { tabletourne(2).traduit(texte); }
void miroirad(char* texte) { tablemiroir(0).traduit(texte); }
void miroirbf(char* texte) { tablemiroir(1).traduit(texte); }

void prefixe(chaine& out, const char* texte, const char* debut) { out.affecte2(debut, texte); }

int16_t nbpas(const char* chemin, const char* lettres) {
  vectemp.litchemin(chemin);
  int32_t n = 0;
  // A letter repeated in lettres counts again: the path "AAB" gives 2 for "A", 3 for "AB" and 4
  // for "AA".
  for (const char* c = lettres; *c; ++c)
    if (estlettreaf(*c)) n += static_cast<int16_t>(vectemp.nb[majcar(*c) - 'A']);
  return static_cast<int16_t>(n);
}

bool estlettreaf(char c) {
  const char m = majcar(c);
  return m >= 'A' && m <= 'F';
}
