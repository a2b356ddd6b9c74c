#include "board/lieu.h"

#include <algorithm>
#include <cstring>

#include "board/geohexa.h"
#include "board/noms.h"
#include "board/topo_outils.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/liste.h"
#include "lib/texteplace.h"

namespace {

const char lettres[] = "ABCDEF";
const char* const suffixes[] = {"", ":AB", ":AF", ":A", ":B", ":C"};

// The largest count that a rendering shows: larger ones wrap to negative.
constexpr int32_t comptemax = 32767;

// Direction 0 to 5 of a letter A to F in either case, else -1.
int direction(char c) {
  if (c >= 'A' && c <= 'F') return c - 'A';
  if (c >= 'a' && c <= 'f') return c - 'a';
  return -1;
}

// The shape of a suffix of n chars: "", ":AB", ":AF", ":A", ":B" or ":C",
// in capitals or, without casse, in either case.
forme formede(const char* suffixe, size_t n, bool casse) {
  if (n == 0) return F_NOEUD;
  if (suffixe[0] != ':' || n > 3 || n < 2) return F_AUTRE;
  auto lettre = [casse](char c) { return casse ? c : majcar(c); };
  const char x = lettre(suffixe[1]);
  if (n == 2) return x == 'A' ? F_A : x == 'B' ? F_B : x == 'C' ? F_C : F_AUTRE;
  if (x != 'A') return F_AUTRE;
  const char y = lettre(suffixe[2]);
  return y == 'B' ? F_AB : y == 'F' ? F_AF : F_AUTRE;
}

// The counts of the canonical rendering: at most two neighbouring
// directions, in the sector where the node lies.
void comptes(lieu l, int32_t nb[6]) {
  for (int k = 0; k < 6; ++k) nb[k] = 0;
  const int32_t a = l.a, b = l.b;
  if (a >= 0 && b >= 0) {
    nb[0] = a;
    nb[1] = b;
  } else if (a < 0 && b > 0) {
    if (b >= -a) {
      nb[1] = b + a;
      nb[2] = -a;
    } else {
      nb[2] = b;
      nb[3] = -a - b;
    }
  } else if (a <= 0 && b <= 0) {
    nb[3] = -a;
    nb[4] = -b;
  } else if (-b <= a) {
    nb[0] = a + b;
    nb[5] = -b;
  } else {
    nb[4] = -b - a;
    nb[5] = a;
  }
}

lieu lieudenb(const int32_t nb[6]) { return {nb[0] - nb[2] - nb[3] + nb[5], nb[1] + nb[2] - nb[4] - nb[5]}; }

// A canonical node path: a run of one letter, then perhaps a run of the
// next direction (A before F for the pair of A and F), in either case.
bool noeudcanon(const char* debut, const char* fin, lieu& l, bool& capitales) {
  int32_t nb[6] = {};
  capitales = true;
  int precedente = -1;
  for (const char* c = debut; c < fin;) {
    const int d = direction(*c);
    if (d < 0 || (precedente >= 0 && d != precedente + 1 && !(precedente == 0 && d == 5))) return false;
    // The run of that letter, in either case.
    const char grande = lettres[d], petite = static_cast<char>(grande - 'A' + 'a');
    const char* debutrun = c;
    for (; c < fin && (*c == grande || *c == petite); ++c) capitales = capitales && *c == grande;
    nb[d] = static_cast<int32_t>(c - debutrun);
    if (nb[d] > comptemax) return false;
    // A second run ends the path.
    if (precedente >= 0 && c < fin) return false;
    precedente = d;
  }
  l = lieudenb(nb);
  return true;
}

}  // namespace

lieu lieudecomptes(const uint16_t nb[6]) {
  int32_t n[6], total = 0;
  for (int k = 0; k < 6; ++k) total += n[k] = nb[k];
  if (total > comptemax) {
    // Some count may wrap while normalising: the lattice's own arithmetic
    // decides, and a rendering shows only the counts that stay positive.
    vechexa v;
    for (int k = 0; k < 6; ++k) v.nb[k] = nb[k];
    v.normalise();
    for (int k = 0; k < 6; ++k) n[k] = static_cast<int16_t>(v.nb[k]) > 0 ? v.nb[k] : 0;
  }
  // Below the limit no count wraps, and normalising keeps the node.
  return lieudenb(n);
}

void rendu(std::string& out, lieu l) {
  int32_t nb[6];
  comptes(l, nb);
  out.clear();
  for (int k = 0; k < 6; ++k) out.append(static_cast<size_t>(nb[k]), lettres[k]);
}

std::string nomlieu::texte() const {
  std::string t;
  ecris(t);
  return t;
}

void nomlieu::ecris(std::string& out) const {
  if (!rendu()) {
    out += autre;
    return;
  }
  int32_t nb[6];
  comptes(l, nb);
  for (int k = 0; k < 6; ++k) out.append(static_cast<size_t>(nb[k]), lettres[k]);
  out += suffixes[f];
}

uint64_t nomlieu::cle() const {
  const uint64_t a = static_cast<uint64_t>(l.a + (1 << 20)), b = static_cast<uint64_t>(l.b + (1 << 20));
  return (a << 24) | (b << 3) | f;
}

nomlieu nomdetexte(const char* nom) { return nomdetexte(nom, nom ? std::strlen(nom) : 0); }

nomlieu nomdetexte(const char* nom, size_t longueur) {
  const char* t = nom ? nom : "";
  const char* fin = std::find(t, t + longueur, ':');
  const size_t n = static_cast<size_t>(t + longueur - fin);
  nomlieu m{false, {0, 0}, F_AUTRE, {}};
  bool capitales = false;
  if (noeudcanon(t, fin, m.l, capitales)) m.f = formede(fin, n, false);
  m.canon = m.f != F_AUTRE;
  // A canonical name in other letters keeps its own text.
  if (!m.canon || !capitales || formede(fin, n, true) != m.f) m.autre.assign(t, longueur);
  return m;
}

// The suffix is read as nomcanonlong reads it after a node: a turned
// triangle such as "C:BA" is the ":AB" triangle of its node.
nomrel nomrelde(const char* item) {
  nomrel r{{}, F_AUTRE, true, item ? item : ""};
  chaine norme;
  normetri(norme, r.texte.c_str());
  const char* c = norme.texte();
  for (; *c && *c != ':'; ++c) {
    const int d = direction(*c);
    if (d < 0) {
      r.simple = false;
      break;
    }
    ++r.nb[d];
  }
  r.f = r.simple ? formede(c, std::strlen(c), true) : F_AUTRE;
  r.simple = r.f != F_AUTRE;
  return r;
}

std::vector<nomrel> nomsrel(const char* textevirgules) {
  std::vector<nomrel> v;
  pourchaqueitem(textevirgules, [&](const char* item) { v.push_back(nomrelde(item)); });
  return v;
}

base::base(const char* texte, size_t longueur) : lu{false, {0, 0}, F_AUTRE, {}}, nb{}, pur(true), dir(-1) {
  lis(texte, longueur);
  lu.autre.assign(texte, longueur);
}

// As vechexa reads a path: a letter is a step, a digit after it adds that
// many minus one; any other char ends the path.
void base::lis(const char* texte, size_t longueur) {
  for (size_t k = 0; pur && k < longueur; ++k) {
    const char c = texte[k];
    const int d = direction(c);
    if (d >= 0) {
      dir = d;
      ++nb[d];
    } else if (c >= '1' && c <= '9' && dir >= 0) {
      nb[dir] = static_cast<uint16_t>(nb[dir] + (c - '1'));
    } else {
      pur = false;
    }
  }
}

void base::poursuit(const char* suite) { lis(suite, std::strlen(suite)); }

base::base(const nomlieu& n) : lu(n), nb{}, pur(n.canon && n.f == F_NOEUD), dir(-1) {
  if (!pur) {
    const std::string t = n.texte();
    *this = base(t.c_str());
    return;
  }
  int32_t c[6];
  comptes(n.l, c);
  for (int k = 0; k < 6; ++k) {
    nb[k] = static_cast<uint16_t>(c[k]);
    if (c[k] > 0) dir = k;
  }
}

nomlieu base::nom(const nomrel& r, bool sansx) const {
  if (pur && r.simple) {
    uint16_t somme[6];
    for (int k = 0; k < 6; ++k) somme[k] = static_cast<uint16_t>(nb[k] + r.nb[k]);
    return {true, lieudecomptes(somme), r.f, {}};
  }
  chaine nom, canon;
  nom.affecte2(lu.texte().c_str(), r.texte.c_str());
  if (sansx) otex(nom);
  nomcanonlong(canon, nom.texte());
  return nomdetexte(canon.texte());
}

const char* textesnoms::de(const nomlieu& n) {
  if (!n.rendu()) {
    autres.push_back(n.texte());
    return autres.back().c_str();
  }
  auto p = rendus.find(n.cle());
  if (p == rendus.end()) p = rendus.emplace(n.cle(), n.texte()).first;
  return p->second.c_str();
}

void recueil::ajoute(const nomlieu& n) {
  if (n.rendu()) dernier[n.cle()] = noms.size();
  noms.push_back(n);
}

void recueil::verse(liste& l) const {
  std::vector<std::string> textes;
  for (size_t i = 0; i < noms.size(); ++i)
    if (!noms[i].rendu() || dernier.at(noms[i].cle()) == i) textes.push_back(noms[i].texte());
  ajoutetous(l, textes);
}

lieu base::ici() const { return lieudecomptes(nb); }

size_t positions::place(uint64_t cle) const {
  const size_t masque = cles.size() - 1;
  size_t k = hachenom()(cle) & masque;
  while (valeurs[k] && cles[k] != cle) k = (k + 1) & masque;
  return k;
}

int32_t positions::trouve(uint64_t cle) const { return cles.empty() ? 0 : valeurs[place(cle)]; }

void positions::ajoute(uint64_t cle, int32_t position) {
  prevoit(pleines + 1);
  const size_t k = place(cle);
  if (valeurs[k]) return;
  cles[k] = cle;
  valeurs[k] = position;
  ++pleines;
}

// At most half full, the size a power of two.
void positions::prevoit(size_t nombre) {
  if (2 * nombre <= cles.size()) return;
  size_t taille = 16;
  while (taille < 2 * nombre) taille *= 2;
  std::vector<uint64_t> anciennes = std::move(cles);
  std::vector<int32_t> anciens = std::move(valeurs);
  cles.assign(taille, 0);
  valeurs.assign(taille, 0);
  for (size_t k = 0; k < anciens.size(); ++k)
    if (anciens[k]) {
      const size_t p = place(anciennes[k]);
      cles[p] = anciennes[k];
      valeurs[p] = anciens[k];
    }
}

indexnoms::indexnoms(const liste& l) {
  canons.prevoit(static_cast<size_t>(l.nombre()));
  pourchaque(l, [&](const char* nom) { ajoute(nom); });
}

int32_t indexnoms::indice(const nomlieu& n) const {
  if (!n.canon) {
    if (n.autre.empty()) return 0;
    std::string k = n.autre;
    for (char& c : k) c = majcar(c);
    auto p = autres.find(k);
    return p == autres.end() ? 0 : p->second;
  }
  // The origin node's name is "", which a list never finds.
  if (n.f == F_NOEUD && n.l.a == 0 && n.l.b == 0) return 0;
  return canons.trouve(n.cle());
}

void indexnoms::ajoute(const nomlieu& n) {
  ++nb;
  if (n.canon) {
    canons.ajoute(n.cle(), nb);
    return;
  }
  std::string k = n.autre;
  for (char& c : k) c = majcar(c);
  autres.emplace(k, nb);
}
