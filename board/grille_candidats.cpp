// The rule of the puzzle: two cells that share a corner node never hold the
// same digit. A placed digit is struck from the candidates of its empty
// neighbours (slots 0 to 11 of its bco row) and, when enabled, partners.
#include "board/grille.h"
#include "board/grille_outils.h"
#include "board/masques.h"
#include "lib/ensemble.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

// Keeps the candidate mask of each cell in step with the digits placed, and offers helpers that
// draw a cell or a hexa at random. A placement goes from placevaleur through oteautour to the
// neighbour and partner passes, which both strike through otecandidat. Each of these steps returns
// whether it changed something, so a caller can tell when a placement had no effect. Cells are
// numbered from 1 in tabcases, and 0 stands for no cell.
uint8_t elimpartenaires;

void grille::calccandidats() {
  if (gelcandidats || !tabcases) return;
  // 63 is six set bits, one per digit. The reset has its own loop so that resetting a later cell
  // cannot undo what an earlier placement changed in it.
  for (int16_t n = 1; n <= nbcases; ++n) tabcases[n].candidats = 63;
  for (int16_t n = 1; n <= nbcases; ++n)
    if (tabcases[n].valeur > 0) placechiffre(n, tabcases[n].valeur);
}

bool grille::estcandidat(int16_t n, int16_t d) const { return (candidats(n) & bitsur(d)) != 0; }

bool grille::placevaleur(int16_t n, int16_t d) {
  if (!tabcases) return false;
  bool change = false;
  if (tabcases[n].valeur != d) {
    tabcases[n].valeur = d;
    change = true;
  }
  tabcases[n].candidats = static_cast<uint16_t>(bitsur(d));
  // oteautour stands on the left so that it runs even when the value is new; to the right of
  // change it would be skipped.
  return oteautour(n, d) || change;
}

bool grille::oteautour(int16_t n, int16_t d) {
  // Both passes run before their results are joined, since a direct || would skip the partners
  // once a neighbour had changed.
  const bool voisins = otevoisins(n, d);
  const bool partenaires = otepartenaires(n, d);
  return voisins || partenaires;
}

bool grille::otevoisins(int16_t n, int16_t d) {
  if (!elimvoisins) return false;
  bool change = false;
  for (int16_t k = 0; k < NBVOISINS; ++k) {
    const int16_t c = voisin(n, k);
    if (c > 0 && casevide(c) && otecandidat(c, d)) change = true;
  }
  return change;
}

bool grille::otepartenaires(int16_t n, int16_t d) {
  if (contexte || elimpartenaires) return false;
  bool change = false;
  for (int16_t k = 0; k < NBSLOTSBCO - NBVOISINS; ++k) {
    const int16_t c = voisin2(n, k);
    if (c > 0 && casevide(c) && otecandidat(c, d)) change = true;
  }
  return change;
}

bool grille::otecandidat(int16_t c, int16_t d) {
  if (c <= 0 || !tabcases || caseremplie(c)) return false;
  const uint16_t avant = tabcases[c].candidats;
  const uint16_t apres = static_cast<uint16_t>(avant & complsur(d));
  if (apres == avant) return false;
  tabcases[c].candidats = apres;
  return true;
}

bool grille::changecandidats(int16_t n, uint16_t masque) {
  if (!tabcases || tabcases[n].candidats == masque) return false;
  tabcases[n].candidats = masque;
  return true;
}

bool grille::pleine() const {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].valeur == 0) return false;
  return true;
}

char* grille::textecandidats(int16_t n) const {
  ensemble chiffres(6);
  const uint16_t m = candidats(n);
  for (int16_t d = 1; d <= 6; ++d)
    if (m & bitsur(d)) chiffres.ajoute(d);
  return chiffres.texte();
}

int16_t grille::casemoinscand() {
  if (!tabcases || !pilecases || nbcases <= 0) return 0;
  tabpile.initzero(nbcases, pilecases);
  // 10 lies above the six candidates a cell can have, so the first empty cell sets the minimum.
  // With counts 3, 2, 2, 4, cell 2 restarts the pile, cell 3 joins it and cell 4 is passed over.
  int16_t meilleur = 10, compte = 0;
  for (int16_t n = 1; n <= nbcases; ++n) {
    if (caseremplie(n)) continue;
    const int16_t m = nbcandcase(n);
    if (m > meilleur) continue;
    if (m < meilleur) {
      tabpile.zero();
      compte = 0;
      meilleur = m;
    }
    tabpile.place(n);
    ++compte;
  }
  // Cut to the compte cells kept, so that the shuffle draws among the ties alone. A full grid
  // leaves compte at 0 and the result is 0.
  tabpile.init(compte, pilecases);
  tabpile.melange();
  return compte > 0 ? pilecases[0] : int16_t{0};
}

void grille::essaihasard() {
  // The draw needs a range: from 1 up to but not including nbhexas.
  if (!tabhexa || !tabcases || nbhexas < 2 || nbhexas > nbtabhexa) return;
  int16_t chiffres[6];
  tabshort melange;
  melange.init(6, chiffres);
  melange.suite(1);
  melange.melange();
  const int16_t k = static_cast<int16_t>(hasard(1, nbhexas));
  for (int i = 0; i < 6; ++i) setvaleur(tabhexa[k].cases[i], chiffres[i]);
}

void copieshorts(int16_t* destination, int16_t n, const int16_t* source) {
  for (int16_t i = 0; i < n; ++i) destination[i] = source[i];
}

void placetexte(chaine& t, int16_t colonne, const char* ajout) {
  // Columns count from 1: for column 21 the text is padded to 20 characters first.
  t.complete(static_cast<int16_t>(colonne - 1));
  t.ajoute(ajout);
}
