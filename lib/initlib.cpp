/*
 * Fills the library's globals at start-up: title, program path, command line, random seed, date
 * buffers and screen sizes. initlib runs these steps in order; the user name and the self-test
 * wait for litutilisateur and verifauto, which it does not call. aleafait and autotestfait keep
 * seeding and self-test from being repeated.
 */
#include "lib/initlib.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "lib/compare.h"
#include "lib/message.h"
#include "lib/plateforme.h"
#include "lib/texteplace.h"
#include "lib/xdate.h"

char titreappli[35] = "";
chaine cheminexe;
chaine argscmd;
chaine nomutilisateur;
int16_t largeurecran = 0, hauteurecran = 0, demilargeur = 0, demihauteur = 0;
int16_t largeurutile = 0, hauteurutile = 0;
uint8_t aleafait = 0, autotestfait = 0;

namespace {

// Takes over a heap text of the system, "\" turned into "/"; nothing when
// the system could not tell.
bool prendsysteme(chaine& c, char* t) {
  // c keeps its former text on failure: litcmdline then clears it, while litutilisateur leaves the
  // earlier name.
  if (!t) return false;
  versslash(t);
  c.prend(t);
  return true;
}

}  // namespace

void initlib(const char* titre) {
  copiemax(titreappli, static_cast<int16_t>(sizeof titreappli - 1), titre ? titre : "");
  litcmdline();
  initalea();
  majdateheure();
  litecran();
}

void litcmdline() {
  // The path is needed before it can be cut from the line. Both texts have "/" separators by then,
  // so they can match.
  if (!prendsysteme(cheminexe, plat_cheminmodule())) cheminexe.vide();
  if (!prendsysteme(argscmd, plat_lignecommande())) argscmd.vide();
  // An unknown path takes nothing out of the line.
  if (cheminexe.nonvide() && argscmd.debutpar(cheminexe.texte())) argscmd.remplace(cheminexe.texte(), "");
}

void litutilisateur() { prendsysteme(nomutilisateur, plat_utilisateur()); }

void litecran() {
  int32_t l = 0, h = 0;
  plat_ecran(l, h);
  largeurecran = static_cast<int16_t>(l);
  hauteurecran = static_cast<int16_t>(h);
  demilargeur = static_cast<int16_t>(largeurecran / 2);
  demihauteur = static_cast<int16_t>(hauteurecran / 2);
  // Cleared first, so that a failed query does not leave the sizes of an earlier call.
  largeurutile = hauteurutile = 0;
  if (plat_zoneutile(l, h)) {
    largeurutile = static_cast<int16_t>(l);
    hauteurutile = static_cast<int16_t>(h);
  }
}

void initalea() {
  // Seeding again within the same second would restart the same sequence.
  if (aleafait) return;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  aleafait = 1;
}

bool volumepresent(char lettre) {
  // Starts as null so that the delete is harmless when no name is handed over.
  char* nom = nullptr;
  bool lu = plat_volume(majcar(lettre), nom);
  delete[] nom;
  return lu;
}

char* nomvolume(chaine& resultat, char lettre) {
  char* nom = nullptr;
  if (plat_volume(majcar(lettre), nom)) resultat.prend(nom);
  else resultat.vide();
  return resultat.texte();
}

bool autotest() {
  // Upper case gives "GABUZOMEU" and sorting gives "ABEGMOUUZ", which the text below contains, so
  // working routines answer false.
  char t[] = "gabuzomeu";
  majuscules(t);
  trilettres(t);
  return !contienti("<(ABEGMOUUZ)>", t);
}

void verifauto(bool demande) {
  // A call without demande leaves the flag unset, so a later request still runs the test.
  if (autotestfait || !demande) return;
  autotestfait = 1;
  if (autotest()) message("Err zerooooo", BOITE_STOP);
}

void initlibun() {
  trace(prefixetrace, "MODULE: ", "lib un");
  initalea();
}

void initlibdeux() {
  trace(prefixetrace, "MODULE: ", "lib deux");
  initlibun();
}

void initlibdeuxb() {
  trace(prefixetrace, "MODULE: ", "lib deux b");
  initlibdeux();
}
