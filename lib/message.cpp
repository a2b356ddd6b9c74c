/*
 * Shows notices and questions through one function, boite, which fills the caption if it is empty,
 * chooses the icon, counts the box as open while it is shown and returns the button pressed. The
 * question forms reduce that answer to true for yes or OK and false otherwise.
 */
#include "lib/message.h"

#include "lib/initlib.h"
#include "lib/plateforme.h"

chaine titremessage;
void* hwndmessage = nullptr;
int16_t boitesouvertes = 0;

namespace {

int32_t boite(const char* texte, uint32_t drapeaux, uint32_t boutons, uint32_t icone) {
  prepatitre();
  // Any flag replaces the default icon, so BOITE_DEFAUT2 alone brings none.
  if (drapeaux == 0) drapeaux = icone;
  ++boitesouvertes;
  const int32_t reponse = plat_boite(texte, titremessage.texte(), drapeaux | boutons | BOITE_SYSTEME);
  --boitesouvertes;
  return reponse;
}

}  // namespace

void prepatitre() {
  if (titremessage.estvide()) titremessage.affecte(titreappli);
}

int32_t message(const char* texte, uint32_t drapeaux) { return boite(texte, drapeaux, BOITE_OK, BOITE_EXCLAMATION); }
int32_t messagesimple(const char* texte) { return message(texte, 0); }
int32_t messageerreur(const char* texte) { return message(texte, BOITE_STOP); }

bool ouinon(const char* texte, uint32_t drapeaux) {
  return boite(texte, drapeaux, BOITE_OUINON, BOITE_QUESTION) == PLAT_IDYES;
}
bool ouinonsimple(const char* texte) { return ouinon(texte, 0); }

bool okannule(const char* texte, uint32_t drapeaux) {
  return boite(texte, drapeaux, BOITE_OKANNULE, BOITE_QUESTION) == PLAT_IDOK;
}
bool okannulesimple(const char* texte) { return okannule(texte, 0); }
