// Wiping files (overwrite, rename, remove) and moving them with a wipe of
// the source.
#include <cstring>

#include "lib/chaine.h"
#include "lib/fichiers.h"
#include "lib/lignes.h"
#include "lib/plateforme.h"

namespace {

// Steps shared by both wipes: a line "z" at the end, then "===>" lines
// from the start over every former byte.
void ecrase(const char* chemin) {
  ajouteligne(chemin, "z");
  uint8_t fin;
  FILE* f = ouvremodif(chemin, fin);
  if (!f) return;
  int32_t lignes = taillefichier(f) / 6 + 1;
  std::rewind(f);
  for (int32_t k = 0; k < lignes; ++k) ecrisligne(f, "===>");
  fermefichier(f);
}

// Every char of the file name that is not "." becomes "z"; without any
// folder or unit, the first char stays.
void nomdezeds(chaine& nom, const char* chemin) {
  nom.affecte(chemin);
  char* t = nom.texte();
  char* debut = nullptr;
  for (char* p = t; *p; ++p)
    if (*p == ':' || *p == '/' || *p == '\\') debut = p + 1;
  if (!debut) debut = *t ? t + 1 : t;
  for (char* p = debut; *p; ++p)
    if (*p != '.') *p = 'z';
}

bool deplace(const char* source, const char* cible, bool (*efface)(const char*)) {
  if (!copiefichier(source, cible)) return false;
  if (plat_memefichier(source, cible) || !memesoctets(source, cible)) return false;
  return efface(source);
}

}  // namespace

bool effacesur(const char* chemin) {
  ecrase(chemin);
  chaine nouveau;
  nomdezeds(nouveau, chemin);
  if (!renommefichier(chemin, nouveau.texte())) return false;
  return effacefichier(nouveau.texte());
}

bool effacesimple(const char* chemin) {
  ecrase(chemin);
  bool efface = effacefichier(chemin);
  if (existefichier(chemin)) efface = effacefichier(chemin);
  return efface;
}

// The copy must read back byte for byte before the source goes.
bool deplacesur(const char* source, const char* cible) { return deplace(source, cible, effacesur); }
bool deplacesimple(const char* source, const char* cible) { return deplace(source, cible, effacesimple); }
