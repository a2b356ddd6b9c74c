// The date object: setters, moves, the build date and the token formatter.
#include <cstring>

#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"
#include "lib/xdate.h"

namespace {

// Index k stands for month k + 1, so the order matters to setcompiltexte.
const char* const abreviations[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

}  // namespace

void xdate::init() {
  jour = 1;
  mois = 1;
  annee = 2000;
  fait = 0;
}

// fait is left alone: once the build date has been loaded, setcompil will not overwrite a date set
// here.
void xdate::set(int16_t a, int16_t m, int16_t j) {
  annee = a;
  mois = m;
  jour = j;
}

void xdate::get(int16_t& a, int16_t& m, int16_t& j) const {
  a = annee;
  m = mois;
  j = jour;
}

void xdate::copie(const xdate& autre) { set(autre.annee, autre.mois, autre.jour); }

void xdate::setaaaammjj(const char* t) { decoupedate(t, annee, mois, jour); }

bool xdate::setjjmmaaaa(const char* t) {
  // Eight chars guarantee that t[2] and t[5] exist. A refused text leaves the date unchanged.
  if (longueur(t) < 8) return false;
  auto separateur = [](char c) { return c == '-' || c == '/'; };
  if (!separateur(t[2]) || !separateur(t[5])) return false;
  jour = static_cast<int16_t>(valsous(t, 1, 2));
  mois = static_cast<int16_t>(valsous(t, 4, 2));
  annee = static_cast<int16_t>(valsous(t, 7, 4));
  return true;
}

void xdate::setcompil() {
  // Later calls do nothing, even if the date has been moved since; init clears the mark.
  if (fait) return;
  fait = 1;
  setcompiltexte(__DATE__);
}

void xdate::setcompiltexte(const char* t) {
  chaine c;
  c.affecte(t);
  // The blanks become commas and runs shrink to one, so the double blank before a one-digit day
  // makes no empty item: "Apr  9 2024" gives "Apr,9,2024".
  remplacecar(c.texte(), ' ', ',');
  unevirgule(c.texte());
  chaine nom;
  nom.champmaj(c.texte());
  // An unknown month name leaves 0.
  mois = 0;
  for (int16_t k = 0; k < 12; ++k)
    if (egali(nom.texte(), abreviations[k])) mois = static_cast<int16_t>(k + 1);
  jour = static_cast<int16_t>(itement(c.texte()));
  annee = static_cast<int16_t>(itement(c.texte()));
}

// The :: reaches the free function; a plain name would find the member of the same name.
void xdate::ajoutejours(int32_t n) { ::ajoutejours(annee, mois, jour, n); }
void xdate::ajoutemois(int32_t n) { ::ajoutemois(annee, mois, n); }

void xdate::normalise() {
  // The month comes first, because a month outside 1 to 12 has 0 days and the day step needs a
  // real month length.
  ajoutemois(0);
  ajoutejours(0);
}

void xdate::vajoursemaine(int16_t w) {
  // Stays within the Monday to Sunday week: from a Wednesday (3), w = 1 moves back 2 days and w =
  // 7 moves on 4.
  if (w >= 1 && w <= 7) ajoutejours(w - joursem());
}

void xdate::vajour(int16_t d) {
  if (d < 1 || d > 31) return;
  normalise();
  // The target is capped once, by the length of the starting month. The date then moves forward
  // only: April 20 with d = 5 goes to May 5, and April 30 with d = 31 stays.
  int16_t cible = d < nbjours() ? d : nbjours();
  while (jour != cible) ajoutejours(1);
}

void xdate::vafinmois() {
  // Needed before the call, since nbjours() is evaluated on the current month.
  normalise();
  vajour(nbjours());
}

// Each pass removes each token at most once, in the order of the table;
// a pass that removes nothing costs the pattern its first char and
// writes "?".
char* xdate::format(chaine& sortie, const char* modele) const {
  chaine reste, r;
  reste.affecte(modele);
  char nom[16];
  while (reste.nonvide()) {
    char* t = reste.texte();
    bool pris = false;
    auto prend = [&](const char* jeton, const char* texte) {
      if (!mangeprefixe(t, jeton)) return false;
      r.ajoute(texte);
      pris = true;
      return true;
    };
    prend("jj", txtintn(jour, 2));
    prend("mm", txtintn(mois, 2));
    prend("aa", txtintn(annee, 2));
    prend("a4", txtintn(annee, 4));
    prend("ss", txtintn(semaine(), 2));
    prend("B", " ");
    prend("-", "-");
    prend("/", "/");
    // At most one name is taken per pass, and ";" is tried only when none was; it is consumed
    // without writing anything.
    bool nomvu = prend("xmois", nommois(nom, mois));
    if (!nomvu) nomvu = prend("xjsem", nomjour(nom, joursem()));
    if (!nomvu) prend(";", "");
    if (!pris) {
      coupegauche(t, 1);
      r.ajoute("?");
    }
  }
  // sortie is written last, so modele may be its own text.
  sortie.affectechaine(r);
  return sortie.texte();
}

char* xdate::formatbuf(char* tampon, const char* modele) const {
  chaine r;
  format(r, modele);
  return copietexte(tampon, r.texte());
}

char* xdate::aaaammjjch(chaine& sortie) const {
  char t[32];
  sortie.affecte(aaaammjj(t));
  return sortie.texte();
}

char* xdate::aaaammjjjour(chaine& sortie) const {
  char t[48];
  sortie.affecte(aaaammjjjourbuf(t));
  return sortie.texte();
}

char* xdate::aaaammjjjourbuf(char* tampon) const {
  // codejour reads the date from tampon, so it must be filled before the day code is appended.
  aaaammjj(tampon);
  char code[3];
  std::strcat(tampon, codejour(code, tampon));
  return tampon;
}
