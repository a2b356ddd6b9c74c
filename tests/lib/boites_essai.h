// The message boxes that the code under test shows, recorded through the
// responder hook of the platform seam and answered as the test scripts.
#ifndef KUTO_TESTS_LIB_BOITES_ESSAI_H
#define KUTO_TESTS_LIB_BOITES_ESSAI_H

#include <cstdint>
#include <string>
#include <vector>

#include "lib/plateforme.h"

struct boitevue {
  std::string texte, titre;
  uint32_t drapeaux;
};

// Answers every box while it lives, then puts the real boxes back; one at
// a time, since the hook is a plain function pointer.
class BoitesEssai {
 public:
  std::vector<boitevue> vues;
  int32_t reponse;  // the answer to the next boxes

  explicit BoitesEssai(int32_t r = PLAT_IDOK) : reponse(r) {
    actif() = this;
    plat_setrepondeur(repond);
  }
  ~BoitesEssai() {
    plat_setrepondeur(nullptr);
    actif() = nullptr;
  }
  BoitesEssai(const BoitesEssai&) = delete;
  BoitesEssai& operator=(const BoitesEssai&) = delete;

 private:
  static BoitesEssai*& actif() {
    static BoitesEssai* a = nullptr;
    return a;
  }
  static int32_t repond(const char* texte, const char* titre, uint32_t drapeaux) {
    actif()->vues.push_back({texte, titre, drapeaux});
    return actif()->reponse;
  }
};

#endif
