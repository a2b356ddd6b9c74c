// Free functions on heap texts, text slots and caller buffers.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

namespace {

// A heap buffer for n chars, holding "".
char* alloue(size_t n) {
  // One byte more than n, for the NUL. Only the first byte is set, so whoever fills the buffer
  // must also write the final 0.
  char* t = new char[n + 1];
  t[0] = 0;
  return t;
}

// The concatenation of the parts in one exact allocation; null parts count as "".
char* joint(std::initializer_list<const char*> parts) {
  // The first pass measures and the second copies: "ab", null and "c" give total = 3, a buffer of
  // 4 bytes and "abc".
  size_t total = 0;
  for (const char* p : parts) total += lg(p);
  char* t = alloue(total);
  char* fin = t;
  for (const char* p : parts) {
    size_t n = lg(p);
    // A null part has length 0 and must not reach memcpy, which requires valid pointers even for a
    // zero count.
    if (n) std::memcpy(fin, p, n);
    fin += n;
  }
  *fin = 0;
  return t;
}

// Into a caller's buffer; the parts must not overlap the destination.
char* jointdans(char* dest, std::initializer_list<const char*> parts) {
  // The buffer needs the sum of the lengths plus one: "ab" and "cde" take 6 bytes. Each part is
  // measured only at its turn, so a later part lying in dest could already be overwritten.
  char* fin = dest;
  for (const char* p : parts) {
    size_t n = lg(p);
    if (n) std::memmove(fin, p, n);
    fin += n;
  }
  *fin = 0;
  return dest;
}

// A direct cast of -1 would give the largest size_t, and a huge allocation.
size_t compte(int16_t n) { return n < 0 ? 0 : static_cast<size_t>(n); }

// The slot's text takes t, the old text released last.
void installe(char*& s, char* t) {
  // t must not be the slot's own text. Unlike chaine::installe, a null t is stored as it is.
  char* ancien = s;
  s = t;
  delete[] ancien;
}

std::string sansblancs(const char* t) {
  const char* d = apresblancs(sur(t));
  return std::string(d, lgsansblancs(d));
}

}  // namespace

void liberemem(char* t) { delete[] t; }

char* copiech(const char* t) { return joint({t}); }
char* duptexte(const char* t) { return copiech(t); }
char* concat2(const char* a, const char* b) { return joint({a, b}); }
char* concat3(const char* a, const char* b, const char* c) { return joint({a, b, c}); }
char* concat6(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  return joint({a, b, c, d, e, f});
}

char* chainevide() { return alloue(0); }
char* allouech(int16_t n) { return alloue(compte(n)); }

char* repetecar(int16_t n, char c) {
  size_t k = compte(n);
  char* t = alloue(k);
  std::memset(t, c, k);
  t[k] = 0;
  return t;
}

char* blancs(int16_t n) { return repetecar(n, ' '); }

char* remplacecopie(const char* t, const char* cherche, const char* remplacement) {
  const char* apres = pointeapresi(t, cherche);
  if (!apres) return copiech(t);
  // apres points just behind the match, so stepping back by the pattern's length gives the text
  // before it: "xABy" with "ab" has apres - t = 3, and 3 - 2 keeps "x".
  std::string r(t, static_cast<size_t>(apres - t) - lg(cherche));
  r += sur(remplacement);
  r += apres;
  return copiech(r.c_str());
}

char* repetetexte(int16_t n, const char* t) {
  size_t k = compte(n), l = lg(t);
  char* r = alloue(k * l);
  for (size_t i = 0; i < k; ++i) std::memcpy(r + i * l, sur(t), l);
  r[k * l] = 0;
  return r;
}

char* superpose(const char* t, int16_t p, const char* dessus) {
  int64_t lt = static_cast<int64_t>(lg(t)), ld = static_cast<int64_t>(lg(dessus));
  // The result is never shorter than t, so the blank fill below has a count of 0 or more. "abc"
  // with "xy" at 5 gives l = 6 and "abc xy".
  int64_t l = std::max(lt, p + ld - 1);
  char* r = alloue(static_cast<size_t>(l));
  std::memcpy(r, sur(t), static_cast<size_t>(lt));
  std::memset(r + lt, ' ', static_cast<size_t>(l - lt));
  for (int64_t k = 0; k < ld; ++k) {
    int64_t q = p + k;
    // Chars that fall before position 1 are dropped: "xy" at 0 over "abc" loses the x and gives
    // "ybc".
    if (q >= 1) r[q - 1] = dessus[k];
  }
  r[l] = 0;
  return r;
}

char* copiegauche(const char* t, int16_t n) {
  size_t k = std::min(compte(n), lg(t));
  char* r = alloue(k);
  std::memcpy(r, sur(t), k);
  r[k] = 0;
  return r;
}

char* copiedroite(const char* t, int16_t n) {
  size_t l = lg(t), k = std::min(compte(n), l);
  // k is at most l, so the start stays inside the text: "abcde" with n = 2 starts at 3 and gives
  // "de".
  return copiech(sur(t) + (l - k));
}

char* newitemcar(char* tampon, char separateur) {
  if (!tampon) return chainevide();
  // strchr given 0 would find the terminator, and sep + 1 would then lie past the text. A
  // separator of 0 therefore takes the whole buffer.
  char* sep = separateur ? std::strchr(tampon, separateur) : nullptr;
  size_t k = sep ? static_cast<size_t>(sep - tampon) : std::strlen(tampon);
  char* item = alloue(k);
  std::memcpy(item, tampon, k);
  item[k] = 0;
  // The rest overlaps its new place, hence memmove, and the + 1 carries the NUL along. "a, b"
  // leaves " b"; both "a" and "a," leave "".
  if (sep) std::memmove(tampon, sep + 1, std::strlen(sep + 1) + 1);
  else tampon[0] = 0;
  trimgauche(item);
  trimdroite(item);
  return item;
}

void libere(char*& s) {
  delete[] s;
  s = nullptr;
}

void assigne(char*& s, const char* t) { installe(s, copiech(t)); }
void videch(char*& s) { installe(s, chainevide()); }
// Trades the buffer for one of exactly the text's size, dropping spare room; a null slot becomes
// "".
void recopie(char*& s) { installe(s, copiech(s)); }
void ajoute(char*& s, const char* a) { installe(s, joint({s, a})); }
void ajoute2(char*& s, const char* a, const char* b) { installe(s, joint({s, a, b})); }
void ajoute3(char*& s, const char* a, const char* b, const char* c) { installe(s, joint({s, a, b, c})); }

void remplacepremier(char*& s, const char* cherche, const char* remplacement) {
  // Without a match the slot keeps its pointer, so a null slot stays null.
  if (pointeapresi(s, cherche)) installe(s, remplacecopie(s, cherche, remplacement));
}

void remplacetous(char*& s, const char* cherche, const char* remplacement) {
  size_t lc = lg(cherche);
  // An empty pattern could match without moving reste forward, and the loop would not end.
  if (lc == 0) return;
  std::string r;
  const char* reste = sur(s);
  // reste walks the old text while r collects the new one, so the slot is replaced only after the
  // loop. "aXbx" with "x" and "--" builds "a--b--".
  while (const char* apres = pointeapresi(reste, cherche)) {
    r.append(reste, static_cast<size_t>(apres - reste) - lc);
    r += sur(remplacement);
    reste = apres;
  }
  r += reste;
  installe(s, copiech(r.c_str()));
}

void adopte(char*& s, char* t) {
  // Handing the slot its own text changes nothing; installe would store it and then delete it.
  if (t != s) installe(s, t);
}

namespace {

// The slot's text without trailing blanks, the separator, t without leading
// blanks; the whole then trimmed.
void joinsep(char*& s, const char* sep, const char* t) {
  std::string r(sur(s), lgsansblancs(s));
  r += sep;
  r += apresblancs(sur(t));
  char* n = copiech(r.c_str());
  // This trim removes a blank separator left at an edge when one side is empty: "" and "b" joined
  // by " " give "b".
  trimgauche(n);
  trimdroite(n);
  installe(s, n);
}

}  // namespace

void joinblanc(char*& s, const char* t) { joinsep(s, " ", t); }

void joinvirgule(char*& s, const char* t) {
  std::string gauche(apresblancs(sur(s)));
  gauche.resize(lgsansblancs(gauche.c_str()));
  // No comma is added after nothing or after another comma: "a" and "b" give "a,b", "a, " and "b"
  // also "a,b", "" and "b" just "b". back() needs a non-empty string, hence the order of the
  // tests.
  bool sans = gauche.empty() || gauche.back() == ',';
  joinsep(s, sans ? "" : ",", t);
}

char* copietexte(char* dest, const char* t) { return jointdans(dest, {t}); }
char* copiecat2(char* dest, const char* a, const char* b) { return jointdans(dest, {a, b}); }
char* copiecat3(char* dest, const char* a, const char* b, const char* c) { return jointdans(dest, {a, b, c}); }
char* copiecat4(char* dest, const char* a, const char* b, const char* c, const char* d) {
  return jointdans(dest, {a, b, c, d});
}
char* copiecat5(char* dest, const char* a, const char* b, const char* c, const char* d, const char* e) {
  return jointdans(dest, {a, b, c, d, e});
}
char* copiecat6(char* dest, const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  return jointdans(dest, {a, b, c, d, e, f});
}

namespace {

std::string chemin(const char* dossier, const char* nom) {
  std::string d = sansblancs(dossier), n = sansblancs(nom);
  // The "/" needs both sides, so an empty folder does not turn "x" into "/x".
  std::string r = d + (!d.empty() && !n.empty() ? "/" : "") + n;
  std::vector<char> tampon(r.begin(), r.end());
  tampon.push_back(0);
  // Backslashes are turned first, so that the doubles they form are seen next: "a\" and "b" go
  // through "a\/b" and "a//b" to "a/b".
  versslash(tampon.data());
  nettoieslash(tampon.data());
  nettoiepoints(tampon.data());
  return tampon.data();
}

}  // namespace

void joinchemin(chaine& dest, const char* dossier, const char* nom) { dest.affecte(chemin(dossier, nom).c_str()); }

char* joincheminbuf(char* dest, const char* dossier, const char* nom) {
  // The path is complete in its own string before dest is written, so dossier or nom may lie in
  // dest.
  return copietexte(dest, chemin(dossier, nom).c_str());
}
