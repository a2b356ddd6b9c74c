#include "lib/nomexe.h"

#include <cstdlib>
#include <cstring>

#include "lib/chaine.h"
#include "lib/chemin.h"
#include "lib/compare.h"
#include "lib/dossiers.h"
#include "lib/fichiers.h"
#include "lib/initlib.h"
#include "lib/plateforme.h"

namespace {

const char* const prefixekill = "killexe=";

// The file name and extension of a path as the path object composes them.
void nomcompose(chaine& sortie, const char* texte) {
  chemin c;
  c.decompose(texte);
  c.compose("FX", sortie);
}

// Path texts joined and cut exactly as they are: no blank trimmed and no
// ".." touched, since they name real files.
void dans(chaine& sortie, const char* dossier, const char* nom) { sortie.affecte3(dossier, "/", nom); }

void dossierde(chaine& sortie, const char* chemin) {
  const char* barre = std::strrchr(chemin, '/');
  sortie.affecten(chemin, static_cast<int16_t>(barre ? barre - chemin : 0));
}

// A plain file name: no folder, no unit.
bool nomsimple(const char* nom) { return !std::strchr(nom, '/') && !std::strchr(nom, '\\') && !std::strchr(nom, ':'); }

// The old copy named after "killexe=" is deleted only when it is a plain
// ".exe" name of a file in this program's own folder, is not this
// program's own file, and holds the same bytes as this program.
void effaceancien(const char* ancien, const char* dossier) {
  if (!ancien[0] || !nomsimple(ancien) || !finitpar(ancien, ".exe")) return;
  chaine chemin;
  dans(chemin, dossier, ancien);
  if (!existefichier(chemin.texte())) return;
  if (plat_memefichier(chemin.texte(), cheminexe.texte())) return;
  if (!memesoctets(chemin.texte(), cheminexe.texte())) return;
  effacedifere(chemin.texte(), 300, false);
}

}  // namespace

bool verifnomexe(const char* nom, bool copie) {
  chaine attendu, actuel, dossier;
  attendu.affecte(nom);
  if (!finitpar(attendu.texte(), ".exe")) attendu.ajoute(".exe");
  nomcompose(attendu, attendu.texte());
  if (cheminexe.estvide()) return false;  // nothing is known of this program's file
  // The exact name of this program's file, untrimmed.
  nomfichier(actuel, cheminexe.texte());
  dossierde(dossier, cheminexe.texte());

  chaine args;
  args.affecte(argscmd.texte());
  bool relance = mangeprefixe(args.texte(), prefixekill);
  if (relance) effaceancien(args.texte(), dossier.texte());
  if (egali(actuel.texte(), attendu.texte())) return true;
  // A copy started by the rule never copies again: no loop can arise.
  if (relance || !copie) return false;

  // "C:" alone would name the current folder of the drive, so the folder
  // is compared as "C:/." (and "/." at the root of POSIX).
  chaine ici, lui;
  repcourant(ici);
  dans(lui, dossier.texte(), ".");
  if (!plat_memefichier(ici.texte(), lui.texte())) return false;
  chaine cible, ligne;
  dans(cible, dossier.texte(), attendu.texte());
  if (!copiefichier(cheminexe.texte(), cible.texte()) || !existefichier(cible.texte())) return false;
  ligne.affecte2(prefixekill, actuel.texte());
  return lanceexesortie(cible.texte(), ligne.texte());
}

bool lanceexe(const char* programme, bool attend, const char* ligne) {
  return programme && programme[0] && plat_lance(programme, ligne, attend);
}

bool lanceexesortie(const char* programme, const char* ligne) {
  if (!lanceexe(programme, false, ligne)) return false;
  std::exit(0);
}

bool lanceexefin(const char* programme) { return lanceexesortie(programme, ""); }

bool effacedifere(const char* chemin, int32_t delai, bool efface) {
  if (!existefichier(chemin)) return true;
  if (delai > 0) plat_dort(static_cast<uint32_t>(delai));
  if (efface) effacesur(chemin);
  else effacefichier(chemin);
  return !existefichier(chemin);
}
