/*
 * Lets the current grid's stopwatch run and shows its time in the label. setactif and setpause
 * store their flag, then majchronos recomputes chronomarche and updates the stopwatches. affchrono
 * only reads the current one and compares its text with the last one sent.
 */
#include "front/chronos.h"

#include "board/grillesint.h"
#include "front/grillevue.h"
#include "front/progres.h"
#include "lib/compare.h"

bool chronovalide(int16_t n) { return n >= 1 && n <= nbgribout && n < NBCHRONOS; }

void majchronos() {
  chronomarche = chro && actif && !enpause ? 1 : 0;
  for (int16_t i = 1; chronovalide(i); ++i) {
    if (!chronomarche || i != numgri) {
      chronos[i].arrete();
    } else if (grillecour && !grillecour->pleine()) {
      chronos[i].demarre();
    }
  }
}

void setactif(uint8_t a) {
  actif = a;
  majchronos();
}

void setpause(uint8_t p) {
  enpause = p;
  majchronos();
}

namespace {
chaine& texte() {
  static chaine t;
  return t;
}
}  // namespace

const chaine& textechrono() { return texte(); }

void affchrono() {
  chaine& dernier = texte();
  // Emptying the remembered text makes the first time after start-up count as a change.
  if (!demarre) {
    dernier.vide();
    return;
  }
  if (!chro || !chronovalide(numgri)) return;
  chaine t;
  chronos[numgri].texte(t);
  // Centred in a label of about eight chars.
  const int16_t devant = static_cast<int16_t>(4 - t.longueur() / 2);
  // A text of 5 characters gets 4 - 2 = 2 blanks in front; from 8 characters on it gets none.
  if (devant > 0) {
    chaine centre;
    centre.repetecar(devant, ' ');
    centre.ajoute(t.texte());
    t.affectechaine(centre);
  }
  if (egali(t.texte(), dernier.texte())) return;
  dernier.affectechaine(t);
  metlabelchrono(dernier.texte());
}
