// Comma items and comma lists from any bytes. The text is consumed from
// its front by each popping routine in turn, read as values, held in a
// comma list object that is popped, sorted, searched and emptied, and
// sorted in place as a plain comma text.
//
// Besides surviving: no item popped holds a ","; popping with a routine
// that trims the rest takes exactly as many items as the text counts; the
// object pops as many items as it counts and ends empty; sorting keeps
// every item and leaves them in order; a text sorted in place keeps its
// bytes, each item in order with the next; an item added is found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_aide.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/listevirg.h"
#include "lib/texteplace.h"

namespace {

bool nonblanc(const char* t) {
  for (; *t; ++t)
    if (*t != ' ') return true;
  return false;
}

// A buffer holding a copy of the text, with room for whatever a routine
// copies out of it.
struct tampon {
  std::vector<char> octets;
  explicit tampon(const std::string& t) : octets(t.begin(), t.end()) { octets.push_back(0); }
  char* texte() { return octets.data(); }
};

void popsdansuntampon(const std::string& texte) {
  typedef void (*popfn)(char*, char*);
  const popfn routines[] = {extraititem, extraititemmaj, coupeitem, coupeitemmaj, extraititembrut};
  const int16_t attendus = nbitems(texte.c_str());
  for (popfn f : routines) {
    tampon liste(texte), item(texte);
    int n = 0;
    // Every pop takes at least a char or the whole rest: the loop ends.
    while (liste.texte()[0] && n <= static_cast<int>(texte.size())) {
      f(item.texte(), liste.texte());
      verifie(!std::strchr(item.texte(), ','), "an item holds a comma", texte.c_str());
      ++n;
    }
    verifie(!liste.texte()[0], "a list that popping never empties", texte.c_str());
  }
  // The routines that trim the rest stop with the last item.
  for (bool tas : {false, true}) {
    tampon liste(texte), item(texte);
    int n = 0;
    while (nonblanc(liste.texte())) {
      if (tas) {
        char* t = n % 2 ? newitemmaj(liste.texte()) : newitem(liste.texte());
        verifie(!std::strchr(t, ','), "an item holds a comma", texte.c_str());
        delete[] t;
      } else {
        coupeitem(item.texte(), liste.texte());
      }
      ++n;
    }
    verifie(n == attendus, "items popped and counted differ", texte.c_str());
  }
}

void valeurs(const std::string& texte) {
  tampon liste(texte);
  itement(liste.texte());
  itemsint2(liste.texte());
  itemreel(liste.texte());
  itemegal(liste.texte(), "deb");
  lischiffres(liste.texte());
  for (int16_t n : {-1, 0, 1, 3, 1000}) {
    tampon autre(texte);
    sauteitems(autre.texte(), n);
    if (n <= 0) verifie(std::string(autre.texte()) == texte, "skipping no item changed the text", texte.c_str());
  }
  verifie(longitem(texte.c_str()) == static_cast<int16_t>(std::strcspn(texte.c_str(), ",")), "the first item's length",
          texte.c_str());
}

std::vector<std::string> itemsde(listevirg& l) {
  std::vector<std::string> v;
  const int16_t n = l.nombre();
  for (int16_t k = 1; k <= n; ++k) {
    char* t = l.item(k);
    v.push_back(t);
    delete[] t;
  }
  return v;
}

void objet(const std::string& texte) {
  listevirg l;
  l.fixe(texte.c_str());
  l.termine();
  const int16_t n = l.nombre();
  std::vector<std::string> avant = itemsde(l);
  l.trie();
  std::vector<std::string> apres = itemsde(l);
  verifie(l.nombre() == n, "sorting changed the count", texte.c_str());
  for (size_t k = 1; k < apres.size(); ++k)
    verifie(compareci(apres[k - 1].c_str(), apres[k].c_str()) != 1, "items out of order after sorting", texte.c_str());
  std::sort(avant.begin(), avant.end());
  std::sort(apres.begin(), apres.end());
  verifie(avant == apres, "sorting lost or made items", texte.c_str());

  if (n >= 2) {
    l.echange(1, n);
    l.compare(1, n);
  }
  listevirg autre;
  autre.ajoute("premier");
  autre.transfere(l);
  verifie(l.nombre() == 0, "a list handed over is not empty", texte.c_str());
  l.transfere(autre);
  const int16_t tous = l.nombre();
  for (int16_t k = 0; k < tous; ++k) {
    char* t = l.prend();
    verifie(!std::strchr(t, ','), "an item popped holds a comma", texte.c_str());
    delete[] t;
  }
  verifie(l.nombre() == 0, "a list that popping never empties", texte.c_str());

  l.ajoutesiabsent(texte.c_str());
  l.contient(texte.c_str());
  l.supprime(texte.c_str());
  l.ajoutetete(texte.c_str());
  l.ajoutebrut(texte.c_str());
}

// The order of items that a text sorted in place must show: chars in
// capitals (a to z), signed, a "," or the end counting as 0.
int compareplace(const std::string& a, const std::string& b) {
  for (size_t k = 0;; ++k) {
    const signed char x = static_cast<signed char>(k < a.size() ? majcar(a[k]) : 0);
    const signed char y = static_cast<signed char>(k < b.size() ? majcar(b[k]) : 0);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

void enplace(const std::string& texte) {
  if (std::memchr(texte.data(), 0, texte.size())) return;
  char* t = copiech(texte.c_str());
  trieitems(t);
  std::string trie = t;
  delete[] t;
  verifie(trie.size() == texte.size(), "sorting in place changed the length", texte.c_str());
  std::string a = texte, b = trie;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  verifie(a == b, "sorting in place changed the bytes", texte.c_str());
  std::vector<std::string> items;
  for (size_t debut = 0; debut < trie.size();) {
    const size_t virgule = std::min(trie.find(',', debut), trie.size());
    items.push_back(trie.substr(debut, virgule - debut));
    debut = virgule + 1;
  }
  for (size_t k = 1; k < items.size(); ++k)
    verifie(compareplace(items[k - 1], items[k]) <= 0, "items out of order after sorting in place", texte.c_str());

  // An item added to a comma text is found in it.
  char* liste = copiech(texte.c_str());
  chaine premier;
  tampon debut(texte);
  premier.champ(debut.texte());
  if (premier.nonvide()) {
    ajouteitem(liste, premier.texte());
    verifie(contientitem(liste, premier.texte()), "an item added is not found", texte.c_str());
  }
  delete[] liste;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string texte(reinterpret_cast<const char*>(data), size);
  texte = texte.substr(0, texte.find('\0'));
  popsdansuntampon(texte);
  valeurs(texte);
  objet(texte);
  enplace(texte);
  return 0;
}
