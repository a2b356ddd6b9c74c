// Tables for solving aids: pairs of cells facing each other across a hexa,
// partner slots, groups of four cells, couples of neighbouring hexas and the
// cell stack. Every release nulls what it frees and clears its byte, so no
// table is freed twice.
#include <string>

#include "board/grille.h"
#include "board/grille_outils.h"
#include "board/topo.h"
#include "board/topo_outils.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"

namespace {

// The cell numbers of the first comma items of a line.
void numeroscases(const indexnoms& cases, const char* ligne, int16_t* sortie, int n) {
  // Each turn takes the next field off reste, and a name missing from cases stores 0, so sortie
  // gets n values whatever the line holds.
  chaine reste, item;
  reste.affecte(ligne);
  for (int k = 0; k < n; ++k) {
    item.champ(reste.contenu);
    sortie[k] = cases.indice(item.texte());
  }
}

// Into the first of the three partner slots holding 0.
void placepartenaire(lignebco& ligne, int16_t c) {
  // Once all the partner slots are taken, c is dropped without a sign to the caller; placing 0
  // changes nothing.
  for (int k = NBVOISINS; k < NBSLOTSBCO; ++k)
    if (ligne[k] == 0) {
      ligne[k] = c;
      return;
    }
}

// The cell numbers of the triangles of a node, each in the first free slot.
void casesnoeud(const indexnoms& cases, const char* noeud, tabshort& slots) {
  // slots must already be tied to an array. Triangles outside the grid give 0 and are skipped, so
  // they take no slot.
  chaine tri;
  trianglesnoeud(tri, noeud);
  pourchaqueitem(tri.texte(), [&](const char* t) {
    const int16_t c = cases.indice(t);
    if (c > 0) slots.place(c);
  });
}

}  // namespace

void grille::ftpaires() {
  if (estvalide(OK_PAIRES) && tabpaires[0]) return;
  ftcases();
  calcpaires();
}

// Builds both pair lists, sorts them before numbering, and keeps contexteok when contexte is set,
// toutes otherwise. Both tables receive the same pairs from index 1, and the extra element leaves
// index 0 zeroed.
void grille::calcpaires() {
  libpaires();
  liste toutes, contexteok;
  paireshx(toutes, contexteok, listecases, listehexa);
  toutes.trie();
  contexteok.trie();
  liste& choisie = contexte ? contexteok : toutes;
  const int16_t compte = static_cast<int16_t>(choisie.nombre());
  nbpaires[0] = nbpaires[1] = compte;
  for (pairecases*& t : tabpaires) t = new pairecases[static_cast<size_t>(compte) + 1]();
  tabpairescour = tabpaires[0];
  valide(OK_PAIRES, 1);
  const indexnoms cases(listecases);
  pourchaque(choisie, [&](int16_t i, const char* ligne) {
    int16_t ab[2];
    numeroscases(cases, ligne, ab, 2);
    for (pairecases* t : tabpaires) t[i] = {ab[0], ab[1]};
  });
  tabpairescour = tabpaires[contexte ? 1 : 0];
}

void grille::libpaires() {
  if (tabpaires[0] || tabpaires[1]) {
    delete[] tabpaires[0];
    delete[] tabpaires[1];
  }
  tabpaires[0] = tabpaires[1] = tabpairescour = nullptr;
  valide(OK_PAIRES, 0);
  // Partner slots are derived from the pairs, so they must not outlive them.
  invpartenaires();
}

void grille::ftpartenaires() {
  if (estvalide(OK_PARTENAIRES)) return;
  // Both sources must exist before the fill: the pairs to read and the neighbour tables whose last
  // slots receive them.
  ftpaires();
  ftbco();
  remplpartenaires();
}

void grille::remplpartenaires() {
  // placepartenaire fills only slots holding 0, so without this clearing a second run would store
  // the same partners again.
  invpartenaires();
  const int k = contexte ? 1 : 0;
  const pairecases* paires = tabpaires[k];
  for (int16_t i = 1; paires && i <= nbpaires[k]; ++i) {
    const int16_t a = paires[i].a, b = paires[i].b;
    // Keeps the row indexes inside the tables. For a pair {3, 17}, row 3 then gains 17 and row 17
    // gains 3, in each table present.
    if (a < 0 || a > nbcases || b < 0 || b > nbcases) continue;
    for (lignebco* t : bco) {
      if (!t) continue;
      placepartenaire(t[a], b);
      placepartenaire(t[b], a);
    }
  }
  valide(OK_PARTENAIRES, 1);
}

void grille::invpartenaires() {
  // Slots below NBVOISINS are left alone: they hold the neighbours, which do not depend on the
  // pairs.
  for (lignebco* t : bco)
    for (int16_t n = 1; t && n <= nbcases; ++n)
      for (int k = NBVOISINS; k < NBSLOTSBCO; ++k) t[n][k] = 0;
  valide(OK_PARTENAIRES, 0);
}

void grille::ftquatre() {
  if (estvalide(OK_QUATRE) && tabquatre) return;
  // With contexte set there are no groups: the table stays null, nbquatre is 0 and the byte stays
  // clear, so each call comes back through here.
  if (contexte) {
    libquatre();
    return;
  }
  ftcases();
  liste lignes;
  triopposes(lignes, listecases, listehexa);
  calcquatre(lignes);
}

void grille::calcquatre(liste& lignes) {
  libquatre();
  nbquatre = static_cast<int16_t>(lignes.nombre());
  tabquatre = new lignequatre[static_cast<size_t>(nbquatre) + 1]();
  valide(OK_QUATRE, 1);
  const indexnoms cases(listecases);
  pourchaque(lignes, [&](int16_t i, const char* ligne) { numeroscases(cases, ligne, tabquatre[i], 4); });
}

void grille::libquatre() {
  delete[] tabquatre;
  tabquatre = nullptr;
  valide(OK_QUATRE, 0);
  nbquatre = nbquatre2 = 0;
}

void grille::ftcouples() {
  if (estvalide(OK_COUPLES) && tabcouples) return;
  ftlistecouples();
  calccouples();
}

// Turns each listed couple into a line of numbers: the two cells its nodes share, smaller first,
// then four slots from each node once the shared cells are taken out. The table is allocated last,
// when the number of lines is known.
void grille::calccouples() {
  ftlistecouples();
  nbcouplescc = nbcouplescp = 0;
  listecouples.trie();
  const indexnoms cases(listecases);
  liste lignes;
  bool pleinplein = true;
  chaine reste, h, n;
  int16_t casesh[6], casesn[6];
  tabshort th, tn;
  for (maillon* m = listecouples.tete; m; m = m->suivant) {
    reste.affecte(m->texte);
    // A line without either prefix keeps the kind of the line before it.
    if (mangeprefixe(reste.contenu, "cc:")) pleinplein = true;
    else if (mangeprefixe(reste.contenu, "cp:")) pleinplein = false;
    h.champ(reste.contenu);
    n.champ(reste.contenu);
    th.initzero(6, casesh);
    tn.initzero(6, casesn);
    casesnoeud(cases, h.texte(), th);
    casesnoeud(cases, n.texte(), tn);
    th.trie();
    tn.trie();
    tn.tasse();
    // Keeps the last two shared cells met: for 9 then 10, ancien is 9 and recent 10. With fewer
    // than two, ancien stays 0 and the couple is neither stored nor counted.
    int16_t recent = 0, ancien = 0;
    for (int16_t c : casesh)
      if (c > 0 && tn.contient(c)) {
        ancien = recent;
        recent = c;
      }
    if (!ancien) continue;
    const int16_t petit = ancien < recent ? ancien : recent, grand = ancien < recent ? recent : ancien;
    std::string ligne = std::string(txtint(petit)) + "," + txtint(grand) + ",";
    for (int16_t c : {petit, grand}) {
      th.otevaleur(c);
      tn.otevaleur(c);
    }
    for (int k = 0; k < 4; ++k) ligne += std::string(txtint(casesh[k])) + ",";
    for (int k = 0; k < 4; ++k) ligne += std::string(txtint(casesn[k])) + ",";
    lignes.ajoute(ligne.c_str());
    ++(pleinplein ? nbcouplescc : nbcouplescp);
  }
  libcouples();
  nbcouples = static_cast<int16_t>(lignes.nombre());
  tabcouples = new lignecouple[static_cast<size_t>(nbcouples) + 1]();
  valide(OK_COUPLES, 1);
  pourchaque(lignes, [&](int16_t c, const char* ligne) {
    reste.affecte(ligne);
    for (int16_t& v : tabcouples[c]) v = static_cast<int16_t>(itement(reste.contenu));
  });
}

void grille::libcouples() {
  delete[] tabcouples;
  tabcouples = nullptr;
  valide(OK_COUPLES, 0);
}

void grille::ftpile() {
  if (estvalide(OK_PILE) && pilecases) return;
  creapile();
}

void grille::creapile() {
  libpile();
  const int16_t compte = nbcases > 0 ? nbcases : int16_t{0};
  pilecases = new int16_t[static_cast<size_t>(compte) + 1]();
  pile.setpas(compte);
  valide(OK_PILE, 1);
  tabpile.initzero(compte, pilecases);
}

void grille::libpile() {
  delete[] pilecases;
  pilecases = nullptr;
  // tabpile works on pilecases, so it is detached here and does not keep pointing at the freed
  // array.
  tabpile.init(0, nullptr);
  valide(OK_PILE, 0);
  pile.vide();
}

// The cell stack is not released here; libtabcases does that together with the cells.
void grille::libtables() {
  libpaires();
  libquatre();
  libcouples();
  libbco();
}

void grille::textepartenaires(chaine& t) const {
  std::string s;
  for (int16_t n = 1; bcocour && n <= nbcases; ++n) {
    s += std::string("//") + txtintn(n, 3) + " ";
    for (int k = NBVOISINS; k < NBSLOTSBCO; ++k) s += std::string(txtint(bcocour[n][k])) + ",";
  }
  t.affecte(s.c_str());
}
