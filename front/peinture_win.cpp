// The paint of the main window. The picture is built off screen in three
// levels: the board's background is drawn only when its level was dropped,
// the foreground over a fresh copy of it at every paint, and that copy goes
// to the window in one transfer.
#include <windows.h>

#include "front/appli.h"
#include "front/cache.h"
#include "front/curseurs.h"
#include "front/demfen.h"
#include "front/dessingri.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/pages.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/porteurs.h"
#include "front/questions.h"
#include "front/zonefen.h"
#include "lib/initlib.h"

namespace {

// The rings' colours by their place in anneaux: the newest red, then green,
// the oldest orange. The oldest is drawn first, so the newest lies on top.
constexpr uint32_t couleursanneaux[3] = {COUL_ROUGE, COUL_VERT, COUL_ORANGE};

// The cell size of the values' font on the page, in millimetres.
constexpr float taillepolice = 12.0f;

// A memory context holding one level, which the page draws on for as long
// as it lives.
class niveauencours {
 public:
  niveauencours(hcontexte modele, const niveaubm& n) : dc(gdi_creecontexte(modele)), ancien(gdi_selectionne(dc, n.bm)) {
    feuillecour->sethdc(dc);
  }
  ~niveauencours() {
    oublieporteurs(dc);
    gdi_selectionne(dc, ancien);
    gdi_supprimecontexte(dc);
  }
  niveauencours(const niveauencours&) = delete;
  niveauencours& operator=(const niveauencours&) = delete;

 private:
  hcontexte dc;
  hobjet ancien;
};

void preparevue(feuille& page) {
  grillevue& v = tabgrilles[0];
  v.setfeuille(0, &page);
  v.setindex(0);
  v.taillemmf = taillepolice;
  v.taillemmpx = page.mmenpixx(taillepolice);
}

// Level 2 reused while valid, else built with the board's background.
void fondgrille(hfenetre f, hcontexte dc) {
  if (bmfixe.valide) return;
  creebmfixe(f, dc);
  niveauencours fixe(dc, bmfixe);
  dessingrifond(tabgrilles[0], *feuillecour, 0, COUL_BLEU, COUL_BLEU);
}

void avantplan() {
  grillevue& v = tabgrilles[0];
  if (!estmode(MODE_PAGES, 0)) dessingrifin(v, *feuillecour, 0, COUL_BLEU, COUL_BLEU);
  v.placeorigine(0, *feuillecour);
  if (!estmode(MODE_JEU, 0)) return;
  for (int16_t k = 2; k >= 0; --k) marqueitem(anneaux[k], couleursanneaux[k]);
}

// The picture of the window, copied to it; the splash panel goes.
void image(hfenetre f, hcontexte dc) {
  feuille& page = *feuillecour;
  page.empileorigine();
  fondgrille(f, dc);
  creebmimage(f, dc);
  {
    niveauencours niveau(dc, bmimage);
    avantplan();
  }
  // The rules pages keep the plain rectangle that opening them gave the
  // window.
  if (!estmode(MODE_PAGES, 0)) appliqueregion(f);
  gdi_copiebitmap(dc, 0, 0, largbm, hautbm, bmimage.bm, 0, 0, 0, 0, false);
  page.sethdc(dc);
  page.depileorigine();
  // Once hidden, the splash panel is not moved again at every paint.
  fenaccueil.montrecentre(false);
  ++nbpeintures;
}

}  // namespace

void peint(hfenetre f) {
  HWND w = poignee<HWND>(f);
  PAINTSTRUCT ps;
  if (f != hwndprinc) {
    BeginPaint(w, &ps);
    EndPaint(w, &ps);
    verifauto(demarre != 0);
    return;
  }
  debutattente();
  hcontexte dc = poignee<hcontexte>(BeginPaint(w, &ps));
  initecrans(dc);
  if (!miseenpageok) {
    calcforme(f);
    calcrectfen();
    placefenprinc();
  }
  activefeuille();
  feuillecour->sethdc(dc);
  if (premierpaint) {
    premierpaint = 0;
    verifbmfond(f, dc);
  }
  preparevue(*feuillecour);
  if (demarre) image(f, dc);
  if (estmode(MODE_PAGES, 0)) affpage();
  else majboutons();
  if (estmode(MODE_JEU, 0)) dessintextespanneau(dc);
  ShowWindow(w, SW_SHOW);
  oublieporteurs(dc);
  EndPaint(w, &ps);
  finattente();
  avisdefilement();
  if (bravoattente) finpartie();
  verifauto(demarre != 0);
}
