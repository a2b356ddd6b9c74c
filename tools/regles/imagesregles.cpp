#include "tools/regles/imagesregles.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "board/grille.h"
#include "front/chargegri.h"
#include "front/grillevue.h"
#include "lib/compare.h"
#include "tools/grilles/adaptateur.h"
#include "tools/grilles/alea.h"
#include "tools/grilles/formes.h"
#include "tools/grilles/remplissage.h"
#include "tools/regles/figures.h"
#include "tools/regles/placespage.h"
#include "tools/regles/vueplateau.h"

extern char** environ;

namespace {

constexpr couleur FONDIMAGE = 0xFFFDF2;  // the light ground of every picture
constexpr couleur VERTCLAIR = 0x7FFF7F;
constexpr couleur ORANGECLAIR = 0xFFCC66;
constexpr couleur GRISFLECHE = 0x505050;
// Figures keep this many page pixels from the texts and the buttons.
constexpr int32_t MARGEFIGURES = 6;

// A page being drawn: page pixels in, picture pixels out.
struct pagefig {
  toile& t;
  pt p(double x, double y) const { return {t.px(x), t.py(y)}; }
  double l(double longueur) const { return t.px(longueur); }
  // A cell size of the board model, even, from page pixels.
  int16_t cellule(double page) const { return static_cast<int16_t>(std::lround(t.px(page) / 2) * 2); }
};

// A built-in grid at a cell size of page pixels, loaded by the game's own
// loader into a view of its own; null, with a fault, when there is no such
// grid or no free view.
grille* interne(pagefig& d, const char* nom, double taille) {
  initoutils();
  int16_t vue = cherchenomgri(nom);
  if (!vue) vue = premiergrilibre();
  if (vue) chargegriint(vue, nom);
  if (!vue || !egali(tabgrilles[vue].nom.texte(), nom)) {
    d.t.faute(std::string("no built-in grid ") + nom + " to draw");
    return nullptr;
  }
  tabgrilles[vue].settaillecase(d.cellule(taille));
  return &tabgrilles[vue];
}

// A board centred on a point of the page.
vueplateau plateau(pagefig& d, grille& g, double x, double y) {
  return vueplateau(g, d.t, vueplateau::centree(g, d.p(x, y)));
}

// A board made of the hexas of a shape, filled by the play rule from a
// seed.
jeu grilledefigure(const forme& f, grille& g, int16_t taille, uint32_t graine) {
  grilledeforme(f, g);
  g.settaillecase(taille);
  alea a(graine);
  return remplit(plateaudegrille(g), a);
}

// The six cells of full hexa k, in the grid's order.
std::vector<int16_t> casesdhexa(grille& g, int16_t k) {
  g.fthexacases();
  return std::vector<int16_t>(g.tabhexa[k].cases, g.tabhexa[k].cases + 6);
}

// Some of the solution's digits on cells without a clue, as a player
// would have them: one in every pas.
jeu joues(const jeu& solution, const jeu& indices, int pas, int decalage) {
  jeu j(solution.size(), 0);
  int compte = 0;
  for (size_t n = 1; n < solution.size(); ++n)
    if (!indices[n] && (compte++ + decalage) % pas == 0) j[n] = solution[n];
  return j;
}

// The empty cell after `apres` empty cells, 0 when there are fewer.
int16_t casevide(const jeu& indices, const jeu& j, int apres) {
  for (size_t n = 1; n < indices.size(); ++n)
    if (!indices[n] && !j[n] && apres-- == 0) return static_cast<int16_t>(n);
  return 0;
}

uint16_t bitde(int16_t d) { return static_cast<uint16_t>(1u << (d - 1)); }

// Rings on three full hexas far apart: the rightmost (oldest, orange), the
// highest (green) and the lowest (newest, red).
const char* troisanneaux(vueplateau& v, grille& g) {
  int16_t droite = 1, haut = 1, bas = 1;
  for (int16_t k = 2; k <= g.nbhexas; ++k) {
    if (g.xhexa(k) > g.xhexa(droite)) droite = k;
    if (g.yhexa(k) > g.yhexa(haut)) haut = k;
    if (g.yhexa(k) < g.yhexa(bas)) bas = k;
  }
  v.anneau(g.listehexa.element(droite), ORANGE);
  v.anneau(g.listehexa.element(haut), VERT);
  v.anneau(g.listehexa.element(bas), ROUGE);
  return g.listehexa.element(bas);
}

// Page 1: a whole board in play, and one full hexa holding 1 to 6.
void image1(pagefig& d) {
  grille* p = interne(d, "2029-5", 38);
  if (!p) return;
  grille& g = *p;
  vueplateau v = plateau(d, g, 205, 335);
  const jeu solution = solutiondegrille(g), indices = indicesdegrille(g), j = joues(solution, indices, 4, 1);
  v.tout(indices, j);
  for (int k : {3, 11}) {
    const int16_t n = casevide(indices, j, k);
    if (n) v.marques(n, static_cast<uint16_t>(bitde(solution[n]) | bitde(solution[n] % 6 + 1)));
  }
  troisanneaux(v, g);

  grille h;
  const jeu hj = grilledefigure(hexagone(0), h, d.cellule(95), 17);
  vueplateau vh = plateau(d, h, 565, 408);
  vh.tout(hj, jeu());
}

// Page 2: the cells of a board with a hole; one cell of each shape and the
// six cells of one full hexa stand out.
void image2(pagefig& d) {
  grille* p = interne(d, "1222-65", 44);
  if (!p) return;
  grille& g = *p;
  vueplateau v = plateau(d, g, 185, 300);
  std::vector<couleur> fonds(g.nbcases + 1, AUCUNE);
  // The rightmost full hexa, and the leftmost cell of each shape.
  int16_t hexa = 1;
  for (int16_t k = 2; k <= g.nbhexas; ++k)
    if (g.xhexa(k) > g.xhexa(hexa)) hexa = k;
  for (int16_t c : casesdhexa(g, hexa)) fonds[c] = ORANGECLAIR;
  for (bool ab : {true, false}) {
    int16_t choisie = 0;
    for (int16_t n = 1; n <= g.nbcases; ++n)
      if (g.caseab(n) == ab && (!choisie || g.xpixcase(n) < g.xpixcase(choisie))) choisie = n;
    fonds[choisie] = VERTCLAIR;
  }
  v.tout(indicesdegrille(g), jeu(), &fonds);
}

// Page 3: a cell and the twelve cells that touch it by a corner, one of
// them wrongly holding its digit; below, a full hexa with 1 to 6.
void image3(pagefig& d) {
  grille g;
  const jeu solution = grilledefigure(hexagone(1), g, d.cellule(48), 23);
  vueplateau v = plateau(d, g, 185, 222);
  // The cell nearest the board's centre.
  const etendue e = etenduede(g);
  int16_t milieu = 1;
  auto distance = [&](int16_t n) {
    return std::abs(2 * g.xpixcase(n) - e.gauche - e.droite) + std::abs(2 * g.ypixcase(n) - e.bas - e.haut);
  };
  for (int16_t n = 2; n <= g.nbcases; ++n)
    if (distance(n) < distance(milieu)) milieu = n;
  std::vector<couleur> fonds(g.nbcases + 1, AUCUNE);
  fonds[milieu] = VERTCLAIR;
  jeu indices(solution.size(), 0);
  int16_t fausse = 0;
  for (int16_t k = 0; k < NBVOISINS; ++k) {
    const int16_t n = g.voisin(milieu, k);
    if (n <= 0) continue;
    fonds[n] = ORANGECLAIR;
    indices[n] = solution[n];
    fausse = n;
  }
  indices[fausse] = 0;
  jeu j(solution.size(), 0);
  j[milieu] = solution[milieu];
  v.tout(indices, j, &fonds);
  v.chiffre(fausse, solution[milieu], ROUGE);
  croix(d.t, v.centre(fausse), g.taille * 0.24, ROUGE);

  grille h;
  const jeu hj = grilledefigure(hexagone(0), h, d.cellule(52), 5);
  vueplateau vh = plateau(d, h, 185, 445);
  vh.tout(hj, jeu());
}

// The colours of the seven levels, from very easy to diabolic.
const couleur couleursniveaux[7] = {0x33CC33, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0xFF3300, 0xCC00CC};

// Page 4: one grid at level 1 and at level 6, and a scale of the seven
// levels, lower as the clues grow fewer.
void image4(pagefig& d) {
  grille* p = interne(d, "1251-2", 26);
  if (!p) return;
  grille& g = *p;
  const int16_t montres[2] = {1, 6};
  const double y[2] = {203, 403};
  for (int i = 0; i < 2; ++i) {
    vueplateau v = plateau(d, g, 128, y[i]);
    v.tout(indicesauseuil(g, grille::seuilniveau(montres[i])), jeu());
    const couleur c = couleursniveaux[montres[i] - 1];
    d.t.rectangle(d.p(218, y[i] - 12), d.p(242, y[i] + 12), c, NOIR, 4.5);
    d.t.texte(d.p(230, y[i]), std::string(1, static_cast<char>('0' + montres[i])), d.l(18), PI_GRAS, NOIR);
  }
  // One bar per level, lower as the clues grow fewer.
  for (int16_t n = 1; n <= 7; ++n) {
    const double x = 255 + (n - 1) * 14.5, haut = 470 - 260.0 * (8 - n) / 7;
    const bool montre = n == montres[0] || n == montres[1];
    d.t.rectangle(d.p(x, haut), d.p(x + 11, 470), couleursniveaux[n - 1], montre ? NOIR : couleursniveaux[n - 1],
                  montre ? 7.0 : 4.5);
    d.t.texte(d.p(x + 5.5, 488), std::string(1, static_cast<char>('0' + n)), d.l(15), PI_GRAS, NOIR);
  }
}

// A board of one full hexa with three clues and cell 5 empty or holding
// the player's digit; that digit.
int16_t petithexa(pagefig& d, pt milieu, double taille, bool joue, bool pointe) {
  const int16_t cellule = 5;
  grille h;
  const jeu solution = grilledefigure(hexagone(0), h, d.cellule(taille), 11);
  vueplateau v(h, d.t, vueplateau::centree(h, milieu));
  jeu indices = solution, j(solution.size(), 0);
  for (int16_t n = 1; n < static_cast<int16_t>(solution.size()); ++n)
    if (n == cellule || n % 2 == 0) indices[n] = 0;
  if (joue) j[cellule] = solution[cellule];
  v.tout(indices, j);
  // The pointer's tip below the digit, which stays in sight.
  const pt c = v.centre(cellule);
  if (pointe) pointeur(d.t, {c.x + h.taille * 0.12, c.y + h.taille * 0.22}, d.l(34));
  return solution[cellule];
}

// Page 5: choose a digit with the selector and click a cell; choose 0 and
// click it again.
void image5(pagefig& d) {
  const double e = d.l(2);
  const int16_t chiffre = petithexa(d, d.p(285, 200), 62, true, true);
  panneaufig haut(d.t, d.p(95, 200), 0, 0, e);
  haut.selecteur(0, 0, chiffre);
  fleche(d.t, d.p(165, 200), d.p(205, 200), d.l(4), GRISFLECHE);
  souris(d.t, d.p(95, 305), d.l(64), true);
  panneaufig bas(d.t, d.p(95, 420), 0, 0, e * 1.3);
  bas.bouton(-15, -10, 30, 20, "0");
  fleche(d.t, d.p(165, 420), d.p(205, 420), d.l(4), GRISFLECHE);
  petithexa(d, d.p(285, 420), 62, false, true);
}

// Page 6: marks in the cells of a hexa, all six after a first right click,
// and the mouse's right button.
void image6(pagefig& d) {
  grille h;
  const jeu solution = grilledefigure(hexagone(0), h, d.cellule(112), 29);
  vueplateau v = plateau(d, h, 205, 255);
  jeu j(solution.size(), 0);
  j[4] = solution[4];
  v.tout(jeu(), j);
  v.marques(1, 63);
  v.marques(2, static_cast<uint16_t>(bitde(2) | bitde(5)));
  v.marques(5, static_cast<uint16_t>(bitde(1) | bitde(3) | bitde(6)));
  v.marques(6, static_cast<uint16_t>(bitde(solution[6]) | bitde(4)));
  int32_t x, y;
  h.posmarque(5, 3, x, y);
  pointeur(d.t, v.place(x + h.taille / 12, y - h.taille / 10), d.l(34));
  souris(d.t, d.p(130, 455), d.l(70), false);
  panneaufig p(d.t, d.p(285, 455), 0, 0, d.l(2.6));
  p.bouton(-15, -10, 30, 20, "0");
}

// Page 7: three rings on a board, oldest orange, then green, newest red,
// and the pointer on the newest.
void image7(pagefig& d) {
  grille* p = interne(d, "1251-3", 40);
  if (!p) return;
  grille& g = *p;
  vueplateau v = plateau(d, g, 210, 318);
  const jeu solution = solutiondegrille(g), indices = indicesdegrille(g);
  v.tout(indices, joues(solution, indices, 3, 0));
  pointeur(d.t, v.noeud(troisanneaux(v, g)), d.l(34));
}

// Page 8: undo takes a digit off, redo puts it back; the chronometer, the
// pause and the return to the clues.
void image8(pagefig& d) {
  const double e = d.l(3);
  panneaufig defaire(d.t, d.p(75, 180), 0, 0, e);
  defaire.bouton(-7.5, -10, 15, 20, "<");
  fleche(d.t, d.p(120, 180), d.p(170, 180), d.l(4), GRISFLECHE);
  petithexa(d, d.p(270, 180), 50, false, false);
  panneaufig refaire(d.t, d.p(75, 310), 0, 0, e);
  refaire.bouton(-7.5, -10, 15, 20, ">");
  fleche(d.t, d.p(120, 310), d.p(170, 310), d.l(4), GRISFLECHE);
  petithexa(d, d.p(270, 310), 50, true, false);
  panneaufig bas(d.t, d.p(60, 445), 0, 0, e);
  bas.etiquette(0, -7.5, 50, 15, "12mn 34s");
  bas.bouton(60, -10, 20, 20, "P");
  bas.bouton(90, -10, 20, 20, "F");
}

// Page 9: the whole side panel in two columns, "S" and "X" framed.
void image9(pagefig& d) {
  const double e = d.l(1.6);
  panneaufig haut(d.t, d.p(82, 140), 30, 20, e);
  haut.fond(25, 12, 60, 238);
  haut.bouton(30, 20, 50, 20, "FR/EN");
  const char* grilles[] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
  for (int i = 0; i < 5; ++i) haut.bouton(40, 40 + 20 * i, 30, 20, grilles[i]);
  haut.bouton(40, 160, 15, 20, "-");
  haut.bouton(55, 160, 15, 20, "+");
  haut.bouton(45, 180, 20, 20, "?");
  haut.bouton(45, 200, 20, 20, "I");
  haut.etiquette(30, 230, 50, 15, "");
  panneaufig bas(d.t, d.p(235, 140), 30, 250, e);
  bas.fond(25, 242, 60, 251);
  bas.bouton(40, 250, 15, 20, "<");
  bas.bouton(55, 250, 15, 20, ">");
  bas.selecteur(55, 320, 3);
  bas.bouton(40, 350, 30, 20, "0");
  bas.etiquette(30, 375, 50, 15, "12mn 34s");
  bas.bouton(45, 395, 20, 20, "F");
  bas.bouton(45, 415, 20, 20, "P");
  bas.bouton(45, 435, 20, 20, "S", true);
  bas.bouton(45, 465, 20, 20, "X", true);
}

void (*const images[NBPAGES])(pagefig&) = {image1, image2, image3, image4, image5, image6, image7, image8, image9};

// Runs convert on one description without a shell; its process id, or -1.
pid_t lanceconvert(const std::string& mvg, const std::string& bmp) {
  const std::string entree = "mvg:" + mvg, sortie = "BMP3:" + bmp;
  const char* args[] = {"convert",   "+antialias", entree.c_str(), "-type", "Palette",
                        "-compress", "RLE",        sortie.c_str(), nullptr};
  pid_t p;
  if (posix_spawnp(&p, "convert", nullptr, nullptr, const_cast<char* const*>(args), environ) != 0) return -1;
  return p;
}

bool ecrit(const std::string& chemin, const std::string& texte) {
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string nomimage(int16_t page) { return "regles" + std::to_string(page) + ".bmp"; }

bool decritimage(int16_t page, std::string& mvg, std::vector<std::string>& fautes) {
  policespage pp;
  policesimage pi;
  std::string erreur;
  if (!pp.charge(erreur) || !pi.charge(erreur)) {
    fautes.push_back(erreur + " (the package fonts-liberation installs it)");
    return false;
  }
  if (page < 1 || page > NBPAGES) return false;
  toile t(LARGIMAGE, HAUTIMAGE, LARGPAGE, HAUTPAGE, FONDIMAGE, pi);
  for (const textepose& p : textesdepage(page, pp)) t.exclut(elargie(p.zone, MARGEFIGURES), p.texte);
  const char* noms[] = {"the button R", "the button <", "the button >"};
  for (int i = 0; i < 3; ++i) t.exclut(elargie(boutonspage[i], MARGEFIGURES), noms[i]);
  pagefig d{t};
  images[page - 1](d);
  mvg = t.mvg();
  const size_t avant = fautes.size();
  for (const std::string& f : t.fautes()) fautes.push_back("page " + std::to_string(page) + ": " + f);
  return fautes.size() == avant;
}

bool fabriqueimages(const std::string& dossier, std::vector<std::string>& fautes) {
  // Every description first, so that all faults are told at once.
  std::vector<std::string> descriptions(NBPAGES);
  bool ok = true;
  for (int16_t n = 1; n <= NBPAGES; ++n) ok = decritimage(n, descriptions[n - 1], fautes) && ok;
  if (!ok) return false;
  std::vector<std::string> chemins;
  std::vector<pid_t> lances;
  for (int16_t n = 1; n <= NBPAGES && ok; ++n) {
    chemins.push_back(dossier + "/regles" + std::to_string(n) + ".mvg");
    if (!ecrit(chemins.back(), descriptions[n - 1])) {
      fautes.push_back(chemins.back() + ": cannot be written");
      ok = false;
      break;
    }
    lances.push_back(lanceconvert(chemins.back(), dossier + "/" + nomimage(n)));
    if (lances.back() < 0) {
      fautes.push_back("convert cannot be started: ImageMagick is needed (the package imagemagick)");
      ok = false;
    }
  }
  for (size_t i = 0; i < chemins.size(); ++i) {
    int etat = 0;
    if (i < lances.size() && lances[i] > 0 &&
        (waitpid(lances[i], &etat, 0) < 0 || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)) {
      fautes.push_back("convert failed on " + chemins[i]);
      ok = false;
    }
    std::remove(chemins[i].c_str());
  }
  return ok;
}
