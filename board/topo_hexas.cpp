#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/listecle.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

char contexcour;

namespace {

const char* const directions[6] = {"A", "B", "C", "D", "E", "F"};
const char* const pairesdirections[6] = {"AB", "BC", "CD", "DE", "EF", "FA"};

// Sorts a corner node into the full or the partial list by its cells.
void classenoeud(liste& pleins, liste& partiels, liste& cases, const char* noeud) {
  const int16_t n = nbtrianglesdans(noeud, cases);
  if (n == 6) pleins.ajoutesiabsent(noeud);
  else if (n >= 3 && n <= 5) partiels.ajoutesiabsent(noeud);
}

// Moves from the enclosed list to the outside list the triangle that goes
// furthest in the two directions; among equals the one nearest the end.
void deplacegraine(liste& enclos, liste& exterieurs, const char* paire) {
  const int16_t nb = static_cast<int16_t>(enclos.nombre());
  if (nb == 0) return;
  int16_t meilleur = 0, pas = 0;
  for (int16_t i = nb; i >= 1; --i) {
    const int16_t n = nbpas(enclos.element(i), paire);
    if (n > pas) {
      pas = n;
      meilleur = i;
    }
  }
  enclos.deplace(exterieurs, meilleur > 0 ? meilleur : int16_t{1});
}

}  // namespace

void triangleshexas(liste& cases, liste& hexas) {
  chaine tri;
  pourchaque(hexas, [&](const char* hexa) {
    trianglesnoeud(tri, hexa);
    pourchaqueitem(tri.texte(), [&](const char* t) { cases.ajoutesiabsent(t); });
  });
  cases.trieunique();
}

void hexaspleins(liste& pleins, liste& partiels, liste& cases) {
  liste coins;
  coinstriangles(coins, cases);
  partiels.vide();
  pourchaque(coins, [&](const char* noeud) { classenoeud(pleins, partiels, cases, noeud); });
  pleins.trieunique();
  partiels.trieunique();
}

void hexaspleinsnoeuds(liste& pleins, liste& partiels, liste& cases, liste& noeuds) {
  partiels.vide();
  pourchaque(noeuds, [&](const char* noeud) { classenoeud(pleins, partiels, cases, noeud); });
}

void triexterieurs(liste& enclos, liste& exterieurs, liste& cases, liste& hexas) {
  enclos.vide();
  exterieurs.vide();
  chaine nom;
  pourchaque(hexas, [&](const char* hexa) {
    pourchaqueitem(motifanneau.texte(), [&](const char* item) {
      relatif(nom, hexa, item);
      if (!dans(cases, nom.texte())) enclos.ajoute(nom.texte());
    });
  });
  enclos.trieunique();

  for (const char* paire : pairesdirections) deplacegraine(enclos, exterieurs, paire);

  liste file;
  file.transfere(exterieurs);
  chaine voisins;
  while (file.nonvide()) {
    char* pris = file.prendpremier();
    trivoisins(voisins, pris);
    pourchaqueitem(voisins.texte(), [&](const char* v) {
      const int16_t p = enclos.indice(v);
      if (p > 0) enclos.deplace(file, p);
    });
    exterieurs.ajouteprend(pris);
  }
  enclos.trieunique();
  exterieurs.trieunique();
}

void adjacenceshexa(liste& out, liste& pleins, liste& partiels) {
  out.vide();
  chaine voisin, ligne;
  pourchaque(pleins, [&](const char* hexa) {
    for (int d = 0; d < 6; ++d) {
      relatif(voisin, hexa, directions[d]);
      if (dans(pleins, voisin.texte())) {
        if (d >= 3) continue;
        ligne.affecte3("cc:", hexa, ",");
      } else if (dans(partiels, voisin.texte()) && !contexcour) {
        ligne.affecte3("cp:", hexa, ",");
      } else {
        continue;
      }
      ligne.ajoute(voisin.texte());
      out.inseresiabsent(ligne.texte());
    }
  });
  out.trie();
}

void paireshx(liste& paires, liste& paires4, liste& cases, liste& hexas) {
  paires.vide();
  paires4.vide();
  chaine a, b, noeud, ligne;
  int16_t position = 0;
  pourchaque(hexas, [&](const char* hexa) {
    ++position;
    int rang = 0;
    bool garde = false, pleins = true;
    pourchaqueitem(motifopposes.texte(), [&](const char* item) {
      const int k = rang++ % 6;
      if (k == 0) {
        relatif(a, hexa, item);
        return;
      }
      if (k == 1) {
        relatif(b, hexa, item);
        garde = dans(cases, a.texte()) && dans(cases, b.texte());
        pleins = true;
        if (garde) {
          ligne.affecte3(a.texte(), ",", b.texte());
          ligne.ajoute2(",  hx=", txtint(position));
          paires.ajoute(ligne.texte());
        }
        return;
      }
      if (!garde) return;
      relatif(noeud, hexa, item);
      pleins = pleins && dans(hexas, noeud.texte());
      if (k == 5 && pleins) paires4.ajoute(ligne.texte());
    });
  });
}

void triopposes(liste& out, liste& cases, liste& hexas) {
  out.vide();
  chaine motif, nom, ligne;
  pourchaque(hexas, [&](const char* hexa) {
    motif.affecte("B:AF,D:AB,D:AF,E:AB");
    for (int tour = 0; tour < 6; ++tour, tourne60(motif.contenu)) {
      bool premier = true, garde = false;
      ligne.vide();
      pourchaqueitem(motif.texte(), [&](const char* item) {
        if (premier) {
          premier = false;
          relatif(nom, hexa, item);
          garde = dans(cases, nom.texte());
        } else if (garde) {
          relatif(nom, hexa, item);
        } else {
          return;
        }
        ligne.ajoute2(nom.texte(), ",");
      });
      if (garde) out.ajoute(ligne.texte());
    }
  });
  out.trie();
}

void otehexascouverts(liste& noeuds, liste& inutilisee, listecle& solutions) {
  (void)inutilisee;
  chaine cle, valeurab, valeuraf, tri;
  for (int16_t i = static_cast<int16_t>(noeuds.nombre()); i >= 1; --i) {
    const char* noeud = noeuds.element(i);
    cle.affecte2(noeud, ":AB");
    solutions.valeur(cle.texte(), valeurab);
    cle.affecte2(noeud, ":AF");
    solutions.valeur(cle.texte(), valeuraf);
    if (valeurab.nonvide() || valeuraf.nonvide()) continue;

    liste voisins, couverts;
    voisinsdans(voisins, noeuds, noeud);
    pourchaque(voisins, [&](const char* v) {
      trianglesnoeud(tri, v);
      pourchaqueitem(tri.texte(), [&](const char* t) { couverts.ajoute(t); });
    });
    couverts.trieunique();
    trianglesnoeud(tri, noeud);
    bool tous = true;
    pourchaqueitem(tri.texte(), [&](const char* t) { tous = tous && dans(couverts, t); });
    if (tous) noeuds.supprime(i);
  }
}

int16_t cotesliberes(vechexa& travail, liste& hexas) {
  liste courts;
  chaine nom, voisin;
  pourchaque(hexas, [&](const char* hexa) {
    travail.litchemin(hexa);
    travail.textecourt(nom);
    courts.ajoute(nom.texte());
  });
  int16_t m = 0;
  pourchaque(courts, [&](const char* hexa) {
    int16_t n = 0;
    for (const char* d : directions) {
      nom.affecte2(hexa, d);
      travail.litchemin(nom.texte());
      travail.textecourt(voisin);
      if (dans(courts, voisin.texte())) ++n;
    }
    if (n > m) m = n;
  });
  return static_cast<int16_t>(mini(3, 6 - m));
}
