/*
 * Picks the board's colours from the play state and prepares the drawing pages at the first paint.
 * The colour functions write shared globals in layers: couleursetat sets a base, then
 * couleursfinales replaces part of it when jeuactif is set. initecrans sets up feuilleecran and
 * feuilledessin through prepafeuille and scales feuillecopie from feuillemodele; activefeuille
 * then makes feuilledessin the current page.
 */
#include "front/palette.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "front/appli.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "lib/compare.h"
#include "lib/couleurs.h"
#include "lib/decodetexte.h"
#include "lib/items.h"

void initcouleurs() {
  coulzone = gris(20);
  // grisfonce has to be set first, since couleursetat copies it into coulligne.
  grisfonce = gris(80);
  couleursetat();
  // These four override what couleursetat left: coulbord is black here, not coulligne, and
  // coulcase is light yellow even out of play.
  coulnombre = COUL_NOIR;
  coulsaisie = COUL_MAGENTA;
  coulcase = eclaircit(COUL_JAUNE);
  coulbord = COUL_NOIR;
}

void couleursetat() {
  coulnombre = COUL_NOIR;
  coulsaisie = COUL_MAGENTA;
  coulbord = COUL_NOIR;
  coulcase = jeuactif ? eclaircit(COUL_JAUNE) : COUL_BLANC;
  coulligne = grisfonce;
  coultri = grisclair;
  couleursfinales();
}

void couleursetat2() { couleursetat(); }

void couleursfinales() {
  grisclair = gris(30);
  grisfonce = gris(80);
  if (jeuactif) {
    coulligne = COUL_BLEU;
    coulnombre = COUL_NOIR;
    coulsaisie = COUL_MAGENTA;
    coultri = eclaircit(COUL_BLEU);
    coulcase = eclaircit(COUL_JAUNE);
  }
  // Copied last so that the border takes the final line colour, blue in play.
  coulbord = coulligne;
}

uint32_t couleurindice(int16_t k, int16_t n, uint32_t couleur) {
  if (!jeuactif || !indicecand) return couleur;
  const grillevue& v = tabgrilles[k];
  if (!v.casevide(n)) return couleur;
  const uint8_t masque = static_cast<uint8_t>(v.candidats(n) & 0xFF);
  return enscand.contient(chiffrecour, &masque) ? COUL_VERTCLAIR : couleur;
}

char carvaleur(int16_t k, int16_t v) {
  if (tabgrilles[k].lettresvue && v > 0 && v <= 6) return "AVENIR"[v - 1];
  return static_cast<char>('0' + v);
}

const char* nompagedessin() { return decodetexte(TEXTECODE("DemoKUTO client")); }

void initecrans(hcontexte dc) {
  if (ecransprets) return;
  ecransprets = 1;
  // Clearing miseenpageok makes the paint that called this lay the window out again.
  miseenpageok = 0;
  crochetecran(dc, "ecran");
  prepafeuille(feuilleecran, dc, "ecran");
  prepafeuille(feuilledessin, dc, nompagedessin());
  feuilledessin.settaille(largclient, hautclient);
  feuilledessin.settailleutile(largclient, hautclient);
  feuilledessin.centreutile();
  feuilledessin.crochetutile();
  feuillecopie.copie(feuilledessin);
  // The copy keeps the model's physical size at its own resolution: 100 dots per inch against the
  // model's 200 gives a ratio of 0.5, so 800 pixels become 400.
  const float rx = static_cast<float>(feuillecopie.resolx) / feuillemodele.resolx;
  const float ry = static_cast<float>(feuillecopie.resoly) / feuillemodele.resoly;
  feuillecopie.settaille(tronque16(feuillemodele.largpagepx * rx), tronque16(feuillemodele.hautpagepx * ry));
  feuillecopie.settailleutile(tronque16(feuillemodele.largimppx * rx), tronque16(feuillemodele.hautimppx * ry));
  feuilleecran.crochetutile();
  feuilledessin.crochetutile();
  feuillecopie.crochetutile();
}

void prepafeuille(feuille& page, hcontexte dc, const char* nom) {
  page.sethdc(dc);
  int16_t rx, ry, l, h;
  gdi_resolution(dc, rx, ry);
  page.setresol(rx, ry);
  gdi_taillepixels(dc, l, h);
  page.settaille(l, h);
  page.settailleutile(l, h);
  page.centreutile();
  page.calcmm();
  page.setnom(nom);
  page.crochetutile();
}

void activefeuille() {
  feuillecour = &feuilledessin;
  feuilledessin.setpgzoom(1.0f);
}

void crochetecran(hcontexte, const char*) {}

hcontexte hdccour() { return feuillecour ? feuillecour->gethdc() : nullptr; }

void notecentre() {
  centrenote[0] = centreclient[0];
  centrenote[1] = centreclient[1];
}

bool presqueegal(float a, float b) { return std::fabs(a - b) < 3; }

// The items are read off the text in order, so the calls cannot be swapped: "xya,300,200,45" with
// divisor 2 gives 150, 100 and an undivided 45.
void lisdims(int32_t& a, int32_t& b, int32_t& c, int32_t diviseur, char* texte) {
  const int32_t d = diviseur > 1 ? diviseur : 1;
  std::vector<char> motcle(std::strlen(texte) + 1);
  coupeitem(motcle.data(), texte);
  a = itement(texte) / d;
  b = itement(texte) / d;
  c = egali(motcle.data(), "xya") ? itement(texte) : 0;
}
