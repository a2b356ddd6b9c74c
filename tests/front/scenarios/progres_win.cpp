// The game started with a progress file: the window and the splash panel
// at the saved place, the saved cell size and language, and the saved grid
// loaded with its progress and its time.
#include "tests/front/scenarios/partie_win.h"

#include <string>

#include "board/grillesint.h"
#include "board/topo.h"
#include "front/chargegri.h"
#include "front/chronos.h"
#include "front/demfen.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "front/textemessage.h"

namespace {

// Grid 3's progress: a value on its first free cell, marks 1 and 3 on its
// second, every other cell empty.
std::string progresgrille3(int16_t& valeur, int16_t& marques, int16_t& chiffre) {
  initmodes();
  setlistegriint();
  chaine noms, nom;
  noms.affectechaine(listegriint);
  for (int k = 0; k < 3; ++k) nom.champ(noms.texte());
  chargegriint(1, nom.texte());
  const grillevue& g = tabgrilles[1];
  valeur = marques = 0;
  std::string t;
  for (int16_t n = 1; n <= g.nbcases && !marques; ++n) {
    if (g.estdonnee(n)) {
      t += 'G';
    } else if (!valeur) {
      valeur = n;
      chiffre = g.tabcases[n].val;
      t += static_cast<char>('A' + chiffre - 1);
    } else {
      marques = n;
      t += "50";
    }
  }
  return t;
}

TEST(Progres, LaPartieSauveeRevient) {
  partie p;
  int16_t valeur = 0, marques = 0, chiffre = 0;
  const std::string jeu = progresgrille3(valeur, marques, chiffre);
  ASSERT_GT(marques, 0);
  p.progres("***-K-U-TO 173-***\r\nver=3.6\r\ngri=3\r\nlng=2\r\nleft=100\r\ntop=80\r\ntca=50\r\ngv3:A=" + jeu +
            "\r\ntps3=125\r\n");
  ASSERT_EQ(p.demarre(), 0);
  HWND accueil = poignee<HWND>(fenaccueil.fenetre);
  RECT r;
  GetWindowRect(accueil, &r);
  EXPECT_EQ(r.left, 280);
  EXPECT_EQ(r.top, 260);
  p.pompe();

  EXPECT_EQ(numgri, 3);
  EXPECT_EQ(anglais, 1);
  EXPECT_EQ(taillecase, 50);
  grillevue& g = tabgrilles[0];
  EXPECT_EQ(g.taillepx, 50);
  GetWindowRect(partie::fenetre(), &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 80);
  EXPECT_EQ(g.valeur(valeur), chiffre);
  EXPECT_EQ(g.tabcases[marques].marques, 5);
  EXPECT_EQ(chronos[3].secondes(), 125);
  EXPECT_EQ(chronos[1].secondes(), 0);
}

}  // namespace
