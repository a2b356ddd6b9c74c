// Lists loaded from and saved to files of lines.
#include <cstdio>

#include "lib/chaine.h"
#include "lib/fichiers.h"
#include "lib/lignes.h"
#include "lib/liste.h"
#include "lib/plateforme.h"

namespace {

void chargeles(liste& l, const char* chemin, bool vides) {
  uint8_t fin;
  FILE* f = ouvrelire(chemin, fin);
  if (!f) return;
  while (!fin) {
    char* t = lireligne(f, fin);
    if (!fin && (vides || t[0])) l.ajouteprend(t);
    else delete[] t;
  }
  fermefichier(f);
}

// The lines go to a new file beside the target, made for this save alone,
// which replaces the target only once every byte of it is on the disk: a
// failure at any step leaves the old file as it was, and a rival save
// never writes into it. A target that is a link is the file it names, so
// the link stays.
bool sauvesure(const liste& l, const char* chemin) {
  if (!chemin || !chemin[0]) return false;
  chaine cible, provisoire;
  char* suivi = plat_suitliens(chemin);
  if (!suivi) return false;
  cible.prend(suivi);
  char* nom = nullptr;
  FILE* f = plat_creepres(cible.texte(), nom);
  if (!f) return false;
  provisoire.prend(nom);
  bool ok = l.ecrit(f);
  ok = plat_vidange(f) && ok;
  ok = fermefichier(f) && ok;
  ok = ok && plat_remplace(provisoire.texte(), cible.texte());
  if (!ok) effacefichier(provisoire.texte());
  return ok;
}

}  // namespace

void liste::charge(const char* chemin) { chargeles(*this, chemin, false); }
void liste::chargetout(const char* chemin) { chargeles(*this, chemin, true); }

bool liste::ecrit(FILE* f) const {
  bool ok = true;
  for (maillon* m = tete; m; m = m->suivant) ok = ecrisligne(f, m->texte) && ok;
  return ok;
}

bool liste::sauve(const char* chemin) const { return sauvesure(*this, chemin); }

bool liste::sauveajout(const char* chemin) const {
  FILE* f = ouvreajout(chemin);
  if (!f) return false;
  bool ok = ecrit(f);
  return fermefichier(f) && ok;
}

bool liste::ecritpremier(FILE* f) {
  char* t = prendpremier();
  bool ok = ecrisligne(f, t);
  delete[] t;
  return ok;
}

bool liste::ecritvide(FILE* f) {
  bool ok = true;
  while (tete) ok = ecritpremier(f) && ok;
  return ok;
}

bool liste::sauvevide(const char* chemin) {
  if (!sauve(chemin)) return false;
  vide();
  return true;
}

void liste::affiche(const char*, int32_t) const {}
void liste::affiche(const char* titre) const { affiche(titre, nombre()); }
