#include "front/chargegri.h"

#include "board/grillesint.h"
#include "front/grillevue.h"
#include "lib/compare.h"

void chargegriint(int16_t slot, const char* nom) {
  lignesgri.vide();
  niveaugri = 0;
  modeaffgri = MODE_TRIANGLES;
  if (trouvegriint(nom)) {
    grillevue& v = tabgrilles[slot];
    v.lignesdef.vide();
    v.setnom(nom);
    jetonsdelignes(lignesgri, v.lignesdef);
    v.appliquedef();
    if (niveaugri > 0) v.setniveau(niveaugri);
    v.fttabcases();
    v.ftbco();
    // The clues at once: saved progress that contradicts one is refused,
    // and the candidates respect them from the start.
    v.ftniveau();
    // The grid already in the view is not rebuilt: its play goes.
    v.effacejeu();
    v.effacemarques();
    v.calccandidats();
  }
  lignesgri.vide();
}

int16_t cherchenomgri(const char* nom) {
  for (int16_t k = 1; k < NBGRILLES; ++k)
    if (egali(tabgrilles[k].nom.texte(), nom)) return k;
  return 0;
}

int16_t premiergrilibre() { return cherchenomgri(""); }
