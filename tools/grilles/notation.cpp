#include "tools/grilles/notation.h"

#include <algorithm>

#include "tools/grilles/evaluation.h"

namespace {

// The hardest deduction a grid of difficulty x may ask for; x below 1 is
// easier than level 1 and asks for singles only, like it.
int16_t plafondde(int x) {
  if (x <= 2) return DEG_SEUL;
  if (x <= 4) return DEG_CACHE;
  if (x == 5) return DEG_SOUSENS;
  return DEG_ESSAI;
}

// Share of the cells kept as clues, in hundredths; easy levels keep more
// than they need so that the start is gentle, the hardest keeps the fewest.
int16_t partde(int x) {
  static const int16_t parts[] = {50, 45, 40, 36, 30, 25, 21, 18, 15};
  return parts[std::clamp(x, -2, 6) + 2];
}

int16_t nbindices(const jeu& j) {
  return static_cast<int16_t>(std::count_if(j.begin() + 1, j.end(), [](int8_t v) { return v != 0; }));
}

bool accepte(const evaluation& e, int16_t plafond) { return e.solutions == 1 && e.degre <= plafond; }

// The cheap count first: most removals near a minimal set lose uniqueness,
// and grading them with trials would cost far more.
evaluation essaie(const plateau& p, const jeu& indices, int16_t plafond) {
  if (comptesolutions(p, indices, 2) != 1) return {};
  return evalue(p, indices, plafond);
}

// Takes the group's clues away; false when they are gone already.
bool ote(jeu& indices, const std::vector<int16_t>& g, jeu& gardes) {
  gardes.clear();
  for (int16_t c : g) {
    gardes.push_back(indices[c]);
    indices[c] = 0;
  }
  for (int8_t v : gardes)
    if (v != 0) return true;
  return false;
}

void remet(jeu& indices, const std::vector<int16_t>& g, const jeu& gardes) {
  for (size_t i = 0; i < g.size(); i++) indices[g[i]] = gardes[i];
}

// Takes groups of clues away in the given order while the set stays above
// the target; then, while the required deduction is not yet needed, goes on
// down to a minimal set. False when even that does not need it.
bool allege(const plateau& p, jeu& indices, const palier& pal, const groupes& ordre) {
  jeu gardes;
  for (const auto& g : ordre) {
    if (nbindices(indices) <= pal.cible) break;
    if (!ote(indices, g, gardes)) continue;
    if (!accepte(essaie(p, indices, pal.plafond), pal.plafond)) remet(indices, g, gardes);
  }
  if (pal.exige == 0) return true;
  int16_t degre = evalue(p, indices, pal.plafond).degre;
  for (const auto& g : ordre) {
    if (degre >= pal.exige) break;
    if (!ote(indices, g, gardes)) continue;
    evaluation e = essaie(p, indices, pal.plafond);
    if (accepte(e, pal.plafond)) degre = e.degre;
    else remet(indices, g, gardes);
  }
  return degre >= pal.exige;
}

}  // namespace

std::vector<palier> paliers(int16_t niveau, int16_t niveaueff, int16_t nbcases) {
  std::vector<palier> v;
  for (int16_t k = 1; k <= 6; k++) {
    int x = niveau + k - niveaueff;
    palier pal;
    pal.seuil = static_cast<int16_t>(70 + 5 * k);
    pal.plafond = plafondde(x);
    pal.exige = k == niveaueff ? pal.plafond : 0;
    pal.cible = static_cast<int16_t>(nbcases * partde(x) / 100);
    v.push_back(pal);
  }
  return v;
}

groupes cellulesseules(const plateau& p) {
  groupes g;
  for (int16_t c = 1; c <= p.nbcases; c++) g.push_back({c});
  return g;
}

std::vector<int16_t> notecellules(const plateau& p, const jeu& solution, const std::vector<palier>& pals,
                                  const groupes& g, alea& a) {
  std::vector<int16_t> notes(p.nbcases + 1, NOTE_CACHEE);
  notes[0] = 0;
  groupes ordre = g;
  jeu indices = solution;
  for (const palier& pal : pals) {
    a.melange(ordre);
    if (!allege(p, indices, pal, ordre)) return {};
    for (int16_t c = 1; c <= p.nbcases; c++)
      if (indices[c] != 0) notes[c] = pal.seuil;
  }
  return notes;
}

jeu indicesau(const jeu& solution, const std::vector<int16_t>& notes, int16_t seuil) {
  jeu j(solution.size(), 0);
  for (size_t c = 1; c < solution.size() && c < notes.size(); c++)
    if (notes[c] >= seuil) j[c] = solution[c];
  return j;
}
