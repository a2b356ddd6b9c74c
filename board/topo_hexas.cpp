/*
 * Derives lists of hexas, triangles and their pairings by computing neighbour names and looking
 * them up. The usual path indexes the input lists, reads a hexa's name as a base, applies relative
 * patterns to it and gathers the results in vectors that reach the output list at the end. The
 * patterns shared with the other builders come from initmotifs, which must have run before.
 * otehexascouverts differs: it shortens its list while walking it, so its order of visit matters.
 */
#include <deque>
#include <string>
#include <vector>

#include "board/lieu.h"
#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/listecle.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

char contexcour;

namespace {

const char* const pairesdirections[6] = {"AB", "BC", "CD", "DE", "EF", "FA"};

// Directions d and d + 3 are opposite (A and D, B and E, C and F); adjacenceshexa relies on this
// order.
std::vector<nomrel> directions() { return nomsrel("A,B,C,D,E,F"); }

// Sorts corner nodes into the full nodes (six cells) and the partial ones
// (three to five), each added once at the end of its list.
class classement {
 public:
  // The indexes are taken from the lists here, so a list that must start empty has to be emptied
  // before construction.
  classement(liste& p, liste& q, liste& cases)
      : pleins(p),
        partiels(q),
        lescases(cases),
        lespleins(p),
        lespartiels(q),
        triangles(nomsrel(motiftriangles.texte())) {}

  void classe(const char* noeud) {
    const base n(noeud);
    int k = 0;
    for (const nomrel& t : triangles) k += lescases.contient(n.nom(t, true));
    // A node with two cells or fewer goes into neither list.
    if (k == 6) ajoute(lespleins, nouveauxpleins, noeud);
    else if (k >= 3 && k <= 5) ajoute(lespartiels, nouveauxpartiels, noeud);
  }

  // The nodes found go to the ends of their lists.
  void termine() {
    ajoutetous(pleins, nouveauxpleins);
    ajoutetous(partiels, nouveauxpartiels);
  }

 private:
  // The index grows at once although the list waits for termine, so a node given twice in one run
  // is also added once.
  static void ajoute(indexnoms& index, std::vector<std::string>& nouveaux, const char* noeud) {
    if (index.contient(noeud)) return;
    index.ajoute(noeud);
    nouveaux.push_back(noeud);
  }

  liste& pleins;
  liste& partiels;
  const indexnoms lescases;
  indexnoms lespleins, lespartiels;
  const std::vector<nomrel> triangles;
  std::vector<std::string> nouveauxpleins, nouveauxpartiels;
};

// The position of the triangle that goes furthest in the two directions,
// among those still enclosed, scanned from the last: among equals the one
// nearest the end, the first one when none goes that way; -1 when none is
// left.
int32_t graine(const std::vector<std::string>& enclos, const std::vector<char>& reste, const char* paire) {
  // With step counts 2, 3, 3, 0 at positions 0 to 3, the scan keeps position 2: the equal count at
  // position 1 is not greater. premier is overwritten down to the lowest position left.
  int32_t meilleur = -1, premier = -1;
  int16_t pas = 0;
  for (int32_t i = static_cast<int32_t>(enclos.size()) - 1; i >= 0; --i) {
    if (!reste[static_cast<size_t>(i)]) continue;
    premier = i;
    const int16_t n = nbpas(enclos[static_cast<size_t>(i)].c_str(), paire);
    if (n > pas) {
      pas = n;
      meilleur = i;
    }
  }
  return meilleur >= 0 ? meilleur : premier;
}

// The three triangles that share an edge with a triangle.
std::vector<nomlieu> bordants(const std::string& triangle, const std::vector<nomrel> autour[2]) {
  chaine noeud;
  noeud.affecte(triangle.c_str());
  coupedroite(noeud.contenu, 3);
  const base n(noeud.texte());
  std::vector<nomlieu> v;
  // The last three characters cut above are the triangle's ":AB" or ":AF", so n is its node;
  // autour[0] serves ":AB" and autour[1] the other kind.
  for (const nomrel& r : autour[finitpar(triangle.c_str(), ":AB") ? 0 : 1]) v.push_back(n.nom(r));
  return v;
}

}  // namespace

void triangleshexas(liste& cases, liste& hexas) {
  indexnoms lescases(cases);
  const std::vector<nomrel> triangles = nomsrel(motiftriangles.texte());
  std::vector<std::string> nouveaux;
  pourchaque(hexas, [&](const char* hexa) {
    const base h(hexa);
    for (const nomrel& t : triangles) {
      const nomlieu tri = h.nom(t, true);
      if (lescases.contient(tri)) continue;
      // Adjacent hexas share two triangles, so two of them add ten names to an empty list, not
      // twelve.
      lescases.ajoute(tri);
      nouveaux.push_back(tri.texte());
    }
  });
  ajoutetous(cases, nouveaux);
  cases.trieunique();
}

void hexaspleins(liste& pleins, liste& partiels, liste& cases) {
  liste coins;
  coinstriangles(coins, cases);
  // This comes before the classement, whose index would otherwise hold the old partial nodes and
  // keep them from being added again.
  partiels.vide();
  classement c(pleins, partiels, cases);
  pourchaque(coins, [&](const char* noeud) { c.classe(noeud); });
  c.termine();
  pleins.trieunique();
  partiels.trieunique();
}

// Unlike hexaspleins, this leaves the new names in the order of the given nodes, without sorting.
void hexaspleinsnoeuds(liste& pleins, liste& partiels, liste& cases, liste& noeuds) {
  partiels.vide();
  classement c(pleins, partiels, cases);
  pourchaque(noeuds, [&](const char* noeud) { c.classe(noeud); });
  c.termine();
}

void triexterieurs(liste& enclos, liste& exterieurs, liste& cases, liste& hexas) {
  enclos.vide();
  exterieurs.vide();
  const indexnoms lescases(cases);
  const std::vector<nomrel> anneau = nomsrel(motifanneau.texte());
  recueil touches;
  pourchaque(hexas, [&](const char* hexa) {
    const base h(hexa);
    for (const nomrel& r : anneau) {
      const nomlieu t = h.nom(r);
      if (!lescases.contient(t)) touches.ajoute(t);
    }
  });
  // For now enclos holds every non-cell triangle around the hexas; the fill below takes out those
  // reached from outside, and the rest are the holes.
  touches.verse(enclos);
  enclos.trieunique();

  // Sorted and without doubles, each triangle is found at its own place.
  const std::vector<std::string> noms = textes(enclos);
  const indexnoms places(enclos);
  std::vector<char> reste(noms.size(), 1);
  std::deque<std::string> file;
  // The mark is cleared when a triangle is queued, not when it is taken out, so one reached from
  // two sides is queued once.
  auto sors = [&](int32_t i) {
    reste[static_cast<size_t>(i)] = 0;
    file.push_back(noms[static_cast<size_t>(i)]);
  };
  // Each seed is out of reste before the next search, so the six directions start from up to six
  // different triangles.
  for (const char* paire : pairesdirections) {
    const int32_t i = graine(noms, reste, paire);
    if (i >= 0) sors(i);
  }
  // For ":AB" the neighbours lie across the edge to A (":AF"), the edge from A to B ("B:AF") and
  // the edge to B ("C:AF"); the second set does the same for ":AF".
  const std::vector<nomrel> autour[2] = {nomsrel(":AF,B:AF,C:AF"), nomsrel(":AB,E:AB,F:AB")};
  std::vector<std::string> dehors;
  // The fill moves only among the triangles collected above. A single hexa with no cell around it
  // has a closed ring of 18, which all ends in exterieurs and leaves enclos empty.
  while (!file.empty()) {
    std::string pris = std::move(file.front());
    file.pop_front();
    for (const nomlieu& v : bordants(pris, autour)) {
      // indice counts from 1 while noms and reste count from 0, hence p - 1; a neighbour outside
      // the collected triangles gives no positive place.
      const int32_t p = places.indice(v);
      if (p > 0 && reste[static_cast<size_t>(p - 1)]) sors(p - 1);
    }
    dehors.push_back(std::move(pris));
  }
  enclos.vide();
  std::vector<std::string> trous;
  for (size_t i = 0; i < noms.size(); ++i)
    if (reste[i]) trous.push_back(noms[i]);
  ajoutetous(enclos, trous);
  enclos.trieunique();
  ajoutetous(exterieurs, dehors);
  exterieurs.trieunique();
}

void adjacenceshexa(liste& out, liste& pleins, liste& partiels) {
  out.vide();
  const indexnoms lespleins(pleins), lespartiels(partiels);
  const std::vector<nomrel> pas = directions();
  indexnoms vues;
  std::vector<std::string> lignes;
  pourchaque(pleins, [&](const char* hexa) {
    const base h(hexa);
    for (size_t d = 0; d < pas.size(); ++d) {
      const nomlieu voisin = h.nom(pas[d]);
      std::string ligne;
      if (lespleins.contient(voisin)) {
        // Two full hexas see each other from opposite directions, so keeping only A, B and C lists
        // the pair once. A partial neighbour is seen from the full side alone, so all six
        // directions count for it.
        if (d >= 3) continue;
        ligne = std::string("cc:") + hexa + ",";
      } else if (lespartiels.contient(voisin) && !contexcour) {
        ligne = std::string("cp:") + hexa + ",";
      } else {
        continue;
      }
      ligne += voisin.texte();
      if (vues.contient(ligne.c_str())) continue;
      vues.ajoute(ligne.c_str());
      lignes.push_back(ligne);
    }
  });
  ajoutetous(out, lignes);
  out.trie();
}

void paireshx(liste& paires, liste& paires4, liste& cases, liste& hexas) {
  paires.vide();
  paires4.vide();
  const indexnoms lescases(cases), leshexas(hexas);
  const std::vector<nomrel> motif = nomsrel(motifopposes.texte());
  std::vector<std::string> toutes, pleines;
  int16_t position = 0;
  pourchaque(hexas, [&](const char* hexa) {
    // Hexas without a pair are counted too, so hx is the place in the hexas list, from 1.
    ++position;
    const base h(hexa);
    // Groups of six: two triangles, then the four rim ends.
    for (size_t g = 0; g + 1 < motif.size(); g += 6) {
      const nomlieu a = h.nom(motif[g]), b = h.nom(motif[g + 1]);
      if (!lescases.contient(a) || !lescases.contient(b)) continue;
      const std::string ligne = a.texte() + "," + b.texte() + ",  hx=" + txtint(position);
      toutes.push_back(ligne);
      // An incomplete group never counts as full, and the loop stops at the first rim end that is
      // not a full hexa.
      bool pleins = g + 5 < motif.size();
      for (size_t k = g + 2; pleins && k < g + 6; ++k) pleins = leshexas.contient(h.nom(motif[k]));
      if (pleins) pleines.push_back(ligne);
    }
  });
  ajoutetous(paires, toutes);
  ajoutetous(paires4, pleines);
}

void triopposes(liste& out, liste& cases, liste& hexas) {
  out.vide();
  const indexnoms lescases(cases);
  std::vector<std::vector<nomrel>> tours;
  chaine motif;
  motif.affecte("B:AF,D:AB,D:AF,E:AB");
  // The first pattern is a triangle beyond the rim from A to B, then the three inside around the
  // rim from D to E; the turn after each pass gives the other five rims.
  for (int tour = 0; tour < 6; ++tour, tourne60(motif.contenu)) tours.push_back(nomsrel(motif.texte()));
  std::vector<std::string> lignes;
  pourchaque(hexas, [&](const char* hexa) {
    const base h(hexa);
    for (const std::vector<nomrel>& t : tours) {
      // Only the outer triangle has to be a cell; the other three are listed without a look-up.
      if (!lescases.contient(h.nom(t[0]))) continue;
      std::string ligne;
      for (const nomrel& r : t) ligne += h.nom(r).texte() + ",";
      lignes.push_back(ligne);
    }
  });
  ajoutetous(out, lignes);
  out.trie();
}

void otehexascouverts(liste& noeuds, liste& inutilisee, listecle& solutions) {
  (void)inutilisee;
  chaine cle, valeurab, valeuraf, tri;
  // Going from the last to the first keeps the positions still to visit valid after a removal.
  for (int16_t i = static_cast<int16_t>(noeuds.nombre()); i >= 1; --i) {
    const char* noeud = noeuds.element(i);
    cle.affecte2(noeud, ":AB");
    solutions.valeur(cle.texte(), valeurab);
    cle.affecte2(noeud, ":AF");
    solutions.valeur(cle.texte(), valeuraf);
    // A value under either of the node's two keys is enough to keep it.
    if (valeurab.nonvide() || valeuraf.nonvide()) continue;

    liste voisins, couverts;
    // Neighbours come from the list as it stands now, so a node already removed no longer helps to
    // cover another. When two nodes each need the other to be covered, the one nearer the end goes
    // and the other stays.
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

// Each hexa's place is read through the scratch position; a neighbour is
// counted when another hexa lies one step away (never the origin's, whose
// name is "").
int16_t cotesliberes(vechexa& travail, liste& hexas) {
  std::vector<lieu> lieux;
  indexnoms presents;
  pourchaque(hexas, [&](const char* hexa) {
    travail.litchemin(hexa);
    travail.normalise();
    lieux.push_back(lieudecomptes(travail.nb));
    presents.ajoute(nomlieu{true, lieux.back(), F_NOEUD, {}});
  });
  // Neighbours are counted in a second pass because a hexa's neighbour may come later in the list.
  const std::vector<nomrel> pas = directions();
  int m = 0;
  for (const lieu& l : lieux) {
    const base h(nomlieu{true, l, F_NOEUD, {}});
    int n = 0;
    for (const nomrel& d : pas) n += presents.contient(h.nom(d));
    if (n > m) m = n;
  }
  // Up to three neighbours give 3, then four give 2, five give 1 and six give 0; an empty list
  // gives 3.
  return static_cast<int16_t>(mini(3, 6 - m));
}
