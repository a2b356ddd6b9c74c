// The grid view's settings, definition, origins and box.
#include "front/grillevue.h"

#include "front/feuille.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"

namespace {

// Keeps a view's own settings beside those of the grid it builds on, and hands them over to it.
// Most setters store a value and pass it on at once, while raz and copie mainly change the stored
// values; appliquedef then loads the definition lines into the grid and reapplies threshold,
// rotation and cell size. The view last applied is remembered in derniercle and vuederniercle,
// which all views share, and the current one in grillecour with its number.
const int16_t seuils[] = {75, 80, 85, 90, 95, 100, 120};
const int nbseuils = sizeof seuils / sizeof seuils[0];

}  // namespace

grillevue::grillevue()
    : feuillevue(nullptr),
      numvue{0, 0, 0},
      origines{},
      taillemm(0),
      taillepx(0),
      taillemmf(0),
      taillemmpx(0),
      hautchiffre(0),
      seuilvue(0),
      rotvue(0),
      modeaff(0),
      chiffresbm(0),
      lettresvue(0),
      traitsfins(0) {
  raz();
}

grillevue::~grillevue() { raz(); }

// Leaves the sheet, numvue[0], taillemmf and taillemmpx as they were. The grid is not told of the
// new threshold, rotation or cell size here; appliquedef does that.
void grillevue::raz() {
  nomvue.vide();
  textevue.vide();
  textevue2.vide();
  listevue.vide();
  listevue2.vide();
  lignesdef.vide();
  clesvue.vide();
  clesvue2.vide();
  clesalias.vide();
  numvue[1] = numvue[2] = 0;
  for (float& o : origines) o = 0;
  taillemm = 0;
  taillepx = 15;
  hautchiffre = 10;
  rotvue = 0;
  seuilvue = 100;
  modeaff = MODE_TRIANGLES;
}

// source must be another view, since raz empties this one before anything is read. The origins end
// at 0, and the sheet and indices are not taken over.
void grillevue::copie(grillevue& source) {
  raz();
  setnom(source.nomvue.texte());
  textevue.affecte(source.textevue.texte());
  textevue2.affecte(source.textevue2.texte());
  clesvue2.transfere(source.clesvue2);
  clesalias.transfere(source.clesalias);
  lignesdef.copie(source.lignesdef);
  taillemm = source.taillemm;
  taillepx = source.taillepx;
  hautchiffre = source.hautchiffre;
  setrot(source.rotvue);
  seuilvue = source.seuilvue;
  modeaff = source.modeaff;
}

void grillevue::setnom(const char* t) {
  nomvue.affecte(t);
  grille::setnom(t);
}

void grillevue::setfeuille(int16_t index, feuille* page) {
  feuillevue = page;
  numvue[0] = numvue[1] = numvue[2] = index;
}

void grillevue::setindex(int16_t index) { numvue[1] = numvue[2] = index; }

// The digit height follows the cell: 40 pixels give 22.
void grillevue::settaille(int16_t mm, int16_t px) {
  taillepx = px;
  taillemm = mm;
  hautchiffre = tronque16(px * 0.55f);
  settaillecase(px);
}

// The sheet converts millimetres to pixels; without one the view keeps its old size.
void grillevue::settaillemm(int16_t mm) {
  if (!feuillevue) return;
  settaille(mm, feuillevue->mmenpixx(mm));
  taillemmf = mm;
  taillemmpx = feuillevue->mmenpixx(mm);
}

// Only a change reaches the grid here, whereas appliquedef passes rotvue on whatever it holds,
// which covers a reset by raz.
void grillevue::setrot(uint16_t degres) {
  if (degres == rotvue) return;
  rotvue = degres;
  grille::setrot(static_cast<int16_t>(degres));
}

void grillevue::setmodeaff(uint16_t mode) {
  modeaff = mode;
  if (mode == MODE_TRIANGLES) dispmarquestri();
  else if (mode == MODE_CERCLES) dispmarqueslignes();
}

// seuils must stay in ascending order for this search. From 97, p rests on 95, so '+' gives 100
// and '-' gives 90; at 120, '+' stays at 120.
int16_t grillevue::changeseuil(char pas) {
  // A threshold outside the table moves from the nearest entry below it.
  int p = 0;
  while (p + 1 < nbseuils && seuils[p + 1] <= seuilvue) ++p;
  int16_t nouveau = seuilvue;
  if (pas == '+') nouveau = seuils[p + 1 < nbseuils ? p + 1 : p];
  else if (pas == '-') nouveau = seuils[p > 0 ? p - 1 : 0];
  // What the grid returns is kept, not the value asked for.
  nouveau = grille::setseuil(nouveau);
  seuilvue = nouveau;
  ftniveau();
  return nouveau;
}

// The 0 matches neither sign, so changeseuil passes the value on without a step.
int16_t grillevue::setseuil(int16_t s) {
  seuilvue = s;
  return changeseuil(0);
}

// While the name and the view are the same as last time, lignesdef is not read again, even if its
// lines have changed.
void grillevue::appliquedef() {
  chaine cle;
  cle.affecte2(nomvue.texte(), ",");
  // The same name in another view is another grid to build.
  const bool neuve = !egali(cle.texte(), derniercle.texte()) || vuederniercle != this;
  if (neuve) {
    derniercle.affecte(cle.texte());
    vuederniercle = this;
    setfromgrivecdef(lignesdef);
  }
  grille::setseuil(seuilvue);
  grille::setrot(static_cast<int16_t>(rotvue));
  settaillecase(taillepx);
  if (!neuve) return;
  pointtrace(*this, "avant chargelistablo");
  chargelistablo();
}

void grillevue::reprenddef() {
  lignesdef.vide();
  lignesdef.copie(listedef);
}

void grillevue::litalias() {
  chaine alias;
  clesalias.valeur("alias", alias);
}

void grillevue::setorigine1(float x, float y) {
  origines[0] = x;
  origines[1] = y;
}

void grillevue::setorigines(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float o[6] = {x1, y1, x2, y2, x3, y3};
  for (int i = 0; i < 6; ++i) origines[i] = o[i];
}

void grillevue::origine1(feuille& page) const { page.setorigine(origines[0], origines[1]); }
void grillevue::origine2(feuille& page) const { page.setorigine(origines[2], origines[3]); }
void grillevue::origine3(feuille& page) const { page.setorigine(origines[4], origines[5]); }

// Any non-zero drapeau picks the second origin, never the third.
void grillevue::placeorigine(int16_t drapeau, feuille& page) const {
  if (drapeau == 0) origine1(page);
  else origine2(page);
}

// Screen y grows downwards, hence the reversed subtraction: a click 30 pixels right of the centre
// and 20 above it converts 30 and 20.
void grillevue::origineclic(int16_t x, int16_t y) {
  if (!feuillecour) return;
  const feuille& f = *feuillecour;
  setorigine1(f.pixenmmx(static_cast<int16_t>(x - f.centrex)), f.pixenmmy(static_cast<int16_t>(f.centrey - y)));
}

// Overwrites the shared rectgrille, with top and bottom exchanged: its haut comes from r.bas and
// its bas from r.haut.
void grillevue::cadremm(const feuille& page) {
  cadregri r;
  cadre(r);
  rectgrille.setgauche(tronque16(page.pixenmmx(static_cast<int16_t>(r.gauche))));
  rectgrille.setdroite(tronque16(page.pixenmmx(static_cast<int16_t>(r.droite))));
  rectgrille.sethaut(tronque16(page.pixenmmy(static_cast<int16_t>(r.bas))));
  rectgrille.setbas(tronque16(page.pixenmmy(static_cast<int16_t>(r.haut))));
}

// t is destroyed on return, so the caller receives a copy.
char* grillevue::texteorigines() const {
  chaine t;
  for (float o : origines) t.ajoute2(txtreel(o), ",");
  return copiech(t.texte());
}

// Fills the origins in the order texteorigines writes them, working on a copy of t.
void grillevue::litorigines(const char* t) {
  chaine reste;
  reste.affecte(t);
  for (float& o : origines) o = itemreel(reste.contenu);
}

void setgrillecour(grillevue* vue, int16_t index) {
  grillecour = vue;
  numgrillecour = index;
}

// index is not checked: it must lie from 0 to NBGRILLES - 1.
void choixgrille(int16_t index) { setgrillecour(&tabgrilles[index], index); }

void grillevide(int16_t index) { tabgrilles[index].nouvgrillevide(1); }

void tracedebutfin(int16_t n) {
  chaine t;
  t.affecte(n == 1 ? "DEBUT" : n == 2 ? "FIN" : "");
}

void tracedebutfin2(int16_t n, const char* a, const char* b) {
  chaine t;
  t.affecte2(a, b);
  tracedebutfin(n);
}

void tracepoints(const point* points, int16_t n) {
  chaine modele, t;
  for (int16_t i = 0; i < n; ++i) {
    modele.dieseint("//#:  x=#, y=#", i + 1);
    t.diese2int(modele.texte(), points[i].x, points[i].y);
  }
}

void chargelistablo() {}
