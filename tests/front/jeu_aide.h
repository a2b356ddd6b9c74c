// The grid in play for the front end's tests: the first built-in grid of
// the buttons loaded into slot 0 with its clues applied, a recorder of the
// beeps, and a fixture that times the grid against the test's own clock.
#ifndef KUTO_TESTS_FRONT_JEU_AIDE_H
#define KUTO_TESTS_FRONT_JEU_AIDE_H

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/grillesint.h"
#include "board/topo.h"
#include "front/chargegri.h"
#include "front/chronos.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "lib/items.h"
#include "lib/plateforme.h"

inline std::vector<std::pair<uint32_t, uint32_t>>& bips() {
  static std::vector<std::pair<uint32_t, uint32_t>> b;
  return b;
}
inline void enregistrebip(uint32_t frequence, uint32_t duree) { bips().push_back({frequence, duree}); }

// Grid n of the buttons into slot 0, clues on the board, no value of the
// player's and the candidates computed.
inline grillevue& chargejeu(int16_t n = 1) {
  initmodes();
  setlistegriint();
  chaine noms, nom;
  noms.affecte(listegriint.texte());
  for (int16_t k = 1; k <= n; ++k) nom.champ(noms.texte());
  grillevue& g = tabgrilles[0];
  chargegriint(0, nom.texte());
  g.ftniveau();
  g.effacejeu();
  g.effacemarques();
  g.calccandidats();
  return g;
}

// The first cell that is not a clue, from cell 1 on; 0 when none.
inline int16_t caselibre(const grille& g, int16_t apres = 0) {
  for (int16_t n = static_cast<int16_t>(apres + 1); n <= g.nbcases; ++n)
    if (!g.estdonnee(n)) return n;
  return 0;
}

inline int16_t caseindice(const grille& g) {
  for (int16_t n = 1; n <= g.nbcases; ++n)
    if (g.estdonnee(n)) return n;
  return 0;
}

// Grid 1 in play against a clock in the test's hands, at 5 s to begin
// with: the chronometer option on, every stopwatch at 0 and stopped, no
// box open yet (actif 0), start-up over. attends moves the clock on.
class JeuChronometre : public ::testing::Test {
 protected:
  grillevue* g = nullptr;
  static uint32_t maintenant;
  static uint32_t horloge() { return maintenant; }
  static void attends(uint32_t secondes) { maintenant += secondes * 1000; }

  void SetUp() override {
    plat_sethorloge(horloge);
    maintenant = 5000;
    g = &chargejeu();
    choixgrille(0);
    for (chrono& c : chronos) c.raz();
    chro = 1;
    actif = enpause = 0;
    numgri = 1;
    demarre = 1;
  }
  void TearDown() override {
    for (chrono& c : chronos) c.raz();
    actif = enpause = 0;
    demarre = 0;
    plat_sethorloge(nullptr);
  }
};
inline uint32_t JeuChronometre::maintenant = 0;

#endif
