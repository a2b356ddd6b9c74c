// The grid object: construction and reset, settings and roses, per-cell
// accessors, clearing, text rows and columns, the box and small texts.
#include "board/grille.h"

#include <cstring>
#include <vector>

#include "board/grille_outils.h"
#include "board/masques.h"
#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

// The table pointers must be null before raz('C') runs: that mode releases nothing, and
// placerosaces, reached through settaillecase, already tests tabhexa.
grille::grille()
    : tabhexa(nullptr),
      tabcases(nullptr),
      tabcouples(nullptr),
      tabpaires{nullptr, nullptr},
      tabpairescour(nullptr),
      tabquatre(nullptr),
      bco{nullptr, nullptr},
      bcocour(nullptr),
      pilecases(nullptr),
      posmarqab{},
      posmarqaf{},
      octetsvalid{},
      nbtabhexa(0) {
  raz('C');
}

grille::~grille() { raz('N'); }

// 'C' is for a new object, whose validity bytes hold nothing yet; 'N' empties a living one through
// vide. The level fields are set here under 'C' only, while the counts and settings below are
// reset whatever the mode.
void grille::raz(int16_t mode) {
  if (mode == 'C') {
    tabpairescour = nullptr;
    bcocour = nullptr;
    std::memset(octetsvalid, 0, sizeof octetsvalid);
    niveau = niveaueff = 6;
    niveauaff = 0;
  } else if (mode == 'N') {
    vide();
  }
  contextedem = contexte = 0;
  nbhexas = nbhexasp = nbhexastot = nbcases = nbcentres = 0;
  nbcouples = nbcouplescc = nbcouplescp = 0;
  nbpaires[0] = nbpaires[1] = 0;
  nbquatre = nbquatre2 = 0;
  for (int16_t o : {OK_LIBRE0, OK_LIBRE5, OK_LIBRE12, OK_LIBRE17, OK_LIBRE19}) valide(o, 0);
  nblignes = nbcolonnes = 0;
  elimvoisins = 1;
  tabpairescour = nullptr;
  bcocour = nullptr;
  nom.vide();
  gelcandidats = 0;
  rotation = 0;
  bonus = 0;
  niveaufixe = 0;
  seuil = seuildemande = 100;
  seuilapplique = 0;
  taille = 40;
  settaillecase(40);
}

void grille::setnom(const char* t) { nom.affecte(t); }

void grille::settaillecase(int16_t t, int16_t) {
  taille = t;
  placerosaces();
}

void grille::placerosaces() {
  rosecase.init(6, taille);
  // The small radius is a third of taille, rounded to the nearest: 40 gives 13, while 41 gives 14
  // because 3 * 13 is below 40.
  int16_t r = static_cast<int16_t>(taille / 3);
  if (3 * r < taille - 1) ++r;
  rosepetite.init(6, r);
  rosecase.setmarque();
  rosepetite.setmarque();
  // Pixel positions come from the cell rose, so those already computed no longer hold once it
  // changes.
  if (tabhexa) invpos();
}

void grille::setrot(int16_t degres) {
  rotation = degres;
  geohexa::setrot(degres);
  rosecase.setrot(degres);
  rosepetite.setrot(degres);
  placerosaces();
}

int16_t grille::valeur(int16_t n) const { return tabcases ? tabcases[n].valeur : 0; }

void grille::setvaleur(int16_t n, int16_t v) {
  if (tabcases) tabcases[n].valeur = v;
}

uint8_t grille::estdonnee(int16_t n) const { return tabcases ? tabcases[n].donnee : 0; }

void grille::nondonnee(int16_t n) {
  if (tabcases) tabcases[n].donnee = 0;
}

uint16_t grille::candidats(int16_t n) const { return tabcases ? tabcases[n].candidats : 0; }

void grille::setcandidats(int16_t n, uint16_t masque) {
  if (tabcases) tabcases[n].candidats = masque;
}

uint16_t* grille::adrcandidats(int16_t n) { return tabcases ? &tabcases[n].candidats : nullptr; }

// A mask outside 0 to 63 counts as 0, which keeps the index inside the table of six-digit masks.
int16_t grille::nbcandidats(int32_t masque) { return masque >= 0 && masque <= 63 ? nbbits[masque] : 0; }

int16_t grille::xpixcase(int16_t n) const { return tabcases ? tabcases[n].x : 0; }

int16_t grille::ypixcase(int16_t n) const { return tabcases ? tabcases[n].y : 0; }

bool grille::caseab(int16_t n) const { return contienti(listecases.element(n), ":AB"); }

int16_t grille::indicecase(const char* t) const { return static_cast<int16_t>(listecases.indice(t)); }

int16_t grille::indicehexa(const char* t) const { return static_cast<int16_t>(listehexa.indice(t)); }

int16_t grille::voisin(int16_t n, int16_t k) const { return bcocour ? bcocour[n][k] : 0; }

// k counts from the first partner slot: 0 to 2 read slots 12 to 14.
int16_t grille::voisin2(int16_t n, int16_t k) const { return bcocour ? bcocour[n][NBVOISINS + k] : 0; }

int16_t grille::xhexa(int16_t k) const { return tabhexa ? tabhexa[k].x : 0; }

int16_t grille::yhexa(int16_t k) const { return tabhexa ? tabhexa[k].y : 0; }

void grille::videcase(int16_t n) {
  casegri* c = cellule(n);
  if (!c) return;
  c->valeur = 0;
  c->donnee = 0;
  c->candidats = 63;
  c->val = 0;
  c->niv = 0;
}

// Goes further than videcase: the position, the text coordinates and the partner slots of both
// neighbour tables are cleared too. Slots 0 to 11, the cells around the corners, keep their
// contents.
void grille::razcase(int16_t n) {
  casegri* c = cellule(n);
  if (!c) return;
  videcase(n);
  c->x = c->y = 0;
  c->ligne = c->colonne = c->rang = 0;
  for (lignebco* t : bco)
    if (t)
      for (int k = NBVOISINS; k < NBSLOTSBCO; ++k) t[n][k] = 0;
}

// Givens survive. The candidates are reset last, once the entered digits are gone.
void grille::effacejeu() {
  if (!tabcases) return;
  for (int16_t n = 1; n <= nbcases; ++n)
    if (!tabcases[n].donnee) tabcases[n].valeur = 0;
  razcandidats();
}

// Every filled cell becomes a given and every empty one loses the flag, so a later effacejeu keeps
// the digits present now.
void grille::figejeu() {
  if (!tabcases) return;
  for (int16_t n = 1; n <= nbcases; ++n) tabcases[n].donnee = tabcases[n].valeur > 0 ? 1 : 0;
}

void grille::videcases() {
  for (int16_t n = 0; n <= nbcases; ++n) videcase(n);
  contextedem = 0;
  contex();
}

void grille::raztout() {
  if (!tabhexa) return;
  // Context mode may have changed the count since the table was made.
  const int16_t compte = nbhexastot < nbtabhexa ? nbhexastot : nbtabhexa;
  for (int16_t r = 0; r <= compte; ++r) tabhexa[r] = hexagri{};
  videcases();
  // videcases leaves positions and partner slots alone, hence this second pass, which includes row
  // 0.
  for (int16_t n = 0; n <= nbcases; ++n) razcase(n);
  effacemarques();
}

void grille::libtout() {
  if (tabhexa) {
    libtabcases();
    libtabhexa();
    libpile();
    libbco();
    gelcandidats = 0;
  }
  libpaires();
  libquatre();
  libcouples();
  libbco();
}

// The old tables are released before new ones are made, and raztout must follow creatabhexa
// because it returns at once while tabhexa is null.
void grille::refaittables() {
  libtout();
  creatabcases();
  creatabhexa();
  ftpile();
  libbco();
  gelcandidats = 0;
  raztout();
  calcbonushexa();
}

void grille::comptehexas() {
  nbhexas = static_cast<int16_t>(listehexa.nombre());
  // In context mode the second list counts for nothing, so nbhexastot equals nbhexas.
  nbhexasp = contexte ? int16_t{0} : static_cast<int16_t>(listehexap.nombre());
  nbhexastot = static_cast<int16_t>(nbhexas + nbhexasp);
}

int16_t grille::nbvides() const {
  int16_t k = 0;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].valeur <= 0) ++k;
  return k;
}

int16_t grille::nbdonnees() const {
  int16_t k = 0;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].donnee) ++k;
  return k;
}

void grille::comptedonnees() const { nbdonnees(); }

// Walks the node path in the name up to the colon, in half steps across and rows up: "AB:AF" gives
// X = 2 + 1 = 3 and Y = 0 + 1 = 1. Characters other than A to F, digits included, are skipped, so
// a run-length name must be expanded first. A null name reads as the origin, and a genre other
// than 'X' or 'Y' gives 0.
int16_t grille::coordsnom(int16_t genre, const char* t) {
  static const int16_t pas[6][2] = {{2, 0}, {1, 1}, {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}};
  int32_t x = 0, y = 0;
  for (const char* c = t ? t : ""; *c && *c != ':'; ++c) {
    const int d = majcar(*c) - 'A';
    if (d < 0 || d > 5) continue;
    x += pas[d][0];
    y += pas[d][1];
  }
  if (genre == 'X') return static_cast<int16_t>(x);
  return genre == 'Y' ? static_cast<int16_t>(y) : int16_t{0};
}

// Rows grow downward while y grows upward, hence the minus sign, and an ":AF" triangle hangs below
// its node, hence its extra row. The second loop shifts everything to start at 1: "C:AB" and ":AB"
// first get row and column 0, 0 and 1, 1, then 1, 1 and 2, 2.
void grille::lignescases() {
  nblignes = nbcolonnes = 0;
  if (!tabcases || nbcases <= 0) return;
  int16_t minligne = 0, mincolonne = 0;
  pourchaque(listecases, [&](int16_t n, const char* t) {
    if (n > nbcases) return;
    casegri& c = tabcases[n];
    c.colonne = static_cast<int16_t>(coordsnom('X', t) + 1);
    c.ligne = static_cast<int16_t>(1 - coordsnom('Y', t) + (contienti(t, ":AF") ? 1 : 0));
    if (n == 1 || c.ligne < minligne) minligne = c.ligne;
    if (n == 1 || c.colonne < mincolonne) mincolonne = c.colonne;
  });
  for (int16_t n = 1; n <= nbcases; ++n) {
    casegri& c = tabcases[n];
    c.ligne = static_cast<int16_t>(c.ligne - minligne + 1);
    c.colonne = static_cast<int16_t>(c.colonne - mincolonne + 1);
    // Only a sort key for now; rangscases replaces it with the place within the row.
    c.rang = c.colonne;
    if (c.ligne > nblignes) nblignes = c.ligne;
    if (c.colonne > nbcolonnes) nbcolonnes = c.colonne;
  }
}

// Sorts the cells of each text row by column, then numbers them from 1, so columns 1, 2 and 4
// become ranks 1, 2 and 3. Ranks are written only after the row is sorted, since rang still holds
// the columns being compared.
void grille::rangscases() {
  lignescases();
  if (!tabcases) return;
  std::vector<int16_t> rangee(static_cast<size_t>(nbcases > 0 ? nbcases : 0));
  for (int16_t l = 1; l <= nblignes; ++l) {
    size_t k = 0;
    for (int16_t n = 1; n <= nbcases; ++n)
      if (tabcases[n].ligne == l) rangee[k++] = n;
    for (bool echange = true; echange;) {
      echange = false;
      for (size_t i = 1; i < k; ++i)
        if (tabcases[rangee[i - 1]].rang > tabcases[rangee[i]].rang) {
          std::swap(rangee[i - 1], rangee[i]);
          echange = true;
        }
    }
    for (size_t i = 0; i < k; ++i) tabcases[rangee[i]].rang = static_cast<int16_t>(i + 1);
  }
}

// The box of the cell centres, widened by taille on all four sides: centres from -20 to 20 with
// taille 40 give -60 to 60. Without cells it is all zeros.
void grille::cadre(cadregri& r) const {
  r = cadregri{};
  if (!tabcases || nbcases <= 0) return;
  int32_t xmin = tabcases[1].x, xmax = xmin, ymin = tabcases[1].y, ymax = ymin;
  for (int16_t n = 2; n <= nbcases; ++n) {
    xmin = mini(xmin, tabcases[n].x);
    xmax = maxi(xmax, tabcases[n].x);
    ymin = mini(ymin, tabcases[n].y);
    ymax = maxi(ymax, tabcases[n].y);
  }
  r.gauche = xmin - taille;
  r.droite = xmax + taille;
  r.haut = ymax + taille;
  r.bas = ymin - taille;
}

// The search starts from 0, the origin, so the result is never positive. The second bound matters
// when nbhexas has outgrown the table made earlier.
int16_t grille::xminhexa() const {
  int16_t v = 0;
  for (int16_t k = 1; tabhexa && k <= nbhexas && k <= nbtabhexa; ++k)
    if (tabhexa[k].x < v) v = tabhexa[k].x;
  return v;
}

int16_t grille::ymaxhexa() const {
  int16_t v = 0;
  for (int16_t k = 1; tabhexa && k <= nbhexas && k <= nbtabhexa; ++k)
    if (tabhexa[k].y > v) v = tabhexa[k].y;
  return v;
}

int16_t grille::xmincase() const {
  int16_t v = 0;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].x < v) v = tabcases[n].x;
  return v;
}

// Starts at 0 like ymaxhexa, so cells lying wholly below the origin still give 0.
int16_t grille::ymaxcase() const {
  int16_t v = 0;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n)
    if (tabcases[n].y > v) v = tabcases[n].y;
  return v;
}

// For row 3, column 5 and rank 2, a non-zero drapeau gives "L3", milieu, "C5"; zero gives "L3",
// milieu, "-P2". The rank is meaningful only after rangscases.
void grille::textecase(chaine& t, int16_t drapeau, int16_t n, const char* milieu) const {
  const casegri* c = cellule(n);
  t.affecte3("L", txtint(c ? c->ligne : 0), milieu);
  if (drapeau) t.ajoute2("C", txtint(c ? c->colonne : 0));
  else t.ajoute2("-P", txtint(c ? c->rang : 0));
}

// One number per cell in cell order with no separator, 0 marking an empty cell, so the place in
// the text identifies the cell.
int16_t grille::textevaleurs(chaine& t) const {
  std::string s;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) s += txtint(tabcases[n].valeur);
  t.affecte(s.c_str());
  return nbcases;
}

// Modes other than 1 leave the grid untouched. The old contents go first, then the definition is
// read from a single token; the cell list is built before the cell table, whose rows follow its
// order.
bool grille::nouvgrillevide(int16_t mode) {
  if (mode != 1) return false;
  vide();
  liste jetons;
  jetons.ajoute("X");
  setfromgrivecdef(jetons);
  ftcases();
  fttabhexa();
  fttabcases();
  fthexacases();
  return true;
}

void pointtrace(grille&, const char*) {}
