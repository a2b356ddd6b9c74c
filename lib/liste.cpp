// Lists of texts.
#include "lib/liste.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

namespace {

// Takes over t, which must come from new[]. Null becomes a fresh empty text, so the walks that
// read texte need no null test.
maillon* fabrique(char* t) { return new maillon{t ? t : chainevide(), nullptr}; }

// The item's text takes a copy of c's text, the old one released last.
void ecris(maillon* m, const chaine& c) { assigne(m->texte, c.texte()); }

// A snapshot of the chain, for walking backwards or by index. Its pointers hold only while no node
// is released.
std::vector<maillon*> noeuds(maillon* tete) {
  std::vector<maillon*> v;
  for (maillon* m = tete; m; m = m->suivant) v.push_back(m);
  return v;
}

}  // namespace

liste::liste() : tete(nullptr), mode(0), drapeau(0) {}
liste::~liste() { reinit(); }

void liste::vide() {
  while (tete) liberenoeud(detache(nullptr));
}

void liste::reinit() {
  vide();
  tete = nullptr;
}

// Changes only later comparisons; items already in the list are not sorted again.
void liste::fixemode(int16_t m) { mode = m; }

void liste::liberenoeud(maillon* m) {
  if (!m) return;
  delete[] m->texte;
  delete m;
}

maillon* liste::noeud(int32_t n) const {
  if (n < 1) return nullptr;
  maillon* m = tete;
  for (int32_t k = 1; m && k < n; ++k) m = m->suivant;
  return m;
}

maillon* liste::dernier() const {
  maillon* m = tete;
  while (m && m->suivant) m = m->suivant;
  return m;
}

// lien is the link itself, either tete or the suivant of prec, so one assignment unlinks a head
// and an inner node alike. The removed node belongs to the caller, and its own suivant still
// points into the chain.
maillon* liste::detache(maillon* prec) {
  maillon*& lien = prec ? prec->suivant : tete;
  maillon* m = lien;
  if (m) lien = m->suivant;
  return m;
}

maillon* liste::ajoute(const char* t) { return ajouteprend(copiech(t)); }
maillon* liste::ajoute2(const char* a, const char* b) { return ajouteprend(concat2(a, b)); }
maillon* liste::ajoute3(const char* a, const char* b, const char* c) { return ajouteprend(concat3(a, b, c)); }
maillon* liste::ajoutevide() { return ajouteprend(chainevide()); }

// Finding the end walks the whole chain, so filling a long list this way costs quadratic time;
// ajouteteteprend does not walk.
maillon* liste::ajouteprend(char* t) {
  maillon* m = fabrique(t);
  maillon* fin = dernier();
  (fin ? fin->suivant : tete) = m;
  return m;
}

// indice answers 0 for an empty text, so empty texts are added even when the list already holds
// one.
bool liste::ajoutesiabsent(const char* t) {
  if (indice(t) > 0) return false;
  ajoute(t);
  return true;
}

// The caller gives t up in both cases: it is released when found and stored otherwise.
bool liste::ajoutesiabsentprend(char* t) {
  if (indice(t) > 0) {
    delete[] t;
    return false;
  }
  ajouteprend(t);
  return true;
}

maillon* liste::ajoutetete(const char* t) { return ajouteteteprend(copiech(t)); }

maillon* liste::ajouteteteprend(char* t) {
  maillon* m = fabrique(t);
  m->suivant = tete;
  tete = m;
  return m;
}

maillon* liste::insere(int32_t n, const char* t) { return insereprend(n, copiech(t)); }

// A position below 1 inserts at the head.
maillon* liste::insereprend(int32_t n, char* t) {
  if (!tete || n <= 1) return ajouteteteprend(t);
  maillon* prec = tete;
  // prec stops on item n - 1 or on the last one. For n = 3 in A B C D it moves once, to B, and the
  // new node becomes the third; for n = 10 it stops on D.
  for (int32_t k = 2; k < n && prec->suivant; ++k) prec = prec->suivant;
  maillon* m = fabrique(t);
  m->suivant = prec->suivant;
  prec->suivant = m;
  return m;
}

maillon* liste::inseretri(const char* t) { return inseretriprend(copiech(t)); }

// Relies on a list already sorted in its mode. comparemode gives 1 when its first text is the
// greater, so the walk stops at the first item not below the new one: in mode 0, "b" put into "a",
// "B", "c" lands before "B".
maillon* liste::inseretriprend(char* t) {
  maillon* m = fabrique(t);
  if (!tete || comparemode(mode, m->texte, tete->texte) != 1) {
    m->suivant = tete;
    tete = m;
    return m;
  }
  maillon* prec = tete;
  while (prec->suivant && comparemode(mode, m->texte, prec->suivant->texte) == 1) prec = prec->suivant;
  m->suivant = prec->suivant;
  prec->suivant = m;
  return m;
}

int16_t liste::inseresiabsent(const char* t) {
  if (indice(t) > 0) return 0;
  inseretri(t);
  return 1;
}

int16_t liste::inseresiabsentprend(char* t) {
  if (indice(t) > 0) {
    delete[] t;
    return 0;
  }
  inseretriprend(t);
  return 1;
}

int32_t liste::indice(const char* t) const { return cherche(t, 'X'); }
int32_t liste::indicedebut(const char* t) const { return cherche(t, 'D'); }
int32_t liste::cherchecontient(const char* t) const { return cherche(t, 'M'); }

int32_t liste::cherche(const char* t, char lettre) const {
  bool (*test)(const char*, const char*) = lettre == 'X'   ? egali
                                           : lettre == 'D' ? ::debutpar
                                           : lettre == 'M' ? contienti
                                                           : nullptr;
  // An unknown letter finds nothing. The "::" is needed because the member estvide would hide the
  // free function.
  if (!test || ::estvide(t)) return 0;
  int32_t k = 1;
  for (maillon* m = tete; m; m = m->suivant, ++k)
    if (test(m->texte, t)) return k;
  return 0;
}

// The pointer is lent: it must not be released, and it dies when the item is removed or its text
// replaced.
char* liste::element(int32_t n) const {
  maillon* m = noeud(n);
  return m ? m->texte : nullptr;
}

void liste::remplace(int32_t n, const char* t) {
  if (maillon* m = noeud(n)) assigne(m->texte, t);
}

void liste::trimgauche(int32_t n) {
  if (maillon* m = noeud(n)) ::trimgauche(m->texte);
}

void liste::trimdroite(int32_t n) {
  if (maillon* m = noeud(n)) ::trimdroite(m->texte);
}

void liste::remplacetous(int32_t n, const char* a, const char* b) {
  if (maillon* m = noeud(n)) ::remplacetous(m->texte, a, b);
}

void liste::remplacepremier(int32_t n, const char* a, const char* b) {
  if (maillon* m = noeud(n)) ::remplacepremier(m->texte, a, b);
}

void liste::complete(int32_t n, int16_t largeur) {
  maillon* m = noeud(n);
  if (!m) return;
  size_t l = std::strlen(m->texte);
  // The sign is tested before the cast, since a negative width would turn into a huge size. "abc"
  // brought to width 8 gets 5 blanks.
  if (largeur <= 0 || l >= static_cast<size_t>(largeur)) return;
  char* b = blancs(static_cast<int16_t>(static_cast<size_t>(largeur) - l));
  ::ajoute(m->texte, b);
  delete[] b;
}

// Only the texts change places, so no preceding node has to be found; a maillon pointer kept
// outside then shows the other text.
void liste::echange(int32_t i, int32_t j) {
  maillon* a = noeud(i);
  maillon* b = noeud(j);
  if (a && b) std::swap(a->texte, b->texte);
}

void liste::supprime(int32_t n) {
  // The position must be checked first, because detache takes a null predecessor to mean the head.
  // With 3 items and n = 5, noeud(4) is null and the first item would go.
  if (n < 1 || !noeud(n)) return;
  liberenoeud(detache(noeud(n - 1)));
}

void liste::supprimedernier() { supprime(nombre()); }

// Only the node is deleted; its text passes to the caller, who releases it with delete[] in the
// empty case too.
char* liste::prendpremier() {
  maillon* m = detache(nullptr);
  if (!m) return chainevide();
  char* t = m->texte;
  delete m;
  return t;
}

void liste::depile(chaine& c) { c.prend(prendpremier()); }

void liste::depilebuf(char* tampon) {
  char* t = prendpremier();
  copietexte(tampon, t);
  delete[] t;
}

int32_t liste::otevides() {
  int32_t n = 0;
  maillon* prec = nullptr;
  for (maillon* m = tete; m;) {
    // The next node is read before m may be released, and prec advances only over kept nodes.
    maillon* suivant = m->suivant;
    if (m->texte[0] == 0) {
      liberenoeud(detache(prec));
    } else {
      prec = m;
      ++n;
    }
    m = suivant;
  }
  return n;
}

void liste::otevidesdoubles() {
  for (maillon* m = tete; m; m = m->suivant)
    while (m->texte[0] == 0 && m->suivant && m->suivant->texte[0] == 0) liberenoeud(detache(m));
}

// Compares neighbours only: "a", "A", "b", "a" becomes "a", "b", "a". m stays in place until its
// next item differs, so a whole run shrinks to its first item.
void liste::otedoublons() {
  for (maillon* m = tete; m; m = m->suivant)
    while (m->suivant && egali(m->texte, m->suivant->texte)) liberenoeud(detache(m));
}

// Relinks the existing nodes instead of moving texts, so a maillon pointer keeps its text. For b,
// a, c ordre is 1, 0, 2, and the chain is rebuilt through v in that order.
void liste::trie() {
  std::vector<maillon*> v = noeuds(tete);
  if (v.size() < 2) return;
  std::vector<const char*> t;
  for (maillon* m : v) t.push_back(m->texte);
  std::vector<size_t> ordre;
  ordretri(t.data(), t.size(), mode, ordre);
  for (size_t k = 0; k + 1 < ordre.size(); ++k) v[ordre[k]]->suivant = v[ordre[k + 1]];
  // Without this the new last node could keep its old link into the chain and close a loop.
  v[ordre.back()]->suivant = nullptr;
  tete = v[ordre.front()];
}

// Since trie reverses equal items, the spelling that stood last is the one kept: in mode 0, "a",
// "A" leaves "A".
void liste::trieunique() {
  trie();
  otedoublons();
}

bool liste::esttriee() const {
  for (maillon* m = tete; m && m->suivant; m = m->suivant)
    if (comparemode(mode, m->texte, m->suivant->texte) == 1) return false;
  return true;
}

void liste::inverse() { inverseplage(1, nombre()); }

void liste::inverseplage(int32_t a, int32_t b) {
  std::vector<maillon*> v = noeuds(tete);
  // Both ends are clipped, then made 0-based in 64 bits. On A B C D E with a = 2 and b = 9, bas is
  // 1 and haut 4, which gives A E D C B. An empty list or a reversed range swaps nothing.
  int64_t bas = std::max<int64_t>(a, 1) - 1;
  int64_t haut = std::min<int64_t>(b, static_cast<int64_t>(v.size())) - 1;
  for (; bas < haut; ++bas, --haut) std::swap(v[bas]->texte, v[haut]->texte);
}

// The callback edits a copy, which is stored after it returns. It must not remove the current
// node, which is still used for the write and the step onward.
void liste::applique(fnliste f) {
  chaine c;
  for (maillon* m = tete; m; m = m->suivant) {
    c.affecte(m->texte);
    f(c);
    ecris(m, c);
  }
}

void liste::appliqueinverse(fnliste f) {
  std::vector<maillon*> v = noeuds(tete);
  chaine c;
  for (auto m = v.rbegin(); m != v.rend(); ++m) {
    c.affecte((*m)->texte);
    f(c);
    ecris(*m, c);
  }
}

int16_t liste::filtre(fnfiltre f) {
  int16_t retire = 0;
  chaine c;
  // Going from the end keeps the positions still to be visited valid after a removal. A verdict
  // other than 1 keeps the item along with the callback's edits.
  for (int32_t k = nombre(); k >= 1; --k) {
    c.affecte(element(k));
    if (f(c) == 1) {
      supprime(k);
      retire = 1;
    } else {
      remplace(k, c.texte());
    }
  }
  return retire;
}

// An inner item is seen twice: in A B C the callback gets (B, C), then (A, B) with B as the first
// call left it.
void liste::appliquepaires(fnpaires f) {
  chaine a, b;
  for (int32_t k = nombre() - 1; k >= 1; --k) {
    a.affecte(element(k));
    b.affecte(element(k + 1));
    f(a, b);
    remplace(k + 1, b.texte());
    remplace(k, a.texte());
  }
}

// Verdict: 0 keeps both, 1 removes the first, 2 the second, 3 and 4 both,
// 5 and more both and skip the next pair. Positions that removals have
// emptied make no pair.
int16_t liste::filtrepaires(fnfiltrepaires f) {
  int16_t retire = 0;
  chaine a, b;
  for (int32_t k = nombre() - 1; k >= 1; --k) {
    // After A B C loses B and C to verdict 3, k = 1 finds no second item.
    if (!element(k + 1)) continue;
    a.affecte(element(k));
    b.affecte(element(k + 1));
    int16_t r = f(a, b);
    // The second item goes first, so that position k stays right. Verdict 3 becomes 1 and also
    // removes the first; verdict 2 becomes 0 and keeps it.
    if (r >= 2) {
      supprime(k + 1);
      r = static_cast<int16_t>(r - 2);
      retire = 1;
    } else {
      remplace(k + 1, b.texte());
    }
    if (r > 0) {
      supprime(k);
      retire = 1;
    } else {
      remplace(k, a.texte());
    }
    // Verdict 5 is 3 by now. If A B C D E loses C and D at k = 3, the walk goes on at k = 1 with
    // (A, B), and (B, E) is not offered.
    if (r > 2) --k;
  }
  return retire;
}

// Nodes are relinked, not copied, and autre is emptied so that one list alone releases them. A
// list given to itself is refused, because linking its end to its own head would make a loop.
void liste::transfere(liste& autre) {
  if (&autre == this || !autre.tete) return;
  maillon* fin = dernier();
  (fin ? fin->suivant : tete) = autre.tete;
  autre.tete = nullptr;
}

void liste::copie(const liste& autre) {
  // The count is taken before appending, so copying a list onto itself doubles it and stops.
  int32_t n = autre.nombre();
  maillon* m = autre.tete;
  for (int32_t k = 0; k < n; ++k, m = m->suivant) ajoute(m->texte);
}

void liste::deplace(liste& autre, int32_t n) {
  maillon* m = noeud(n);
  if (!m) return;
  // The text is copied before the original is removed; when autre is this same list, the item
  // simply moves to its end.
  autre.ajoute(m->texte);
  supprime(n);
}

void liste::echangetete(maillon*& autre) { std::swap(tete, autre); }

// The walk goes backwards so that removals do not disturb it, which also means plain additions
// reach sortie in reverse order. With flags 3, list A B C and autre holding B, B is removed and 1
// returned. Empty items count as absent, since indice does not find them.
int16_t liste::selectionne(int16_t drapeaux, const liste& autre, liste* sortie) {
  int16_t n = 0;
  for (int32_t k = nombre(); k >= 1; --k) {
    const char* t = element(k);
    bool present = autre.indice(t) > 0;
    if (present != ((drapeaux & 1) != 0)) continue;
    ++n;
    if (sortie) {
      if (drapeaux & 4) sortie->inseresiabsent(t);
      else sortie->ajoute(t);
    }
    // This must follow the output, because t points into the item being released.
    if (drapeaux & 2) supprime(k);
  }
  return n;
}

void liste::joint(chaine& c) {
  jointcopie(c);
  vide();
}

// "a" and "b" give "a,b,", and an empty list gives "". An item that itself contains a comma comes
// back from decoupe as several.
void liste::jointcopie(chaine& c) const {
  std::string r;
  for (maillon* m = tete; m; m = m->suivant) {
    r += m->texte;
    r += ',';
  }
  c.affecte(r.c_str());
}

// A text of blanks only holds no item.
void liste::decoupe(const char* t) {
  chaine reste, item;
  reste.affecte(t);
  reste.otedebut();
  // The list is emptied only after reste has its copy, so t may be a text of this very list.
  vide();
  while (reste.nonvide()) {
    item.champ(reste.texte());
    ajoute(item.texte());
  }
}

int32_t liste::nombre() const {
  int32_t n = 0;
  for (maillon* m = tete; m; m = m->suivant) ++n;
  return n;
}

int16_t liste::longueurmax() const {
  size_t n = 0;
  for (maillon* m = tete; m; m = m->suivant) n = std::max(n, std::strlen(m->texte));
  return static_cast<int16_t>(n);
}

// With sep 1 this is the length jointcopie produces: "ab" and "c" give 3 + 2 = 5, as in "ab,c,".
int32_t liste::longueurtotale(int16_t sep) const {
  int64_t n = 0;
  for (maillon* m = tete; m; m = m->suivant) n += static_cast<int64_t>(std::strlen(m->texte)) + sep;
  return static_cast<int32_t>(n);
}

void remplacecarliste(liste& l, char a, char b) {
  for (maillon* m = l.tete; m; m = m->suivant) remplacecar(m->texte, a, b);
}

namespace {

// Texts as runs of one char (a to z folded onto A to Z), all in one array:
// the long names of a large board share long beginnings, which runs
// compare at once.
class runs {
 public:
  // Text i owns the runs from debut[i] up to debut[i + 1]. "AAb" becomes (A, 2), (B, 1), and an
  // empty text owns none. The texts are read only here.
  runs(const char* const* textes, size_t n) : debut(n + 1, 0) {
    for (size_t i = 0; i < n; ++i) {
      for (const char* c = textes[i]; *c;) {
        const unsigned char x = plie(*c);
        uint32_t k = 0;
        for (; *c && plie(*c) == x; ++c) ++k;
        tous.push_back({x, k});
      }
      debut[i + 1] = tous.size();
    }
  }

  // As compareci compares texts i and j: below 0, 0 or above 0.
  int compare(size_t i, size_t j) const {
    size_t a = debut[i], b = debut[j];
    const size_t fa = debut[i + 1], fb = debut[j + 1];
    for (; a < fa && b < fb; ++a, ++b) {
      const auto [x, m] = tous[a];
      const auto [y, k] = tous[b];
      if (x != y) return x < y ? -1 : 1;
      // Neighbouring runs hold different chars, so unequal lengths settle the order at once. For
      // "aab" against "aaab", B faces the third A and the answer is 1; for "aa" against "aaa" the
      // end counts as 0 and gives -1.
      if (m == k) continue;
      // The shorter run is followed by another char, or by the end.
      if (m < k) return (a + 1 < fa ? tous[a + 1].first : 0u) < x ? -1 : 1;
      return x < (b + 1 < fb ? tous[b + 1].first : 0u) ? -1 : 1;
    }
    // When one text runs out first it is a beginning of the other, and sorts before it.
    if (a == fa && b == fb) return 0;
    return a == fa ? -1 : 1;
  }

 private:
  static unsigned char plie(char c) { return static_cast<unsigned char>(majcar(c)); }

  std::vector<std::pair<unsigned char, uint32_t>> tous;
  std::vector<size_t> debut;
};

}  // namespace

// Re-inserting every text in turn, each before the ones equal to it (so
// equal texts come out in reverse order), is a stable sort of the reversed
// texts, in n log n.
void ordretri(const char* const* textes, size_t n, int16_t mode, std::vector<size_t>& ordre) {
  ordre.resize(n);
  // In order and without equal texts, re-inserting changes nothing.
  bool range = true;
  // comparemode gives 2 when its first text is the lower, so an equal pair already makes range
  // false. Lists of 0 or 1 texts pass as ordered.
  for (size_t k = 1; range && k < n; ++k) range = comparemode(mode, textes[k - 1], textes[k]) == 2;
  // Starting from reversed positions lets the stable sort put later equal texts first: "b", "a",
  // "A" in mode 0 gives 2, 1, 0.
  for (size_t k = 0; k < n; ++k) ordre[k] = range ? k : n - 1 - k;
  if (range) return;
  size_t total = 0;
  for (size_t k = 0; k < n; ++k) total += std::strlen(textes[k]);
  // Short texts compare faster as they stand.
  if (mode == 0 && total > 16 * n) {
    const runs r(textes, n);
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return r.compare(a, b) < 0; });
  } else {
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return comparemode(mode, textes[a], textes[b]) == 2; });
  }
}
