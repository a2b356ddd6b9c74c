// Text search and comparison.
#include <algorithm>
#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

// Chooses the comparison behind comparetexte and compareitem: 0 plain, 1 with numbers compared by
// value; with another value every pair of texts counts as equal.
int16_t modecompare = 0;

namespace {

// The char as a code 0 to 255, a to z folded onto A to Z, as majcar folds
// it; written out here so that the comparisons, which fold every char they
// read, need no call for it.
inline unsigned plie(char c) {
  const unsigned u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
}

bool egaux(char a, char b, bool casse) { return casse ? a == b : plie(a) == plie(b); }

// The first n chars of a and b are equal.
bool debutegal(const char* a, const char* b, size_t n, bool casse) {
  // No end of text is looked for: the caller has checked that both texts hold n chars.
  for (size_t k = 0; k < n; ++k)
    if (!egaux(a[k], b[k], casse)) return false;
  return true;
}

// The first occurrence of s in t, or null; an empty s is never found.
const char* trouve(const char* t, const char* s, bool casse) {
  size_t lt = lg(t), ls = lg(s);
  if (ls == 0 || ls > lt) return nullptr;
  for (size_t i = 0; i + ls <= lt; ++i)
    if (egaux(t[i], s[0], casse) && debutegal(t + i, s, ls, casse)) return t + i;
  return nullptr;
}

int16_t position(const char* t, const char* s, bool casse) {
  const char* p = trouve(t, s, casse);
  return p ? static_cast<int16_t>(p - t + 1) : 0;
}

int16_t positionfin(const char* t, const char* s, bool casse) {
  const char* p = trouve(t, s, casse);
  // The 1-based place just after the match: "bc" in "abcd" gives 4, the place of "d".
  return p ? static_cast<int16_t>(p - t + 1 + static_cast<ptrdiff_t>(lg(s))) : 0;
}

// The non-overlapping scan from the left: the count and the last occurrence.
size_t balaye(const char* t, const char* s, bool casse, const char** derniere) {
  size_t n = 0, ls = lg(s);
  *derniere = nullptr;
  if (ls == 0) return 0;
  // The search resumes after the whole match, so "aa" counts once in "aaa".
  for (const char* p = trouve(t, s, casse); p; p = trouve(p + ls, s, casse)) {
    ++n;
    *derniere = p;
  }
  return n;
}

int16_t occurrences(const char* t, const char* s, bool casse) {
  const char* d;
  return static_cast<int16_t>(balaye(t, s, casse, &d));
}

int16_t derniere(const char* t, const char* s, bool casse) {
  const char* d;
  // The last match of the left-to-right scan: "aa" in "aaa" gives 1, not 2.
  balaye(t, s, casse, &d);
  return d ? static_cast<int16_t>(d - t + 1) : 0;
}

// Length of the first comma item.
size_t lgitem(const char* t) { return std::strcspn(sur(t), ","); }

int16_t troisvoies(unsigned a, unsigned b) { return a == b ? 0 : a > b ? 1 : 2; }

size_t lgchiffres(const char* t) {
  size_t n = 0;
  while (estchiffre(t[n])) ++n;
  return n;
}

// Two runs of digits of equal length.
int16_t comparechiffres(const char* a, const char* b, size_t n) {
  // With equal lengths the first differing digit decides, so no number is built and none can
  // overflow.
  for (size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return troisvoies(static_cast<unsigned char>(a[k]), static_cast<unsigned char>(b[k]));
  return 0;
}

// With the "=" included, the key "nom" does not match a text beginning with "nomfichier=".
std::string aveccle(const char* cle) { return std::string(sur(cle)) + "="; }

int32_t entier(const char* t, bool plusdabord) {
  // mangeprefixe shortens its text in place, so the work is done on a copy. It also skips the
  // blanks after the sign: "- 5" reads as -5.
  std::string copie(sur(t));
  char* p = &copie[0];
  trimgauche(p);
  bool negatif = false;
  // Here a "-" may follow a "+", so "+-5" is taken as negative; in the other branch a "+" rules
  // out the test for "-".
  if (plusdabord) {
    mangeprefixe(p, "+");
    negatif = mangeprefixe(p, "-");
  } else if (!mangeprefixe(p, "+")) {
    negatif = mangeprefixe(p, "-");
  }
  uint32_t v = static_cast<uint32_t>(lischiffres(p));
  // The sign is applied in unsigned arithmetic, where wrapping is defined, so the negation cannot
  // overflow.
  return static_cast<int32_t>(negatif ? 0u - v : v);
}

}  // namespace

int16_t posi(const char* t, const char* cherche) { return position(t, cherche, false); }
int16_t pos(const char* t, const char* cherche) { return position(t, cherche, true); }
bool contienti(const char* t, const char* cherche) { return trouve(t, cherche, false); }
bool contient(const char* t, const char* cherche) { return trouve(t, cherche, true); }
int16_t posifin(const char* t, const char* cherche) { return positionfin(t, cherche, false); }
int16_t posfin(const char* t, const char* cherche) { return positionfin(t, cherche, true); }

const char* pointeapresi(const char* t, const char* cherche) {
  const char* p = trouve(t, cherche, false);
  return p ? p + lg(cherche) : nullptr;
}

char* pointeapresi(char* t, const char* cherche) {
  return const_cast<char*>(pointeapresi(static_cast<const char*>(t), cherche));
}

int16_t nbocci(const char* t, const char* cherche) { return occurrences(t, cherche, false); }
int16_t nbocc(const char* t, const char* cherche) { return occurrences(t, cherche, true); }
int16_t derniereposi(const char* t, const char* cherche) { return derniere(t, cherche, false); }
int16_t dernierepos(const char* t, const char* cherche) { return derniere(t, cherche, true); }

int16_t poscar(const char* t, char c) {
  // strchr also matches the final zero: with c = 0 the answer is the length plus 1.
  const char* p = std::strchr(sur(t), c);
  return p ? static_cast<int16_t>(p - sur(t) + 1) : 0;
}

int16_t dernierposcar(const char* t, char c) {
  const char* p = std::strrchr(sur(t), c);
  return p ? static_cast<int16_t>(p - sur(t) + 1) : 0;
}

int16_t nbcar(const char* t, char c) {
  size_t n = 0;
  for (const char* p = sur(t); *p; ++p)
    if (*p == c) ++n;
  return static_cast<int16_t>(n);
}

int16_t offsetvirgule(int16_t n, const char* t) {
  if (n < 1) return 0;
  const char* p = sur(t);
  // Each turn steps just past one comma: for n = 2, "a,bb,c" gives 5, the 0-based offset of "c".
  // Too few commas give 0.
  for (int16_t k = 0; k < n; ++k) {
    p = std::strchr(p, ',');
    if (!p) return 0;
    ++p;
  }
  return static_cast<int16_t>(p - sur(t));
}

bool dansplages(char c, const char* plages) {
  size_t l = lg(plages);
  // plages is read as pairs of bounds, both included, as in "azAZ"; a last char without a partner
  // is ignored. Chars compare as signed, so those from 128 up come before the ASCII ones.
  signed char v = static_cast<signed char>(c);
  for (size_t k = 0; k + 1 < l; k += 2)
    if (v >= static_cast<signed char>(plages[k]) && v <= static_cast<signed char>(plages[k + 1])) return true;
  return false;
}

bool seulementde(const char* t, const char* ensemble) {
  size_t l = lg(ensemble);
  for (const char* p = sur(t); *p; ++p)
    if (!std::memchr(sur(ensemble), *p, l)) return false;
  return true;
}

bool egali(const char* a, const char* b) { return compareci(a, b) == 0; }
bool egali2(const char* a, const char* b, const char* c) { return egali(a, b) || egali(a, c); }
bool differenti(const char* a, const char* b) { return !egali(a, b); }

bool egalitrim(const char* a, const char* b) {
  // Only a is trimmed; b must match whole, so blanks around b make the two differ.
  const char* d = apresblancs(sur(a));
  size_t n = lgsansblancs(d);
  return n == lg(b) && debutegal(d, b, n, false);
}

bool egaleitem(const char* a, const char* b) {
  size_t n = lgitem(a);
  return n == lgitem(b) && debutegal(sur(a), sur(b), n, false);
}

int16_t compareci(const char* a, const char* b) {
  const char* p = sur(a);
  const char* q = sur(b);
  for (;; ++p, ++q) {
    unsigned x = plie(*p), y = plie(*q);
    if (x != y) return troisvoies(x, y);
    // Both ended together. A text that ends first has already been told apart above, its final
    // zero being the smallest code: "ab" against "abc" gives 2.
    if (x == 0) return 0;
  }
}

int16_t compareint(int32_t a, int32_t b) { return a == b ? 0 : a > b ? 1 : 2; }

// Runs of digits compare as numbers, other chars one by one without case. "img12" against "img9"
// gives 1, as 12 has more digits.
int16_t comparenat(const char* a, const char* b) {
  const char* p = sur(a);
  const char* q = sur(b);
  for (;;) {
    if (estchiffre(*p) && estchiffre(*q)) {
      size_t np = lgchiffres(p), nq = lgchiffres(q);
      // The run ends are kept before the zeros are skipped, because the pointers must land there
      // when the numbers are equal. "a007" and "a7" therefore compare as 0, though egali tells
      // them apart.
      const char* fp = p + np;
      const char* fq = q + nq;
      while (*p == '0') ++p;
      while (*q == '0') ++q;
      np = static_cast<size_t>(fp - p);
      nq = static_cast<size_t>(fq - q);
      // Without leading zeros the longer number is the greater; a run of zeros alone has length 0.
      if (np != nq) return np > nq ? 1 : 2;
      int16_t r = comparechiffres(p, q, np);
      if (r) return r;
      p = fp;
      q = fq;
      continue;
    }
    unsigned x = plie(*p), y = plie(*q);
    if (x != y) return troisvoies(x, y);
    if (x == 0) return 0;
    ++p;
    ++q;
  }
}

int16_t comparenum(const char* a, const char* b) {
  const char* p = sur(a);
  const char* q = sur(b);
  size_t lp = std::strlen(p), lq = std::strlen(q);
  // A shared index that may run past the shorter text reads its end.
  auto at = [](const char* t, size_t l, size_t i) { return i < l ? t[i] : '\0'; };
  for (size_t i = 0;;) {
    char x = at(p, lp, i), y = at(q, lq, i);
    if (estchiffre(x) && estchiffre(y)) {
      size_t np = lgchiffres(p + i), nq = lgchiffres(q + i);
      size_t n = np > nq ? np : nq;
      // The shorter run is padded with zeros to the length of the longer one, so that text order
      // is number order: "9" against "12" becomes "09" against "12" and gives 2.
      std::string rp = std::string(n - np, '0') + std::string(p + i, np);
      std::string rq = std::string(n - nq, '0') + std::string(q + i, nq);
      int16_t r = compareci(rp.c_str(), rq.c_str());
      if (r) return r;
      i += nq;
      continue;
    }
    unsigned u = plie(x), v = plie(y);
    if (u != v) return troisvoies(u, v);
    if (u == 0) return 0;
    ++i;
  }
}

int16_t comparemode(int16_t mode, const char* a, const char* b) {
  if (mode == 0) return compareci(a, b);
  if (mode == 1) return comparenat(a, b);
  return 0;
}

int16_t comparetexte(const char* a, const char* b) { return comparemode(modecompare, a, b); }

int16_t compareitem(const char* a, const char* b) {
  std::string x(sur(a), lgitem(a)), y(sur(b), lgitem(b));
  return comparetexte(x.c_str(), y.c_str());
}

bool debutpar(const char* t, const char* prefixe) {
  const char* d = apresblancs(sur(t));
  size_t n = lg(prefixe);
  return n <= std::strlen(d) && debutegal(d, prefixe, n, false);
}

int16_t debutpar2(const char* t, const char* prefixe1, const char* prefixe2) {
  if (debutpar(t, prefixe1)) return 1;
  return debutpar(t, prefixe2) ? 2 : 0;
}

bool finitpar(const char* t, const char* suffixe) {
  size_t lt = lg(t), ls = lg(suffixe);
  // An empty suffix never matches, whereas debutpar accepts an empty prefix; blanks at the end of
  // t count.
  return ls > 0 && ls <= lt && debutegal(t + lt - ls, suffixe, ls, false);
}

bool mangeprefixe(char* t, const char* prefixe) {
  // An empty prefix is refused, since debutpar would accept it and motcle would then take an empty
  // item for a match.
  if (estvide(prefixe) || !debutpar(t, prefixe)) return false;
  // Blanks before and after the prefix go with it: " x= 5" without "x=" becomes "5".
  size_t k = lgblancsdebut(t) + std::strlen(prefixe);
  k += lgblancsdebut(t + k);
  std::memmove(t, t + k, std::strlen(t + k) + 1);
  return true;
}

bool mangecle(char* t, const char* cle) { return mangeprefixe(t, aveccle(cle).c_str()); }
bool debutcle(const char* t, const char* cle) { return debutpar(t, aveccle(cle).c_str()); }

int16_t motcle(chaine& sortie, char* t, const char* motscles) {
  // The list is copied first: it may be the out text.
  chaine reste, item;
  reste.affecte(motscles);
  sortie.vide();
  for (int16_t n = 1; reste.nonvide(); ++n) {
    item.champ(reste.contenu);
    // The first item in list order wins, not the longest: with "no,nord" the text "nord" gives 1
    // and is left as "rd".
    if (mangeprefixe(t, item.contenu)) {
      sortie.affectechaine(item);
      return n;
    }
  }
  return 0;
}

int16_t mangemotcle(char* t, const char* motscles) {
  chaine sortie;
  return motcle(sortie, t, motscles);
}

int16_t indicemotcle(const char* t, const char* motscles) {
  chaine sortie;
  return trouvemotcle(sortie, t, motscles);
}

int16_t trouvemotcle(chaine& sortie, const char* t, const char* motscles) {
  chaine copie;
  // motcle cuts the keyword off its text, so it works on a copy; taken before sortie is emptied,
  // the copy also lets t be sortie's own text.
  copie.affecte(t);
  return motcle(sortie, copie.contenu, motscles);
}

int32_t lisentier(const char* t) { return entier(t, false); }
int32_t lisentier2(const char* t) { return entier(t, true); }

int32_t valsous(const char* t, int16_t debut, int16_t nombre) {
  size_t l = lg(t);
  if (debut < 1 || l < static_cast<size_t>(debut) || nombre <= 0) return 0;
  size_t d = static_cast<size_t>(debut) - 1;
  // The count is limited to what the text holds; "ab123c" from 3 for 2 chars reads "12".
  std::string part(t + d, std::min(l - d, static_cast<size_t>(nombre)));
  return lisentier(part.c_str());
}
