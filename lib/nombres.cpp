// Numbers, the scratch area and its writers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

// The next two variables give the first free byte of this area, as an offset and as a pointer, and
// must move together. The pointer is null until the first reservation, which the offset 0 sends to
// the start.
char zonetemp[150];
int16_t zonetemppos = 0;
char* zonetempsuite = nullptr;
const char refhexa[17] = "0123456789ABCDEF";

namespace {

const int16_t taillezone = static_cast<int16_t>(sizeof zonetemp);

// Reserves n bytes, writes the text cut to fit them, and validates it.
char* ecrit(int16_t n, const char* t) {
  // n includes the final zero, so at most n - 1 characters are kept.
  char* place = reservetemp(n);
  size_t l = std::min(std::strlen(t), static_cast<size_t>(n) - 1);
  std::memcpy(place, t, l);
  place[l] = '\0';
  return validetemp(place);
}

}  // namespace

// Nothing is taken until validetemp runs: two reservations in a row may give the same place. With
// the offset at 140, asking for 16 bytes would pass 150, so writing restarts at the beginning,
// over the oldest texts.
char* reservetemp(int16_t n) {
  if (zonetemppos == 0 || zonetemppos + n >= taillezone) {
    zonetemppos = 0;
    zonetempsuite = zonetemp;
    return zonetemp;
  }
  return zonetempsuite;
}

char* validetemp(char* t) {
  // Advances by the length really written, not by the size reserved: "7" uses 2 bytes even if 16
  // were asked for. The text must already end with its zero and stand at the place last reserved.
  zonetemppos = static_cast<int16_t>(zonetemppos + std::strlen(t) + 1);
  zonetempsuite = zonetemp + zonetemppos;
  return t;
}

char* txtint(int32_t n) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%d", static_cast<int>(n));
  return ecrit(16, tampon);
}

char* txtintn(int32_t n, int16_t largeur) {
  const int16_t taille = 12;
  int w = largeur < 0 ? 0 : largeur > taille - 1 ? taille - 1 : largeur;
  char chiffres[16];
  int l = std::snprintf(chiffres, sizeof chiffres, "%d", static_cast<int>(n));
  char tampon[2 * taille];
  int zeros = w > l ? w - l : 0;
  std::memset(tampon, '0', static_cast<size_t>(zeros));
  std::memcpy(tampon + zeros, chiffres, static_cast<size_t>(l) + 1);
  // Keeps the last w characters. For 42 and width 5, three zeros give "00042" and the offset is 0;
  // for 12345 and width 3, the offset is 2 and "345" remains.
  return ecrit(taille, tampon + (zeros + l - w));
}

char* txtreel(float x) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%f", static_cast<double>(x));
  return ecrit(21, tampon);
}

char* txtlong(int64_t n) {
  // Negated as unsigned, because the lowest int64_t has no positive counterpart in its own type.
  uint64_t v = n < 0 ? 0u - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  char tampon[25];
  char* p = tampon + sizeof tampon - 1;
  *p = 0;
  // The test comes last so that 0 still writes one digit.
  do {
    *--p = static_cast<char>('0' + v % 10u);
    v /= 10u;
  } while (v);
  if (n < 0) *--p = '-';
  return ecrit(25, p);
}

char* pluriels(int32_t n) { return ecrit(2, n >= 2 ? "s" : ""); }

char* txtcar(char c) {
  char tampon[2] = {c, 0};
  return ecrit(3, tampon);
}

// The low 16 bits alone decide: 65536 gives "non".
char* txtouinon(int32_t v) { return ecrit(5, static_cast<int16_t>(v) == 0 ? "non" : "oui"); }

char* txtouinonopt(int32_t v, const char* options) {
  char* t = txtouinon(v);
  if (contienti(options, "U")) majuscules(t);
  // Cuts the lent text in place to its first letter, "o" or "n".
  if (poscar(options, '1') > 0) t[1] = 0;
  return t;
}

void otezeros(char* t) {
  // Without a point the zeros at the end are part of the number, as in "100". Otherwise "2.500000"
  // becomes "2.5", and "3.000000" loses its point too and becomes "3".
  if (!std::strchr(t, '.')) return;
  otefincar(t, '0');
  size_t l = std::strlen(t);
  if (l > 0 && t[l - 1] == '.') t[l - 1] = 0;
}

// The digits of value / 16 (arithmetic shift) come before the digit of
// value mod 16; a width gives exactly that many digits, so a negative value
// is filled with "F"s. Written from the right, without recursion.
int16_t txthex(char* t, int16_t largeur, int32_t v) {
  int n = largeur;
  if (n <= 0) {
    n = 1;
    // One digit more for each division by 16: 300 goes to 18, then 1, so n is 3 and the text
    // "12C". The buffer needs n + 1 bytes.
    for (int32_t r = v; r >= 16; r >>= 4) ++n;
  }
  int32_t r = v;
  for (int k = n - 1; k >= 0; --k, r >>= 4) t[k] = refhexa[r & 15];
  t[n] = 0;
  return static_cast<int16_t>(n);
}

void ajoutetxthex(char* t, int16_t largeur, int32_t v) { txthex(fintexte(t), largeur, v); }

// The minus sign counts as well: -5 gives 2.
int16_t nbchiffres(int32_t n) {
  char tampon[16];
  return static_cast<int16_t>(std::snprintf(tampon, sizeof tampon, "%d", static_cast<int>(n)));
}

// Builds a format from the width of n: 250 gives "%03D".
void formatzeros(char* t, int32_t n) { std::sprintf(t, "%%0%dD", nbchiffres(n)); }

int32_t non(int32_t v) { return v == 0; }
int32_t non(char c) { return c == 0; }
int32_t nonbool(int32_t v) { return v == 0; }
int32_t nonshort(int16_t v) { return v == 0; }
int32_t nonshort2(int16_t v) { return v == 0; }
int32_t oui(int32_t v) { return v != 0; }
int32_t ouishort(int16_t v) { return v != 0; }
bool pair(int32_t v) { return v % 2 == 0; }
bool impair(int32_t v) { return v % 2 != 0; }
// Looks at the low byte of the flag only, so 256 chooses b.
int32_t choix(int32_t drapeau, int32_t a, int32_t b) { return (drapeau & 0xFF) ? a : b; }
// Any value other than a gives a, not just b.
int16_t bascule(int16_t v, int16_t a, int16_t b) { return v == a ? b : a; }

int32_t distmanh(int32_t a, int32_t b, int32_t c, int32_t d) {
  return static_cast<int32_t>(std::llabs(int64_t{a} - c) + std::llabs(int64_t{b} - d));
}

float degrad(float degres) { return static_cast<float>(degres * 3.141592653589793 / 180); }

int32_t maxi(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t maxi3(int32_t a, int32_t b, int32_t c) { return maxi(maxi(a, b), c); }
int32_t mini(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t mini3(int32_t a, int32_t b, int32_t c) { return mini(mini(a, b), c); }
bool entre(int32_t a, int32_t bas, int32_t haut) { return bas <= a && a <= haut; }

bool entre2(int32_t a, int32_t bas1, int32_t haut1, int32_t bas2, int32_t haut2) {
  return entre(a, bas1, haut1) || entre(a, bas2, haut2);
}

// Compares the low 16 bits: 65537 equals 1 here.
bool egalshort(int32_t a, int32_t b) { return static_cast<int16_t>(a) == static_cast<int16_t>(b); }
bool egalint(int32_t a, int32_t b) { return a == b; }
bool egalint2(int32_t a, int32_t b, int32_t c) { return a == b || a == c; }
bool egalint3(int32_t a, int32_t b, int32_t c, int32_t d) { return a == b || a == c || a == d; }

int32_t boucle(int32_t a, int32_t bas, int32_t haut) {
  int32_t tours;
  return boucletours(a, bas, haut, tours);
}

// Counted in whole turns at once rather than one step at a time; an empty
// range leaves the value as it is.
int32_t boucletours(int32_t a, int32_t bas, int32_t haut, int32_t& tours) {
  tours = 0;
  if (haut < bas) return a;
  // In 64 bits, since the full int32_t range has 2^32 values.
  int64_t pas = int64_t{haut} - bas + 1, v = a;
  if (v < bas) {
    // Rounded up to the turns needed to reach the range: -12 in 1 to 10 gives k = 22 / 10 = 2, so
    // the value 8 and tours -2. From above, 25 gives 5 and tours 2.
    int64_t k = (bas - v + pas - 1) / pas;
    v += k * pas;
    tours = static_cast<int32_t>(-k);
  } else if (v > haut) {
    int64_t k = (v - haut + pas - 1) / pas;
    v -= k * pas;
    tours = static_cast<int32_t>(k);
  }
  return static_cast<int32_t>(v);
}

int32_t borne(int32_t a, int32_t bas, int32_t haut) {
  if (a < bas) a = bas;
  // Tested last, so haut wins when the bounds are reversed.
  if (a > haut) a = haut;
  return a;
}

// Repeated subtraction of 100, 10 and 1 times the divisor leaves the plain
// remainder and quotient; computed directly, large divisors cannot overflow.
int32_t modulo(int32_t a, int32_t b) { return a <= 0 || b <= 0 ? 0 : a % b; }
// A negative a is below any positive b and so gives 0 as well.
int32_t quotient(int32_t a, int32_t b) { return b <= 0 || a < b ? 0 : a / b; }

int32_t hasard(int32_t a, int32_t b) {
  if (b <= a) return a;
  int64_t etendue = int64_t{b} - a;
  // b itself is never drawn: 1 and 7 give 1 to 6.
  return static_cast<int32_t>(a + std::rand() % etendue);
}

// Halves away from zero; values beyond 16 bits saturate.
int16_t arrondi(float x) {
  // NaN must leave first, since it would pass both limits below and has no defined conversion to
  // an integer.
  if (std::isnan(x)) return 0;
  // Working on the absolute value makes both signs alike: 2.5 gives 3 and -2.5 gives -3.
  double v = std::trunc(std::fabs(static_cast<double>(x)) + 0.5);
  if (x < 0) v = -v;
  // Limited before the cast, because converting a value out of range is undefined.
  return static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}
