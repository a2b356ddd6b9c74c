// The commands of the side panel in one table, and the refusal of a
// command that arrives while another is open.
#include <windows.h>

#include "front/appli.h"
#include "front/cache.h"
#include "front/chronos.h"
#include "front/commandes.h"
#include "front/fenprinc.h"
#include "front/grillevue.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/panneau.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/textemessage.h"
#include "lib/message.h"
#include "lib/plateforme.h"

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

void chiffre(int16_t id) { choisitchiffre(static_cast<int16_t>(id - CMD_ZERO)); }

void quitte(int16_t) { SendMessageA(principale(), WM_CLOSE, 0, 0); }

void langue(int16_t) {
  anglais = static_cast<uint8_t>(1 - anglais);
  textesbulles();
  setactif(0);
  message(anglais ? "English" : "Français", PLAT_MB_ICONINFORMATION);
  setactif(1);
}

// Ids premier to dernier run the action with their own id.
struct commandejeu {
  int16_t premier, dernier;
  void (*action)(int16_t id);
};
const commandejeu commandes[] = {
    {CMD_DROITE, CMD_HAUT, decale},   {CMD_DEFAIRE, CMD_DEFAIRE, defaire}, {CMD_REFAIRE, CMD_REFAIRE, refaire},
    {CMD_PLUS, CMD_PLUS, agrandit},   {CMD_MOINS, CMD_MOINS, diminue},     {CMD_ZERO, CMD_SIX, chiffre},
    {CMD_QUITTE, CMD_QUITTE, quitte}, {CMD_LANGUE, CMD_LANGUE, langue},
};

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
