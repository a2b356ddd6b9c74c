// A file path cut into unit ("C:"), folder (ending with "/"), name and
// extension (beginning with "."), parsed from a text and composed back by a
// format of letters such as "URFX". "\" is turned into "/" when parsed.
#ifndef KUTO_LIB_CHEMIN_H
#define KUTO_LIB_CHEMIN_H

#include <cstdint>

#include "lib/chaine.h"

class chemin {
 public:
  // At most 7 chars: a longer text before the first ":" is not a unit.
  char unite[8];
  chaine rep;
  chaine nom;
  chaine ext;

  chemin() { unite[0] = 0; }
  chemin(const chemin&) = delete;
  chemin& operator=(const chemin&) = delete;

  void vide();
  void decompose(const char* texte);
  void fixerep(const char* dossier);
  void fixecourant();
  void fixenom(const char* fichier);
  void fixeext(const char* texte);
  char lecteur() const;
  // "U" unit, "R" folder, "F" name, "X" extension, in the format's order.
  char* compose(const char* format, chaine& sortie) const;
  char* composebuf(const char* format, char* tampon) const;
  // 1 name and extension, 2 the whole path, 3 the folder without its final
  // "/", 4 the folder with it.
  char* composetype(int16_t type, chaine& sortie) const;
  char* composetypebuf(int16_t type, char* tampon) const;
  // The first numbered name of the pattern ("#" is the number) that no file
  // takes; the number, 0 when every one up to 32759 is taken.
  int16_t premierlibre(int16_t debut, const char* modele, chaine& sortie);
  int16_t premierlibre(const char* modele, chaine& sortie) { return premierlibre(1, modele, sortie); }

 private:
  // Takes the unit off the front of t when one fits the field.
  void prendunite(chaine& t, bool majuscule);
};

char* nomfichier(chaine& sortie, const char* texte);
// The folder part without its final "/"; the parts lose their end blanks.
char* nomrep(chaine& sortie, const char* texte);
void coupechemin(chaine& dossier, chaine& texte);

#endif
