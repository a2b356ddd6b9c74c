// Every list and table derived from a grid, for the ten built-in grids and
// for synthetic boards, is exactly what it was when the records beside this
// file were made: the holes, the partial hexas, the origin, far corners and
// shapes no built-in grid has included. Each derived item is written as
// text and summed to a 64-bit digest; a record holds the digests of one
// grid, so a failure names the grid and the item that changed.
//
// The records were made from the straightforward builders that walked their
// lists name by name. Run the program with KUTO_DERIVEES=<file> to write
// the records of the code as it stands into <file> instead of checking.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/grille.h"
#include "board/grillesint.h"
#include "board/topo.h"
#include "lib/liste.h"
#include "tests/board/grille_aide.h"

namespace {

// The derived items in the order of a record.
const char* const rubriques[] = {
    "comptes",     "listehexa",    "listehexap", "listecases", "listecentres", "listevois",    "listevoisctx",
    "listearetes", "listecontour", "listetrous", "listeext",   "listesol",     "listecouples", "tabcases",
    "tabhexa",     "bco",          "paires",     "quatre",     "couples",      "paireshx",     "triopposes"};
constexpr int nbrubriques = sizeof rubriques / sizeof rubriques[0];

struct releve {
  const char* grille;
  uint64_t empreintes[nbrubriques];
};

const releve releves[] = {
#define RELEVE(grille, ...) {grille, {__VA_ARGS__}},
#include "tests/board/derivees.inc"
#undef RELEVE
};

uint64_t empreinte(const std::string& s) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string lignes(const liste& l) {
  std::string s;
  for (maillon* m = l.tete; m; m = m->suivant) s += std::string(m->texte) + "\n";
  return s;
}

template <typename T>
std::string nombres(std::initializer_list<T> v) {
  std::string s;
  for (T x : v) s += std::to_string(x) + " ";
  return s + "\n";
}

// The text of every derived item of a grid built as the game and the
// solving aids build it.
std::vector<std::string> derivees(grille& g) {
  std::vector<std::string> r(nbrubriques);
  std::string& c = r[0];
  c = nombres({g.nbhexas, g.nbhexasp, g.nbhexastot, g.nbcases, g.nbcentres, g.nbcouples, g.nbcouplescc, g.nbcouplescp,
               g.nbpaires[0], g.nbpaires[1], g.nbquatre, g.nblignes, g.nbcolonnes, g.niveaueff, g.seuil,
               g.seuilapplique, g.nbtabhexa});
  c += std::to_string(g.bonus) + "\n";
  for (uint8_t o : g.octetsvalid) c += std::to_string(o);
  const liste* listes[] = {&g.listehexa,  &g.listehexap,   &g.listecases,  &g.listecentres,
                           &g.listevois,  &g.listevoisctx, &g.listearetes, &g.listecontour,
                           &g.listetrous, &g.listeext,     &g.listesol,    &g.listecouples};
  for (int k = 0; k < 12; ++k) r[1 + k] = lignes(*listes[k]);
  for (int16_t n = 0; g.tabcases && n <= g.nbcases; ++n) {
    const casegri& e = g.tabcases[n];
    r[13] +=
        nombres<int>({e.x, e.y, e.ligne, e.colonne, e.rang, e.valeur, e.candidats, e.marques, e.donnee, e.val, e.niv});
  }
  for (int16_t k = 0; g.tabhexa && k <= g.nbtabhexa; ++k) {
    const hexagri& h = g.tabhexa[k];
    r[14] += nombres<int>(
        {h.cases[0], h.cases[1], h.cases[2], h.cases[3], h.cases[4], h.cases[5], h.nb, h.x, h.y, h.drapeau});
  }
  for (int t = 0; t < 2; ++t)
    for (int16_t n = 1; g.bco[t] && n <= g.nbcases; ++n)
      for (int k = 0; k < NBSLOTSBCO; ++k) r[15] += std::to_string(g.bco[t][n][k]) + (k + 1 < NBSLOTSBCO ? " " : "\n");
  for (int t = 0; t < 2; ++t)
    for (int16_t i = 1; g.tabpaires[t] && i <= g.nbpaires[t]; ++i)
      r[16] += nombres<int>({g.tabpaires[t][i].a, g.tabpaires[t][i].b});
  for (int16_t i = 1; g.tabquatre && i <= g.nbquatre; ++i)
    r[17] += nombres<int>({g.tabquatre[i][0], g.tabquatre[i][1], g.tabquatre[i][2], g.tabquatre[i][3]});
  for (int16_t i = 1; g.tabcouples && i <= g.nbcouples; ++i)
    for (int k = 0; k < 10; ++k) r[18] += std::to_string(g.tabcouples[i][k]) + (k < 9 ? " " : "\n");
  liste paires, paires4, opposes;
  paireshx(paires, paires4, g.listecases, g.listehexa);
  triopposes(opposes, g.listecases, g.listehexa);
  r[19] = lignes(paires) + "--\n" + lignes(paires4);
  r[20] = lignes(opposes);
  return r;
}

// The switches of the board model as a new program has them, whatever the
// tests before left.
void construitpartout(grille& g, liste& jetons, int16_t niveau) {
  const uint8_t partenaires = elimpartenaires;
  elimpartenaires = gelrafraich = contexoff = 0;
  contexcour = 0;
  listecoups.vide();
  g.setfromgrivecdef(jetons);
  g.setniveau(niveau);
  g.fttabcases();
  g.ftbco();
  g.ftdessin();
  g.ftext();
  g.fttout();
  g.ftvois();
  g.ftcentres();
  g.ftlistecouples();
  g.calccandidats();
  elimpartenaires = partenaires;
}

// A small generator of its own, so that every platform draws the same boards.
struct tirage {
  uint32_t etat;
  uint32_t suivant(uint32_t n) {
    etat = etat * 1664525u + 1013904223u;
    return (etat >> 8) % n;
  }
};

std::string pas(char lettre, int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), lettre); }

// A node i steps along A and j along B, written with the letters of the
// signs (D for -A, E for -B).
std::string noeud(int i, int j) {
  return (i >= 0 ? pas('A', i) : pas('D', -i)) + (j >= 0 ? pas('B', j) : pas('E', -j));
}

// A cell token with a solution digit and a rating.
std::string cellule(const std::string& n, bool ab, tirage& t) {
  static const int notes[] = {50, 75, 80, 85, 90, 95, 100, 120};
  return n + (ab ? "W" : "V") + static_cast<char>('P' + t.suivant(6)) + "J%" + std::to_string(notes[t.suivant(8)]);
}

struct synthese {
  const char* nom;
  std::function<std::vector<std::string>()> jetons;
};

// Hexas of a block, or at random in a box, with loose cells around them.
std::vector<std::string> bloc(int i0, int j0, int n, int m) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) v.push_back("X" + noeud(i0 + i, j0 + j));
  return v;
}

std::vector<std::string> hasard(uint32_t graine, int hexas, int cellules, int rayon) {
  tirage t{graine};
  std::vector<std::string> v;
  const int cote = 2 * rayon + 1;
  for (int k = 0; k < hexas; ++k)
    v.push_back("X" + noeud(static_cast<int>(t.suivant(cote)) - rayon, static_cast<int>(t.suivant(cote)) - rayon));
  for (int k = 0; k < cellules; ++k) {
    const std::string n = noeud(static_cast<int>(t.suivant(cote)) - rayon, static_cast<int>(t.suivant(cote)) - rayon);
    v.push_back(cellule(n, t.suivant(2) == 0, t));
  }
  return v;
}

// A ring of hexas two steps from the origin: the triangles inside are holes.
std::vector<std::string> anneau() {
  std::vector<std::string> v;
  for (const char* n : {"AA", "AB", "BB", "BC", "CC", "CD", "DD", "DE", "EE", "EF", "FF", "AF"})
    v.push_back(std::string("X") + n);
  return v;
}

// Every cell of a block gets a solution and a rating, as a played grid has.
std::vector<std::string> resolue(int i0, int j0, int n) {
  std::vector<std::string> v = bloc(i0, j0, n, n);
  grille formes;
  liste l;
  for (const std::string& j : v) l.ajoute(j.c_str());
  formes.setfromgrivecdef(l);
  tirage t{7};
  for (maillon* m = formes.listecases.tete; m; m = m->suivant) {
    std::string nom = m->texte;
    const bool ab = nom.compare(nom.size() - 3, 3, ":AB") == 0;
    v.push_back(cellule(nom.substr(0, nom.size() - 3), ab, t));
  }
  return v;
}

const synthese syntheses[] = {
    {"origine", [] { return std::vector<std::string>{"X"}; }},
    {"rangee", [] { return rangee(6); }},
    {"bloc", [] { return bloc(-2, -2, 5, 5); }},
    {"anneau", anneau},
    {"lointain", [] { return bloc(40, -35, 3, 4); }},
    {"resolue", [] { return resolue(-3, 1, 6); }},
    {"cellules", [] { return hasard(11, 0, 120, 6); }},
    {"melange1", [] { return hasard(1, 25, 60, 5); }},
    {"melange2", [] { return hasard(2, 40, 30, 7); }},
    {"melange3", [] { return hasard(3, 12, 150, 8); }},
    {"vide", [] { return std::vector<std::string>{}; }},
};

struct cas {
  std::string nom;
  std::vector<std::string> texte;
};

// The names of the built-in grids, from the table's own source.
std::vector<std::string> internes() {
  std::vector<std::string> v;
#define GRILLE(nom, niveau) v.push_back(nom);
#define LIGNE(clair)
#define NOMSGRILLES(clair)
#include "board/grillesint.inc"
#undef GRILLE
#undef LIGNE
#undef NOMSGRILLES
  return v;
}

std::vector<cas> tousles() {
  std::vector<cas> v;
  for (const std::string& nom : internes()) {
    lignesgri.vide();
    if (!trouvegriint(nom.c_str())) continue;
    liste jetons;
    jetonsdelignes(lignesgri, jetons);
    lignesgri.vide();
    grille g;
    construitpartout(g, jetons, niveaugri);
    v.push_back({nom, derivees(g)});
  }
  for (const synthese& s : syntheses) {
    liste jetons;
    for (const std::string& j : s.jetons()) jetons.ajoute(j.c_str());
    grille g;
    construitpartout(g, jetons, 6);
    v.push_back({s.nom, derivees(g)});
  }
  return v;
}

const releve* trouve(const std::string& nom) {
  for (const releve& r : releves)
    if (nom == r.grille) return &r;
  return nullptr;
}

void ecris(const char* chemin, const std::vector<cas>& tous) {
  FILE* f = std::fopen(chemin, "wb");
  ASSERT_NE(f, nullptr) << chemin;
  for (const cas& c : tous) {
    std::fprintf(f, "RELEVE(\"%s\"", c.nom.c_str());
    for (const std::string& t : c.texte)
      std::fprintf(f, ",\n       0x%016llxull", static_cast<unsigned long long>(empreinte(t)));
    std::fprintf(f, ")\n");
  }
  std::fclose(f);
}

class Derivees : public GrilleTest {};

TEST_F(Derivees, CommeAuxReleves) {
  const std::vector<cas> tous = tousles();
  ASSERT_EQ(tous.size(), 10u + sizeof syntheses / sizeof syntheses[0]);
  if (const char* chemin = std::getenv("KUTO_DERIVEES")) {
    ecris(chemin, tous);
    GTEST_SKIP() << "records written to " << chemin;
  }
  for (const cas& c : tous) {
    const releve* r = trouve(c.nom);
    ASSERT_NE(r, nullptr) << "no record for " << c.nom;
    for (int k = 0; k < nbrubriques; ++k)
      EXPECT_EQ(empreinte(c.texte[k]), r->empreintes[k]) << c.nom << ": " << rubriques[k] << "\n"
                                                         << c.texte[k].substr(0, 2000);
  }
}

}  // namespace
