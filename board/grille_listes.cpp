// The name lists derived from the hexas and cells of a grid, the
// invalidations, the refresh before drawing and the complete build.
#include "board/grille.h"
#include "board/noms.h"
#include "board/topo.h"

// Builds the lists derived from the hexas on demand and drops them when the hexas or cells change.
// A list builder returns at once while its OK_ flag is set; otherwise it fills its lists and
// raises the flag, and the matching inv method empties them and lowers it. The cells come from the
// hexas, and the centres, neighbours and outer triangles need the cells. ftdessin and fttout
// string the builders together for drawing and for the complete build.
uint8_t gelrafraich;
// Non-zero keeps contex from turning context mode on, whatever contextedem asks for.
uint8_t contexoff;

namespace {

// The invalidation and build hooks: places kept for debugging sessions.
void crochetinvalidation(grille&) {}
void crochetconstruction(grille&) {}

}  // namespace

void grille::ftcases() {
  if (estvalide(OK_CASES)) return;
  chaine canon;
  for (maillon* m = listehexa.tete; m; m = m->suivant) {
    // The canonical names are written back into listehexa, so that the cells and the later lists
    // are derived from one form of each name.
    nomcanonlong(canon, m->texte);
    assigne(m->texte, canon.texte());
  }
  triangleshexas(listecases, listehexa);
  nbcases = static_cast<int16_t>(listecases.nombre());
  hexaspleins(listehexa, listehexap, listecases);
  comptehexas();
  valide(OK_CASES, 1);
}

void grille::ftcentres() {
  ftcases();
  if (estvalide(OK_CENTRES)) return;
  coinstriangles(listecentres, listecases);
  nbcentres = static_cast<int16_t>(listecentres.nombre());
  valide(OK_CENTRES, 1);
}

void grille::ftvois() {
  ftcases();
  if (estvalide(OK_VOIS)) return;
  tablevoisinage(listevois, listevoisctx, listecases, listehexa);
  valide(OK_VOIS, 1);
}

void grille::ftaretes() {
  if (estvalide(OK_ARETES)) return;
  lignesgrille(listehexa, listearetes, listecontour);
  valide(OK_ARETES, 1);
}

// Call ftcases first: unlike ftvois, this reads listecases as it stands and then marks the result
// valid.
void grille::ftext() {
  if (estvalide(OK_EXT)) return;
  triexterieurs(listetrous, listeext, listecases, listehexa);
  valide(OK_EXT, 1);
}

void grille::ftlistecouples() {
  ftcases();
  if (estvalide(OK_LISTECOUPLES)) return;
  // In context mode no partial hexa is a neighbour.
  liste aucune;
  adjacenceshexa(listecouples, listehexa, contexte ? aucune : listehexap);
  valide(OK_LISTECOUPLES, 1);
}

void grille::invcases() {
  listecases.vide();
  nbcases = 0;
  valide(OK_CASES, 0);
  // The centres are made from the cells, so they go with them.
  invcentres();
}

void grille::invhexap() {
  listehexap.vide();
  nbhexasp = 0;
  valide(OK_HEXAP, 0);
}

void grille::invcentres() {
  listecentres.vide();
  nbcentres = 0;
  valide(OK_CENTRES, 0);
}

void grille::invvois() {
  listevois.vide();
  listevoisctx.vide();
  valide(OK_VOIS, 0);
}

void grille::invaretes() {
  listearetes.vide();
  listecontour.vide();
  valide(OK_ARETES, 0);
}

void grille::invext() {
  listetrous.vide();
  listeext.vide();
  valide(OK_EXT, 0);
}

void grille::invlistecouples() {
  listecouples.vide();
  valide(OK_LISTECOUPLES, 0);
}

void grille::invsol() {
  listesol.vide();
  valide(OK_SOLUTIONS, 0);
}

// Drops the derived data but keeps listehexa, from which the next build starts. listesol is
// emptied too, so a caller that wants to keep solutions must copy them beforehand, as transforme
// does.
void grille::invtout() {
  libquatre();
  libbco();
  libtabcases();
  libtabhexa();
  libpaires();
  libcouples();
  invlistecouples();
  crochetinvalidation(*this);
  valide(OK_HEXACASES, 0);
  valide(OK_SOLAPPLIQUEES, 0);
  invext();
  invaretes();
  invvois();
  invsol();
  invhexap();
  invcentres();
  invcases();
}

void grille::vide() {
  invtout();
  listehexa.vide();
  nbhexas = nbhexastot = 0;
  valide(OK_CASES, 0);
}

// The lower the genre, the more goes: 1 starts with the hexas, 2 with the cells, 3 with the
// outlines, centres and solutions. 4 drops the tables and neighbour data but leaves the solution
// list, which is why chargecodes uses it after adding cells.
void grille::invgenre(int16_t genre) {
  if (genre < 1 || genre > 4) return;
  if (genre == 1) {
    listehexa.vide();
    nbhexas = nbhexastot = 0;
    valide(OK_CASES, 0);
    invhexap();
  }
  if (genre <= 2) {
    invcases();
    invhexap();
  }
  libtabcases();
  libtabhexa();
  libpaires();
  libbco();
  libcouples();
  libquatre();
  valide(OK_POS, 0);
  invvois();
  invlistecouples();
  valide(OK_HEXACASES, 0);
  crochetinvalidation(*this);
  valide(OK_PARTENAIRES, 0);
  if (genre <= 3) {
    invext();
    invaretes();
    invsol();
    invcentres();
    invsolcases();
  }
}

void grille::refaitlistes() {
  invtout();
  ftcases();
  ftcentres();
}

void grille::ftdessin() {
  if (gelrafraich) return;
  ftcases();
  ftcentres();
  fttabhexa();
  fttabcases();
  ftpos();
  if (estvalide(OK_SOLUTIONS)) ftniveau();
  rejouecoups();
  ftaretes();
}

// gelrafraich is not tested here, so the complete build runs even while ftdessin is frozen.
void grille::fttout() {
  fttabhexa();
  fttabcases();
  razcandidats();
  ftpaires();
  ftpartenaires();
  ftbco();
  ftcouples();
  ftquatre();
  ftsolcases();
  ftpile();
  crochetconstruction(*this);
  fthexacases();
  ftpos();
}

bool grille::contex() {
  const uint8_t avant = contexte;
  contexte = contextedem && !contexoff ? 1 : 0;
  contexcour = static_cast<char>(contexte);
  comptehexas();
  setbco("contex");
  // True when the mode flipped, which matters to the caller because ftlistecouples chooses its
  // partial hexas by contexte.
  return contexte != avant;
}
