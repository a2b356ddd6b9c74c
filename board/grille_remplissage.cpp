// Helpers of a random fill: which empty cell to fill next, and how far each
// cell lies from a filled one. They walk neighbour slots 0 to 11 of the
// current bco table through voisin, which reads 0 while there is none.
#include <vector>

#include "board/grille.h"

void grille::comptevoisinsvides() {
  if (!tabcases) return;
  for (int16_t n = 1; n <= nbcases; ++n) {
    int16_t vides = 0;
    for (int16_t k = 0; casevide(n) && k < NBVOISINS; ++k) {
      const int16_t c = voisin(n, k);
      if (c > 0 && casevide(c)) ++vides;
    }
    tabcases[n].distance = vides;
  }
}

int16_t grille::choixcasevide() {
  comptevoisinsvides();
  if (!tabcases || nbcases <= 0) return 0;
  // Visiting the cells in a shuffled order breaks the ties at random.
  std::vector<int16_t> ordre(static_cast<size_t>(nbcases));
  tabshort melange;
  melange.init(nbcases, ordre.data());
  melange.suite(1);
  melange.melange();
  int16_t choix = 0, meilleur = 0;
  for (int16_t n : ordre) {
    if (casevide(n) && tabcases[n].distance > meilleur) {
      meilleur = tabcases[n].distance;
      choix = n;
    }
  }
  return choix;
}

void grille::distancesremplies() {
  if (!tabcases) return;
  const int16_t loin = static_cast<int16_t>(nbcases + 5);
  for (int16_t n = 1; n <= nbcases; ++n) tabcases[n].distance = casevide(n) ? loin : int16_t{0};
  for (bool change = true; change;) {
    change = false;
    for (int16_t n = 1; n <= nbcases; ++n) {
      for (int16_t k = 0; k < NBVOISINS; ++k) {
        const int16_t c = voisin(n, k);
        if (c <= 0 || tabcases[c].distance + 1 >= tabcases[n].distance) continue;
        tabcases[n].distance = static_cast<int16_t>(tabcases[c].distance + 1);
        change = true;
      }
    }
  }
}
