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
#include "front/questions.h"
#include "front/textemessage.h"
#include "lib/chaine.h"
#include "lib/items.h"
#include "lib/nombres.h"

namespace {

// Item n of the names of the built-in grids (the first for n <= 1, none
// past the last).
void nomgrille(chaine& nom, int16_t n) {
  chaine liste;
  liste.affectechaine(listegriint);
  if (n > 1) sauteitems(liste.texte(), static_cast<int16_t>(n - 1));
  nom.prend(newitem(liste.texte()));
}

// The question before a load: reload the grid in use, or load another.
bool chargementaccepte(int16_t n) {
  setactif(0);
  chaine numero;
  numero.affecte(txtint(n));
  return ouinonmessage(n == numgri ? MSG_RECHARGE : MSG_CHARGE, BOITE_QUESTION, numero.texte());
}

// The grid goes into slot 0 with its saved progress; its play before is
// gone.
void installe(int16_t n, const chaine& nom) {
  setmode(MODE_JEU);
  montreaccueil();
  effacebmfond();
  chargegriint(0, nom.texte());
  numgri = n;
  affchrono();
  miseenpageok = 0;
  for (int16_t& a : anneaux) a = 0;
  chaine progres;
  getprogres(progres, n);
  grillecour->litjeu(progres.texte());
  histocoups.vide();
}

}  // namespace

int16_t chargegrille(int16_t n, const char* nom, bool demande) {
  debutattente();
  chaine choisi;
  if (nom && nom[0]) choisi.affecte(nom);
  else nomgrille(choisi, n);
  const bool accepte = !demande || chargementaccepte(n);
  if (accepte) installe(n, choisi);
  grillecour->setmodeaff(static_cast<uint16_t>(modeaffgri));
  setactif(1);
  finattente();
  return accepte ? 1 : 0;
}
