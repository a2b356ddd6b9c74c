// The progress and preferences file from any bytes, through the game's own
// reader and writer: whatever the file holds, every setting read lies in
// its range, the grid played has a button, and the file the game writes
// back reads again into the same state and is written again byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/grillesint.h"
#include "board/topo.h"
#include "front/appli.h"
#include "front/chronos.h"
#include "front/progres.h"
#include "front/textemessage.h"
#include "fuzz/fuzz_aide.h"
#include "lib/compare.h"
#include "lib/lignes.h"
#include "lib/plateforme.h"
#include "tests/front/progres_aide.h"

namespace {

int32_t aucuneboite(const char* texte, const char*, uint32_t) {
  verifie(false, "a box was shown", texte);
  return PLAT_IDOK;
}

std::string lisfichier(const std::string& chemin) {
  std::string r;
  FILE* f = std::fopen(chemin.c_str(), "rb");
  verifie(f != nullptr, "the game wrote no file");
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) r.push_back(static_cast<char>(c));
  std::fclose(f);
  return r;
}

void verifieplages() {
  verifie(numgri >= 1 && numgri <= nbgribout, "grid without a button");
  verifie(taillecase >= 40 && taillecase <= 70 && taillecase % 10 == 0, "cell size off the steps");
  verifie(taillecasegri == taillecase, "cell size not applied");
  verifie(posfenx >= 1 && posfeny >= 1, "window place off the screen's range");
  verifie(anglais <= 1 && chro <= 1 && cviz <= 1, "option beyond 0 and 1");
  verifie(listeprogres.nombre() <= nbgribout, "progress for a grid without a button");
  for (int16_t n = 0; n <= 5; ++n)
    verifie(chronos[n].secondes() >= 0 && chronos[n].secondes() <= TPSMAXI, "seconds out of range");
  for (const maillon* m = lignesusr.tete; m; m = m->suivant) {
    verifie(debutpar(m->texte, "usr=") || debutpar(m->texte, "usr ="), "a kept line that is no usr line", m->texte);
    verifie(std::strlen(m->texte) <= static_cast<size_t>(lignemaxi), "a kept line beyond the reader's limit");
  }
}

// What a second reading must give again; without the chronometer option no
// seconds are written.
std::string etat() {
  std::string r = std::to_string(numgri) + "," + std::to_string(taillecase) + "," + std::to_string(posfenx) + "," +
                  std::to_string(posfeny) + "," + std::to_string(anglais) + std::to_string(chro) + std::to_string(cviz);
  for (const maillon* m = listeprogres.tete; m; m = m->suivant) r += std::string("|") + m->texte;
  for (int16_t n = 1; chro && n <= 5; ++n) r += "," + std::to_string(chronos[n].secondes());
  for (const maillon* m = lignesusr.tete; m; m = m->suivant) r += std::string("|") + m->texte;
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string chemin = dossierscratch() + "/K-U-TO173.TXT";
  static const bool pret = [] {
    initmodes();
    nbgribout = 5;
    titrefen.affecte("K-U-TO173");
    fichierprogres.affecte(chemin.c_str());
    plat_setrepondeur(aucuneboite);
    return true;
  }();
  (void)pret;
  prefsinitiales();
  ecrisfichier(chemin, data, size);
  chargeprogres();
  verifieplages();
  const std::string lu = etat();

  verifie(sauveprogres(), "the save failed");
  const std::string ecrit = lisfichier(chemin);
  prefsinitiales();
  chargeprogres();
  verifieplages();
  verifie(etat() == lu, "the file written back reads otherwise", lu.c_str());
  verifie(sauveprogres(), "the second save failed");
  verifie(lisfichier(chemin) == ecrit, "the file written back is written otherwise");
  return 0;
}
