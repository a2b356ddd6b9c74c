/*
 * Turns mouse events in client coordinates into plays, rings, drags, digit choices and pencil
 * marks on the board. A left press only stores its point; the release decides, trying the arrows,
 * then the cell, the node and last the selector, and the first that matches ends the search.
 * Right-button marks are also made at the release.
 */
#include "front/souris.h"

#include <cstdlib>

#include "front/appli.h"
#include "front/choixcurseur.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/toolty.h"

void pointplateau(int32_t x, int32_t y, int16_t& bx, int16_t& by) {
  // Without a page the origin is 0, 0. With origin 400, 300 the client point 410, 280 gives the
  // board point 10, 20.
  const int32_t ox = feuillecour ? feuillecour->origx : 0, oy = feuillecour ? feuillecour->origy : 0;
  bx = static_cast<int16_t>(x - ox);
  by = static_cast<int16_t>(oy - y);
}

void curseursouris(int32_t x, int32_t y) {
  xsouris = x;
  ysouris = y;
  bulles.souris(hwndprinc, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void bougesouris(int32_t x, int32_t y) {
  setcurseur(1);
  if (estmode(MODE_PAGES, 0) || !grillecour) return;
  xsouris = x;
  ysouris = y;
  int16_t bx, by;
  pointplateau(x, y, bx, by);
  grillevue& g = *grillecour;
  const int16_t n = g.caseproche(bx, by);
  chaine t;
  // Away from a cell the text stays empty, which clears the status label.
  if (n > 0) g.textecase(t, 1, n, " ");
  setstatut(t.texte());
  survolhexa = n > 0 ? 0 : (g.hexaprochetout(bx, by) > 0 ? 1 : 0);
}

void pressegauche(int32_t x, int32_t y) {
  pressegaucheencours = 1;
  bulles.cache();
  xsouris = x;
  ysouris = y;
  pointplateau(x, y, xpresse, ypresse);
}

void clicnoeud(int16_t noeud) {
  // Only the newest ring is compared: from 7, 5, 3 a click on 7 gives 0, 0, 0, and a click on 9
  // gives 9, 7, 5.
  if (noeud == anneaux[0]) {
    for (int16_t& a : anneaux) a = 0;
  } else {
    anneaux[2] = anneaux[1];
    anneaux[1] = anneaux[0];
    anneaux[0] = noeud;
  }
  demanderedessin();
}

void lachegauche(int32_t x, int32_t y) {
  xlache = x;
  ylache = y;
  pointplateau(x, y, xrelache, yrelache);
  // Read and cleared before any return, so a release taken by the arrows leaves no press pending.
  const bool pressee = pressegaucheencours != 0;
  pressegaucheencours = 0;
  if (clicfleches(x, y)) return;
  if (!pressee || !estmode(MODE_JEU, 0) || !grillecour) return;
  grillevue& g = *grillecour;
  // The cell under the press is played, wherever the button comes up.
  const int16_t n = g.caseproche(xpresse, ypresse);
  if (n > 0) {
    casecour = n;
    demanderedessin();
    g.calccandidats();
    jouecase();
    return;
  }
  const int16_t noeud = g.centreproche(xpresse, ypresse);
  if (noeud > 0) {
    // A move of 20 across and 5 up makes 25 and drags; 3 and 2 make 5 and ring the node.
    const int32_t d = std::abs(xpresse - xrelache) + std::abs(ypresse - yrelache);
    if (d >= TRAINEMIN) {
      decalepixels(static_cast<int16_t>(xrelache - xpresse), static_cast<int16_t>(yrelache - ypresse));
    } else if (d <= CLICMAX) {
      clicnoeud(noeud);
    }
    return;
  }
  // The selector is tested with the client point of the release, not the board point of the press.
  const int16_t chiffre = clicselchiffre(x, y);
  if (chiffre >= 1 && chiffre <= 6) choisitchiffresrc(SRC_SELECTEUR, chiffre);
}

void pressedroite(int32_t x, int32_t y) {
  xsouris = x;
  ysouris = y;
}

void lachedroite(int32_t x, int32_t y) {
  xlache = x;
  ylache = y;
  pointplateau(xsouris, ysouris, xpresse, ypresse);
  if (!estmode(MODE_JEU, 0) || !grillecour) return;
  grillevue& g = *grillecour;
  const int16_t n = g.caseproche(xpresse, ypresse);
  if (n <= 0) return;
  casecour = n;
  demanderedessin();
  if (cviz == 0 && g.tabcases[n].marques == 0) {
    for (int16_t d = 1; d <= 6; ++d) g.basculemarque(n, d);
    return;
  }
  const int16_t slot = g.marqueproche(n, xpresse, ypresse);
  if (slot < 1 || slot > 6) return;
  g.basculemarque(n, slot);
  demanderedessin();
}
