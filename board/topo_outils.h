// Helpers shared by the board model's builders over lists of names.
#ifndef KUTO_BOARD_TOPO_OUTILS_H
#define KUTO_BOARD_TOPO_OUTILS_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "board/noms.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/liste.h"

// out = the canonical name of the node followed by a relative name.
inline void relatif(chaine& out, const char* noeud, const char* item) {
  chaine nom;
  prefixe(nom, item, noeud);
  nomcanonlong(out, nom.texte());
}

// Calls f on every item of a comma text, first to last, as chaine::champ
// takes them off the front: the text up to the next ",", without the
// blanks around it; a text that ends with "," has no empty item after it.
template <typename F>
void pourchaqueitem(const char* texte, F f) {
  const std::string copie = texte ? texte : "";
  std::string item;
  for (const char* p = copie.c_str(); *p;) {
    const char* virgule = std::strchr(p, ',');
    const char* fin = virgule ? virgule : p + std::strlen(p);
    const char* debut = p;
    while (debut < fin && *debut == ' ') ++debut;
    while (fin > debut && fin[-1] == ' ') --fin;
    item.assign(debut, fin);
    f(item.c_str());
    if (!virgule) break;
    for (p = virgule + 1; *p == ' ';) ++p;
  }
}

// Calls f on the items of a list, first to last, at most max of them: f
// takes the text, or the position (from 1) and the text.
template <typename F>
void pourchaque(const liste& l, F f, int32_t max = std::numeric_limits<int32_t>::max()) {
  int32_t n = 0;
  for (maillon* m = l.tete; m && n < max; m = m->suivant) {
    ++n;
    if constexpr (std::is_invocable_v<F&, const char*>) f(m->texte);
    else f(static_cast<int16_t>(n), m->texte);
  }
}

inline bool dans(liste& l, const char* nom) { return l.indice(nom) > 0; }

inline std::vector<std::string> textes(const liste& l) {
  std::vector<std::string> v;
  pourchaque(l, [&](const char* t) { v.push_back(t); });
  return v;
}

// Appends the texts to the list with one walk of it, not one per text.
inline void ajoutetous(liste& l, const std::vector<std::string>& v) {
  liste suite;
  for (auto t = v.rbegin(); t != v.rend(); ++t) suite.ajoutetete(t->c_str());
  l.transfere(suite);
}

inline const char* textede(const char* t) { return t; }
inline const char* textede(const std::string& t) { return t.c_str(); }

// What liste::trie makes of the texts in a sort mode: each in turn put
// before the equal ones already there, so equal texts end reversed.
template <typename T>
void trie(std::vector<T>& v, int16_t mode = 0) {
  std::vector<const char*> t;
  for (const T& x : v) t.push_back(textede(x));
  std::vector<size_t> ordre;
  ordretri(t.data(), t.size(), mode, ordre);
  std::vector<T> triee;
  triee.reserve(v.size());
  for (size_t k : ordre) triee.push_back(std::move(v[k]));
  v = std::move(triee);
}

// What liste::trieunique makes of them: sorted, of equal texts (ignoring
// case) the last one kept.
template <typename T>
void trieunique(std::vector<T>& v, int16_t mode = 0) {
  trie(v, mode);
  auto egales = [](const T& a, const T& b) { return egali(textede(a), textede(b)); };
  v.erase(std::unique(v.begin(), v.end(), egales), v.end());
}

#endif
