#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/texteplace.h"

namespace {

// 0, 1 or 2 for an edge ending in A, B or C; -1 for a name that is no edge.
int directionarete(const char* arete) {
  const int d = majcar(derniercar(arete)) - 'A';
  return d >= 0 && d < 3 ? d : -1;
}

bool egales(liste& l, int16_t i, int16_t j) { return egali(l.element(i), l.element(j)); }

// Joins to edge k the first edge that starts where it ends; returns the
// position of the edge taken away, 0 when none.
int16_t prolonge(liste& aretes, int16_t k) {
  chaine fin;
  fin.affecte(aretes.element(k));
  fin.remplace(":", "");
  vectemp.litchemin(fin.texte());
  vectemp.textelong(fin);
  fin.ajoute(":");
  const int16_t j = aretes.indicedebut(fin.texte());
  if (j == 0 || j == k) return 0;
  const char* suite = aretes.element(j);
  chaine joint;
  joint.affecte2(aretes.element(k), suite + poscar(suite, ':'));
  aretes.remplace(k, joint.texte());
  aretes.supprime(j);
  return j;
}

}  // namespace

void separearetes(liste& rayons, liste& bords) {
  for (int16_t i = static_cast<int16_t>(bords.nombre()); i >= 1; --i)
    if (dans(rayons, bords.element(i))) bords.supprime(i);
  chaine commun;
  for (int16_t k = static_cast<int16_t>(bords.nombre()); k >= 2; --k) {
    if (!egales(bords, k, static_cast<int16_t>(k - 1))) continue;
    commun.affecte(bords.element(k));
    bords.supprime(k);
    bords.supprime(static_cast<int16_t>(k - 1));
    rayons.inseretri(commun.texte());
    --k;
  }
  rayons.trieunique();
  bords.trieunique();
}

void joindrearetes(liste& aretes) {
  aretes.trie();
  for (bool change = true; change;) {
    change = false;
    for (int16_t k = static_cast<int16_t>(aretes.nombre()); k >= 1; --k) {
      const int16_t j = prolonge(aretes, k);
      if (j == 0) continue;
      change = true;
      if (j < k) --k;
    }
  }
}

void lignesgrille(liste& hexas, liste& interieur, liste& contour) {
  liste rayons[3], bords[3];
  chaine nom;
  pourchaque(hexas, [&](const char* hexa) {
    pourchaqueitem(motifrayons.texte(), [&](const char* item) {
      relatif(nom, hexa, item);
      const int d = directionarete(nom.texte());
      if (d >= 0) rayons[d].inseresiabsent(nom.texte());
    });
    pourchaqueitem(motifbords.texte(), [&](const char* item) {
      relatif(nom, hexa, item);
      const int d = directionarete(nom.texte());
      if (d >= 0) bords[d].inseretri(nom.texte());
    });
  });
  for (int d = 0; d < 3; ++d) separearetes(rayons[d], bords[d]);
  for (int d = 0; d < 3; ++d) {
    joindrearetes(rayons[d]);
    joindrearetes(bords[d]);
  }
  interieur.vide();
  contour.vide();
  for (int d = 0; d < 3; ++d) interieur.transfere(rayons[d]);
  for (int d = 0; d < 3; ++d) contour.transfere(bords[d]);
}
