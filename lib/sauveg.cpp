/*
 * Backs up one file into numbered copies and, on request, one dated copy. sauve composes the
 * pattern from the inherited path parts, shifts the copies starting with the highest number, then
 * hands the same pattern to copiedatee. Changing the file, pattern or count clears fait, which
 * sauve raises and sauveunefois tests. Dates come from bufdate and bufheure as they stand.
 */
#include "lib/sauveg.h"

#include <cstring>

#include "lib/fichiers.h"
#include "lib/lignes.h"
#include "lib/xdate.h"

namespace {

const char* const nomtravail = "Ptempo.TXT";
const char* const entetepoubelle = "//:SAUVEG-(POUB)-(#)-le-#-#";

// Each "#" of the pattern filled in turn by one text; a "#" inside a text
// put in stays as it is.
void remplit(chaine& sortie, const char* modele, const char* const* textes, size_t n) {
  sortie.vide();
  size_t k = 0;
  for (const char* p = modele; *p; ++p) {
    // Once the n texts are used up, a further "#" is copied like any other character.
    if (*p == '#' && k < n) sortie.ajoute(textes[k++]);
    else sortie.ajoutepart(p, 1, 1);
  }
}

}  // namespace

sauveg::sauveg(int16_t n) : generations(n), modedate(0), fait(0), poubelle(0) {}

void sauveg::raz() {
  vide();
  courant.vide();
  modedate = 0;
  fait = 0;
  poubelle = 0;
}

void sauveg::fixecourant(const char* texte) {
  courant.affecte(texte);
  fait = 0;
}

void sauveg::fixemodele(const char* texte) {
  decompose(texte);
  fait = 0;
}

void sauveg::fixemodelepb(const char* texte) {
  decompose(texte);
  nom.affecte3("PB-", nom.texte(), "-x#");
  fait = 0;
}

void sauveg::fixegenerations(int16_t n) {
  generations = n;
  fait = 0;
}

void sauveg::generation(chaine& sortie, const chaine& modele, int32_t i) const {
  if (i == 0) sortie.affectechaine(courant);
  else sortie.dieseint(modele.texte(), i);
}

void sauveg::copiepoubelle(const chaine& cible) const {
  chemin travail;
  travail.decompose(cible.texte());
  travail.fixenom(nomtravail);
  chaine chtravail, nomcourant, entete;
  travail.compose("URFX", chtravail);
  nomfichier(nomcourant, courant.texte());
  const char* textes[] = {nomcourant.texte(), bufdate, bufheure};
  remplit(entete, entetepoubelle, textes, 3);
  // The heading must be written and the work file closed before the contents are appended, so that
  // it stays the first line.
  if (FILE* f = ouvreecrire(chtravail.texte())) {
    ecrisligne(f, entete.texte());
    fermefichier(f);
  }
  ajoutefichier(courant.texte(), chtravail.texte(), 0);
  copiefichier(chtravail.texte(), cible.texte());
}

void sauveg::copiedatee(const chaine& modele) const {
  if (modedate != 1 && modedate != 2) return;
  chaine periode, cible;
  // With bufdate at 20240517, mode 1 takes 24051 and gives d240510, the same name for days 10 to
  // 19; mode 2 gives d2405.
  periode.affecten(bufdate + 2, modedate == 1 ? 5 : 4);  // yymmd or yymm
  periode.affecte3("d", periode.texte(), modedate == 1 ? "0" : "");
  cible.diese(modele.texte(), periode.texte());
  copiefichier(courant.texte(), cible.texte());
}

void sauveg::sauve() {
  chaine modele, source, cible;
  compose("URFX", modele);
  // Going down moves each copy on before it is overwritten: with 3 generations, 2 goes to 3, 1 to
  // 2, then the file to 1. Going up would spread the file over every number.
  for (int32_t i = generations; i >= 1; --i) {
    generation(source, modele, i - 1);
    generation(cible, modele, i);
    if (poubelle && i == 1) copiepoubelle(cible);
    else copiefichier(source.texte(), cible.texte());
  }
  fait = 1;
  copiedatee(modele);
}

bool sauveg::sauveunefois() {
  if (fait) return false;
  sauve();
  return true;
}

// The paths are built in texts of their own size, so no count of copies
// can overrun them.
void sauvenumerotee(const char* source, int32_t nombre, const char* modele) {
  // Without a "#" every number would give the same path.
  if (!modele || !std::strchr(modele, '#')) return;
  chaine de, vers;
  for (int32_t n = nombre; n >= 1; --n) {
    if (n == 1) de.affecte(source);
    else de.dieseint(modele, n - 1);
    vers.dieseint(modele, n);
    copiefichier(de.texte(), vers.texte());
  }
}
