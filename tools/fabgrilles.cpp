// Makes the ten built-in grids and writes the data file of the built-in
// table (board/grillesint.inc): for each model, the board model builds the
// grid of its figure, the generator fills and rates it, and the lines are
// read back the way the game loads them to check, before anything is
// written, that the clues have exactly one solution at the grid's effective
// threshold and at every lower one.
//
//   fabgrilles [file]    writes the file (stdout without one) and prints,
//                        for each grid, its figures and a picture of its
//                        clues at the effective threshold.
#include <chrono>
#include <cstdio>
#include <string>

#include "board/grille.h"
#include "board/grillesint.h"
#include "tools/grilles/adaptateur.h"
#include "tools/grilles/evaluation.h"
#include "tools/grilles/formes.h"
#include "tools/grilles/generateur.h"
#include "tools/grilles/modeles.h"
#include "tools/grilles/symetrie.h"

namespace {

const char* const entete =
    "// The built-in grids, in the order in which their names are compared:\n"
    "// GRILLE(name, level), then the plain definition lines of that grid in\n"
    "// order, each a comma list of definition tokens, \"%\" fields setting the\n"
    "// rating of the tokens after them in the line (\"%0\" for none) and \"#\"\n"
    "// comments. NOMSGRILLES holds the grid names of the buttons in order.\n"
    "// The build stores every line and the list of names coded, and refuses a\n"
    "// text longer than the reader's limit.\n"
    "//\n"
    "// Made by tools/fabgrilles from the models of tools/grilles/modeles.cpp:\n"
    "// every solution keeps the play rule, and the clues have exactly one\n"
    "// solution at the grid's effective threshold and at every lower one.\n";

std::string lignetexte(const char* t) { return std::string("LIGNE(\"") + t + "\")\n"; }

// Reloads the lines as the game does and checks them; the grading at the
// effective threshold, with grade -1 when some threshold lacks a single
// solution or the solution breaks the play rule.
evaluation verifie(const modele& m, liste& lignes, std::string& compte, std::string& image) {
  evaluation faux;
  faux.degre = -1;
  liste jetons;
  jetonsdelignes(lignes, jetons);
  grille g;
  g.setfromgrivecdef(jetons);
  g.setniveau(m.niveau);
  plateau p = plateaudegrille(g);
  if (!respecteregle(p, solutiondegrille(g), true)) return faux;
  for (int16_t s = 75; s <= 100; s = static_cast<int16_t>(s + 5)) {
    jeu j = indicesauseuil(g, s);
    int nb = 0;
    for (size_t c = 1; c < j.size(); c++) nb += j[c] != 0;
    compte += (s == 75 ? "" : " ") + std::to_string(nb) + (s == g.seuil ? "*" : "");
    if (s <= g.seuil && comptesolutions(p, j, 2) != 1) return faux;
  }
  jeu indices = indicesdegrille(g);
  image = dessin(g, &indices);
  return evalue(p, indices);
}

bool fabriqueune(const modele& m, std::string& sortie) {
  auto debut = std::chrono::steady_clock::now();
  grille g;
  grilledeforme(m.figure(), g);
  plateau p = plateaudegrille(g);
  g.setniveau(m.niveau);
  grillefaite f;
  if (!fabrique(p, orbites(trianglesdegrille(g)), m.niveau, g.niveaueff, m.graine, f)) {
    std::fprintf(stderr, "%s: no grid from seed %u\n", m.nom, m.graine);
    return false;
  }
  double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  liste lignes;
  lignesdegrille(g, f.solution, f.notes, m.lignes, lignes);
  std::string compte, image;
  evaluation e = verifie(m, lignes, compte, image);
  if (e.degre < 0) {
    std::fprintf(stderr, "%s: the lines read back fail their check\n", m.nom);
    return false;
  }
  int longest = 0;
  sortie += std::string("GRILLE(\"") + m.nom + "\", " + std::to_string(m.niveau) + ")\n";
  for (maillon* l = lignes.tete; l; l = l->suivant) {
    sortie += lignetexte(l->texte);
    longest = std::max<int>(longest, static_cast<int>(std::string(l->texte).size()));
  }
  std::fprintf(stderr,
               "%-8s %s: level %d, effective %d (bonus %u, threshold %d), %d cells, %d full hexas; "
               "clues 75..100: %s; grade %d (deductions %d/%d/%d/%d); longest line %d; seeds %d, %.2f s\n",
               m.nom, m.dessine, m.niveau, g.niveaueff, static_cast<unsigned>(g.bonus), g.seuil, g.nbcases, g.nbhexas,
               compte.c_str(), e.degre, e.nb[1], e.nb[2], e.nb[3], e.nb[4], longest, f.tentatives, duree);
  std::fprintf(stderr, "%s\n", image.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string texte = entete;
  for (const modele& m : modeles)
    if (!fabriqueune(m, texte)) return 1;
  std::string noms;
  for (const char* nom : ordreboutons) noms += (noms.empty() ? "" : ",") + std::string(nom);
  for (const modele& m : modeles) {
    bool bouton = false;
    for (const char* nom : ordreboutons) bouton = bouton || std::string(nom) == m.nom;
    if (!bouton) noms += std::string(",") + m.nom;
  }
  texte += "NOMSGRILLES(\"" + noms + "\")\n";
  FILE* f = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  bool ok = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
  if (f != stdout) ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}
