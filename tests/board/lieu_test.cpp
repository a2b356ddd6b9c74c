#include "board/lieu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/noms.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/liste.h"

namespace {

class Lieu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initmodes(); }
};

struct tirage {
  uint32_t etat;
  uint32_t suivant(uint32_t n) {
    etat = etat * 1664525u + 1013904223u;
    return (etat >> 8) % n;
  }
};

std::string canonlong(const std::string& nom) {
  chaine c;
  nomcanonlong(c, nom.c_str());
  return c.texte();
}

// Paths as the lists and the tokens hold them, and some that are not paths.
std::vector<std::string> noeuds(tirage& t, int n) {
  static const char* const bizarres[] = {"",    "X", "XB",    " A", "A B", "0A",  "A0B", "aBc", "A9A9",
                                         "f3e", ":", "AB:AF", "BA", "FA",  "AAF", "BAA", "EDD", "AC"};
  std::vector<std::string> v(std::begin(bizarres), std::end(bizarres));
  for (int k = 0; k < n; ++k) {
    std::string s;
    for (uint32_t l = t.suivant(12); l > 0; --l) {
      s += "ABCDEFabcdef"[t.suivant(12)];
      if (t.suivant(4) == 0) s += static_cast<char>('1' + t.suivant(9));
    }
    v.push_back(s);
  }
  return v;
}

// Every pattern of the lattice, the corners, the turned triangles the far
// sides are made of, and relative names that are no pattern.
std::vector<std::string> relatifs() {
  std::vector<std::string> v;
  for (const chaine* m : {&motiftriangles, &motifanneau, &motifopposes, &motifrayons, &motifbords})
    pourchaqueitem(m->texte(), [&](const char* item) { v.push_back(item); });
  chaine tour;
  tour.affecte("B:AF,D:AB,D:AF,E:AB");
  for (int k = 0; k < 6; ++k, tourne60(tour.contenu))
    pourchaqueitem(tour.texte(), [&](const char* item) { v.push_back(item); });
  for (const char* r : {"", "A", "F", ":ab", "B:BC", "C:D", "A3", "X:AB", " B", "Q"}) v.push_back(r);
  return v;
}

// A name made from a base and a relative name is the text nomcanonlong
// gives, with or without the "X" mark dropped first, and a text that is a
// canonical name stands for the same place.
TEST_F(Lieu, NomsCommeNomcanonlong) {
  tirage t{5};
  const std::vector<std::string> rel = relatifs();
  for (const std::string& n : noeuds(t, 150)) {
    const base b(n.c_str());
    const base depuislieu(nomdetexte(canonlong(n).c_str()));
    for (const std::string& r : rel) {
      const nomrel nr = nomrelde(r.c_str());
      const std::string attendu = canonlong(n + r);
      ASSERT_EQ(b.nom(nr).texte(), attendu) << "'" << n << "' + '" << r << "'";
      chaine sansx;
      sansx.affecte((n + r).c_str());
      otex(sansx);
      ASSERT_EQ(b.nom(nr, true).texte(), canonlong(sansx.texte())) << "'" << n << "' + '" << r << "'";
      // From the place of the node's canonical name, as the builders go on.
      if (nomdetexte(canonlong(n).c_str()).rendu()) {
        ASSERT_EQ(depuislieu.nom(nr).texte(), canonlong(canonlong(n) + r)) << n << " + " << r;
      }
    }
  }
}

// Counts that wrap while normalising are read as the lattice reads them.
TEST_F(Lieu, ComptesQuiDebordent) {
  tirage t{9};
  for (int k = 0; k < 2000; ++k) {
    uint16_t nb[6];
    for (uint16_t& c : nb) c = static_cast<uint16_t>(t.suivant(4) == 0 ? t.suivant(65536) : t.suivant(40));
    vechexa v;
    for (int d = 0; d < 6; ++d) v.nb[d] = nb[d];
    chaine attendu;
    v.textelong(attendu);
    std::string obtenu;
    rendu(obtenu, lieudecomptes(nb));
    ASSERT_EQ(obtenu, attendu.texte()) << nb[0] << " " << nb[1] << " " << nb[2] << " " << nb[3] << " " << nb[4] << " "
                                       << nb[5];
  }
}

// The index finds what liste::indice finds: the first item equal ignoring
// case, never "", names in any case, names that are no canonical names,
// and items appended after it was made.
TEST_F(Lieu, IndexCommeListeIndice) {
  tirage t{3};
  liste l;
  std::vector<std::string> questions;
  int k = 0;
  for (const std::string& n : noeuds(t, 120)) {
    const bool bizarre = ++k <= 18;
    for (const char* s : {"", ":AB", ":af", ":A", ":Bc", "X"}) {
      const std::string nom = n + s;
      questions.push_back(nom);
      questions.push_back(canonlong(nom));
      if (bizarre || t.suivant(3) == 0) l.ajoute(nom.c_str());
      if (t.suivant(3) == 0) l.ajoute(canonlong(nom).c_str());
    }
  }
  indexnoms index(l);
  for (const std::string& q : questions) ASSERT_EQ(index.indice(q.c_str()), l.indice(q.c_str())) << "'" << q << "'";
  for (const std::string& q : questions) {
    if (t.suivant(5)) continue;
    l.ajoute(q.c_str());
    index.ajoute(q.c_str());
  }
  for (const std::string& q : questions) ASSERT_EQ(index.indice(q.c_str()), l.indice(q.c_str())) << "'" << q << "'";
}

// The helpers over lists and comma texts do what the list's own
// operations do: items as chaine::champ cuts them, sorts as trieunique
// sorts, texts appended in order.
TEST_F(Lieu, AidesDeListes) {
  tirage t{17};
  static const char* const morceaux[] = {"a", "A", "b", " ", ",", "", "é", "0", ", ,"};
  for (int k = 0; k < 500; ++k) {
    std::string texte;
    for (uint32_t n = t.suivant(10); n > 0; --n) texte += morceaux[t.suivant(9)];
    std::vector<std::string> parchamp, paritems;
    chaine reste, item;
    reste.affecte(texte.c_str());
    while (reste.nonvide()) {
      item.champ(reste.contenu);
      parchamp.push_back(item.texte());
    }
    pourchaqueitem(texte.c_str(), [&](const char* i) { paritems.push_back(i); });
    ASSERT_EQ(paritems, parchamp) << "'" << texte << "'";

    liste l, copie;
    std::vector<std::string> v;
    pourchaqueitem(texte.c_str(), [&](const char* i) {
      l.ajoute(i);
      v.push_back(i);
    });
    std::vector<const char*> pointeurs;
    for (const std::string& s : v) pointeurs.push_back(s.c_str());
    l.trieunique();
    trieunique(pointeurs);
    ajoutetous(copie, std::vector<std::string>(pointeurs.begin(), pointeurs.end()));
    ASSERT_EQ(textes(copie), textes(l)) << "'" << texte << "'";
  }
}

}  // namespace
