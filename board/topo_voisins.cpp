#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/texteplace.h"

namespace {

const char* const directions[6] = {"A", "B", "C", "D", "E", "F"};

// The node of a triangle name: the name less its suffix of three chars.
void noeuddetri(chaine& out, const char* triangle) {
  out.affecte(triangle);
  coupedroite(out.contenu, 3);
}

// Sorts and de-duplicates the gathered names, drops the cell and empties
// the rest into a comma text.
void finitvoisins(chaine& out, liste& trouves, const char* cellule) {
  trouves.trieunique();
  const int16_t p = trouves.indice(cellule);
  if (p > 0) trouves.supprime(p);
  trouves.joint(out);
}

}  // namespace

// The node is copied before out is emptied: it may be out's own text.
void trianglesnoeud(chaine& out, const char* noeud) {
  chaine centre, nom, canon;
  centre.affecte(noeud);
  out.vide();
  pourchaqueitem(motiftriangles.texte(), [&](const char* item) {
    prefixe(nom, item, centre.texte());
    otex(nom);
    nomcanonlong(canon, nom.texte());
    out.ajoute2(canon.texte(), ",");
  });
}

void noeudsvoisins(chaine& out, const char* noeud) {
  chaine centre, nom;
  centre.affecte(noeud);
  out.vide();
  for (const char* d : directions) {
    relatif(nom, centre.texte(), d);
    out.ajoute2(nom.texte(), ",");
  }
}

void voisinsdans(liste& out, liste& noeuds, const char* noeud) {
  out.vide();
  chaine voisins;
  noeudsvoisins(voisins, noeud);
  pourchaqueitem(voisins.texte(), [&](const char* v) {
    if (dans(noeuds, v)) out.ajoute(v);
  });
}

int16_t nbtrianglesdans(const char* noeud, liste& cases) {
  chaine tri;
  int16_t n = 0;
  trianglesnoeud(tri, noeud);
  pourchaqueitem(tri.texte(), [&](const char* t) {
    if (dans(cases, t)) ++n;
  });
  return n;
}

void coinstri(chaine& out, const char* triangle) {
  chaine noeud, nom;
  noeuddetri(noeud, triangle);
  const chaine& motif = finitpar(triangle, ":AB") ? motifcoinsab : motifcoinsaf;
  out.vide();
  pourchaqueitem(motif.texte(), [&](const char* item) {
    relatif(nom, noeud.texte(), item);
    out.ajoute2(nom.texte(), ",");
  });
}

void coinstriangles(liste& out, liste& cases) {
  out.vide();
  chaine noeud, nom;
  pourchaque(cases, [&](const char* cellule) {
    noeuddetri(noeud, cellule);
    out.ajoute(noeud.texte());
    relatif(nom, noeud.texte(), "A");
    out.ajoute(nom.texte());
    relatif(nom, noeud.texte(), finitpar(cellule, ":AB") ? "B" : "F");
    out.ajoute(nom.texte());
  });
  out.trieunique();
}

void trivoisins(chaine& out, const char* triangle) {
  static const char* const autourab[3] = {":AF", "B:AF", "C:AF"};
  static const char* const autouraf[3] = {":AB", "E:AB", "F:AB"};
  chaine noeud, nom;
  noeuddetri(noeud, triangle);
  const char* const* suffixes = finitpar(triangle, ":AB") ? autourab : autouraf;
  out.vide();
  for (int i = 0; i < 3; ++i) {
    relatif(nom, noeud.texte(), suffixes[i]);
    out.ajoute2(nom.texte(), ",");
  }
}

void voisinscase(chaine& out, liste& inutilisee, liste& cases, const char* cellule) {
  (void)inutilisee;
  liste trouves;
  chaine coins, tri;
  coinstri(coins, cellule);
  pourchaqueitem(coins.texte(), [&](const char* coin) {
    trianglesnoeud(tri, coin);
    pourchaqueitem(tri.texte(), [&](const char* t) {
      if (dans(cases, t)) trouves.ajoute(t);
    });
  });
  finitvoisins(out, trouves, cellule);
}

void voisinscasehexa(chaine& out, liste& hexas, const char* cellule) {
  liste trouves;
  chaine coins, tri;
  coinstri(coins, cellule);
  pourchaqueitem(coins.texte(), [&](const char* coin) {
    if (!dans(hexas, coin)) return;
    trianglesnoeud(tri, coin);
    pourchaqueitem(tri.texte(), [&](const char* t) { trouves.ajoute(t); });
  });
  finitvoisins(out, trouves, cellule);
}

void tablevoisinage(liste& vois, liste& voisctx, liste& cases, liste& hexas) {
  vois.vide();
  voisctx.vide();
  chaine v;
  pourchaque(cases, [&](const char* cellule) {
    voisinscase(v, hexas, cases, cellule);
    vois.ajoute3(cellule, ",  ", v.texte());
    voisinscasehexa(v, hexas, cellule);
    voisctx.ajoute3(cellule, ",  ", v.texte());
  });
}
