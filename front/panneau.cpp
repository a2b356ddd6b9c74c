/*
 * Lays out, creates and updates the column of controls beside the board, all driven by the table
 * controlespanneau. disposepanneau walks down the rows, moving ypanneau and recording places;
 * creepanneau turns those places into windows and stores each handle through the table. From then
 * on etatboutons compares the mode and page with the last ones it saw and enables or shows
 * controls accordingly. The texts drawn around the controls use the positions the layout left in
 * globals, so the layout has to run before the drawing.
 */
#include "front/panneau.h"

#include "board/grillesint.h"
#include "front/appli.h"
#include "front/chronos.h"
#include "front/fenprinc.h"
#include "front/gdi.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/porteurs.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/textemessage.h"
#include "front/toolty.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/nombres.h"

// In creation order; the layout below places them in this order.
const controle controlespanneau[NBCONTROLES] = {
    {36, 0, "FR/EN", "Language", "Langue", 0, EXISTE_TOUJOURS, ACTIF_HORSPAGES, VU_JEU, &hwndlangue},
    {34, 0, "Gr1", "Select grid #", "Sélec. grille ", 1, EXISTE_GRILLES, ACTIF_HORSPAGES, VU_JEU, &hwndgri[0]},
    {31, 0, "Gr2", "Select grid #", "Sélec. grille ", 2, EXISTE_GRILLES, ACTIF_HORSPAGES, VU_JEU, &hwndgri[1]},
    {33, 0, "Gr3", "Select grid #", "Sélec. grille ", 3, EXISTE_GRILLES, ACTIF_HORSPAGES, VU_JEU, &hwndgri[2]},
    {32, 0, "Gr4", "Select grid #", "Sélec. grille ", 4, EXISTE_GRILLES, ACTIF_HORSPAGES, VU_JEU, &hwndgri[3]},
    {30, 0, "Gr5", "Select grid #", "Sélec. grille ", 5, EXISTE_GRILLES, ACTIF_HORSPAGES, VU_JEU, &hwndgri[4]},
    {21, 0, "-", "Smaller", "Diminuer", 0, EXISTE_TOUJOURS, ACTIF_MOINS, VU_JEU, &hwndmoins},
    {10, 0, "+", "Bigger", "Agrandir", 0, EXISTE_TOUJOURS, ACTIF_PLUS, VU_JEU, &hwndplus},
    {24, 0, "?", "Game rules", "Règle du jeu", 0, EXISTE_TOUJOURS, ACTIF_TOUJOURS, VU_JEU, &hwndregle},
    {12, 0, "I", "Information...", "Informations...", 0, EXISTE_TOUJOURS, ACTIF_JEU, VU_JEU, &hwndinfo},
    {28, 1, "", nullptr, nullptr, 0, EXISTE_TOUJOURS, ACTIF_HORSPAGES, VU_JEU, &hwndstatut},
    {8, 0, "<", "Undo", "Défaire", 0, EXISTE_TOUJOURS, ACTIF_DEFAIRE, VU_JEU, &hwnddefaire},
    {9, 0, ">", "Re-do", "Refaire", 0, EXISTE_TOUJOURS, ACTIF_REFAIRE, VU_JEU, &hwndrefaire},
    {13, 0, "0", "Erase", "Effacer", 0, EXISTE_TOUJOURS, ACTIF_JEU, VU_JEU, &hwndzero},
    {28, 1, "", nullptr, nullptr, 0, EXISTE_CHRONO, ACTIF_HORSPAGES, VU_JEU, &hwndchrono},
    {27, 0, "F", "Return to fixed numbers", "Revenir aux valeurs fixes", 0, EXISTE_TOUJOURS, ACTIF_JEU, VU_JEU,
     &hwndfixes},
    {20, 0, "P", "Pause", "Pause", 0, EXISTE_TOUJOURS, ACTIF_JEU, VU_JEU, &hwndpause},
    {29, 0, "S", "Save", "Enregistrer", 0, EXISTE_TOUJOURS, ACTIF_JEU, VU_JEU, &hwndsauve},
    {22, 0, "X", "Exit", "Quitter", 0, EXISTE_TOUJOURS, ACTIF_LIBRE, VU_JEU, &hwndquitte},
    {25, 0, "<", "Previous page", "Page précédente", 0, EXISTE_TOUJOURS, ACTIF_LIBRE, VU_PAGEPREC, &hwndpageprec},
    {26, 0, ">", "Next page", "Page suivante", 0, EXISTE_TOUJOURS, ACTIF_LIBRE, VU_PAGESUIV, &hwndpagesuiv},
    {23, 0, "R", "Return to the grid", "Retour à la grille", 0, EXISTE_TOUJOURS, ACTIF_TOUJOURS, VU_PAGES, &hwndretour},
};

namespace {

// Ids of the controls (two labels share 28).
enum : int16_t {
  // These values must match the ids written in controlespanneau, because place finds a control's
  // row by comparing the two.
  ID_LANGUE = 36,
  ID_MOINS = 21,
  ID_PLUS = 10,
  ID_REGLE = 24,
  ID_INFO = 12,
  ID_ETIQUETTE = 28,
  ID_DEFAIRE = 8,
  ID_REFAIRE = 9,
  ID_ZERO = 13,
  ID_FIXES = 27,
  ID_PAUSE = 20,
  ID_SAUVE = 29,
  ID_QUITTE = 22,
  ID_PAGEPREC = 25,
  ID_PAGESUIV = 26,
  ID_RETOUR = 23,
};
// The grid buttons Gr1 to Gr5, top to bottom.
constexpr int16_t idsgrilles[5] = {34, 31, 33, 32, 30};

// The row of the table that the next place takes: the controls are laid
// out in the table's order, the absent ones skipped.
int16_t rangsuivant = 0;

// The search only moves forward, which is how the two labels sharing id 28 get different rows: the
// first call stops at the status label, row 10 counted from 0, and the one made after "0" stops at
// the chronometer, row 14. An id placed out of table order runs to the end and gets rang -1, as do
// those after it, and creepanneau then creates none of them.
void place(int16_t id, int32_t x, int32_t y, int32_t l, int32_t h, uint8_t statique = 0) {
  if (nbplaces >= NBCONTROLES) return;
  while (rangsuivant < NBCONTROLES && controlespanneau[rangsuivant].id != id) ++rangsuivant;
  placespanneau[nbplaces++] = {id,
                               static_cast<int16_t>(x),
                               static_cast<int16_t>(y),
                               static_cast<int16_t>(l),
                               static_cast<int16_t>(h),
                               statique,
                               rangsuivant < NBCONTROLES ? rangsuivant++ : int16_t{-1}};
}

// A row of one control centred on the axis; the running y moves past it.
void rangee(int16_t id, int16_t largeur) {
  // With the axis at 55, a width of 50 runs from 30 to 80.
  place(id, xpanneau - largeur / 2, ypanneau, largeur, hautligne);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne);
}

// The two buttons meet on the axis: with largpm 15 they cover 40 to 55 and 55 to 70. largpm must
// therefore be set before the first call.
void paire(int16_t gauche, int16_t droite) {
  place(gauche, xpanneau - largpm, ypanneau, largpm, hautligne);
  place(droite, xpanneau, ypanneau, largpm, hautligne);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne);
}

}  // namespace

// The calls follow the table's order, which place depends on. When a new row is inserted, both the
// table and this sequence have to change at the same point. The final ypanneau is also the bottom
// that the panel's frame and the window's height are computed from.
void disposepanneau() {
  nbplaces = 0;
  rangsuivant = 0;
  xpanneau = 55;
  ypanneau = ypanneaudebut;
  yversion = static_cast<int16_t>(ypanneau - 10);
  rangee(ID_LANGUE, 50);
  if (nbgribout > 1) {
    ygribout = ypanneau;
    for (int16_t id : idsgrilles) rangee(id, 30);
  }
  // The level text is centred in a band of 20 pixels kept free above the next row.
  yniveau = static_cast<int16_t>(ypanneau + 10);
  ypanneau = static_cast<int16_t>(ypanneau + 20);
  largpm = 15;
  paire(ID_MOINS, ID_PLUS);
  rangee(ID_REGLE, 20);
  rangee(ID_INFO, 20);
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  // The label starts 5 pixels lower than a row and is 5 shorter, so it ends where a full row
  // would; the step after it then leaves a gap of 5.
  place(ID_ETIQUETTE, xpanneau - 25, ypanneau + 5, 50, hautligne - 5, 1);
  ypanneau = static_cast<int16_t>(ypanneau + hautligne + 5);
  paire(ID_DEFAIRE, ID_REFAIRE);
  xchiffrecour = xpanneau;
  ychiffrecour = static_cast<int16_t>(ypanneau + 12);
  ypanneau = static_cast<int16_t>(ypanneau + 20);
  // The selector is placed only while rayonsel is zero, and before passel is read for the height
  // reserved below: a passel of 30 keeps 60 pixels.
  if (!rayonsel) placeselchiffre();
  ysel = ypanneau;
  ypanneau = static_cast<int16_t>(ypanneau + 2 * passel);
  rangee(ID_ZERO, 30);
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  if (chro) {
    place(ID_ETIQUETTE, xpanneau - 25, ypanneau, 50, hautligne - 5, 1);
    ypanneau = static_cast<int16_t>(ypanneau + hautligne - 5);
  }
  ypanneau = static_cast<int16_t>(ypanneau + 5);
  rangee(ID_FIXES, 20);
  rangee(ID_PAUSE, 20);
  rangee(ID_SAUVE, 20);
  ypanneau = static_cast<int16_t>(ypanneau + 10);
  rangee(ID_QUITTE, 20);
  // The page buttons have fixed places on the 800 x 600 rules page and leave ypanneau alone, so
  // they do not affect the panel's height. The right one ends at 760, 40 pixels from the edge.
  place(ID_PAGEPREC, 30, 530, 30, 30);
  place(ID_PAGESUIV, 730, 530, 30, 30);
  place(ID_RETOUR, 30, 490, 30, 30);
}

const placecontrole* placede(int16_t id) {
  for (int16_t k = 0; k < nbplaces; ++k)
    if (placespanneau[k].id == id) return &placespanneau[k];
  return nullptr;
}

namespace {

bool horspages() { return !estmode(MODE_PAGES, 0); }
bool enjeu() { return estmode(MODE_JEU, 0); }

int8_t oui(bool b) { return b ? 1 : 0; }

// The rule of a control's enabling, in the present state.
int8_t actifvoulu(uint8_t regle) {
  switch (regle) {
    case ACTIF_HORSPAGES: return oui(horspages());
    case ACTIF_TOUJOURS: return 1;
    case ACTIF_JEU: return oui(enjeu());
    // The limits are strict: at taillecasemax "+" is disabled while "-" stays usable, provided the
    // minimum is smaller.
    case ACTIF_PLUS: return oui(horspages() && taillecase < taillecasemax);
    case ACTIF_MOINS: return oui(horspages() && taillecase > taillecasemin);
    case ACTIF_DEFAIRE: return oui(enjeu() && histocoups.peutdefaire());
    case ACTIF_REFAIRE: return oui(enjeu() && histocoups.peutrefaire());
    default: return ETAT_GARDE;
  }
}

// The game's controls are left alone here because montrepanneau shows and hides them. On pages 1
// to 9, page 1 hides the previous button, page 9 hides the next one, and the return button shows
// on each page.
int8_t visiblevoulu(uint8_t vu) {
  if (vu == VU_JEU) return ETAT_GARDE;
  if (horspages()) return 0;
  if (vu == VU_PAGEPREC) return oui(pagecour > pagemin);
  if (vu == VU_PAGESUIV) return oui(pagecour < pagemax);
  return 1;
}

chaine& statut() {
  static chaine t;
  return t;
}

}  // namespace

etatcontrole etatvoulu(const controle& c, bool rafraichit) {
  // The move history can change while the mode and page stay the same, so these two rules cannot
  // wait for a refresh.
  const bool toujours = c.actif == ACTIF_DEFAIRE || c.actif == ACTIF_REFAIRE;
  etatcontrole e{ETAT_GARDE, ETAT_GARDE};
  if (rafraichit || toujours) e.actif = actifvoulu(c.actif);
  if (rafraichit) e.visible = visiblevoulu(c.vu);
  return e;
}

hfenetre creebouton(int16_t id, const char* libelle, int16_t x, int16_t y, int16_t largeur, int16_t hauteur) {
  if (!boutonsok) return nullptr;
  // The tip's zone takes both x bounds before both y bounds, unlike the control's own x, y, width
  // and height.
  bulles.ajoutezone(id, x, static_cast<int16_t>(x + largeur), y, static_cast<int16_t>(y + hauteur));
  return sys_creecontrole(id, 0, libelle, x, y, largeur, hauteur);
}

hfenetre creestatique(int16_t id, const char* libelle, int16_t x, int16_t y, int16_t largeur, int16_t hauteur) {
  if (!boutonsok) return nullptr;
  return sys_creecontrole(id, 1, libelle, x, y, largeur, hauteur);
}

void creepanneau(hmodule, int16_t affichage) {
  const bool prete = fenprete != 0;
  disposepanneau();
  for (int16_t k = 0; k < nbplaces; ++k) {
    const placecontrole& p = placespanneau[k];
    if (p.rang < 0) continue;
    const controle& c = controlespanneau[p.rang];
    *c.fenetre = c.statique ? creestatique(c.id, c.libelle, p.x, p.y, p.largeur, p.hauteur)
                            : creebouton(c.id, c.libelle, p.x, p.y, p.largeur, p.hauteur);
  }
  // Before the window is ready the controls are only created, without being shown or enabled here.
  if (!prete) return;
  // This comes first because it hides the page buttons; a refresh in etatboutons then shows those
  // that the current page needs.
  montrepanneau(affichage);
  etatboutons();
}

void montrepanneau(int16_t affichage) {
  for (const controle& c : controlespanneau) sys_montrecontrole(*c.fenetre, c.vu == VU_JEU ? affichage : AFFICHE_CACHE);
}

void etatboutons() {
  const uint8_t hors = horspages() ? 1 : 0, jeu = enjeu() ? 1 : 0;
  // A change of cell size is not detected here, so "+" and "-" follow it only when
  // rafraichirpanneau has been set.
  if (hors != horspagesvu || jeu != enjeuvu || pagecour != pagevue) rafraichirpanneau = 1;
  horspagesvu = hors;
  enjeuvu = jeu;
  pagevue = pagecour;
  const bool rafraichit = rafraichirpanneau != 0;
  rafraichirpanneau = 0;
  for (const controle& c : controlespanneau) {
    if (!*c.fenetre) continue;
    const etatcontrole e = etatvoulu(c, rafraichit);
    if (e.actif != ETAT_GARDE) sys_activecontrole(*c.fenetre, e.actif != 0);
    if (e.visible != ETAT_GARDE) sys_montrecontrole(*c.fenetre, e.visible ? AFFICHE_MONTRE : AFFICHE_CACHE);
  }
}

void majboutons() { etatboutons(); }

// Calls must be paired with sortiecmd on every way out of a command, or the count stays above zero
// and later commands look like nested ones.
void entreecmd() { ++nbcmdcours; }

void sortiecmd() {
  if (--nbcmdcours < 0) nbcmdcours = 0;
}

void textesbulles() {
  bulles.setbase(13);
  bulles.cache();
  bulles.videtextes();
  const bool pages = !horspages();
  for (const controle& c : controlespanneau) {
    // On the rules pages the return button gives true != true, so it is kept, while a game button
    // gives false != true and is skipped.
    if (!c.bulleen || (c.vu != VU_JEU) != pages) continue;
    const char* t = anglais ? c.bulleen : c.bullefr;
    if (c.numerobulle) bulles.settextenum(c.id, t, c.numerobulle);
    else bulles.settexte(c.id, t);
  }
  if (pages) return;
  for (int16_t n = 1; n <= 6; ++n)
    bulles.settextenum(static_cast<int16_t>(basebulle + n), anglais ? "Select number " : "Sélec. chiffre ", n);
}

const char* textestatut() { return statut().texte(); }

void setstatut(const char* texte) {
  // An unchanged text stops here, so the label is not rewritten for nothing.
  if (egali(texte, statut().texte())) return;
  statut().affecte(texte);
  sys_textecontrole(hwndstatut, texte);
}

namespace {

// A line centred on x with its vertical middle at y.
void ligne(int16_t x, int16_t y, const char* t) { policecour.ecritdecal(x, y, t); }

}  // namespace

void dessintextespanneau(hcontexte dc) {
  crayoncour.attacheselect(dc, gdi_creecrayon(GDI_PS_SOLID, 1, {GDI_BS_SOLID, COUL_NOIR, 0}));
  pinceaucour.attacheselect(dc, gdi_creebrosse(COUL_CYAN));
  gdi_rectangle(dc, xcadre - 10, 0, xcadre + 40, ypanneau + 10);
  policecour.creetournee(16, 5, 0, 0, 600, "Arial");
  policecour.selectionne(dc);
  policecour.setcentre(1);
  policecour.setcouleur(COUL_BLEU);
  chaine t;
  t.affecte3("V.", txtint(versionmaj), ".");
  t.ajoute(txtint(versionmin));
  ligne(xpanneau, yversion, t.texte());
  // The star sits 5 pixels right of the 30-pixel grid button. With rows of 20 and numgri 2 its
  // middle is 40 - 8 = 32 below ygribout, which is 12 into the second row.
  ligne(static_cast<int16_t>(xpanneau + 20), static_cast<int16_t>(ygribout + numgri * hautligne - hautligne * 2 / 5),
        "*");
  chaine niveau;
  tabgrilles[0].libniveau(niveau, 11, 0);
  t.affecte2("Niv.", niveau.texte());
  ligne(xpanneau, yniveau, t.texte());
  policecour.creetournee(24, 8, 0, 0, 600, "Arial");
  // The larger font is a new one, so it has to be selected again before the digit is written.
  policecour.selectionne(dc);
  ligne(xpanneau, ychiffrecour, txtint(chiffrecour));
  dessinselchiffre(dc);
}
