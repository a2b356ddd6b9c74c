// Notices and questions in system-modal message boxes without owner,
// captioned with the application's title.
#ifndef KUTO_LIB_MESSAGE_H
#define KUTO_LIB_MESSAGE_H

#include <cstdint>

#include "lib/chaine.h"
#include "lib/plateforme.h"

extern chaine titremessage;  // empty until the first box takes titreappli
extern void* hwndmessage;    // the owner of the boxes: always none
// Boxes open at this moment: each runs its own message loop, so the
// program's window procedures run inside it.
extern int16_t boitesouvertes;

// Flags of a box, with the system's values: one icon, possibly the second
// button as default. The buttons and system-modal are added by each call.
enum : uint32_t {
  BOITE_OK = PLAT_MB_OK,
  BOITE_OKANNULE = PLAT_MB_OKCANCEL,
  BOITE_OUINON = PLAT_MB_YESNO,
  BOITE_STOP = PLAT_MB_ICONSTOP,
  BOITE_QUESTION = PLAT_MB_ICONQUESTION,
  BOITE_EXCLAMATION = PLAT_MB_ICONEXCLAMATION,
  BOITE_INFORMATION = PLAT_MB_ICONINFORMATION,
  BOITE_DEFAUT2 = PLAT_MB_DEFBUTTON2,
  BOITE_SYSTEME = PLAT_MB_SYSTEMMODAL,
};

// Flags 0 give the default icon: exclamation for a notice, question for
// the two questions. System-modal is always added.
int32_t message(const char* texte, uint32_t drapeaux);
int32_t messagesimple(const char* texte);
int32_t messageerreur(const char* texte);
bool ouinon(const char* texte, uint32_t drapeaux);
bool ouinonsimple(const char* texte);
bool okannule(const char* texte, uint32_t drapeaux);
bool okannulesimple(const char* texte);
void prepatitre();

#endif
