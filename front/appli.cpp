#include "front/appli.h"

#include <cstdarg>

#include "board/grille.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/progres.h"
#include "lib/decodetexte.h"
#include "lib/initlib.h"
#include "lib/nombres.h"

namespace {

// An argument above this ends the list of estundesmodes.
constexpr int finmodes = 9999;

}  // namespace

bool estmode(int16_t a, int16_t b) { return modecour > 0 && (modecour == a || modecour == b); }

bool estmodes(int16_t a, int16_t b, int16_t c, int16_t d) { return estmode(a, b) || estmode(c, d); }

bool estundesmodes(int m, ...) {
  bool trouve = false;
  va_list args;
  va_start(args, m);
  for (int v = m; v <= finmodes; v = va_arg(args, int))
    if (modecour > 0 && v == modecour) trouve = true;
  va_end(args);
  return trouve;
}

void setmode(int16_t m) {
  modecour = m;
  sousmode = 0;
  choixgrille(m == MODE_PAGES ? 1 : 0);
  jeuactif = 1;
  activefeuille();
  couleursfinales();
}

void changemode(int16_t m) {
  chaine ancien;
  ancien.affectechaine(histomodes);
  histomodes.affecte3(txtint(modecour), ",", ancien.texte());
  setmode(m);
}

void bascsousmode(int16_t s) { sousmode = sousmode == s ? int16_t{0} : s; }

void setappli(int16_t n) {
  trace(prefixetrace, "setappli ", txtint(n));
  if (n != 0 && n == appli) return;
  appli = n;
  activefeuille();
}

bool estappli(int16_t n) { return appli == n; }

// The product name and a blank before the title number; the rules pages
// centre it as their title and set the registered sign just right of it.
const char* prefixetitre() { return decodetexte(TEXTECODE("K-U-TO ")); }

void fixetitre(int16_t numero) { titrefen.affecte2(prefixetitre(), txtint(numero)); }

void initetat() {
  for (uint8_t& f : fleches) f = 0;
  avisdefil = 1;
  setgrillecour(&tabgrilles[0], 0);
  setappli(0);
  jeuactif = 0;
  casecour = 1;
  settca(taillecase);
  premierpaint = 1;
  indicecand = 0;
  initcouleurs();
  elimpartenaires = 1;
  setappli(4);
  setmode(MODE_DEBUT);
}
