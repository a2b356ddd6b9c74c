// Lattice names read once into integer places, for the builders that
// derive and look up many names of one board. A canonical name is the
// expanded rendering of a normalised node followed by one of a few
// suffixes; here it is the node's place and the suffix's shape, so that a
// relative name is found by adding steps and a text is rendered only when
// one is wanted. Every name agrees with nomcanonlong, every look-up with
// liste::indice (the first item equal ignoring case; never "").
//
// A name whose node path is more than a path (an "X" mark, blanks, a stray
// char) is made through nomcanonlong itself, so it gives its usual text.
#ifndef KUTO_BOARD_LIEU_H
#define KUTO_BOARD_LIEU_H

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

class liste;

// The suffix of a name: none (a node), a triangle, an edge, or any other.
enum forme : uint8_t { F_NOEUD, F_AB, F_AF, F_A, F_B, F_C, F_AUTRE };

// A node as its steps along A and B (C = B - A, D = -A, E = -B, F = A - B).
struct lieu {
  int32_t a;
  int32_t b;
};

// The node that path counts stand for once normalised as vechexa
// normalises them, wrapping included.
lieu lieudecomptes(const uint16_t nb[6]);
// The expanded rendering of a node ("" for the origin).
void rendu(std::string& out, lieu l);

// One name, known by its place and shape when it is canonical, else by its
// text alone.
struct nomlieu {
  bool canon;
  lieu l;
  forme f;
  std::string autre;  // the text of a name that is not canonical

  std::string texte() const;
  void ecris(std::string& out) const;  // the text, appended
  uint64_t cle() const;
  // The text is the rendering of the place and shape, in capitals.
  bool rendu() const { return canon && autre.empty(); }
};

// The name a text stands for (canonical when it is, ignoring case), or its
// first chars.
nomlieu nomdetexte(const char* nom);
nomlieu nomdetexte(const char* nom, size_t longueur);

// A name relative to a node, an item of a pattern ("CD:AF"): the steps of
// its path and the shape of its suffix.
struct nomrel {
  uint16_t nb[6];
  forme f;
  bool simple;  // a path of letters and a canonical suffix
  std::string texte;
};
std::vector<nomrel> nomsrel(const char* textevirgules);
nomrel nomrelde(const char* item);

// A node name to which relative names are added, read once. nom gives
// nomcanonlong of the node followed by the relative name; sansx first drops
// a leading "X" mark from the concatenation, as the triangles of a node
// are made.
class base {
 public:
  explicit base(const char* noeud) : base(noeud, noeud ? std::strlen(noeud) : 0) {}
  base(const char* noeud, size_t longueur);  // its first chars
  explicit base(const nomlieu& noeud);
  nomlieu nom(const nomrel& r, bool sansx = false) const;
  // The node the name reads as, up to its first char that is no path.
  lieu ici() const;
  // Reads on, as if the chars followed the name's.
  void poursuit(const char* suite);

 private:
  void lis(const char* texte, size_t longueur);

  nomlieu lu;  // the name as given
  uint16_t nb[6];
  bool pur;  // only path chars: a relative name appended reads on
  int dir;   // the direction of the last letter read, -1 before any
};

// Spreads the keys of names over the buckets of a table: their low bits
// alone hold the shape.
struct hachenom {
  size_t operator()(uint64_t cle) const { return static_cast<size_t>((cle * 0x9E3779B97F4A7C15ull) >> 17); }
};
template <typename T>
using parnom = std::unordered_map<uint64_t, T, hachenom>;

// The texts of the names met while a builder works, lent to it: each
// rendering is made once.
class textesnoms {
 public:
  const char* de(const nomlieu& n);

 private:
  parnom<std::string> rendus;
  std::deque<std::string> autres;
};

// Names gathered for a list that is then sorted without doubles, which
// keeps the last of equal names: of the names that are renderings only
// the last of each place is kept, every other name as it is.
class recueil {
 public:
  void ajoute(const nomlieu& n);
  // The texts kept, in their order, appended to the list.
  void verse(liste& l) const;

 private:
  std::vector<nomlieu> noms;
  parnom<size_t> dernier;
};

// Positions (1 and up) by key, in one array of open slots: an index is
// made many times over, and a table of nodes would cost an allocation for
// every name.
class positions {
 public:
  int32_t trouve(uint64_t cle) const;           // 0 when absent
  void ajoute(uint64_t cle, int32_t position);  // a key already there keeps its position
  void prevoit(size_t nombre);

 private:
  size_t place(uint64_t cle) const;
  std::vector<uint64_t> cles;
  std::vector<int32_t> valeurs;  // 0 in a free slot
  size_t pleines = 0;
};

// The positions of the items of a list by name, as liste::indice finds
// them, kept in step with items appended at the end.
class indexnoms {
 public:
  indexnoms() = default;
  explicit indexnoms(const liste& l);
  int32_t indice(const nomlieu& n) const;
  int32_t indice(const char* nom) const { return indice(nomdetexte(nom)); }
  bool contient(const nomlieu& n) const { return indice(n) > 0; }
  bool contient(const char* nom) const { return indice(nom) > 0; }
  void ajoute(const nomlieu& n);
  void ajoute(const char* nom) { ajoute(nomdetexte(nom)); }

 private:
  positions canons;
  std::unordered_map<std::string, int32_t> autres;  // by text in capitals
  int32_t nb = 0;
};

#endif
