// The progress and preferences file from any bytes: the line reader over the
// file, then the file loaded into a key=value list, sorted, and every key
// the game reads looked up as it reads them (version, grid, window place,
// language, options, cell size, the "usr" lines, the pieces of each grid's
// progress text and its seconds, and the old format's grid digits).
//
// Besides surviving, the lines must be what the reader promises (no line
// end, no final space, at most lignemaxi bytes), and what the list holds
// must come back unchanged when it is saved and loaded again, or set again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_aide.h"
#include "lib/chaine.h"
#include "lib/compare.h"
#include "lib/fichiers.h"
#include "lib/items.h"
#include "lib/lignes.h"
#include "lib/liste.h"
#include "lib/listecle.h"
#include "lib/nombres.h"

namespace {

// The file the game would read, and where its list is saved again.
const std::string& fichierscratch() {
  static const std::string f = dossierscratch() + "/progres.txt";
  return f;
}
const std::string& copiescratch() {
  static const std::string f = dossierscratch() + "/copie.txt";
  return f;
}

// Every line the reader returns, checked; their number is bounded by the
// bytes of the file, so a reader that never reaches the end is caught too.
void litlignes(const std::string& chemin, size_t size) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin.c_str(), fin);
  verifie(f != nullptr, "cannot read the scratch file");
  size_t lignes = 0;
  while (!fin) {
    char* t = lireligne(f, fin);
    const size_t n = std::strlen(t);
    verifie(n <= static_cast<size_t>(lignemaxi), "line longer than the reader's limit");
    verifie(std::strpbrk(t, "\r\n") == nullptr, "line end inside a line");
    verifie(n == 0 || t[n - 1] != ' ', "final space kept");
    verifie(!fin || n == 0, "text returned with the end flag");
    delete[] t;
    verifie(++lignes <= size + 1, "more lines than bytes");
  }
  fermefichier(f);
}

void memeliste(const liste& a, const liste& b, const char* quoi) {
  const maillon *m = a.tete, *n = b.tete;
  for (; m && n; m = m->suivant, n = n->suivant) verifie(std::strcmp(m->texte, n->texte) == 0, quoi);
  verifie(!m && !n, quoi);
}

// A value read by key and set again under that key must read back the same.
void revaleur(const listecle& prefs, const char* cle) {
  chaine v, w;
  const int32_t n = prefs.valeur(cle, v);
  verifie((n > 0) == prefs.existe(cle), "position and existence disagree");
  listecle autre;
  autre.fixe(cle, v.texte());
  autre.valeur(cle, w);
  verifie(w.egale(v.texte()), "a value set again reads back otherwise");
}

// The pieces gvN:A, gvN:B, ... joined until the first absent or empty one.
void progres(const listecle& prefs, int n) {
  chaine joint, morceau, cle;
  for (char l = 'A'; l <= 'Z'; ++l) {
    const char lettre[2] = {l, 0};
    cle.affecte3("gv", txtint(n), ":");
    cle.ajoute(lettre);
    if (prefs.valeur(cle.texte(), morceau) == 0 || morceau.estvide()) break;
    joint.ajoute(morceau.texte());
  }
  cle.affecte2("tps", txtint(n));
  prefs.valeurint(cle.texte());
}

// The old format keeps a grid's digits after the first item of "gri".
void ancienformat(const listecle& prefs) {
  chaine v;
  prefs.valeur("gri", v);
  delete[] newitem(v.contenu);
  static const char* const paires[][2] = {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"},
                                          {"5", "E"}, {"6", "F"}, {"0", "G"}};
  for (const auto& p : paires) v.remplacetout(p[0], p[1]);
}

void litprefs(const std::string& chemin) {
  listecle prefs;
  prefs.charge(chemin.c_str());
  prefs.trie();
  static const char* const cles[] = {"ver", "gri", "top", "left", "lng", "cviz", "chro", "tca", "cmpd", "vcr"};
  for (const char* cle : cles) {
    prefs.valeurint(cle);
    revaleur(prefs, cle);
  }
  liste usr;
  for (const maillon* m = prefs.tete; m; m = m->suivant)
    if (debutpar(m->texte, "usr=") || debutpar(m->texte, "usr =")) usr.ajoute(m->texte);
  for (int n = 1; n <= 5; ++n) progres(prefs, n);
  revaleur(prefs, "gv1:A");
  ancienformat(prefs);
  chaine cle, valeur;
  for (int32_t n = 1; n <= 3; ++n) prefs.paire(n, cle, valeur);

  // Saved and loaded again, the list holds exactly what it held.
  verifie(prefs.sauve(copiescratch().c_str()), "the list could not be saved");
  listecle relue;
  relue.charge(copiescratch().c_str());
  memeliste(prefs, relue, "the list read back differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& chemin = fichierscratch();
  ecrisfichier(chemin, data, size);
  litlignes(chemin, size);
  litprefs(chemin);
  return 0;
}
