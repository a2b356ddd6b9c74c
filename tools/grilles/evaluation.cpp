#include "tools/grilles/evaluation.h"

#include <algorithm>
#include <array>

namespace {

// The cells that neighbour every cell of the group and are not in it.
int communs(const plateau& p, const int16_t* groupe, int k, std::array<int16_t, 12>& sortie) {
  int n = 0;
  for (int16_t v : p.voisins[groupe[0]]) {
    if (v == 0) continue;
    bool tous = true;
    for (int i = 1; i < k && tous; i++) tous = v != groupe[i] && p.sontvoisins(groupe[i], v);
    if (tous) sortie[n++] = v;
  }
  return n;
}

// Strikes the digits of masque from the empty cells that see the whole group.
int retire(const plateau& p, etat& e, const int16_t* groupe, int k, uint8_t masque) {
  std::array<int16_t, 12> cibles;
  int n = communs(p, groupe, k, cibles);
  int change = 0;
  for (int i = 0; i < n; i++) {
    int16_t c = cibles[i];
    if (e.val[c] != 0 || !(e.cand[c] & masque)) continue;
    e.cand[c] &= static_cast<uint8_t>(~masque);
    if (e.cand[c] == 0) return -1;
    change = 1;
  }
  return change;
}

int sousensembleshexa(const plateau& p, etat& e, const std::array<int16_t, 6>& hx, bool tout) {
  int16_t vides[6];
  int k = 0;
  for (int16_t c : hx)
    if (e.val[c] == 0) vides[k++] = c;
  if (k < 2) return 0;
  int change = 0;
  // Groups of empty cells, smallest first, that hold as many digits as cells.
  for (int taille = 2; taille <= k; taille++)
    for (int choix = 1; choix < (1 << k); choix++) {
      if (nbchiffres(static_cast<uint8_t>(choix)) != taille) continue;
      int16_t groupe[6];
      int n = 0;
      uint8_t u = 0;
      for (int i = 0; i < k; i++)
        if (choix & (1 << i)) {
          groupe[n++] = vides[i];
          u |= e.cand[vides[i]];
        }
      if (nbchiffres(u) < taille) return -1;
      if (nbchiffres(u) > taille) continue;
      int r = retire(p, e, groupe, n, u);
      if (r < 0) return -1;
      if (r > 0 && !tout) return 1;
      change |= r;
    }
  // A missing digit confined to a few cells of the hexa.
  for (int d = 1; d <= 6; d++) {
    uint8_t b = bitde(d);
    int16_t groupe[6];
    int n = 0;
    for (int i = 0; i < k; i++)
      if (e.cand[vides[i]] & b) groupe[n++] = vides[i];
    if (n < 2) continue;
    int r = retire(p, e, groupe, n, b);
    if (r < 0) return -1;
    if (r > 0 && !tout) return 1;
    change |= r;
  }
  return change;
}

// Singles and subsets in bulk until nothing changes; false on a contradiction.
bool deduit(const plateau& p, etat& e) {
  for (;;) {
    if (!propage(p, e)) return false;
    if (e.vides == 0) return true;
    int r = sousensembles(p, e, true);
    if (r < 0) return false;
    if (r == 0) return !bloque(p, e);
  }
}

// Rules out one candidate whose trial leads to a contradiction by the
// cheaper deductions. Cells with fewer candidates are tried first; every
// trial is followed by singles alone first, which find most contradictions,
// and only then by the subsets too.
bool essai(const plateau& p, etat& e) {
  etat t;
  for (bool complet : {false, true})
    for (int16_t nb = 2; nb <= 6; nb++)
      for (int16_t c = 1; c <= p.nbcases; c++) {
        if (e.val[c] != 0 || nbchiffres(e.cand[c]) != nb) continue;
        for (int d = 1; d <= 6; d++) {
          if (!(e.cand[c] & bitde(d))) continue;
          t = e;
          if (pose(p, t, c, d) && (complet ? deduit(p, t) : propage(p, t) && !bloque(p, t))) continue;
          e.cand[c] &= static_cast<uint8_t>(~bitde(d));
          return true;
        }
      }
  return false;
}

int seul(const plateau& p, etat& e) {
  for (int16_t c = 1; c <= p.nbcases; c++) {
    if (e.val[c] != 0 || nbchiffres(e.cand[c]) != 1) continue;
    for (int d = 1; d <= 6; d++)
      if (e.cand[c] == bitde(d)) return pose(p, e, c, d) ? 1 : -1;
  }
  return 0;
}

void compte(evaluation& r, int16_t kind) {
  r.nb[kind]++;
  r.degre = std::max(r.degre, kind);
}

}  // namespace

int sousensembles(const plateau& p, etat& e, bool tout) {
  int change = 0;
  for (const auto& hx : p.hexas) {
    int r = sousensembleshexa(p, e, hx, tout);
    if (r < 0) return -1;
    if (r > 0 && !tout) return 1;
    change |= r;
  }
  return change;
}

evaluation evalue(const plateau& p, const jeu& indices, int16_t plafond) {
  evaluation r;
  etat e;
  if (!depart(p, indices, e)) {
    r.solutions = 0;
    return r;
  }
  while (e.vides > 0) {
    int s = bloque(p, e) ? -1 : seul(p, e);
    int16_t sorte = DEG_SEUL;
    if (s == 0 && plafond >= DEG_CACHE) {
      s = posecache(p, e);
      sorte = DEG_CACHE;
    }
    if (s == 0 && plafond >= DEG_SOUSENS) {
      s = sousensembles(p, e, false);
      sorte = DEG_SOUSENS;
    }
    if (s == 0 && plafond >= DEG_ESSAI) {
      s = essai(p, e) ? 1 : 0;
      sorte = DEG_ESSAI;
    }
    if (s < 0) {
      r.solutions = 0;
      return r;
    }
    if (s > 0) {
      compte(r, sorte);
      continue;
    }
    if (plafond < DEG_ESSAI) {
      r.degre = static_cast<int16_t>(std::max<int>(plafond + 1, r.degre));
      return r;
    }
    r.degre = DEG_ESSAI;
    r.recherche = true;
    r.solutions = comptesolutions(p, e, 2);
    return r;
  }
  r.solutions = 1;
  return r;
}
