// The commands of the side panel in one table, and the refusal of a
// command that arrives while another is open.
#include <windows.h>

#include "front/appli.h"
#include "front/cache.h"
#include "front/chargegri.h"
#include "front/chronos.h"
#include "front/commandes.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/questions.h"
#include "front/regles.h"
#include "front/selchiffre.h"
#include "front/textemessage.h"
#include "front/toolty.h"
#include "lib/message.h"

namespace {

HWND principale() { return poignee<HWND>(hwndprinc); }

void decale(int16_t id) { decaleun(id); }

void defaire(int16_t) {
  defaitrefait(DEFAIT);
  demanderedessin();
}

void refaire(int16_t) {
  defaitrefait(REFAIT);
  demanderedessin();
}

// A new cell size: the window takes the board's new shape at the next
// paint, every cached picture is drawn again.
void taille(int16_t nouvelle) {
  taillecase = nouvelle;
  demanderedessin();
  rafraichirpanneau = 1;
  settca(taillecase);
  effacebmfond();
  grillecour->setmodeaff(grillecour->modeaff);
}

void agrandit(int16_t) {
  taille(static_cast<int16_t>(taillecase + 10 < taillecasemax ? taillecase + 10 : taillecasemax));
}

void diminue(int16_t) {
  taille(static_cast<int16_t>(taillecase - 10 > taillecasemin ? taillecase - 10 : taillecasemin));
}

void information(int16_t) { sequenceinfo(); }

void chiffre(int16_t id) { choisitchiffre(static_cast<int16_t>(id - CMD_ZERO)); }

// Yes minimises the game; the pause lasts until the window is restored.
void pause(int16_t) {
  setactif(0);
  if (ouinonmessage(MSG_PAUSE, BOITE_EXCLAMATION | BOITE_DEFAUT2)) {
    bulles.cache();
    ShowWindow(principale(), SW_MINIMIZE);
    setpause(1);
  }
  setactif(1);
}

void quitte(int16_t) { SendMessageA(principale(), WM_CLOSE, 0, 0); }

// Yes clears every value the player wrote, the history and the grid's time.
void fixes(int16_t) {
  setactif(0);
  if (ouinonmessage(MSG_VALEURSFIXES, BOITE_EXCLAMATION | BOITE_DEFAUT2)) {
    grillecour->effacejeu();
    demanderedessin();
    histocoups.vide();
    if (numgri >= 1 && numgri <= 5) chronos[numgri].raz();
  }
  setactif(1);
}

void sauve(int16_t) {
  setactif(0);
  if (ouinonmessage(MSG_SAUVE, BOITE_QUESTION)) sauvegrillecour();
  setactif(1);
}

// The grid buttons from id 30 on: Gr5, Gr2, Gr4, Gr3, Gr1; each asks first.
void grille(int16_t id) {
  static const int16_t numeros[] = {5, 2, 4, 3, 1};
  aredessiner = static_cast<uint8_t>(chargegrille(numeros[id - CMD_GRILLE5], "", true));
}

// The rules pages in a plain window with an 800 x 600 client area, at the
// window's place.
void regles(int16_t) {
  entreregles();
  fenrectangulaire(hwndprinc);
  demanderedessin();
}

// The grid comes back as it was saved, then the play of before the pages
// over it.
void retour(int16_t) {
  if (numgri > 0) chargegrille(numgri, "");
  sortregles();
}

void pageprec(int16_t) { tournepage(-1); }

void pagesuiv(int16_t) { tournepage(1); }

void langue(int16_t) {
  anglais = static_cast<uint8_t>(1 - anglais);
  textesbulles();
  setactif(0);
  message(anglais ? "English" : "Français", BOITE_INFORMATION);
  setactif(1);
}

// Ids premier to dernier run the action with their own id.
struct commandejeu {
  int16_t premier, dernier;
  void (*action)(int16_t id);
};
// clang-format off
const commandejeu commandes[] = {
    {CMD_DROITE, CMD_HAUT, decale},
    {CMD_DEFAIRE, CMD_DEFAIRE, defaire},
    {CMD_REFAIRE, CMD_REFAIRE, refaire},
    {CMD_PLUS, CMD_PLUS, agrandit},
    {CMD_MOINS, CMD_MOINS, diminue},
    {CMD_INFO, CMD_INFO, information},
    {CMD_ZERO, CMD_SIX, chiffre},
    {CMD_PAUSE, CMD_PAUSE, pause},
    {CMD_QUITTE, CMD_QUITTE, quitte},
    {CMD_RETOUR, CMD_RETOUR, retour},
    {CMD_REGLE, CMD_REGLE, regles},
    {CMD_PAGEPREC, CMD_PAGEPREC, pageprec},
    {CMD_PAGESUIV, CMD_PAGESUIV, pagesuiv},
    {CMD_FIXES, CMD_FIXES, fixes},
    {CMD_SAUVE, CMD_SAUVE, sauve},
    {CMD_GRILLE5, CMD_GRILLE1, grille},
    {CMD_LANGUE, CMD_LANGUE, langue},
};
// clang-format on

}  // namespace

void executecommande(int16_t id) {
  for (const commandejeu& c : commandes) {
    if (id < c.premier || id > c.dernier) continue;
    c.action(id);
    return;
  }
}

void surcommande(int16_t id, int16_t code) {
  if (code != 0) return;
  if (nbcmdcours > 0) {
    refus();
  } else {
    entreecmd();
    executecommande(id);
    sortiecmd();
  }
  // The panel's buttons would otherwise keep the keyboard.
  if (GetFocus() != principale()) SetFocus(principale());
}
