#include "tests/boitenoire/plan.h"

#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "lib/initlib.h"
#include "tests/front/jeu_aide.h"

plan planplateau(int16_t n, int16_t taille, int16_t dx, int16_t dy) {
  grillevue& g = chargejeu(n);
  g.settaille(0, taille);
  setgrillecour(&g, 0);
  feuilledessin.setresol(96, 96);
  activefeuille();
  largeurecran = 1280;
  hauteurecran = 1024;
  posfenx = posfeny = 60;
  decalx = decaly = 0;
  plan p{};
  if (!calcmiseenpage(dx, dy)) return p;
  p.largeur = largfen;
  p.hauteur = hautfen;
  p.origx = feuillecour->origx;
  p.origy = feuillecour->origy;
  chaine nom;
  for (int16_t k = 1; k <= g.nbcases; ++k) {
    g.textecase(nom, 1, k, " ");
    p.cases.push_back(
        {p.origx + g.xpixcase(k), p.origy - g.ypixcase(k), g.tabcases[k].val, g.estdonnee(k) != 0, nom.texte()});
  }
  disposepanneau();
  placeselchiffre();
  for (int16_t i = 0; i < 6; ++i) p.selecteur[numselchiffre(i)] = {textessel[i].x, textessel[i].y};
  for (int16_t k = 1; k <= g.nbhexas; ++k) p.hexas.push_back({p.origx + g.tabhexa[k].x, p.origy - g.tabhexa[k].y});
  return p;
}
