// Start-up, in its order, and the message loop.
#include <windows.h>

#include "board/grillesint.h"
#include "board/topo.h"
#include "front/appli.h"
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/demfen.h"
#include "front/fenprinc.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/progres.h"
#include "front/toolty.h"
#include "front/zonefen.h"
#include "lib/couleurs.h"
#include "lib/initlib.h"
#include "lib/message.h"
#include "lib/nombres.h"
#include "lib/nomexe.h"
#include "lib/plateforme.h"

const char nomclasseprinc[] = "DemoKUTO";

namespace {

// The exit code of a start-up that cannot go on.
constexpr int echecdemarrage = 1;

int echec(const char* texte) {
  plat_boite(texte, "Error!", PLAT_MB_ICONEXCLAMATION | PLAT_MB_SYSTEMMODAL);
  return echecdemarrage;
}

// All that comes before the state and the windows: the title number, the
// title, the library and the modules, the executable's name and its rule,
// the splash panel, the name of the progress file.
bool prepare(hmodule instance) {
  chargegriint(0, "X");
  fixetitre(numtitre);
  initlib(titrefen.texte());
  trace(prefixetrace, "MODULE: ", "front");
  initmodes();
  nomexe.affecte("K-U-TO-demo#");
  nomexe.remplace("#", txtint(numtitre));
  fenaccueil.settaille(largaccueil, hautaccueil, eclaircit(COUL_BLEU));
  fenaccueil.centreecran();
  if (!fenaccueil.cree(instance)) return false;
  verifnomexe(nomexe.texte(), true);
  fichierprogres.affecte2(titrefen.texte(), ".TXT");
  return true;
}

}  // namespace

int demarrejeu(hmodule instance, int affichage) {
  hinstance = instance;
  verrouredessin = 0;
  if (!prepare(instance)) return echecdemarrage;
  initetat();
  setlistegriint();
  chiffrecour = 1;
  chargeprogres();
  montreaccueil();
  if (!enregistrefenprinc(instance) || !bulles.enregistre(instance)) return echec("Window Registration Failed!");
  bulles.setdecal(25, 0);
  calcrectfen();
  etatcreation = 2;
  hwndprinc = creefenprinc(instance);
  if (!hwndprinc) return echec("Window Creation Failed!");
  EnableWindow(poignee<HWND>(hwndprinc), TRUE);
  fenaccueil.setproprio(hwndprinc);
  textesbulles();
  creecurseurs();
  cachefenprinc();
  decalclient(zonefenprinc, hwndprinc);
  rectgrille.carre(40);
  replacefen();
  chargegrille(numgri, "");
  settca(taillecase);
  appliqueregioninit(hwndprinc);
  boutonsok = 1;
  fenprete = 1;
  replacefen();
  creepanneau(instance, static_cast<int16_t>(affichage));
  demarre = 1;
  return 0;
}

int bouclejeu() {
  MSG msg{};
  BOOL r;
  while ((r = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // A failing loop is no clean exit.
  return r < 0 ? echecdemarrage : static_cast<int>(msg.wParam);
}
