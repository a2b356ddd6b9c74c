// The settings of the progress file as start-up leaves them before the file
// is read, for the tests and the fuzz target that read files one after
// another.
#ifndef KUTO_TESTS_FRONT_PROGRES_AIDE_H
#define KUTO_TESTS_FRONT_PROGRES_AIDE_H

#include "front/appli.h"
#include "front/chronos.h"
#include "front/progres.h"
#include "front/textemessage.h"

inline void prefsinitiales() {
  taillecase = 40;
  taillecasegri = 60;
  posfenx = posfeny = 60;
  chro = 1;
  cviz = 0;
  anglais = 0;
  numgri = 0;
  actif = enpause = 0;
  listeprogres.vide();
  lignesusr.vide();
  for (chrono& c : chronos) c.raz();
}

#endif
