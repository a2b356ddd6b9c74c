// The text object.
#include <algorithm>
#include <cstring>
#include <string>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/lignes.h"
#include "lib/nombres.h"
#include "lib/texte_large.h"
#include "lib/texteplace.h"

namespace {

// At most n chars of t from the 1-based start; "" when n <= 0 or the start
// lies beyond the text.
std::string part(const char* t, int16_t debut, int16_t n) {
  size_t l = lg(t);
  // A start below 1 counts as 1. When d equals l the result is "", and the test on d keeps l - d
  // from wrapping: "abcdef" from 3 for 10 has d = 2 and l - d = 4, giving "cdef".
  size_t d = debut < 1 ? 0 : static_cast<size_t>(debut) - 1;
  if (n <= 0 || d > l) return std::string();
  return std::string(t + d, std::min(l - d, static_cast<size_t>(n)));
}

// The pattern with its first "#" replaced; unchanged when it holds none.
std::string dieseun(const char* modele, const char* remplacement) {
  std::string r(sur(modele));
  size_t d = r.find('#');
  if (d != std::string::npos) r.replace(d, 1, sur(remplacement));
  return r;
}

}  // namespace

chaine::chaine() : contenu(chainevide()) {}
chaine::~chaine() { libere(); }

// Takes over t, which must not be contenu itself, or the delete would release the text just
// stored. A null t becomes "".
void chaine::installe(char* t) {
  char* ancien = contenu;
  contenu = t ? t : chainevide();
  delete[] ancien;
}

void chaine::vide() { installe(chainevide()); }

// After this, agrandit, car and completecar would call strlen on null. Any setter that goes
// through installe refills the object, since delete[] of null does nothing.
void chaine::libere() {
  delete[] contenu;
  contenu = nullptr;
}

void chaine::reserve(int16_t n) { installe(allouech(n)); }

void chaine::agrandit(int16_t n) {
  // Room is counted from the text, not from what reserve once gave: "abc" with n = 5 gets 9 bytes,
  // the NUL included.
  size_t l = std::strlen(contenu), k = n < 0 ? 0 : static_cast<size_t>(n);
  char* t = new char[l + k + 1];
  std::memcpy(t, contenu, l + 1);
  installe(t);
}

void chaine::affecte(const char* t) { installe(copiech(t)); }
void chaine::affecte2(const char* a, const char* b) { installe(concat2(a, b)); }
void chaine::affecte3(const char* a, const char* b, const char* c) { installe(concat3(a, b, c)); }
void chaine::affectechaine(const chaine& c) { affecte(c.contenu); }

char* chaine::assemble2(const char* a, const char* b) { return assemble6(a, b, 0, 0, 0, 0); }
char* chaine::assemble3(const char* a, const char* b, const char* c) { return assemble6(a, b, c, 0, 0, 0); }
char* chaine::assemble4(const char* a, const char* b, const char* c, const char* d) {
  return assemble6(a, b, c, d, 0, 0);
}
char* chaine::assemble5(const char* a, const char* b, const char* c, const char* d, const char* e) {
  return assemble6(a, b, c, d, e, 0);
}
// The shorter forms pass null for the parts they lack. The object still owns the returned text, so
// the caller must not delete it.
char* chaine::assemble6(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  installe(concat6(a, b, c, d, e, f));
  return contenu;
}

void chaine::affecten(const char* t, int16_t n) { installe(copiegauche(t, n)); }

void chaine::affectepart(const char* t, int16_t debut, int16_t n) { affecte(part(t, debut, n).c_str()); }

void chaine::prendgauche(char* tampon, int16_t n) {
  // The clipped count never exceeds a positive n, so it fits int16_t again: n = 10 on "abc" gives
  // m = 3.
  int16_t m = static_cast<int16_t>(std::min(n < 0 ? 0 : static_cast<size_t>(n), lg(tampon)));
  if (m == 0) {
    vide();
    return;
  }
  // Copied before the cut, which takes these chars out of tampon.
  char* t = copiegauche(tampon, m);
  coupegauche(tampon, m);
  installe(t);
}

void chaine::prend(char* t) {
  if (t != contenu) installe(t);
}

void chaine::champ(char* tampon) { installe(newitem(tampon)); }
void chaine::champmaj(char* tampon) { installe(newitemmaj(tampon)); }

void chaine::lignesuivante(FILE* f, uint8_t& fin) { installe(lireligne(f, fin)); }

void chaine::repete(const char* t, int16_t n) { installe(repetetexte(n, t)); }
// The :: picks the free function; inside the class the plain name means this member.
void chaine::repetecar(int16_t n, char c) { installe(::repetecar(n, c)); }

void chaine::suitecar(int16_t a, int16_t b) {
  std::string r;
  int16_t pas = b < a ? -1 : 1;
  // The end is tested before the step, so both ends are included and a == b gives one char: 65 to
  // 68 gives "ABCD", 68 to 65 gives "DCBA".
  for (int32_t c = a;; c += pas) {
    r.push_back(static_cast<char>(c));
    if (c == b) break;
  }
  installe(copiech(r.c_str()));
}

void chaine::diese(const char* modele, const char* remplacement) {
  installe(copiech(dieseun(modele, remplacement).c_str()));
}

// Both replacements are made before the old text goes, so r2 may be it too.
void chaine::diese2(const char* modele, const char* r1, const char* r2) {
  installe(copiech(dieseun(dieseun(modele, r1).c_str(), r2).c_str()));
}

void chaine::dieseint(const char* modele, int32_t n) { diese(modele, txtint(n)); }

// Both number texts are in use at once here, so the second txtint call must not overwrite the
// result of the first.
void chaine::diese2int(const char* modele, int32_t n1, int32_t n2) { diese2(modele, txtint(n1), txtint(n2)); }

void chaine::ajoute(const char* a) { installe(concat2(contenu, a)); }
void chaine::ajoute2(const char* a, const char* b) { installe(concat3(contenu, a, b)); }
void chaine::ajoute3(const char* a, const char* b, const char* c) { installe(concat6(contenu, a, b, c, 0, 0)); }

void chaine::ajouteitem(const char* t) {
  // The comma follows the item: "a" then "b," added to an empty object give "a,b,".
  if (derniercar(t) == ',') ajoute(t);
  else ajoute2(t, ",");
}

void chaine::ajoutepart(const char* t, int16_t debut, int16_t n) { ajoute(part(t, debut, n).c_str()); }

void chaine::ajoutecar(int16_t n, char c) {
  if (n <= 0) return;
  char* r = ::repetecar(n, c);
  ajoute(r);
  // ajoute has copied r, so the run still belongs to this method.
  delete[] r;
}

void chaine::complete(int16_t n) { completecar(" ", n); }

void chaine::completecar(const char* t, int16_t n) {
  size_t l = std::strlen(contenu);
  // Testing l >= n first keeps the unsigned n - l from wrapping. "abc" with t = "*-" and n = 5
  // gets two stars: "abc**".
  if (::estvide(t) || n <= 0 || l >= static_cast<size_t>(n)) return;
  ajoutecar(static_cast<int16_t>(static_cast<size_t>(n) - l), t[0]);
}

void chaine::otedebut() { trimgauche(contenu); }
void chaine::otefin() { trimdroite(contenu); }

void chaine::indente(int16_t n) {
  if (n < 0 || lgblancsdebut(contenu) == static_cast<size_t>(n)) return;
  // The new text is n blanks plus what follows the old leading ones: "  ab" with n = 4 gives "
  // ab", with n = 0 "ab".
  std::string r(static_cast<size_t>(n), ' ');
  r += apresblancs(contenu);
  installe(copiech(r.c_str()));
}

void chaine::remplace(const char* cherche, const char* remplacement) {
  // contenu goes by reference as the slot, so a match changes the pointer itself and earlier
  // results of texte() become stale.
  remplacepremier(contenu, cherche, remplacement);
}

void chaine::remplacetout(const char* cherche, const char* remplacement) {
  remplacetous(contenu, cherche, remplacement);
}

int16_t chaine::longueur() const { return ::longueur(contenu); }

char chaine::car(int16_t i) const {
  if (i < 1 || static_cast<size_t>(i) > std::strlen(contenu)) return 0;
  return contenu[i - 1];
}

bool chaine::egale(const char* t) const { return egali(contenu, t); }
bool chaine::egale2(const char* a, const char* b) const { return egali2(contenu, a, b); }
bool chaine::egale3(const char* a, const char* b, const char* c) const {
  return egali(contenu, a) || egali(contenu, b) || egali(contenu, c);
}
bool chaine::egaletrim(const char* t) const { return egalitrim(contenu, t); }
bool chaine::debutpar(const char* t) const { return ::debutpar(contenu, t); }

char* chaine::extrait(int16_t debut, int16_t n) const {
  cliprange(longueur(), debut, n);
  // Even an empty result is a heap text, so the caller releases it like the others.
  if (n <= 0) return chainevide();
  return copiegauche(contenu + debut - 1, n);
}

char* chaine::copie() const { return copiech(contenu); }

void chaine::ecrit(FILE* f) const { ecrisligne(f, contenu); }
