/*
 * Fetches numbered texts through textemessage, shows them in boxes and branches on the player's
 * answers. The sequences stop the chronometer before their first box, and each decides whether it
 * runs again afterwards. Three of them hold a commandeouverte, whose destructor closes the command
 * on every way out.
 */
#include "front/questions.h"

#include <initializer_list>

#include "front/chronos.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/textemessage.h"
#include "lib/chaine.h"
#include "lib/message.h"
#include "lib/nombres.h"
#include "lib/plateforme.h"

namespace {

// A box that opens outside any command counts as one: a panel button
// clicked while it is open is refused.
class commandeouverte {
 public:
  commandeouverte() { entreecmd(); }
  ~commandeouverte() { sortiecmd(); }
  commandeouverte(const commandeouverte&) = delete;
  commandeouverte& operator=(const commandeouverte&) = delete;
};

bool flechemontree() {
  for (uint8_t f : fleches)
    if (f) return true;
  return false;
}

}  // namespace

bool ouinonmessage(int16_t numero, uint32_t drapeaux, const char* texte1) {
  chaine t;
  textemessage(t, numero, texte1, nullptr);
  return ouinon(t.texte(), drapeaux);
}

bool okannulemessage(int16_t numero, const char* texte1, const char* texte2) {
  chaine t;
  textemessage(t, numero, texte1, texte2);
  return okannule(t.texte(), BOITE_INFORMATION);
}

void avismessage(int16_t numero, const char* texte1) {
  chaine t;
  textemessage(t, numero, texte1, nullptr);
  message(t.texte(), BOITE_INFORMATION);
}

// A cancelled page skips all those after it, but the chronometer restarts either way.
void sequenceinfo() {
  setactif(0);
  const grillevue& v = *grillecour;
  chaine cases;
  cases.affecte(txtint(v.nbcases));
  bool suite = okannulemessage(MSG_GRILLE, v.nomvue.texte(), cases.texte());
  for (int16_t n : {MSG_REGLE, MSG_CHIFFRES, MSG_AFFICHAGE, MSG_MARQUES})
    if (suite) suite = okannulemessage(n);
  // The last page has only an OK button, as nothing follows that could be cancelled.
  if (suite) avismessage(MSG_DEFILEMENT);
  setactif(1);
}

void sauvegrillecour() {
  if (numgri <= 0) return;
  chaine progres;
  tabgrilles[0].ecritjeu(3, progres);
  setprogres(numgri, progres.texte());
  // The answer is dropped because sauveprogres tells the player of a failure itself.
  sauveprogres();
}

void avisdefilement() {
  if (!avisdefil || !flechemontree()) return;
  // Cleared before the box opens: a repaint behind the box could call this again and open a second
  // one.
  avisdefil = 0;
  commandeouverte c;
  setactif(0);
  avismessage(MSG_DEFILEMENT);
  setactif(1);
}

void finpartie() {
  bravoattente = 0;
  commandeouverte c;
  plat_bip(800, 80);
  plat_bip(1200, 35);
  plat_bip(1600, 35);
  setactif(0);
  chaine numero;
  numero.affecte(txtint(numgri));
  avismessage(MSG_BRAVO, numero.texte());
  // A failed save puts the chronometer back as it found it, so it stays stopped here too.
  if (ouinonmessage(MSG_SAUVEFINIE, BOITE_QUESTION)) sauvegrillecour();
}

bool demandequitte() {
  commandeouverte c;
  setactif(0);
  const bool oui = ouinonmessage(MSG_QUITTE, BOITE_STOP | BOITE_DEFAUT2);
  if (!oui) setactif(1);
  return oui;
}
