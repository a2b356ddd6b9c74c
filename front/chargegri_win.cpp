// Loading a grid for play: it reaches the window (the splash panel, the
// cached pictures, the layout), so it belongs to the window side.
#include "board/grillesint.h"
#include "front/appli.h"
#include "front/cache.h"
#include "front/chargegri.h"
#include "front/chronos.h"
#include "front/curseurs.h"
#include "front/demfen.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/miseenpage.h"
#include "front/placement.h"
#include "front/progres.h"
#include "lib/chaine.h"
#include "lib/items.h"

namespace {

// Item n of the names of the built-in grids (the first for n <= 1, none
// past the last).
void nomgrille(chaine& nom, int16_t n) {
  chaine liste;
  liste.affectechaine(listegriint);
  if (n > 1) sauteitems(liste.texte(), static_cast<int16_t>(n - 1));
  nom.prend(newitem(liste.texte()));
}

}  // namespace

int16_t chargegrille(int16_t n, const char* nom) {
  debutattente();
  chaine choisi;
  if (nom && nom[0]) choisi.affecte(nom);
  else nomgrille(choisi, n);
  setmode(MODE_JEU);
  montreaccueil();
  effacebmfond();
  chargegriint(0, choisi.texte());
  numgri = n;
  affchrono();
  miseenpageok = 0;
  for (int16_t& a : anneaux) a = 0;
  chaine progres;
  getprogres(progres, n);
  grillecour->litjeu(progres.texte());
  histocoups.vide();
  grillecour->setmodeaff(static_cast<uint16_t>(modeaffgri));
  setactif(1);
  finattente();
  return 1;
}
