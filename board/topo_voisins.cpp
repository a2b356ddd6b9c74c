#include <algorithm>
#include <cstring>
#include <deque>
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

// What the neighbour rules read, once for a whole list of cells: the
// patterns as relative names, the indexes of the cells and of the full
// hexas, and the renderings met.
class voisinage {
 public:
  voisinage(liste& cases, liste& hexas) : lescases(cases), leshexas(hexas), rangee(true) {
    pourchaque(cases, [&](const char* t) {
      if (!items.empty() && compareci(items.back(), t) != 2) rangee = false;
      items.push_back(t);
      exacts.push_back(nomdetexte(t).rendu());
    });
  }

  // The names gathered around a cell, sorted, without doubles and without
  // the cell itself, as a comma text. By the cell rule the cells among the
  // triangles of its corners; by the hexa rule every triangle of its
  // corners that are full hexas.
  std::string de(const char* cellule, bool parhexas) {
    const size_t n = std::strlen(cellule);
    const base centre(cellule, n > 3 ? n - 3 : 0);
    trouves.clear();
    autres.clear();
    bool touscases = rangee;
    for (const nomrel& c : finitpar(cellule, ":AB") ? coinsab : coinsaf) {
      const coin& k = lecoin(centre.nom(c));
      if (parhexas && !k.hexa) continue;
      for (const trouve& t : k.triangles) {
        if (!parhexas && t.rang == 0) continue;
        touscases = touscases && t.rang > 0;
        trouves.push_back(&t);
      }
    }
    std::string out;
    if (touscases) parpositions(out, cellule);
    else partextes(out, cellule);
    return out;
  }

 private:
  struct trouve {
    nomlieu nom;
    int32_t rang;  // its position among the cells, 0 when it is none
  };
  // A corner node: whether it is a full hexa, and its six triangles.
  struct coin {
    bool hexa;
    std::vector<trouve> triangles;
  };

  // A corner is shared by several cells: what it holds is found once.
  const coin& lecoin(const nomlieu& c) {
    if (!c.rendu()) {
      autres.push_back(fais(c));
      return autres.back();
    }
    auto p = coins.find(c.cle());
    if (p == coins.end()) p = coins.emplace(c.cle(), fais(c)).first;
    return p->second;
  }

  coin fais(const nomlieu& c) const {
    coin k{leshexas.contient(c), {}};
    const base autour(c);
    for (const nomrel& t : triangles) {
      nomlieu tri = autour.nom(t, true);
      const int32_t rang = lescases.indice(tri);
      k.triangles.push_back({std::move(tri), rang});
    }
    return k;
  }

  // The cells are in order and every name gathered is a cell: the names
  // sort as the cells' positions.
  void parpositions(std::string& out, const char* cellule) {
    // Gathered last first and sorted stably, so that the last of equal
    // names is the one kept; a few names: sorted by insertion.
    rangs.clear();
    for (size_t i = trouves.size(); i-- > 0;) rangs.push_back({trouves[i]->rang, i});
    for (size_t i = 1; i < rangs.size(); ++i) {
      const auto r = rangs[i];
      size_t j = i;
      for (; j > 0 && rangs[j - 1].first > r.first; --j) rangs[j] = rangs[j - 1];
      rangs[j] = r;
    }
    const int32_t soi = lescases.indice(cellule);
    int32_t avant = 0;
    for (const auto& r : rangs) {
      if (r.first == avant || r.first == soi) continue;
      avant = r.first;
      const nomlieu& t = trouves[r.second]->nom;
      if (t.rendu() && exacts[static_cast<size_t>(r.first - 1)]) out += items[static_cast<size_t>(r.first - 1)];
      else out += textes.de(t);
      out += ',';
    }
  }

  void partextes(std::string& out, const char* cellule) {
    std::vector<const char*> noms;
    for (const trouve* t : trouves) noms.push_back(textes.de(t->nom));
    trieunique(noms);
    auto soi = std::find_if(noms.begin(), noms.end(), [&](const char* t) { return egali(t, cellule); });
    if (cellule[0] && soi != noms.end()) noms.erase(soi);
    for (const char* t : noms) {
      out += t;
      out += ',';
    }
  }

  const std::vector<nomrel> triangles = nomsrel(motiftriangles.texte());
  const std::vector<nomrel> coinsab = nomsrel(motifcoinsab.texte());
  const std::vector<nomrel> coinsaf = nomsrel(motifcoinsaf.texte());
  const indexnoms lescases, leshexas;
  std::vector<const char*> items;
  std::vector<char> exacts;  // the cell's text is its rendering
  bool rangee;               // ordered ignoring case, no two equal
  textesnoms textes;
  parnom<coin> coins;
  std::deque<coin> autres;  // the corners of one cell that are no renderings
  // Kept from one cell to the next.
  std::vector<const trouve*> trouves;
  std::vector<std::pair<int32_t, size_t>> rangs;
};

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
  liste aucune;
  out.affecte(voisinage(cases, aucune).de(cellule, false).c_str());
}

void voisinscasehexa(chaine& out, liste& hexas, const char* cellule) {
  liste aucune;
  out.affecte(voisinage(aucune, hexas).de(cellule, true).c_str());
}

void tablevoisinage(liste& vois, liste& voisctx, liste& cases, liste& hexas) {
  vois.vide();
  voisctx.vide();
  voisinage autour(cases, hexas);
  std::vector<std::string> v, ctx;
  pourchaque(cases, [&](const char* cellule) {
    v.push_back(std::string(cellule) + ",  " + autour.de(cellule, false));
    ctx.push_back(std::string(cellule) + ",  " + autour.de(cellule, true));
  });
  ajoutetous(vois, v);
  ajoutetous(voisctx, ctx);
}
