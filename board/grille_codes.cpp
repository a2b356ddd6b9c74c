// Cell codes (a cell name and one character for its state), the loading of
// cells from the definition lines, and two texts for tracing sessions.
#include <cstring>
#include <string>

#include "board/compacte.h"
#include "board/elemdef.h"
#include "board/grille.h"
#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

namespace {

// tracevaleurs answers this many more calls.
int16_t tracesrestantes = 150;
// The width its tag is padded to.
const int16_t largeuretiquette = 20;

// The value and given flag of a code character; 0 and 0 for any other.
void litetat(char c, int16_t& valeur, int16_t& donne) {
  valeur = donne = 0;
  if (c >= '1' && c <= '6') valeur = static_cast<int16_t>(c - '0');
  else if (c >= '7' && c <= '9') valeur = static_cast<int16_t>(c - '6');
  else if (c >= 'J' && c <= 'O') valeur = static_cast<int16_t>(c - 'J' + 1);
  else if (c >= 'P' && c <= 'U') valeur = static_cast<int16_t>(c - 'P' + 1);
  if (valeur && !(c >= 'P' && c <= 'U')) donne = 1;
}

// Moves the leading chars of p found in the set to r, then a ",".
const char* deplace(std::string& r, const char* p, const char* ensemble) {
  const char* debut = p;
  while (*p && std::strchr(ensemble, *p)) ++p;
  r.append(debut, p);
  r += ',';
  return p;
}

// Moves one leading letter of the range, then a ",".
const char* deplaceun(std::string& r, const char* p, char de, char a) {
  if (*p < de || *p > a) return p;
  r += *p;
  r += ',';
  return p + 1;
}

}  // namespace

int16_t grille::litcode(chaine& code, int16_t mode) const {
  chaine t;
  copiemaj(t, code.texte());
  oteblancs(t.contenu);
  developpenom(t);
  if (t.car(1) == 'X') mode = 0;
  // The cell name ends with the two letters of its suffix.
  const int32_t p = pos(t.texte(), ":A");
  chaine nomcase;
  if (p > 0) nomcase.affecten(t.texte(), static_cast<int16_t>(p + 2));
  if (mode == 3) return p > 0 ? indicecase(nomcase.texte()) : int16_t{0};
  if (mode == 4) {
    code.affectechaine(nomcase);
    return 0;
  }
  int16_t valeur = 0, donne = 0;
  if (p > 0 && t.longueur() == p + 3) litetat(t.car(static_cast<int16_t>(p + 3)), valeur, donne);
  return mode == 1 ? valeur : mode == 2 ? donne : int16_t{0};
}

void grille::normecode(chaine& t) {
  chaine maj;
  copiemaj(maj, t.texte());
  const char* p = maj.texte();
  std::string r = *p == 'X' ? "X," : "-,";
  if (*p == 'X') ++p;
  const char* fin = p;
  while (*fin && std::strchr("ABCDEF123456789", *fin)) ++fin;
  chaine chemin;
  chemin.affecten(p, static_cast<int16_t>(fin - p));
  compactelettres(nullptr, chemin);
  r += chemin.texte();
  r += ',';
  p = fin;
  if (*p) {
    p = deplace(r, p, "VW:ABF");
    p = deplaceun(r, p, 'P', 'U');
    p = deplaceun(r, p, 'J', 'O');
    r += p;
  }
  t.affecte(r.c_str());
}

void grille::chargecodes(int16_t mode) {
  if (mode != 16 && mode != 17) return;
  if (mode == 17) fttabcases();
  elemdef e;
  chaine maj, nomcase;
  bool ajout = false;
  for (const maillon* m = listedef.tete; m; m = m->suivant) {
    copiemaj(maj, m->texte);
    e.lit(maj.texte());
    if (mode == 16 && e.marquex) {
      e.nomhexa(nomcase);
      pointhexa(nomcase.texte());
    }
    if (!e.triangle) continue;
    e.nomtri(nomcase);
    if (mode == 16) {
      if (listecases.inseresiabsent(nomcase.texte())) ajout = true;
      continue;
    }
    const int16_t n = indicecase(nomcase.texte());
    if (n <= 0 || n > nbcases || !tabcases) continue;
    casegri& c = tabcases[n];
    if (e.second > 1) c.valeur = e.chiffre;
    if (e.second & 1) c.donnee = 1;
    c.val = e.chiffre;
    c.niv = e.note;
  }
  if (!ajout) return;
  // The new cells renumber the others: every table and list made from the
  // old numbering goes, and the lists are completed again.
  invgenre(4);
  invext();
  invaretes();
  invcentres();
  valide(OK_CASES, 0);
  ftcases();
}

void grille::tracesolutions(liste& l) const {
  chaine ligne;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    const casegri& c = tabcases[n];
    if (c.niv <= 0) continue;
    ligne.affecte3("ca ", txtint(n), ": val ");
    ligne.ajoute3(txtint(c.val), ", niv ", txtint(c.niv));
    l.ajoute(ligne.texte());
  }
}

bool grille::tracevaleurs(chaine& t, const char* a, const char* b, const char* c) const {
  if (tracesrestantes <= 0) return false;
  --tracesrestantes;
  t.affecte3(a, b, c);
  t.ajoute(",");
  t.complete(largeuretiquette);
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) t.ajoute(txtint(tabcases[n].valeur));
  return true;
}
