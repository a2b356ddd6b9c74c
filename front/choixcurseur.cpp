/*
 * Picks the cursor from the first state that applies, so a raised busy count hides all the others,
 * and passes it on only when it changes or when forced.
 */
#include "front/choixcurseur.h"

#include "front/appli.h"
#include "front/curseurs.h"
#include "front/fenprinc.h"
#include "front/jeu.h"
#include "front/selchiffre.h"

int16_t choixcurseur() {
  if (nbattente > 0) return CURSEUR_ATTENTE;
  if (modecour == MODE_PAGES) return CURSEUR_FLECHE;
  if (survolhexa) return CURSEUR_HEXA;
  if (effaceencours) return CURSEUR_EFFACE;
  return chiffrecour;
}

void setcurseur(uint8_t force) {
  const int16_t choix = choixcurseur();
  if (!force && choix == curseurcour) return;
  curseurcour = choix;
  sys_posecurseur(choix);
}
