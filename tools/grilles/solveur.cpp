/*
 * Counts the solutions of a board by filling forced cells, then guessing. depart() turns the clues
 * into a position; explore() runs propage() on it and, while empty cells remain, tries the
 * candidates of one cell, each on its own copy. After the reset in depart(), val, cand and vides
 * change only through pose(), which keeps them in step. A false from pose() or propage() means a
 * dead position, left half changed and to be dropped.
 */
#include "tools/grilles/solveur.h"

bool depart(const plateau& p, const jeu& indices, etat& e) {
  e.val.assign(p.nbcases + 1, 0);
  e.cand.assign(p.nbcases + 1, 63);
  e.cand[0] = 0;
  e.vides = p.nbcases;
  // The position is already reset here, so a list of the wrong size leaves an empty board behind.
  if (static_cast<int>(indices.size()) != p.nbcases + 1) return false;
  for (int16_t c = 1; c <= p.nbcases; c++) {
    int d = indices[c];
    if (d == 0) continue;
    if (d < 0 || d > 6 || !pose(p, e, c, d)) return false;
  }
  return true;
}

bool pose(const plateau& p, etat& e, int16_t c, int d) {
  uint8_t b = bitde(d);
  if (e.val[c] != 0 || !(e.cand[c] & b)) return false;
  e.val[c] = static_cast<int8_t>(d);
  e.cand[c] = b;
  e.vides--;
  bool sain = true;
  for (int16_t n : p.voisins[c]) {
    // A filled neighbour keeps its own bit, which posecache() and bloque() read as its digit.
    if (n == 0 || e.val[n] != 0) continue;
    e.cand[n] &= static_cast<uint8_t>(~b);
    if (e.cand[n] == 0) sain = false;
  }
  return sain;
}

namespace {

int dernierchiffre(uint8_t masque) {
  for (int d = 1; d <= 6; d++)
    if (masque == bitde(d)) return d;
  return 0;
}

}  // namespace

int posecache(const plateau& p, etat& e) {
  for (const auto& hx : p.hexas) {
    uint8_t presents = 0;
    for (int16_t c : hx)
      if (e.val[c] != 0) presents |= e.cand[c];
    for (int d = 1; d <= 6; d++) {
      uint8_t b = bitde(d);
      if (presents & b) continue;
      int16_t seule = 0, places = 0;
      for (int16_t c : hx)
        if (e.val[c] == 0 && (e.cand[c] & b)) {
          seule = c;
          places++;
        }
      if (places == 0) return -1;
      // One digit a call: the placement outdates presents, so propage() calls again after a fresh
      // scan of the cells.
      if (places == 1) return pose(p, e, seule, d) ? 1 : -1;
    }
  }
  return 0;
}

bool propage(const plateau& p, etat& e) {
  for (;;) {
    bool change = false;
    for (int16_t c = 1; c <= p.nbcases; c++) {
      if (e.val[c] != 0) continue;
      if (e.cand[c] == 0) return false;
      int d = dernierchiffre(e.cand[c]);
      if (d == 0) continue;
      if (!pose(p, e, c, d)) return false;
      change = true;
    }
    int r = posecache(p, e);
    if (r < 0) return false;
    // A strike can leave a single in a cell already passed, so only a round that places nothing
    // ends the loop.
    if (!change && r == 0) return true;
  }
}

bool bloque(const plateau& p, const etat& e) {
  for (int16_t c = 1; c <= p.nbcases; c++)
    if (e.val[c] == 0 && e.cand[c] == 0) return true;
  for (const auto& hx : p.hexas) {
    uint8_t possibles = 0;
    for (int16_t c : hx) possibles |= e.cand[c];
    if (possibles != 63) return true;
  }
  return false;
}

namespace {

void explore(const plateau& p, etat& e, int16_t limite, int16_t& trouvees, jeu* solution) {
  if (!propage(p, e)) return;
  if (e.vides == 0) {
    if (trouvees == 0 && solution) *solution = e.val;
    trouvees++;
    return;
  }
  // After propage() an empty cell has at least two candidates, and 7 is above any count, so a cell
  // is found.
  int16_t meilleure = 0, moins = 7;
  for (int16_t c = 1; c <= p.nbcases; c++) {
    if (e.val[c] != 0) continue;
    int16_t n = nbchiffres(e.cand[c]);
    if (n < moins) {
      moins = n;
      meilleure = c;
    }
  }
  for (int d = 1; d <= 6 && trouvees < limite; d++) {
    if (!(e.cand[meilleure] & bitde(d))) continue;
    etat essai = e;
    if (pose(p, essai, meilleure, d)) explore(p, essai, limite, trouvees, solution);
  }
}

}  // namespace

int16_t comptesolutions(const plateau& p, const etat& e, int16_t limite, jeu* solution) {
  int16_t trouvees = 0;
  // A limite of 2 is enough to test uniqueness: 1 then means exactly one solution, 2 means two or
  // more.
  if (limite <= 0 || bloque(p, e)) return 0;
  etat copie = e;
  explore(p, copie, limite, trouvees, solution);
  return trouvees;
}

int16_t comptesolutions(const plateau& p, const jeu& indices, int16_t limite, jeu* solution) {
  etat e;
  if (!depart(p, indices, e)) return 0;
  return comptesolutions(p, e, limite, solution);
}
