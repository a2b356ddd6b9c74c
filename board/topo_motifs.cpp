#include "board/noms.h"
#include "board/topo.h"
#include "lib/texteplace.h"

chaine motiftriangles;
chaine motifanneau;
chaine motifopposes;
chaine motifrayons;
chaine motifbords;
chaine motifcoinsab;
chaine motifcoinsaf;
char motifsfaits;

namespace {

typedef void (*canonfn)(chaine&, const char*);

// Appends the canonical forms of the seed's items, then turns the seed by
// 60 degrees; tours times. Only the first nbcanon items of each turn are
// made canonical (all of them when negative), the others are copied.
void tourne(chaine& out, const char* graine, int tours, canonfn canon, int nbcanon = -1) {
  chaine texte, nom;
  texte.affecte(graine);
  for (int t = 0; t < tours; ++t) {
    int rang = 0;
    chaine reste, item;
    reste.affecte(texte.texte());
    while (reste.nonvide()) {
      item.champ(reste.contenu);
      if (nbcanon < 0 || rang++ < nbcanon) canon(nom, item.texte());
      else nom.affecte(item.texte());
      out.ajoute2(nom.texte(), ",");
    }
    tourne60(texte.contenu);
  }
}

}  // namespace

void otepourcent(char* texte) { otecar(texte, '%'); }

void initmotifs() {
  if (motifsfaits) return;
  motifcoinsab.affecte("%,A,B");
  motifcoinsaf.affecte("%,A,F");
  otepourcent(motifcoinsab.contenu);
  otepourcent(motifcoinsaf.contenu);

  motiftriangles.vide();
  tourne(motiftriangles, ":AB", 6, nomcanonlong);
  motifanneau.vide();
  tourne(motifanneau, "B:AF", 6, nomcanonlong);
  tourne(motifanneau, "A:AB,A:AF", 6, nomcanonlong);
  motifopposes.vide();
  tourne(motifopposes, "C:AB,E:AF,B,C,E,F", 3, nomcanonlong, 2);
  motifrayons.vide();
  tourne(motifrayons, ":A", 6, nomaretelong);
  motifbords.vide();
  tourne(motifbords, "C:A", 6, nomaretelong);
  motifsfaits = 1;
}
