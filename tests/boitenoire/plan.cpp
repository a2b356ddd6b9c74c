/*
 * Runs the game's own layout code on a grid and hands back where things fall, in client pixels.
 * The inputs go in through the layout's globals, which keep these values afterwards, so each call
 * sets them all again before calcmiseenpage.
 */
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

plan planplateau(int16_t n, int16_t taille, int16_t dx, int16_t dy, int16_t x, int16_t y, float droite, float bas) {
  grillevue& g = chargejeu(n);
  g.settaille(0, taille);
  setgrillecour(&g, 0);
  feuilledessin.setresol(96, 96);
  activefeuille();
  largeurecran = 1280;
  hauteurecran = 1024;
  posfenx = x;
  posfeny = y;
  // A pan right moves the board left, as the right arrow does.
  decalx = -droite;
  decaly = bas;
  plan p{};
  // A refused layout gives an empty plan, with no cells.
  if (!calcmiseenpage(dx, dy)) return p;
  for (int16_t k = 0; k < NBFLECHES; ++k) {
    p.fleches[k] = fleches[k] != 0;
    const point* b = boitesfleches[k];
    p.boitesfleches[k][0] = b[0].x;
    p.boitesfleches[k][1] = b[0].y;
    p.boitesfleches[k][2] = b[1].x;
    p.boitesfleches[k][3] = b[1].y;
  }
  p.largeur = largfen;
  p.hauteur = hautfen;
  p.origx = feuillecour->origx;
  p.origy = feuillecour->origy;
  chaine nom;
  for (int16_t k = 1; k <= g.nbcases; ++k) {
    g.textecase(nom, 1, k, " ");
    // Cell k lands at cases[k - 1]. Its y is subtracted because grid heights grow upwards and
    // client ones downwards.
    p.cases.push_back(
        {p.origx + g.xpixcase(k), p.origy - g.ypixcase(k), g.tabcases[k].val, g.estdonnee(k) != 0, nom.texte()});
  }
  disposepanneau();
  placeselchiffre();
  // Indexed by digit, not by place in the selector, so selecteur[n] is where n is written.
  for (int16_t i = 0; i < 6; ++i) p.selecteur[numselchiffre(i)] = {textessel[i].x, textessel[i].y};
  for (int16_t k = 1; k <= g.nbhexas; ++k) p.hexas.push_back({p.origx + g.tabhexa[k].x, p.origy - g.tabhexa[k].y});
  return p;
}
