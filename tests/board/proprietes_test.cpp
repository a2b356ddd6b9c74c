// Properties of the lattice names over random paths.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/noms.h"
#include "board/topo.h"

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

std::vector<std::string> items(const chaine& texte) {
  std::vector<std::string> v;
  std::string s = texte.texte();
  for (size_t p; (p = s.find(',')) != std::string::npos; s.erase(0, p + 1)) v.push_back(s.substr(0, p));
  return v;
}

std::set<std::string> trianglesde(const std::string& noeud) {
  chaine tri;
  trianglesnoeud(tri, noeud.c_str());
  const std::vector<std::string> v = items(tri);
  return std::set<std::string>(v.begin(), v.end());
}

class Proprietes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initmotifs(); }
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

// A cell's three corners are its node first, and the one triangle that
// all three share is the cell itself.
TEST_F(Proprietes, LesTroisCoinsNommentLaCase) {
  for (int essai = 0; essai < 500; ++essai) {
    const std::string noeud = canonlong(cheminaleatoire(gen));
    const std::string cellule = canonlong(noeud + (essai % 2 ? ":AB" : ":AF"));
    chaine texte;
    coinstri(texte, cellule.c_str());
    const std::vector<std::string> coins = items(texte);
    ASSERT_EQ(coins.size(), 3u) << cellule;
    EXPECT_EQ(coins[0], noeud) << cellule;
    std::set<std::string> communs = trianglesde(coins[0]);
    for (int i = 1; i < 3; ++i) {
      const std::set<std::string> autour = trianglesde(coins[i]);
      std::set<std::string> garde;
      for (const std::string& t : communs)
        if (autour.count(t)) garde.insert(t);
      communs = garde;
    }
    EXPECT_EQ(communs, std::set<std::string>{cellule}) << cellule;
  }
}

}  // namespace
