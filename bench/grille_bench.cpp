// The costs of a grid as the game meets them: building it from its tokens
// with every table the first drawing needs, one recomputation of the
// candidates, one progress text written and read back, and one hostile
// progress text read. The largest built-in grid (2404-2, 162 cells), and
// synthetic boards of n x n hexas one step apart (n = 8: 160 cells, 12:
// 336, 15: 510, 21: 966, 30: 1920, 38: 3040) to show the growth.
#include <benchmark/benchmark.h>

#include <string>

#include "board/grille.h"
#include "board/topo.h"
#include "front/chargegri.h"
#include "front/grillevue.h"
#include "lib/compare.h"

namespace {

// The built-in grid's tokens, as the game's loader leaves them in its view.
void jetonsinternes(liste& jetons, const char* nom) {
  chargegriint(0, nom);
  jetons.copie(tabgrilles[0].lignesdef);
}

// n x n hexas from node A9, and a token with a digit and a rating for every
// cell.
void jetonssynthese(liste& jetons, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) jetons.ajoute(("XA9" + std::string(i, 'A') + std::string(j, 'B')).c_str());
  grille formes;
  formes.setfromgrivecdef(jetons);
  int k = 0;
  for (maillon* m = formes.listecases.tete; m; m = m->suivant, ++k) {
    std::string nom = m->texte;
    const bool ab = nom.compare(nom.size() - 3, 3, ":AB") == 0;
    nom.resize(nom.size() - 3);
    nom += ab ? 'W' : 'V';
    nom += static_cast<char>('P' + k % 6);
    nom += "J%" + std::to_string(75 + 5 * (k % 6));
    jetons.ajoute(nom.c_str());
  }
}

void jetons(liste& l, int n) {
  if (n == 0) jetonsinternes(l, "2404-2");
  else jetonssynthese(l, n);
}

// What the loader and the first drawing ask for.
void charge(grille& g, liste& l) {
  g.setfromgrivecdef(l);
  g.setniveau(6);
  g.fttabcases();
  g.ftbco();
  g.calccandidats();
  g.ftdessin();
  g.ftext();
}

void compte(benchmark::State& etat, const grille& g) {
  etat.counters["cases"] = g.nbcases;
  etat.SetLabel(etat.range(0) ? "synthetic" : "2404-2");
}

void BM_Construction(benchmark::State& etat) {
  liste l;
  jetons(l, static_cast<int>(etat.range(0)));
  grille g;
  for (auto _ : etat) charge(g, l);
  compte(etat, g);
}

void BM_Candidats(benchmark::State& etat) {
  liste l;
  jetons(l, static_cast<int>(etat.range(0)));
  grille g;
  charge(g, l);
  for (auto _ : etat) {
    g.calccandidats();
    benchmark::DoNotOptimize(g.tabcases);
  }
  compte(etat, g);
}

void BM_Progres(benchmark::State& etat) {
  liste l;
  jetons(l, static_cast<int>(etat.range(0)));
  grille g;
  charge(g, l);
  // Half the empty cells hold a digit, a third of the rest marks.
  for (int16_t n = 1; n <= g.nbcases; ++n) {
    if (g.estdonnee(n)) continue;
    if (n % 2) g.setvaleur(n, static_cast<int16_t>(1 + n % 6));
    else if (n % 3 == 0) g.tabcases[n].marques = static_cast<uint16_t>(n % 64);
  }
  chaine t;
  for (auto _ : etat) {
    g.ecritjeu(3, t);
    g.litjeu(t.texte());
  }
  compte(etat, g);
  etat.counters["octets"] = t.longueur();
}

// A progress text far longer than any grid, as a damaged or hostile file
// would hold: it costs no more than a valid one.
void BM_ProgresHostile(benchmark::State& etat) {
  liste l;
  jetons(l, static_cast<int>(etat.range(0)));
  grille g;
  charge(g, l);
  const std::string hostile(32000, 'K');
  for (auto _ : etat) g.litjeu(hostile.c_str());
  compte(etat, g);
}

const int tailles[] = {0, 8, 12, 15, 21, 30, 38};

void argumentstailles(benchmark::internal::Benchmark* b) {
  for (int n : tailles) b->Arg(n);
}

BENCHMARK(BM_Construction)->Apply(argumentstailles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Candidats)->Apply(argumentstailles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Progres)->Apply(argumentstailles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgresHostile)->Apply(argumentstailles)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  initmodes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
