/*
 * Holds the choice of the current digit, chiffrecour, and the six-sided picker that shows it.
 * choisitchiffresrc takes digits from clues, the picker and the keyboard, and sixsix counts the 6s
 * chosen in a row. Drawing the picker first places it, and clicselchiffre then measures clicks
 * against the same points.
 */
#include "front/selchiffre.h"

#include <cstdlib>

#include "front/choixcurseur.h"
#include "front/clavier.h"
#include "front/fenprinc.h"
#include "front/gdi.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "lib/nombres.h"

void choisitchiffre(int16_t n) {
  chiffrecour = n;
  demanderedessin();
  sixsix(n);
  setcurseur(0);
}

// Digits outside 0 to 6 are dropped. A clue or the picker redraws every time, the keyboard only
// when the digit changes.
void choisitchiffresrc(char source, int16_t n) {
  if (n < 0 || n > 6) return;
  const int16_t avant = chiffrecour;
  chiffrecour = n;
  if (source == SRC_CLUE || source == SRC_SELECTEUR) {
    choisitchiffre(n);
  } else if (source == SRC_CLAVIER) {
    sixsix(n);
    setcurseur(0);
    if (n != avant) demanderedessin();
  }
}

// Five 6s in a row leave sixflag at 0 and the sixth sets it; the count then stays at 6, so it
// cannot wrap. Another digit clears both.
void sixsix(int16_t n) {
  const uint8_t avant = sixflag;
  if (n == 6) {
    sixcompte = static_cast<uint8_t>(sixcompte < 6 ? sixcompte + 1 : 6);
    if (sixcompte == 6) sixflag = 1;
  } else {
    sixcompte = 0;
    sixflag = 0;
  }
  if (sixflag != avant) demanderedessin();
}

namespace {

// The first key hit among the seven from the given code on, as a digit;
// -1 when none.
int16_t premiertouche(int32_t premiere) {
  for (int16_t d = 0; d <= 6; ++d)
    if (etattouche(premiere + d) != 0) return d;
  return -1;
}

}  // namespace

// The readings apply in turn, so the pad wins over the main row. Tab then steps from the digit
// just stored: 3 gives 4, while 6 and 0 both give 1.
void lisclavier() {
  if (!fenprincdevant()) return;
  const int16_t principal = premiertouche(TOUCHE_0);
  if (principal >= 0) choisitchiffresrc(SRC_CLAVIER, principal);
  const int16_t pave = premiertouche(TOUCHE_PAVE0);
  if (pave >= 0) choisitchiffresrc(SRC_CLAVIER, pave);
  if (etattouche(TOUCHE_TAB) != 0) choisitchiffresrc(SRC_CLAVIER, static_cast<int16_t>(chiffrecour % 6 + 1));
}

void placeselchiffre() {
  xcentresel = xpanneau;
  ycentresel = static_cast<int16_t>(ysel + passel);
  if (selplace) return;
  rayonsel = hexaselchiffre.settaillerot(30, 0);
  hexaselchiffre.triangles(trianglessel, xcentresel, ycentresel);
  hexaselchiffre.centrestri(pointssel, xcentresel, ycentresel);
  // 8 is half the height of the 16 font that dessinselchiffre uses, which centres the digit
  // vertically.
  for (int i = 0; i < 6; ++i) textessel[i] = {pointssel[i].x, pointssel[i].y - 8};
  // A second set of centres fills entries 6 to 11; a click nearest to one of them is outside the
  // picker. passel is read at this second size, so it must stay after this call.
  hexaselchiffre.settaillerot(static_cast<int16_t>(2 * rayonsel), 0);
  hexaselchiffre.centrestri(pointssel + 6, xcentresel, ycentresel);
  passel = hexaselchiffre.pasx(1);
  // Until ysel is positive the points are not final, and every call works them out again.
  selplace = ysel > 0 ? 1 : 0;
}

// Used for both drawing and clicks, so the digit shown in a sector is the one it gives.
int16_t numselchiffre(int16_t i) {
  static const int16_t chiffres[6] = {1, 6, 5, 4, 3, 2};
  return i >= 0 && i < 6 ? chiffres[i] : 0;
}

// Distance is the sum of both offsets: 5 across and 4 down count 9. The nearest centre wins if it
// lies within rayonsel; 0 means no digit.
int16_t clicselchiffre(int32_t x, int32_t y) {
  if (rayonsel == 0) return 0;
  int16_t proche = 0;
  int32_t dmin = 0;
  for (int16_t k = 0; k < 12; ++k) {
    const int32_t d = std::abs(x - pointssel[k].x) + std::abs(y - pointssel[k].y);
    if (k == 0 || d < dmin) {
      proche = k;
      dmin = d;
    }
  }
  if (proche >= 6 || dmin > rayonsel) return 0;
  return numselchiffre(proche);
}

void dessinselchiffre(hcontexte dc) {
  placeselchiffre();
  const descbrosse gris{GDI_BS_SOLID, 0x999999, 0};
  crayoncour.attacheselect(dc, gdi_creecrayon(GDI_PS_GEOMETRIC | GDI_PS_SOLID, 2, gris));
  pinceaucour.attacheselect(dc, gdi_creebrosse(gdi_couleurbouton()));
  // Triangles start 3 points apart but 4 are passed, so the last call reads points 15 to 18.
  for (int i = 0; i < 6; ++i) gdi_polygone(dc, trianglessel + 3 * i, 4);
  policecour.cree(16, 5, 0, 0, 600, "Arial");
  // Needed even when cree kept its font, and before setcentre and ecrit, which work on the
  // holder's context.
  policecour.selectionne(dc);
  policecour.setcentre(1);
  for (int16_t i = 0; i < 6; ++i) {
    const int16_t d = numselchiffre(i);
    policecour.setcouleur(d == chiffrecour ? COUL_MAGENTA : COUL_NOIR);
    policecour.ecrit(static_cast<int16_t>(textessel[i].x), static_cast<int16_t>(textessel[i].y), txtint(d));
  }
  pinceaucour.libere();
  policecour.libere();
}
