// The allocated tables that the play and the drawing read: cells, hexas with
// their cell slots, neighbours, positions, and the solutions in the cells.
#include <cstring>

#include "board/grille.h"
#include "board/grille_outils.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

namespace {

// The value of a solution entry: digit "," rating.
void litsolution(const char* valeur, int16_t& chiffre, int16_t& note) {
  // For "5,12" the digit is 5 and the rating 12; casesversol writes entries in this same form.
  chaine reste;
  reste.affecte(valeur);
  chiffre = static_cast<int16_t>(itement(reste.contenu));
  note = static_cast<int16_t>(itement(reste.contenu));
}

}  // namespace

void grille::fttabcases() {
  if (estvalide(OK_TABCASES) && tabcases) return;
  ftcases();
  creatabcases();
}

// Cells are numbered from 1, so the table has one element more than nbcases; element 0 is reset
// too.
void grille::creatabcases() {
  libtabcases();
  tabcases = new casegri[static_cast<size_t>(nbcases > 0 ? nbcases : 0) + 1]();
  valide(OK_TABCASES, 1);
  for (int16_t n = 0; n <= nbcases; ++n) razcase(n);
  razcandidats();
  lignescases();
  effacemarques();
}

void grille::libtabcases() {
  // The stack is sized by the cell count: it goes with the cell table, also
  // when it was made before the table, so a later grid never reuses it.
  libpile();
  if (!tabcases) return;
  delete[] tabcases;
  tabcases = nullptr;
  valide(OK_TABCASES, 0);
  for (int16_t o : {OK_LIBRE12, OK_LIBRE17, OK_LIBRE19}) valide(o, 0);
  // Positions and applied solutions live in the cells just freed, so their bytes are cleared to
  // have them worked out again for the next table.
  valide(OK_POS, 0);
  valide(OK_SOLAPPLIQUEES, 0);
  seuilapplique = 0;
}

void grille::razcandidats() {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) tabcases[n].candidats = 0;
}

void grille::fttabhexa() {
  if (estvalide(OK_TABHEXA) && tabhexa) return;
  ftcases();
  creatabhexa();
}

void grille::creatabhexa() {
  libtabhexa();
  nbhexastot = static_cast<int16_t>(nbhexas + nbhexasp);
  tabhexa = new hexagri[static_cast<size_t>(nbhexastot > 0 ? nbhexastot : 0) + 1]();
  // nbtabhexa keeps the allocated size, which bounds later loops even if nbhexastot changes.
  nbtabhexa = nbhexastot;
  valide(OK_TABHEXA, 1);
  valide(OK_HEXACASES, 0);
}

void grille::libtabhexa() {
  if (!tabhexa) return;
  delete[] tabhexa;
  tabhexa = nullptr;
  valide(OK_TABHEXA, 0);
  valide(OK_POS, 0);
  nbtabhexa = 0;
  valide(OK_HEXACASES, 0);
}

void grille::fthexacases() {
  if (estvalide(OK_HEXACASES)) return;
  fttabhexa();
  remplhexacases();
}

// Numbers the full hexas first, then the partial ones with the same counter. A full hexa keeps a 0
// where a cell is missing, so slots keep their place; a partial one packs the cells it has.
// Numbers 7, 0, 9 stay 7, 0, 9 in a full hexa, whose nb is 6, but become 7, 9 with nb 2 in a
// partial one.
void grille::remplhexacases() {
  if (!tabhexa) return;
  const indexnoms cases(listecases);
  chaine tri;
  int16_t r = 0;
  auto remplit = [&](const char* noeud, bool plein) {
    if (++r > nbtabhexa) return;
    hexagri& h = tabhexa[r];
    for (int16_t& c : h.cases) c = 0;
    int16_t k = 0;
    trianglesnoeud(tri, noeud);
    pourchaqueitem(tri.texte(), [&](const char* t) {
      const int16_t c = cases.indice(t);
      if (k < 6 && (plein || c > 0)) h.cases[k++] = c;
    });
    h.nb = plein ? int16_t{6} : k;
  };
  for (maillon* m = listehexa.tete; m && r < nbhexas; m = m->suivant) remplit(m->texte, true);
  for (maillon* m = listehexap.tete; m && r < nbhexastot; m = m->suivant) remplit(m->texte, false);
  valide(OK_HEXACASES, 1);
}

void grille::invhexacases() {
  for (int16_t r = 1; tabhexa && r <= nbtabhexa; ++r)
    for (int16_t& c : tabhexa[r].cases) c = 0;
  valide(OK_HEXACASES, 0);
}

void grille::ftbco() {
  if (!estvalide(OK_BCO) || !bco[0]) {
    ftvois();
    creatbco();
  }
  // Also runs when the tables already exist, so bcocour ends on the first table either way.
  setbco("ftbco");
}

void grille::creatbco() {
  libbco();
  const size_t lignes = static_cast<size_t>(nbcases > 0 ? nbcases : 0) + 1;
  for (lignebco*& t : bco) t = new lignebco[lignes]();
  // Both tables are filled alike: the lines are read once.
  remplbco(bco[0], contexte ? listevoisctx : listevois);
  std::memcpy(bco[1], bco[0], lignes * sizeof(lignebco));
  bcocour = bco[0];
  // The new rows have empty partner slots, so ftpartenaires must fill them again.
  valide(OK_PARTENAIRES, 0);
  valide(OK_BCO, 1);
  setbco("creatbco");
}

void grille::remplbco(lignebco* table, liste& lignes) {
  const indexnoms cases(listecases);
  tabshort slots;
  pourchaque(lignes, [&](const char* ligne) {
    // The first item names the row; a line without items names "".
    int32_t a = -1;
    pourchaqueitem(ligne, [&](const char* item) {
      // An unknown row name gives 0, so its neighbours go into row 0, which no cell uses.
      if (a < 0) {
        a = cases.indice(item);
        if (a <= nbcases) slots.initzero(NBVOISINS, table[a]);
        return;
      }
      // Names without a cell give 0 and are skipped, so they take up no slot.
      const int16_t c = static_cast<int16_t>(cases.indice(item));
      if (a <= nbcases && c > 0) slots.placeunique(c);
    });
    if (a < 0) slots.initzero(NBVOISINS, table[0]);
  });
}

void grille::libbco() {
  if (bco[0] || bco[1]) {
    delete[] bco[0];
    delete[] bco[1];
  }
  bco[0] = bco[1] = nullptr;
  // bcocour points into bco[0] and must not outlive it.
  bcocour = nullptr;
  valide(OK_PARTENAIRES, 0);
  valide(OK_BCO, 0);
}

void grille::setbco(const char*) { bcocour = bco[0]; }

void grille::ftpos() {
  if (estvalide(OK_POS)) return;
  // Both tables must exist first: calcpos returns without setting OK_POS when either is null.
  fttabcases();
  fttabhexa();
  calcpos();
}

void grille::calcpos() {
  if (!tabcases || !tabhexa) return;
  pourchaque(listecases, [&](int16_t n, const char* t) {
    if (n <= nbcases) centretri(t, tabcases[n].x, tabcases[n].y);
  });
  // r runs on from the full hexas to the partial ones, as in remplhexacases, so each position
  // lands on the hexa holding the matching slots.
  int16_t r = 0;
  for (maillon* m = listehexa.tete; m && r < nbhexas && r < nbtabhexa; m = m->suivant) {
    ++r;
    posnom(m->texte, tabhexa[r].x, tabhexa[r].y);
  }
  for (maillon* m = listehexap.tete; m && r < nbhexastot && r < nbtabhexa; m = m->suivant) {
    ++r;
    posnom(m->texte, tabhexa[r].x, tabhexa[r].y);
  }
  valide(OK_POS, 1);
}

void grille::invpos() {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) tabcases[n].x = tabcases[n].y = 0;
  for (int16_t r = 1; tabhexa && r <= nbtabhexa; ++r) tabhexa[r].x = tabhexa[r].y = 0;
  valide(OK_POS, 0);
}

// Leaves valeur untouched: only the solution digit, its rating and the given mark are cleared.
void grille::invsolcases() {
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    tabcases[n].val = tabcases[n].niv = 0;
    tabcases[n].donnee = 0;
  }
  valide(OK_SOLAPPLIQUEES, 0);
}

void grille::razsolcases() {
  fttabcases();
  invsolcases();
}

// Clears first, so a cell missing from listesol keeps nothing from an earlier run; entries with no
// "=" or an unknown name are passed over.
void grille::solverscases() {
  fttabcases();
  invsolcases();
  const indexnoms cases(listecases);
  chaine cle;
  for (maillon* m = listesol.tete; m; m = m->suivant) {
    const int16_t egal = poscar(m->texte, '=');
    if (egal <= 0) continue;
    // poscar counts from 1: in "AB=5,12" egal is 3, so the name is the first 2 characters and the
    // value starts at offset 3.
    cle.affecten(m->texte, static_cast<int16_t>(egal - 1));
    const int16_t n = cases.indice(cle.texte());
    if (n <= 0 || n > nbcases) continue;
    litsolution(m->texte + egal, tabcases[n].val, tabcases[n].niv);
    tabcases[n].donnee = 1;
  }
  valide(OK_SOLAPPLIQUEES, 1);
  appliqueseuil();
}

// Without valid solutions the cells are cleared; with them, the list is copied into the cells only
// if that has not been done yet.
void grille::ftsolcases() {
  if (!estvalide(OK_SOLUTIONS)) {
    fttabcases();
    razsolcases();
  } else if (!estvalide(OK_SOLAPPLIQUEES)) {
    solverscases();
  }
}

void grille::ftniveau() {
  if (!estvalide(OK_SOLUTIONS)) {
    valide(OK_SOLAPPLIQUEES, 0);
    return;
  }
  ftsolcases();
  if (!ftseuil()) appliqueseuil();
}

void grille::casesversol() {
  // Without cells there is nothing to read: the solutions already held stay.
  if (!tabcases) return;
  invsol();
  pourchaque(listecases, [&](int16_t n, const char* t) {
    if (n > nbcases) return;
    const casegri& c = tabcases[n];
    // Cells known only by the digit they hold keep it as their solution.
    const int16_t chiffre = c.val > 0 ? c.val : c.valeur;
    if (chiffre <= 0) return;
    chaine v;
    v.affecte3(txtint(chiffre), ",", txtint(c.niv));
    listesol.fixe(t, v.texte());
  });
  valide(OK_SOLUTIONS, 1);
  // The cells are the source of this list, so marking it applied keeps ftsolcases from writing it
  // back over them.
  valide(OK_SOLAPPLIQUEES, 1);
}
