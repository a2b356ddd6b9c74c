/*
 * Retries filling and rating until both succeed, at most 200 times; on failure sortie still holds
 * what the last try left.
 */
#include "tools/grilles/generateur.h"

#include "tools/grilles/remplissage.h"

bool fabrique(const plateau& p, const groupes& g, int16_t niveau, int16_t niveaueff, uint32_t graine,
              grillefaite& sortie) {
  const auto pals = paliers(niveau, niveaueff, p.nbcases);
  for (int16_t t = 1; t <= 200; t++) {
    // The first try uses graine itself, and each later one a fixed offset from it, so a run can be
    // repeated exactly.
    alea a(graine + 7919u * static_cast<uint32_t>(t - 1));
    sortie.solution = remplit(p, a);
    if (!respecteregle(p, sortie.solution, true)) continue;
    sortie.notes = notecellules(p, sortie.solution, pals, g, a);
    sortie.tentatives = t;
    if (!sortie.notes.empty()) return true;
  }
  return false;
}
