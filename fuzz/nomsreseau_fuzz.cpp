// Lattice names from any text: each line of the input goes through the path
// parser, normalisation, both renderings, the canonical cell and edge names,
// the turns and mirrors and the step count, one after another, so that the
// shared scratch position carries state from one name to the next.
//
// Besides surviving, the results must agree with the lattice: a rendering
// parses back to the same node, a well-formed cell or edge keeps its
// corners under its canonical name, and six turns of 60 degrees are none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/geohexa.h"
#include "board/noms.h"
#include "fuzz/fuzz_aide.h"
#include "lib/chaine.h"

namespace {

int16_t compte(const vechexa& v, int k) { return static_cast<int16_t>(v.nb[k]); }

// The node of a path, reduced to the two counts of neighbouring directions
// that name it uniquely.
struct noeud {
  int32_t nb[6];
  bool operator==(const noeud& o) const { return std::memcmp(nb, o.nb, sizeof nb) == 0; }
};

noeud lenoeud(const std::string& chemin) {
  vechexa v;
  v.lit(chemin.c_str());
  v.normalise();
  noeud n{};
  for (int k = 0; k < 6; ++k) n.nb[k] = compte(v, k);
  return n;
}

// The model counts steps in 16 bits: only paths whose total fits are checked
// (normalising never raises the total).
bool danslemodele(const char* chemin) {
  vechexa v;
  v.lit(chemin);
  int32_t total = 0;
  for (int k = 0; k < 6; ++k) total += v.nb[k];
  return total <= 32767;
}

void verifienoeud(const char* nom) {
  vechexa v;
  v.lit(nom);
  v.normalise();
  int nonnuls = 0, premier = -1;
  for (int k = 0; k < 6; ++k) {
    verifie(compte(v, k) >= 0, "negative count after normalising", nom);
    if (compte(v, k) == 0) continue;
    if (premier < 0) premier = k;
    ++nonnuls;
  }
  verifie(nonnuls <= 2, "more than two directions after normalising", nom);
  if (nonnuls == 2)
    verifie(compte(v, premier + 1) > 0 || (premier == 0 && compte(v, 5) > 0), "two directions that are not neighbours",
            nom);

  noeud n{};
  for (int k = 0; k < 6; ++k) n.nb[k] = compte(v, k);
  chaine longue, courte;
  v.textelong(longue);
  v.textecourt(courte);
  verifie(lenoeud(longue.texte()) == n, "expanded rendering reads back elsewhere", nom);
  verifie(lenoeud(courte.texte()) == n, "compact rendering reads back elsewhere", nom);
  chaine encore;
  v.textelong(encore);
  verifie(encore.egale(longue.texte()), "expanded rendering changed on a second call", nom);

  int32_t pas = 0;
  vechexa brut;
  brut.lit(nom);
  for (int k = 0; k < 6; ++k) pas += brut.nb[k];
  verifie(nbpas(nom, "abcdef") == static_cast<int16_t>(pas), "step count", nom);
}

// Node of the path plus the given steps.
noeud coin(const std::string& chemin, const std::string& pas) { return lenoeud(chemin + pas); }

bool memescoins(noeud a[3], noeud b[3]) {
  for (int i = 0; i < 3; ++i) {
    bool trouve = false;
    for (int j = 0; j < 3; ++j) trouve = trouve || a[i] == b[j];
    if (!trouve) return false;
  }
  return true;
}

bool estchemin(const std::string& s) {
  return s.find_first_not_of("ABCDEF123456789") == std::string::npos && (s.empty() || (s[0] >= 'A' && s[0] <= 'F'));
}

// A node path, ":" and two neighbouring directions: the canonical name must
// be a node in canonical form with ":AB" or ":AF", on the same three corners.
void verifiecellule(const char* nom) {
  chaine canon;
  nomcanonlong(canon, nom);
  chaine deux;
  nomcanonlong(deux, canon.texte());
  const std::string c = canon.texte();
  const size_t p = c.find(':');
  const bool forme = p != std::string::npos && c.size() == p + 3 &&
                     (c.compare(p, 3, ":AB") == 0 || c.compare(p, 3, ":AF") == 0) && estchemin(c.substr(0, p));
  if (forme) verifie(deux.egale(canon.texte()), "canonical cell name not stable", nom);

  const std::string s = nom;
  const size_t q = s.find(':');
  if (q == std::string::npos || s.size() != q + 3 || !estchemin(s.substr(0, q))) return;
  const int d1 = s[q + 1] - 'A', d2 = s[q + 2] - 'A';
  if (d1 < 0 || d1 > 5 || d2 < 0 || d2 > 5) return;
  if ((d1 + 1) % 6 != d2 && (d2 + 1) % 6 != d1) return;
  verifie(forme, "a cell's canonical name is no cell name", nom);
  const std::string noeudnom = s.substr(0, q), noeudcanon = c.substr(0, p);
  noeud avant[3] = {coin(noeudnom, ""), coin(noeudnom, s.substr(q + 1, 1)), coin(noeudnom, s.substr(q + 2, 1))};
  noeud apres[3] = {coin(noeudcanon, ""), coin(noeudcanon, "A"), coin(noeudcanon, c.substr(p + 2, 1))};
  verifie(memescoins(avant, apres), "canonical cell name has other corners", nom);
}

// A node path, ":" and one direction: the canonical edge joins the same
// two nodes and leaves in direction A, B or C.
void verifiearete(const char* nom) {
  chaine canon;
  nomaretelong(canon, nom);
  const std::string s = nom;
  const size_t q = s.find(':');
  if (q == std::string::npos || s.size() != q + 2 || !estchemin(s.substr(0, q))) return;
  if (s[q + 1] < 'A' || s[q + 1] > 'F') return;
  const std::string c = canon.texte();
  const size_t p = c.find(':');
  verifie(
      p != std::string::npos && c.size() == p + 2 && c[p + 1] >= 'A' && c[p + 1] <= 'C' && estchemin(c.substr(0, p)),
      "an edge's canonical name is no edge name", nom);
  noeud avant[3] = {coin(s.substr(0, q), ""), coin(s.substr(0, q), s.substr(q + 1)), {}};
  noeud apres[3] = {coin(c.substr(0, p), ""), coin(c.substr(0, p), c.substr(p + 1)), {}};
  verifie(memescoins(avant, apres), "canonical edge name has other ends", nom);
}

void verifietours(const char* nom) {
  std::string un = nom, tour = nom, deux = nom, trois = nom, miroir = nom;
  tourne60(&un[0]);
  tour = un;
  for (int i = 0; i < 6; ++i) tourne60(&tour[0]);
  verifie(tour == un, "six turns of 60 degrees are not the identity", nom);
  tourne120(&deux[0]);
  tourne180(&trois[0]);
  std::string t = un;
  tourne60(&t[0]);
  verifie(t == deux, "120 degrees differ from two turns of 60", nom);
  tourne60(&t[0]);
  verifie(t == trois, "180 degrees differ from three turns of 60", nom);
  miroirad(&miroir[0]);
  miroirad(&miroir[0]);
  miroirbf(&miroir[0]);
  miroirbf(&miroir[0]);
  std::string majuscules = nom;
  for (char& ch : majuscules)
    if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
  verifie(miroir == majuscules, "a mirror twice is not the identity", nom);
}

void essaie(const char* nom) {
  chaine out;
  nomcanon('C', out, nom);
  nomcanonlong(out, nom);
  normetri(out, nom);
  nomarete('C', out, nom);
  normearete(out, nom);
  out.affecte(nom);
  ajoutex(out);
  otex(out);
  canonise(out);
  if (!danslemodele(nom)) return;
  verifienoeud(nom);
  verifiecellule(nom);
  verifiearete(nom);
  verifietours(nom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  // A few names are enough to carry state from one to the next; more only
  // slow the run down.
  size_t debut = 0;
  for (int n = 0; n < 8 && debut <= texte.size(); ++n) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    // A NUL ends the name, as it ends every text of the program.
    essaie(texte.substr(debut, fin - debut).c_str());
    debut = fin + 1;
  }
  return 0;
}
