#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/lieu.h"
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

// The text of an edge after its first ":" (all of it without one).
const char* apresdeuxpoints(const std::string& arete) { return arete.c_str() + poscar(arete.c_str(), ':'); }

// The path to the node where an edge ends: its name read as a path once
// its first ":" is taken out.
base finde(const std::string& arete) {
  const size_t p = std::min(arete.find(':'), arete.size());
  base b(arete.c_str(), p);
  if (p < arete.size()) b.poursuit(arete.c_str() + p + 1);
  return b;
}

// The edges by the node they start from (the text before the first ":",
// leading blanks skipped), in list order; each is taken once. Only a
// canonical node can be where another edge ends.
class departs {
 public:
  explicit departs(const std::vector<std::string>& aretes) {
    for (size_t i = 0; i < aretes.size(); ++i) {
      const char* t = apresblancs(aretes[i].c_str());
      const char* deuxpoints = std::strchr(t, ':');
      if (!deuxpoints) continue;
      const nomlieu n = nomdetexte(t, static_cast<size_t>(deuxpoints - t));
      if (n.canon && n.f == F_NOEUD) parnoeud[n.cle()].indices.push_back(static_cast<int32_t>(i));
    }
  }

  // The first edge still there that starts at the node, -1 when none.
  int32_t premier(const nomlieu& noeud, const std::vector<char>& vivantes) {
    auto p = parnoeud.find(noeud.cle());
    if (p == parnoeud.end()) return -1;
    suite& s = p->second;
    while (s.curseur < s.indices.size() && !vivantes[static_cast<size_t>(s.indices[s.curseur])]) ++s.curseur;
    return s.curseur < s.indices.size() ? s.indices[s.curseur] : -1;
  }

 private:
  struct suite {
    std::vector<int32_t> indices;
    size_t curseur = 0;
  };
  parnom<suite> parnoeud;
};

typedef std::vector<std::string> aretes;

void separe(aretes& rayons, aretes& bords, int16_t moderayons, int16_t modebords) {
  indexnoms lesrayons;
  for (const std::string& r : rayons) lesrayons.ajoute(r.c_str());
  aretes restants;
  for (const std::string& b : bords)
    if (!lesrayons.contient(b.c_str())) restants.push_back(b);
  // From the end, two equal neighbours are a rim that two hexas share.
  aretes gardes, communs;
  for (size_t k = restants.size(); k >= 1;) {
    if (k >= 2 && egali(restants[k - 1].c_str(), restants[k - 2].c_str())) {
      communs.push_back(restants[k - 1]);
      k -= 2;
    } else {
      gardes.push_back(restants[k - 1]);
      k -= 1;
    }
  }
  std::reverse(gardes.begin(), gardes.end());
  bords = std::move(gardes);
  // Inserted in sorted order one after another, each shared rim would go
  // before the equal ones inserted earlier: appended in reverse, the sort
  // below gives the same order. In a mode where all compare equal, each
  // would go to the head.
  const bool ordre = moderayons == 0 || moderayons == 1;
  rayons.insert(ordre ? rayons.end() : rayons.begin(), communs.rbegin(), communs.rend());
  trieunique(rayons, moderayons);
  trieunique(bords, modebords);
}

// Until a whole pass joins nothing: each edge from the last to the first
// takes over the first edge that starts where it ends.
void joins(aretes& v, int16_t mode) {
  trie(v, mode);
  std::vector<char> vivantes(v.size(), 1);
  departs depart(v);
  // Each edge's end is read once, then read on over what it takes over.
  std::vector<base> fins;
  for (const std::string& a : v) fins.push_back(finde(a));
  for (bool change = true; change;) {
    change = false;
    for (size_t i = v.size(); i-- > 0;) {
      if (!vivantes[i]) continue;
      const int32_t j = depart.premier(nomlieu{true, fins[i].ici(), F_NOEUD, {}}, vivantes);
      if (j < 0 || static_cast<size_t>(j) == i) continue;
      const char* suite = apresdeuxpoints(v[static_cast<size_t>(j)]);
      v[i] += suite;
      fins[i].poursuit(suite);
      vivantes[static_cast<size_t>(j)] = 0;
      change = true;
    }
  }
  aretes jointes;
  for (size_t i = 0; i < v.size(); ++i)
    if (vivantes[i]) jointes.push_back(std::move(v[i]));
  v = std::move(jointes);
}

void remplace(liste& l, const aretes& v) {
  l.vide();
  ajoutetous(l, v);
}

}  // namespace

void separearetes(liste& rayons, liste& bords) {
  aretes r = textes(rayons), b = textes(bords);
  separe(r, b, rayons.mode, bords.mode);
  remplace(rayons, r);
  remplace(bords, b);
}

void joindrearetes(liste& l) {
  aretes v = textes(l);
  joins(v, l.mode);
  remplace(l, v);
}

void lignesgrille(liste& hexas, liste& interieur, liste& contour) {
  const std::vector<nomrel> motifr = nomsrel(motifrayons.texte()), motifb = nomsrel(motifbords.texte());
  // The spokes of a direction are kept once each, every rim as often as
  // hexas have it; each list then sorted as a list of names.
  aretes r[3], b[3];
  indexnoms vus[3];
  pourchaque(hexas, [&](const char* hexa) {
    const base h(hexa);
    for (const nomrel& p : motifr) {
      const nomlieu a = h.nom(p);
      const std::string t = a.texte();
      const int d = directionarete(t.c_str());
      if (d < 0 || vus[d].contient(a)) continue;
      vus[d].ajoute(a);
      r[d].push_back(t);
    }
    for (const nomrel& p : motifb) {
      std::string t = h.nom(p).texte();
      const int d = directionarete(t.c_str());
      if (d >= 0) b[d].push_back(std::move(t));
    }
  });
  aretes dedans, bord;
  for (int d = 0; d < 3; ++d) {
    trie(r[d]);
    trie(b[d]);
    separe(r[d], b[d], 0, 0);
  }
  for (int d = 0; d < 3; ++d) {
    joins(r[d], 0);
    joins(b[d], 0);
  }
  for (int d = 0; d < 3; ++d) dedans.insert(dedans.end(), r[d].begin(), r[d].end());
  for (int d = 0; d < 3; ++d) bord.insert(bord.end(), b[d].begin(), b[d].end());
  remplace(interieur, dedans);
  remplace(contour, bord);
}
