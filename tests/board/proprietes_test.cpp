// Properties of the lattice names over random paths.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/noms.h"

namespace {

std::string canonlong(const std::string& nom) {
  chaine out;
  nomcanonlong(out, nom.c_str());
  return out.texte();
}

// A random path: letters of either case, digits, and the odd "0" that ends it.
std::string cheminaleatoire(std::mt19937& gen) {
  static const char lettres[] = "ABCDEFabcdef";
  std::uniform_int_distribution<int> longueur(0, 12), lettre(0, 11), chiffre(0, 9), tirage(0, 9);
  std::string s;
  for (int i = longueur(gen); i > 0; --i) {
    s += lettres[lettre(gen)];
    if (tirage(gen) < 3) s += static_cast<char>('0' + chiffre(gen));
  }
  return s;
}

// Pixel offset of a path at size 40.
std::pair<int, int> pixel(const std::string& nom) {
  vechexa v;
  v.settaille(40);
  v.lit(nom.c_str());
  return {v.xpixel(), v.ypixel()};
}

class Proprietes : public ::testing::Test {
 protected:
  std::mt19937 gen{173};
};

// Normalising twice changes nothing, and never moves the node.
TEST_F(Proprietes, NormaliserDeuxFoisNeChangeRien) {
  for (int essai = 0; essai < 500; ++essai) {
    const std::string chemin = cheminaleatoire(gen);
    const std::string noeud = canonlong(chemin);
    EXPECT_EQ(canonlong(noeud), noeud) << chemin;
    EXPECT_EQ(pixel(noeud), pixel(chemin)) << chemin;
    for (const char* suffixe : {":AB", ":AF", ":BA", ":BC", ":CD", ":DE", ":EF", ":FA"}) {
      const std::string cellule = canonlong(chemin + suffixe);
      EXPECT_EQ(canonlong(cellule), cellule) << chemin << suffixe;
    }
  }
}

// Six turns by 60 degrees give the name back, through six distinct names
// for anything but the origin node.
TEST_F(Proprietes, SixToursRendentLeNom) {
  for (int essai = 0; essai < 500; ++essai) {
    const std::string chemin = cheminaleatoire(gen);
    for (const char* suffixe : {"", ":AB", ":AF"}) {
      const std::string nom = canonlong(chemin + suffixe);
      std::string tour = nom;
      std::set<std::string> vus;
      for (int t = 0; t < 6; ++t) {
        vus.insert(tour);
        tourne60(&tour[0]);
        tour = canonlong(tour);
      }
      EXPECT_EQ(tour, nom) << chemin << suffixe;
      if (!nom.empty()) {
        EXPECT_EQ(vus.size(), 6u) << nom;
      }
    }
  }
}

}  // namespace
