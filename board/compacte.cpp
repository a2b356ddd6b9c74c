// Run-length names and their expansion.
#include "board/compacte.h"

#include <string>

#include "board/grille.h"

namespace {

// The longest run one piece writes: a letter and one digit.
const int32_t pieceplein = 9;

}  // namespace

void compactenom(const grille*, chaine& t) {
  t.remplace(":AB", "W");
  t.remplace(":AF", "V");
}

void compactelettre(const grille*, chaine& t, char l, char c, int16_t m) {
  std::string r;
  for (const char* p = t.texte(); *p;) {
    if (*p != l) {
      r += *p++;
      continue;
    }
    int32_t n = 0;
    for (; *p == l; ++p) ++n;
    // Twelve A's, with c as A, give A9 then A3; ten give A9 and leave one for the single-letter
    // case below.
    for (; n >= pieceplein; n -= pieceplein) r.append({c, static_cast<char>('0' + pieceplein)});
    if (n > 1) r.append({c, static_cast<char>('0' + n)});
    else if (n == 1 && m > 0) r += static_cast<char>(m);
    else if (n == 1) r.append({c, '1'});
  }
  t.affecte(r.c_str());
}

void compactelettres(const grille* g, chaine& t) {
  // Passing l as m too keeps a lone letter bare: ABB becomes AB2, not A1B2.
  for (char l = 'A'; l <= 'F'; ++l) compactelettre(g, t, l, l, l);
}

void compactetexte(const grille* g, chaine& t) {
  compactenom(g, t);
  compactelettres(g, t);
}

void grille::developpenom(chaine& t) {
  t.remplace("W", ":AB");
  t.remplace("V", ":AF");
}

void grille::developpelettre(chaine& t, char l, char c) {
  std::string r;
  for (const char* p = t.texte(); *p; ++p) {
    // One digit is the whole count and 0 is none: A12 gives A then 2, A0 stays. After the last
    // letter p[1] is the terminator, so the test fails there.
    if (*p == l && p[1] >= '1' && p[1] <= '9') {
      r.append(static_cast<size_t>(p[1] - '0'), c);
      ++p;
    } else {
      r += *p;
    }
  }
  t.affecte(r.c_str());
}

void grille::developpelettres(chaine& t) {
  for (char l = 'A'; l <= 'F'; ++l) developpelettre(t, l, l);
}

void grille::developpetexte(chaine& t, int16_t mode) {
  // Letters go first: once W is :AB, a digit behind it would count that B, turning W3 into :ABBB.
  developpelettres(t);
  if (mode == 2) developpenom(t);
}
