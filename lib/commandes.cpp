/*
 * Hands commands to the platform layer, with an empty text for a null command or argument.
 */
#include "lib/commandes.h"

#include "lib/plateforme.h"

bool lancesysteme(const char* commande) { return plat_systeme(commande ? commande : ""); }

bool lancecommande(const char* programme, const char* argument) {
  if (!programme || !programme[0]) return false;
  const char* arguments[] = {argument ? argument : "", nullptr};
  return plat_lanceargs(programme, arguments, true);
}

bool ouvrenotepad(const char* fichier) {
  char* editeur = plat_editeur();
  bool lance = editeur && lancecommande(editeur, fichier);
  // The path is owned here, whether or not the launch worked; deleting null does nothing.
  delete[] editeur;
  return lance;
}
