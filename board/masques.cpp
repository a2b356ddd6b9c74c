/*
 * Builds lookup tables over the 64 sets of the digits 1 to 6 and answers small questions about
 * such sets. inittabchiffres has to run before inittabmasques, whose bit test reads bitchiffre;
 * calcmasques tests bits without a table. Both fill the rows of digits and the lists of pairs and
 * triples, from which chiffrespaire and chiffrestriple then copy. The table accessors do not check
 * their index.
 */
#include "board/masques.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/nombres.h"

int16_t bitchiffre[8];
int16_t complchiffre[8];
char nbbits[64];
int16_t tabcomb[7][7];
int16_t chiffresmasque[64][7];
int16_t masquespaires[16];
int16_t masquestriples[21];

namespace {

const int16_t factorielles[7] = {1, 1, 2, 6, 24, 120, 720};

int16_t comptebits(int16_t m) {
  int16_t c = 0;
  for (int d = 0; d < 6; ++d) c = static_cast<int16_t>(c + ((m >> d) & 1));
  return c;
}

// Fills the row of m and the two mask lists, with a given bit test.
template <typename Bit>
void remplitmasques(Bit bit) {
  // Both counters are raised before each store, so entry 0 stays 0 and the 15 pairs and 20 triples
  // just fill the arrays.
  int16_t nbp = 0, nbt = 0;
  masquespaires[0] = 0;
  masquestriples[0] = 0;
  for (int16_t m = 0; m < 64; ++m) {
    int16_t c = 0;
    for (int16_t d = 1; d <= 6; ++d) c = static_cast<int16_t>(c + bit(d, m));
    int16_t* ligne = chiffresmasque[m];
    ligne[0] = c;
    // Two cursors fill the row in one pass. For m = 5 (digits 1 and 3), c is 2 and the row becomes
    // 2, 1, 3, 2, 4, 5, 6.
    int16_t dedans = 1, dehors = static_cast<int16_t>(c + 1);
    for (int16_t d = 1; d <= 6; ++d) ligne[bit(d, m) ? dedans++ : dehors++] = d;
    if (c == 2) masquespaires[++nbp] = m;
    if (c == 3) masquestriples[++nbt] = m;
  }
}

// The mask must hold exactly taille digits, since 'R' starts reading at taille + 1. For mask 5 and
// taille 2, 'R' writes 2, 4, 5, 6, 0, 0 and returns 4.
int16_t chiffresgroupe(char kind, int16_t out[6], int16_t m, int16_t taille) {
  const int16_t* ligne = chiffresmasque[m];
  int16_t debut = 1, nb = 0, resultat = taille;
  if (kind == 'C') {
    nb = taille;
  } else if (kind == 'R') {
    debut = static_cast<int16_t>(taille + 1);
    nb = static_cast<int16_t>(6 - taille);
    resultat = nb;
  } else if (kind == 'T') {
    nb = 6;
  } else {
    resultat = 0;
  }
  for (int16_t i = 0; i < 6; ++i) out[i] = i < nb ? ligne[debut + i] : 0;
  return resultat;
}

}  // namespace

int16_t bitdechiffre(int16_t d) { return bitchiffre[d]; }
int16_t compldechiffre(int16_t d) { return complchiffre[d]; }
int16_t nbbitsde(int16_t m) { return nbbits[m]; }
bool achiffre(int16_t d, int16_t m) { return (m & bitchiffre[d]) != 0; }
// Subtracting flips the six bits only for m from 0 to 63: 5 gives 58, the digits 2, 4, 5 and 6.
int16_t complement63(int16_t m) { return static_cast<int16_t>(63 - m); }
int16_t etbits(int16_t a, int16_t b) { return static_cast<int16_t>(a & b); }
int16_t oubits(int16_t a, int16_t b) { return static_cast<int16_t>(a | b); }

int16_t bitn(int16_t n, int16_t m) {
  if (n < 1 || n > 6) return 0;
  return static_cast<int16_t>((m >> (n - 1)) & 1);
}

void inittabchiffres() {
  bitchiffre[0] = 0;
  for (int d = 1; d <= 7; ++d) bitchiffre[d] = static_cast<int16_t>(1 << (d - 1));
  complchiffre[0] = complchiffre[7] = 0;
  for (int d = 1; d <= 6; ++d) complchiffre[d] = static_cast<int16_t>(63 - bitchiffre[d]);
  for (int16_t m = 0; m < 64; ++m) nbbits[m] = static_cast<char>(comptebits(m));
  inittabcomb();
}

void inittabcomb() {
  std::memset(tabcomb, 0, sizeof tabcomb);
  for (int16_t n = 1; n <= 6; ++n)
    for (int16_t k = 1; k <= n; ++k) tabcomb[k][n] = combinaison(k, n);
}

void inittabmasques() {
  remplitmasques([](int16_t d, int16_t m) { return achiffre(d, m) ? 1 : 0; });
}

void calcmasques() { remplitmasques(bitn); }

int16_t factorielle(int16_t n) { return n >= 0 && n <= 6 ? factorielles[n] : 0; }

int16_t combinaison(int16_t k, int16_t n) {
  if (k < 1 || k > n || n > 6) return 0;
  // The guard keeps both divisors nonzero, as factorielle gives 0 out of its range. C(6, 3) is 720
  // / (6 * 6) = 20.
  return static_cast<int16_t>(factorielle(n) / (factorielle(k) * factorielle(static_cast<int16_t>(n - k))));
}

int16_t quotfact(int16_t a, int16_t b) {
  if (a < 1 || a > b || b > 6) return 0;
  return static_cast<int16_t>(factorielle(b) / factorielle(a));
}

int16_t nbpaires(int16_t n) { return n >= 2 && n <= 6 ? static_cast<int16_t>(n * (n - 1) / 2) : 0; }

int16_t nbtriples(int16_t n) { return n >= 3 && n <= 6 ? static_cast<int16_t>(n * (n - 1) * (n - 2) / 6) : 0; }

int16_t chiffredebit(int16_t m) {
  // The whole mask is compared, so 5, with two digits, matches nothing and gives 0.
  for (int16_t d = 1; d <= 6; ++d)
    if (m == (1 << (d - 1))) return d;
  return 0;
}

// At most six digits go into seven slots, so a 0 always ends the list.
int16_t chiffresde(int16_t out[7], int16_t m) {
  int16_t nb = 0;
  for (int i = 0; i < 7; ++i) out[i] = 0;
  for (int16_t d = 1; d <= 6; ++d)
    if (bitn(d, m)) out[nb++] = d;
  return nb;
}

int16_t separechiffres(int16_t dans[6], int16_t hors[6], int16_t m) {
  int16_t nd = 0, nh = 0;
  for (int i = 0; i < 6; ++i) dans[i] = hors[i] = 0;
  for (int16_t d = 1; d <= 6; ++d) {
    if (bitn(d, m)) dans[nd++] = d;
    else hors[nh++] = d;
  }
  return nd;
}

void textemasque(chaine& out, int16_t m) {
  out.affecte("(");
  const char* separateur = "";
  for (int16_t d = 1; d <= 6; ++d) {
    if (!bitn(d, m)) continue;
    out.ajoute2(separateur, txtint(d));
    separateur = ";";
  }
  out.ajoute(")");
}

int16_t chiffrespaire(char kind, int16_t out[6], int16_t i) { return chiffresgroupe(kind, out, masquespaires[i], 2); }

int16_t chiffrestriple(char kind, int16_t out[6], int16_t i) { return chiffresgroupe(kind, out, masquestriples[i], 3); }

int16_t zeroshorts(int16_t n, int16_t* a) {
  for (int16_t i = 0; i < n; ++i) a[i] = 0;
  return n;
}

int16_t zerochars(int16_t n, char* a) {
  for (int16_t i = 0; i < n; ++i) a[i] = 0;
  return n;
}
