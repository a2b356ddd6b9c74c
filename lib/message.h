// Notices and questions in system-modal message boxes without owner,
// captioned with the application's title.
#ifndef KUTO_LIB_MESSAGE_H
#define KUTO_LIB_MESSAGE_H

#include <cstdint>

#include "lib/chaine.h"

extern chaine titremessage;  // empty until the first box takes titreappli
extern void* hwndmessage;    // the owner of the boxes: always none
// Boxes open at this moment: each runs its own message loop, so the
// program's window procedures run inside it.
extern int16_t boitesouvertes;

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
