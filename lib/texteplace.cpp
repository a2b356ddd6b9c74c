// In-place text editing and single-char routines.
#include <algorithm>
#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

namespace {

// Plain char may be signed: without this cast, a byte above 127 would give a negative index in
// otedoubles and would show as '.' in carvisible.
unsigned char code(char c) { return static_cast<unsigned char>(c); }

// Removes the chars [debut, debut + n) of a text of length l.
void supprime(char* t, size_t l, size_t debut, size_t n) { std::memmove(t + debut, t + debut + n, l - debut - n + 1); }

// Reverses the 0-based inclusive range s..e, which lies within the text.
void renverse(char* t, size_t s, size_t e) {
  while (s < e) std::swap(t[s++], t[e--]);
}

// inverseplage with wide offsets: nothing when the range leaves the text.
void renversesur(char* t, int64_t s, int64_t e) {
  int64_t l = static_cast<int64_t>(lg(t));
  // The tests run on signed 64-bit values before the casts, so a negative offset is refused
  // instead of becoming a huge size_t.
  if (l <= 1 || s < 0 || e >= l || e <= s) return;
  renverse(t, static_cast<size_t>(s), static_cast<size_t>(e));
}

// The offset of comma item n: 0 for n <= 1, else right after the (n-1)-th
// comma, or the text's end when there are fewer.
size_t debutitem(int16_t n, const char* t) {
  size_t k = 0;
  // For n = 3 in "a,bb,c" the loop passes two commas and k goes 0, 2, 5.
  for (int16_t virgules = 1; virgules < n; ++virgules) {
    k += std::strcspn(t + k, ",");
    if (t[k] == 0) break;
    ++k;
  }
  return k;
}

// Removes the leading, then the trailing, copies of c.
void otebords(char* t, char c, bool debut) {
  // A zero c would match the terminator, and the leading scan would run on past the end of the
  // text.
  if (c == 0) return;
  size_t l = std::strlen(t);
  if (debut) {
    size_t n = 0;
    while (t[n] == c) ++n;
    supprime(t, l, 0, n);
    return;
  }
  while (l > 0 && t[l - 1] == c) --l;
  t[l] = 0;
}

}  // namespace

char majcar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char mincar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Codes 0 to 31 become a dot; 127 and the bytes above it pass unchanged.
char carvisible(char c) { return code(c) < 32 ? '.' : c; }
bool estchiffre(char c) { return c >= '0' && c <= '9'; }

int16_t longueur(const char* t) { return static_cast<int16_t>(lg(t)); }
bool estvide(const char* t) { return !t || t[0] == 0; }
bool nonvide(const char* t) { return t && t[0] != 0; }

bool nonblanc(const char* t) {
  for (const char* p = sur(t); *p; ++p)
    if (*p != ' ') return true;
  return false;
}

void videtexte(char* t) { t[0] = 0; }
char* fintexte(char* t) { return t + std::strlen(t); }

char derniercar(const char* t) {
  size_t l = lg(t);
  return l ? t[l - 1] : 0;
}

int16_t nbblancsdebut(const char* t) { return static_cast<int16_t>(lgblancsdebut(t)); }
char* apresblancs(char* t) { return t + lgblancsdebut(t); }
const char* apresblancs(const char* t) { return t + lgblancsdebut(t); }
int16_t longsansblancs(const char* t) { return static_cast<int16_t>(lgsansblancs(t)); }

int16_t nbdebutplages(const char* t, const char* plages) {
  size_t n = 0;
  for (const char* p = sur(t); *p && dansplages(*p, plages); ++p) ++n;
  return static_cast<int16_t>(n);
}

void majuscules(char* t) {
  for (; *t; ++t) *t = majcar(*t);
}

void minuscules(char* t) {
  for (; *t; ++t) *t = mincar(*t);
}

// The case is changed in dest after the copy, so t may be a constant text.
char* copiemaj(chaine& dest, const char* t) {
  dest.affecte(t);
  majuscules(dest.contenu);
  return dest.contenu;
}

char* copiemin(chaine& dest, const char* t) {
  dest.affecte(t);
  minuscules(dest.contenu);
  return dest.contenu;
}

// Exactly n chars are read: a zero byte does not stop the copy but becomes '.'. dest needs n + 1
// chars, and n <= 0 writes just the terminator.
void copievisible(const char* source, int16_t n, char* dest) {
  int16_t k = 0;
  for (; k < n; ++k) dest[k] = carvisible(source[k]);
  dest[k] = 0;
}

void coupegauche(char* t, int16_t n) {
  if (n <= 0) return;
  size_t l = std::strlen(t);
  // The min keeps supprime's byte count from wrapping around when n exceeds the length; the text
  // then ends up empty.
  supprime(t, l, 0, std::min(l, static_cast<size_t>(n)));
}

void coupedroite(char* t, int16_t n) {
  if (n <= 0) return;
  size_t l = std::strlen(t), k = static_cast<size_t>(n);
  // Cutting 2 from "abcdef" writes the terminator at 6 - 2 = 4 and leaves "abcd"; n at or above
  // the length empties the text.
  t[k >= l ? 0 : l - k] = 0;
}

void tronque(char* t, int16_t n) {
  // The length test keeps the terminator from being written beyond the text; a negative n changes
  // nothing.
  if (n >= 0 && std::strlen(t) > static_cast<size_t>(n)) t[n] = 0;
}

// Keeps the last n chars by removing the first l - n: "abcdef" with n = 2 loses 4 and becomes
// "ef". n = 0 empties the text, a negative n leaves it alone.
void gardedroite(char* t, int16_t n) {
  size_t l = std::strlen(t);
  if (n < 0 || l <= static_cast<size_t>(n)) return;
  supprime(t, l, 0, l - static_cast<size_t>(n));
}

// The char leaves the buffer before the text grows, so the buffer may be
// the text of dest itself.
void deplacecar(chaine& dest, char* t) {
  char c = t[0];
  if (c == 0) return;
  supprime(t, std::strlen(t), 0, 1);
  dest.ajoutecar(1, c);
}

void completeblancs(char* t, int16_t n) {
  size_t l = std::strlen(t);
  // n is tested for its sign before the cast to size_t. A text already n long or longer is not
  // cut; otherwise the buffer needs n + 1 chars.
  if (n <= 0 || l >= static_cast<size_t>(n)) return;
  std::memset(t + l, ' ', static_cast<size_t>(n) - l);
  t[n] = 0;
}

void blancsn(char* t, int16_t n) { remplit(t, n, ' '); }

void remplit(char* t, int16_t n, char c) {
  size_t k = n < 0 ? 0 : static_cast<size_t>(n);
  std::memset(t, c, k);
  t[k] = 0;
}

void trimgauche(char* t) { supprime(t, std::strlen(t), 0, lgblancsdebut(t)); }
void trimdroite(char* t) { t[lgsansblancs(t)] = 0; }
// Blanks inside the text go too, unlike with trimgauche and trimdroite.
void oteblancs(char* t) { otecar(t, ' '); }
void otedebutcar(char* t, char c) { otebords(t, c, true); }
void otefincar(char* t, char c) { otebords(t, c, false); }
// Just the first char of modele counts; a null or empty modele gives 0, on which otebords does
// nothing.
void otedebutde(char* t, const char* modele) { otebords(t, sur(modele)[0], true); }
void otefinde(char* t, const char* modele) { otebords(t, sur(modele)[0], false); }

void otefinvirgules(char* t) {
  size_t l = std::strlen(t);
  while (l > 0 && (t[l - 1] == ' ' || t[l - 1] == ',')) --l;
  t[l] = 0;
}

// Cuts the trailing blanks and commas but keeps the first comma of that tail, with the blanks
// before it: "ab , ," becomes "ab ,", while "ab" followed by blanks alone becomes "ab".
void finvirgule(char* t) {
  size_t l = std::strlen(t);
  while (l > 0 && (t[l - 1] == ' ' || t[l - 1] == ',')) --l;
  // A text of nothing but blanks and commas becomes empty and keeps no comma.
  if (l == 0) {
    t[0] = 0;
    return;
  }
  size_t k = l;
  while (t[k] == ' ') ++k;
  t[t[k] == ',' ? k + 1 : l] = 0;
}

void otecar(char* t, char c) {
  if (c == 0) return;
  // std::remove closes the gaps in order but does not shorten the text, so the terminator must be
  // written at the end it returns.
  char* fin = std::remove(t, t + std::strlen(t), c);
  *fin = 0;
}

// The first copy of each char stays in its place: "ABACB" becomes "ABC". Writing can't overtake
// reading, since fin advances at most once per char read.
void otedoubles(char* t) {
  bool vu[256] = {};
  char* fin = t;
  for (const char* p = t; *p; ++p) {
    if (vu[code(*p)]) continue;
    vu[code(*p)] = true;
    *fin++ = *p;
  }
  *fin = 0;
}

void uncaractere(char* t, char c) {
  if (c == 0) return;
  char* fin = t;
  // A char equal to c is dropped when the last char written is also c, so "a,,,b" becomes "a,b".
  // The test fin == t protects fin[-1] at the start.
  for (const char* p = t; *p; ++p)
    if (*p != c || fin == t || fin[-1] != c) *fin++ = *p;
  *fin = 0;
}

void unevirgule(char* t) { uncaractere(t, ','); }

void trilettres(char* t) {
  // Compared as signed char whatever the platform's plain char is, so bytes from 128 up sort
  // before the letters.
  std::stable_sort(t, t + std::strlen(t),
                   [](char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); });
}

void remplacecar(char* t, char a, char b) {
  // The length is taken first, so the loop still covers the whole former text when b is 0, and the
  // terminator is not replaced when a is 0.
  size_t l = std::strlen(t);
  for (size_t k = 0; k < l; ++k)
    if (t[k] == a) t[k] = b;
}

void remplacepaire(char* t, const char* paire) {
  // A paire of any length other than 2 leaves the text as it is.
  if (lg(paire) == 2) remplacecar(t, paire[0], paire[1]);
}

void traduit(char* t, const char* ensemble, const char* cibles) {
  // Chars of the longer list that have no partner are ignored. Each char of t is translated once,
  // so "ab" to "ba" swaps the two letters; if ensemble repeats a char, its first place decides.
  size_t m = std::min(lg(ensemble), lg(cibles));
  for (; *t; ++t) {
    const void* trouve = std::memchr(sur(ensemble), *t, m);
    if (trouve) *t = cibles[static_cast<const char*>(trouve) - sur(ensemble)];
  }
}

void versslash(char* t) { remplacecar(t, '\\', '/'); }
void versantislash(char* t) { remplacecar(t, '/', '\\'); }
void apostrophes(char* t) { remplacecar(t, static_cast<char>(146), '\''); }
void sanscedille(char* t) { remplacecar(t, static_cast<char>(231), 'c'); }

char* copien(char* dest, int16_t n, const char* source) {
  size_t k = n < 0 ? 0 : static_cast<size_t>(n);
  size_t m = std::min(k, lg(source));
  std::memmove(dest, sur(source), m);
  // The rest of the n + 1 bytes is zeroed: with n = 5 and "abc", 3 chars and 5 - 3 + 1 = 3 zeros
  // are written. The result points at the first zero.
  std::memset(dest + m, 0, k - m + 1);
  return dest + m;
}

// Copies n bytes even across a zero byte, so source must have n readable bytes and dest room for n
// + 1.
void copieoctets(char* dest, const char* source, int16_t n) {
  size_t k = n < 0 ? 0 : static_cast<size_t>(n);
  std::memmove(dest, source, k);
  dest[k] = 0;
}

// Stops at the end of source or at n chars; unlike copien, it writes a single zero and leaves the
// rest of dest alone.
void copiemax(char* dest, int16_t n, const char* source) {
  size_t k = std::min(n < 0 ? 0 : static_cast<size_t>(n), lg(source));
  std::memmove(dest, sur(source), k);
  dest[k] = 0;
}

void ecrisa(char* t, int16_t p, int16_t n, const char* texte) {
  int64_t l = static_cast<int64_t>(std::strlen(t));
  int64_t m = std::min<int64_t>(n, static_cast<int64_t>(lg(texte)));
  for (int64_t k = 0; k < m; ++k) {
    int64_t q = p + k;
    // Chars that fall outside 1..l are dropped, so the length does not change: "XYZ" at p = 0 over
    // "abcd" loses X and gives "YZcd".
    if (q >= 1 && q <= l) t[q - 1] = texte[k];
  }
}

void ecrisatexte(char* t, int16_t p, const char* texte) { ecrisa(t, p, INT16_MAX, texte); }

char* texteinit(chaine& dest, const char* t) {
  // "AB" gives "{65,66,0}". The result is built apart from dest, so t may be the text of dest.
  std::string r = "{";
  for (const char* p = sur(t); *p; ++p) r += std::to_string(code(*p)) + ",";
  r += "0}";
  dest.affecte(r.c_str());
  return dest.contenu;
}

void inserepos(char* t, int16_t p, const char* texte) { inserepos0(t, static_cast<int16_t>(p - 1), texte); }

void inserepos0(char* t, int16_t o, const char* texte) {
  size_t n = lg(texte);
  if (n == 0) return;
  size_t l = std::strlen(t);
  // An offset beyond the end appends.
  size_t d = o < 0 ? 0 : std::min(l, static_cast<size_t>(o));
  // The tail moves first, with its terminator, to open a gap of n chars. The buffer needs l + n +
  // 1 chars, and texte must not lie in the part that moves.
  std::memmove(t + d + n, t + d, l - d + 1);
  std::memmove(t + d, texte, n);
}

// Moves the block s..e in front of offset d by three reversals: in "abcdef" with s = 3, e = 4, d =
// 1 the steps give "acbdef", "acbedf", "adebcf". A d from s to e + 1 changes nothing. Each
// reversal checks its own range alone, so the offsets must lie within the text.
void rotationbloc(char* t, int16_t s, int16_t e, int16_t d) {
  if (e < s) return;
  if (d < s) {
    renversesur(t, d, s - 1);
    renversesur(t, s, e);
    renversesur(t, d, e);
  } else if (d > e + 1) {
    renversesur(t, s, e);
    renversesur(t, e + 1, d - 1);
    renversesur(t, s, d - 1);
  }
}

void echangeitems(char* t, int16_t i, int16_t j) {
  if (i == j) return;
  if (i > j) std::swap(i, j);
  if (i < 1 || nbitems(t) < j) return;
  size_t si = debutitem(i, t), sj = debutitem(j, t);
  size_t fi = si + std::strcspn(t + si, ",");
  size_t fj = sj + std::strcspn(t + sj, ",");
  // Both items and the stretch between them are reversed, then the whole span, which swaps the
  // items and restores each one's reading order: "a,bb,ccc" with 1 and 3 gives "ccc,bb,a". The
  // tests skip empty items, whose last offset would lie before their first.
  if (fi > si) renverse(t, si, fi - 1);
  if (fj > sj) renverse(t, sj, fj - 1);
  if (sj > fi) renverse(t, fi, sj - 1);
  if (fj > si) renverse(t, si, fj - 1);
}

void inversetexte(char* t) {
  size_t l = std::strlen(t);
  if (l > 1) renverse(t, 0, l - 1);
}

void inversepart(char* t, int16_t de, int16_t a) {
  int64_t l = static_cast<int64_t>(std::strlen(t));
  if (l <= 1 || de < 1 || a > l) return;
  renversesur(t, de - 1, a - 1);
}

void inverseplage(char* t, int16_t s, int16_t e) { renversesur(t, s, e); }

// The length of the text is not checked, so t must hold at least n chars.
void inversen(char* t, int16_t n) {
  if (n > 1) renverse(t, 0, static_cast<size_t>(n - 1));
}

int16_t offsetitem(int16_t n, const char* t) { return static_cast<int16_t>(debutitem(n, sur(t))); }

char* pointitem(int16_t n, char* t) { return t + debutitem(n, t); }

void cliprange(int16_t longueur, int16_t& debut, int16_t& nombre) {
  // Computed in 32 bits so that the sums can't overflow. With longueur = 10, the range -1 for 5
  // becomes 1 for 3, and 8 for 5 becomes 8 for 3. A range wholly outside leaves nombre at 0 or
  // less.
  int32_t d = debut, n = nombre;
  if (d < 1) {
    n -= 1 - d;
    d = 1;
  }
  if (d + n - 1 > longueur) n = longueur - d + 1;
  debut = static_cast<int16_t>(d);
  nombre = static_cast<int16_t>(n);
}

void echangeint(int32_t& a, int32_t& b) { std::swap(a, b); }
void echangeshort(int16_t& a, int16_t& b) { std::swap(a, b); }
void echangecar(char& a, char& b) { std::swap(a, b); }

void echangetextes(char* a, char* b) {
  // Both buffers must have room for the longer text and its terminator, as that many bytes are
  // swapped in each.
  size_t n = std::max(std::strlen(a), std::strlen(b)) + 1;
  std::swap_ranges(a, a + n, b);
}

void echangeoctets(char* a, char* b, int16_t n) {
  if (n > 0) std::swap_ranges(a, a + n, b);
}

void remplacerec(char* t, int16_t n, const char* ancien, const char* nouveau) {
  size_t la = lg(ancien);
  if (la == 0) return;
  std::string nv(sur(nouveau));
  // The count is tested after a replacement, so n of 1 or less still replaces the first
  // occurrence.
  for (int32_t reste = n;; --reste) {
    char* apres = pointeapresi(t, ancien);
    if (!apres) return;
    char* occ = apres - la;
    // The tail is saved before nouveau is written, since a longer nouveau would overwrite its
    // start.
    std::string suite(apres);
    std::memcpy(occ, nv.c_str(), nv.size());
    std::memcpy(occ + nv.size(), suite.c_str(), suite.size() + 1);
    if (reste <= 1) return;
    // The search resumes after the inserted text, so a nouveau that contains ancien is not
    // replaced again.
    t = occ + nv.size();
  }
}

void xsecureplace(char* t, int16_t n, const char* ancien, const char* nouveau) {
  // A replacement longer than ancien is refused and the text stays unchanged, so the text can't
  // outgrow its buffer.
  if (lg(nouveau) <= lg(ancien)) remplacerec(t, n, ancien, nouveau);
}

// "mot(s)" becomes "mots" for n = 2 and "mot" for n = 1 or 0.
void pluriel(char* t, int16_t n) { xsecureplace(t, 999, "(s)", n >= 2 ? "s" : ""); }

// One pass turns "////" into just "//", because the search does not look back at what it wrote;
// hence the loops until no pair is left.
void nettoieslash(char* t) {
  while (contient(t, "//")) xsecureplace(t, 999, "//", "/");
  while (contient(t, "\\\\")) xsecureplace(t, 999, "\\\\", "\\");
}

void nettoiepoints(char* t) {
  while (contient(t, "..")) xsecureplace(t, 999, "..", ".");
}
