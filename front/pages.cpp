#include "front/pages.h"

#include "front/appli.h"
#include "front/dessingri.h"
#include "front/feuille.h"
#include "front/image.h"
#include "front/lignespage.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/porteurs.h"

namespace {

constexpr int16_t RESOLPAGE = 100;

// The board's settings of its page, given back when a rules page is done
// with it: a board drawn at the screen's resolution from its own centre
// would land 1 to 3 pixels off otherwise.
class gardefeuille {
 public:
  explicit gardefeuille(feuille& p)
      : f(p),
        resolx(p.resolx),
        resoly(p.resoly),
        centrex(p.centrex),
        centrey(p.centrey),
        origx(p.origx),
        origy(p.origy) {}
  ~gardefeuille() {
    f.setresol(resolx, resoly);
    f.centrex = centrex;
    f.centrey = centrey;
    f.origx = origx;
    f.origy = origy;
  }
  gardefeuille(const gardefeuille&) = delete;
  gardefeuille& operator=(const gardefeuille&) = delete;

 private:
  feuille& f;
  int16_t resolx, resoly, centrex, centrey, origx, origy;
};

// Draws what the walker of lignespage.h hands it on feuillecour.
struct traceur {
  void pinceauvide() {
    feuillecour->setpinceauvide();
    crayonnoir();
  }
  void crayonnoir() { setcrayoncour(1, COUL_NOIR); }
  void face(const char* f) { nompolice.affecte(f); }
  void ligne(int16_t x, int16_t y, const styleligne& s, const char* t) {
    ecritligne(x, y, 0, s.taille, s.italique, s.graisse, s.centre, t);
  }
  void marque(float x, float y, float taille) { feuillecour->marquedeposee(x, y, taille); }
};

bool pagevalide(int16_t n) { return n >= 1 && n <= NBIMAGES; }

// The whole page in cyan, under the picture or in place of a missing one.
void fondpage() {
  setpinceaucour(COUL_CYAN);
  setcrayoncour(1, COUL_CYAN);
  feuillecour->rectangletourne(0, 0, 0, largpage, hautpage);
}

// Loaded the first time its page is drawn, then kept: a missing picture
// leaves the image empty, and stretching an empty image draws nothing.
void imagepage(int16_t n) {
  image& im = images[n - 1];
  if (!im.charge) im.chargeres(n, hinstance);
  im.etire(feuillecour->gethdc(), 0, 0, largpage, hautpage, 0, 0, 0, 0);
}

}  // namespace

void affpage() {
  etatboutons();
  dessinpage(pagecour);
  sansvaleurs = 0;
}

void dessinpage(int16_t n) {
  if (!pagevalide(n)) return;
  activefeuille();
  gardefeuille garde(*feuillecour);
  feuillecour->centrex = static_cast<int16_t>(largpage / 2);
  feuillecour->centrey = static_cast<int16_t>(hautpage / 2);
  feuillecour->setresol(RESOLPAGE, RESOLPAGE);
  feuillecour->setorigine(0, 0);
  fondpage();
  imagepage(n);
  textepage(n);
  traceur t;
  parcoursnumero(n, t);
}

void textepage(int16_t n) {
  pagemax = 9;
  if (!feuillecour) return;
  traceur t;
  parcourspage(n, t);
}

void ecritligne(int16_t x, int16_t y, int16_t angle, float taille, uint8_t italique, int16_t graisse, uint8_t centre,
                const char* texte) {
  if (!feuillecour) return;
  const int16_t h = feuillecour->mmenpixx(taille);
  policecour.creetournee(h, static_cast<int16_t>(h / 3), static_cast<int16_t>(angle * 10), italique, graisse,
                         nompolice.texte());
  policecour.selectionne(feuillecour->gethdc());
  policecour.setcouleur(coultexte);
  feuillecour->textemm(x, y, texte, centre);
}

void separateur() {
  chaine ligne;
  ligne.repetecar(12, '=');
}
