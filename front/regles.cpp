#include "front/regles.h"

#include "front/appli.h"
#include "front/chronos.h"
#include "front/dessingri.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/miseenpage.h"
#include "front/pages.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/toolty.h"

namespace {

// The only form of progress text the game writes.
constexpr int16_t FORMEJEU = 3;

}  // namespace

void entreregles() {
  bulles.cache();
  sixflag = 0;
  if (numgri > 0) {
    setactif(0);
    grillecour->ecritjeu(FORMEJEU, jeusauve);
    poshistosauve = histocoups.sauve(histosauve);
  }
  pagecour = pagemin;
  setmode(MODE_PAGES);
  for (uint8_t& f : fleches) f = 0;
  textesbulles();
  montrepanneau(AFFICHE_CACHE);
}

void sortregles() {
  bulles.cache();
  if (numgri > 0) {
    setmode(MODE_JEU);
    grillecour->litjeu(jeusauve.texte());
    histocoups.restaure(poshistosauve, histosauve);
  } else {
    setmode(MODE_DEBUT);
    histocoups.vide();
  }
  // Without a grid too: the panel hidden and the pages' tips would leave
  // the player no button but the close box.
  textesbulles();
  montrepanneau(AFFICHE_MONTRE);
  if (numgri > 0) setactif(1);
  // The window is still the pages' rectangle: the next paint lays the
  // board out and shapes the window to it.
  miseenpageok = 0;
  demanderedessin();
}

void tournepage(int16_t pas) {
  const int16_t n = static_cast<int16_t>(pagecour + pas);
  pagecour = n < pagemin ? pagemin : (n > pagemax ? pagemax : n);
  demanderedessin();
}
