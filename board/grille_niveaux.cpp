// Levels, thresholds and clue ratings: a cell is a clue when its rating
// reaches the effective threshold, which follows from the level raised by
// the bonus of a sparse board.
#include "board/grille.h"
#include "board/topo.h"
#include "lib/nombres.h"

namespace {

// Turns a requested level or threshold into the set of clues shown. setniveau derives the
// effective level and its threshold, setseuil only records a request that ftseuil later resolves
// into a level, and appliqueseuil writes the clues into the cells. seuil is the threshold in
// force, seuildemande the one asked for, and seuilapplique the one the cells were last filled
// with.
const struct {
  int16_t niveau;
  int16_t seuil;
  const char* francais;
  const char* anglais;
} niveaux[] = {
    {1, 75, "1-très facile", "1-very easy"}, {2, 80, "2-facile", "2-easy"},
    {3, 85, "3-moyen", "3-middle"},          {4, 90, "4-moyen haut", "4-high middle"},
    {5, 95, "5-difficile", "5-difficult"},   {6, 100, "6-très difficile", "6-very difficult"},
    {7, 120, "7-diabolique", "7-diabolic"},
};

}  // namespace

int16_t grille::seuilniveau(int16_t niv) {
  for (const auto& n : niveaux)
    if (n.niveau == niv) return n.seuil;
  return 75;
}

int16_t grille::niveauseuil(int16_t s) {
  for (const auto& n : niveaux)
    if (n.seuil == s) return n.niveau;
  return 1;
}

void grille::nomsniveau(chaine& numero, chaine& francais, chaine& anglais, int16_t niv) {
  numero.affecte("x");
  francais.affecte("xxx");
  anglais.affecte("xxx");
  for (const auto& n : niveaux)
    if (n.niveau == niv) {
      numero.affecte(txtint(niv));
      francais.affecte(n.francais);
      anglais.affecte(n.anglais);
    }
}

void grille::calcbonushexa() {
  vechexa travail;
  bonus = static_cast<uint16_t>(cotesliberes(travail, listehexa));
}

void grille::setniveau(int16_t niv) {
  niveau = niv;
  calcbonushexa();
  if (niv == 7) {
    niveaueff = niveauaff = testdiabolique() ? 7 : 6;
  } else {
    // With level 3 and bonus 2 the effective level is 5, so seuil is 95 while seuildemande stays
    // 85 and the displayed level 3. The cap keeps a bonus from reaching level 7.
    niveaueff = static_cast<int16_t>(mini(6, niv + bonus));
    niveauaff = niv;
  }
  seuildemande = seuilniveau(niveau);
  seuil = seuilniveau(niveaueff);
  niveaufixe = 1;
}

// Needs ratings of both 120 and 100. This is more than a test: with 120 but no 100, the ratings
// above 100 are lowered to 100, so 120 and 90 become 100 and 90 and the answer is 0.
uint8_t grille::testdiabolique() {
  if (!tabcases) return 0;
  bool a120 = false, a100 = false;
  for (int16_t n = 1; n <= nbcases; ++n) {
    a120 = a120 || tabcases[n].niv == 120;
    a100 = a100 || tabcases[n].niv == 100;
  }
  if (a120 && a100) return 1;
  if (a120)
    for (int16_t n = 1; n <= nbcases; ++n)
      if (tabcases[n].niv > 100) tabcases[n].niv = 100;
  return 0;
}

int16_t grille::setseuil(int16_t s) {
  if (s == 120 && !testdiabolique()) s = 100;
  seuildemande = s;
  niveaufixe = 0;
  return s;
}

int16_t grille::changeseuil(int16_t s) {
  setseuil(s);
  ftniveau();
  return s;
}

uint8_t grille::ftseuil() {
  if (!niveaufixe) {
    if (seuildemande <= 74) seuildemande = 100;
    // setniveau also rewrites seuildemande from the level: a request of 93 matches no entry, gives
    // level 1 and becomes 75.
    setniveau(niveauseuil(seuildemande));
  }
  return seuil == seuilapplique ? 1 : 0;
}

void grille::appliqueseuil() {
  if (!estvalide(OK_SOLUTIONS)) return;
  if (!estvalide(OK_SOLAPPLIQUEES)) ftsolcases();
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    casegri& c = tabcases[n];
    const bool indice = c.niv >= seuil;
    // Overwrites every cell, so a digit entered in a cell below the threshold is cleared. At 95, a
    // rating of 100 shows its solution and 90 leaves the cell empty.
    c.valeur = indice ? c.val : int16_t{0};
    c.donnee = indice ? 1 : 0;
  }
  seuilapplique = seuil;
}

int16_t grille::texteniveau(chaine& t, int16_t genre, int16_t noms) {
  // Starts from the effective level; genres 13 and 14 take the bonus off again, so 5 with bonus 2
  // reads as 3.
  int16_t niv = niveauseuil(seuil);
  if (genre == 10 || genre == 11) niv = niveauaff;
  else if ((genre == 13 || genre == 14) && niv != 7) niv = static_cast<int16_t>(niv - bonus);
  else if (genre == 15) niv = niveau;
  chaine numero, francais, anglais;
  nomsniveau(numero, francais, anglais, niv);
  if (!noms) t.affectechaine(numero);
  else t.affectechaine(genre == 10 || genre == 13 ? anglais : francais);
  return niv;
}
