#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "board/lieu.h"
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

// The patterns that the neighbour rules read, as relative names.
struct motifsvoisins {
  std::vector<nomrel> triangles = nomsrel(motiftriangles.texte());
  std::vector<nomrel> coinsab = nomsrel(motifcoinsab.texte());
  std::vector<nomrel> coinsaf = nomsrel(motifcoinsaf.texte());
};

// The names gathered around a cell, sorted, without doubles and without the
// cell itself, as a comma text. By the cell rule the triangles of its
// corners that the index holds (the cells); by the hexa rule every triangle
// of the corners that the index holds (the full hexas).
std::string voisinsde(const motifsvoisins& m, const char* cellule, const indexnoms& index, bool parhexas,
                      textesnoms& textes) {
  const size_t n = std::strlen(cellule);
  const base centre(cellule, n > 3 ? n - 3 : 0);
  std::vector<const char*> noms;
  for (const nomrel& c : finitpar(cellule, ":AB") ? m.coinsab : m.coinsaf) {
    const nomlieu coin = centre.nom(c);
    if (parhexas && !index.contient(coin)) continue;
    const base autour(coin);
    for (const nomrel& t : m.triangles) {
      const nomlieu tri = autour.nom(t, true);
      if (parhexas || index.contient(tri)) noms.push_back(textes.de(tri));
    }
  }
  trieunique(noms);
  auto soi = std::find_if(noms.begin(), noms.end(), [&](const char* t) { return egali(t, cellule); });
  if (cellule[0] && soi != noms.end()) noms.erase(soi);
  std::string out;
  for (const char* t : noms) {
    out += t;
    out += ',';
  }
  return out;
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
  const nomrel a = nomrelde("A"), b = nomrelde("B"), f = nomrelde("F");
  recueil coins;
  pourchaque(cases, [&](const char* cellule) {
    const size_t l = std::strlen(cellule);
    const std::string noeud(cellule, l > 3 ? l - 3 : 0);
    coins.ajoute(nomdetexte(noeud.c_str()));
    const base n(noeud.c_str());
    coins.ajoute(n.nom(a));
    coins.ajoute(n.nom(finitpar(cellule, ":AB") ? b : f));
  });
  coins.verse(out);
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
  textesnoms textes;
  out.affecte(voisinsde(motifsvoisins(), cellule, indexnoms(cases), false, textes).c_str());
}

void voisinscasehexa(chaine& out, liste& hexas, const char* cellule) {
  textesnoms textes;
  out.affecte(voisinsde(motifsvoisins(), cellule, indexnoms(hexas), true, textes).c_str());
}

void tablevoisinage(liste& vois, liste& voisctx, liste& cases, liste& hexas) {
  vois.vide();
  voisctx.vide();
  const motifsvoisins m;
  const indexnoms lescases(cases), leshexas(hexas);
  textesnoms textes;
  std::vector<std::string> v, ctx;
  pourchaque(cases, [&](const char* cellule) {
    v.push_back(std::string(cellule) + ",  " + voisinsde(m, cellule, lescases, false, textes));
    ctx.push_back(std::string(cellule) + ",  " + voisinsde(m, cellule, leshexas, true, textes));
  });
  ajoutetous(vois, v);
  ajoutetous(voisctx, ctx);
}
