// Board points from any bytes, as the mouse gives them and far beyond: the
// nearest cell, full hexa, hexa of either kind, corner node, lattice node
// and pencil-mark slot of a built-in grid, at a cell size and a rotation
// taken from the input.
//
// Input: the grid (byte 0), the cell size (byte 1: 20 to 147 pixels), the
// rotation (bytes 2 and 3: signed 16-bit degrees), then points as pairs of
// signed 16-bit coordinates, x then y, each low byte first.
//
// Besides surviving: every answer is 0 or a number that exists; a cell
// found lies within its reach of the point; a node's name is canonical; a
// mark slot is 0 to 6.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/grille.h"
#include "board/noms.h"
#include "fuzz/fuzz_aide.h"
#include "fuzz/grilles_aide.h"
#include "lib/chaine.h"
#include "lib/nombres.h"

namespace {

int16_t lu16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

// The walk to the nearest node costs the square of its length: far points
// are walked to only a few times per input.
constexpr int marchesmax = 3;

void unpoint(grille& g, int16_t x, int16_t y, bool marche) {
  const std::string ici = std::to_string(x) + "," + std::to_string(y);
  const int16_t c = g.caseproche(x, y);
  verifie(c >= 0 && c <= g.nbcases, "no such cell", ici.c_str());
  if (c > 0)
    verifie(distmanh(x, y, g.xpixcase(c), g.ypixcase(c)) <= g.taille / 2, "a cell beyond its reach", ici.c_str());
  const int16_t h = g.hexaproche(x, y);
  verifie(h >= 0 && h <= g.nbhexas, "no such full hexa", ici.c_str());
  const int16_t t = g.hexaprochetout(x, y);
  verifie(t >= 0 && t <= g.nbhexastot, "no such hexa", ici.c_str());
  verifie(h == 0 || t == h, "a full hexa found alone but not among all", ici.c_str());
  const int16_t n = g.centreproche(x, y);
  verifie(n >= 0 && n <= g.nbcentres, "no such corner node", ici.c_str());
  // The slots of the cell found, or of any cell when none is near.
  const int16_t dans = c > 0 ? c : static_cast<int16_t>(1 + (static_cast<uint16_t>(x) % g.nbcases));
  const int16_t m = g.marqueproche(dans, x, y);
  verifie(m >= 0 && m <= 6, "no such mark slot", ici.c_str());
  if (!marche) return;
  chaine noeud, canon;
  g.noeudproche(noeud, x, y);
  nomcanonlong(canon, noeud.texte());
  verifie(canon.egale(noeud.texte()), "a node name that is not canonical", noeud.texte());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool pret = (initmodes(), true);
  (void)pret;
  if (size < 4) return 0;
  grille* g = prepareinterne(data[0] % nbinternes);
  verifie(g != nullptr, "built-in grid not found");
  g->settaillecase(static_cast<int16_t>(20 + data[1] % 128));
  g->setrot(lu16(data + 2));
  g->ftpos();
  g->ftcentres();
  int marches = 0;
  for (size_t k = 4; k + 4 <= size; k += 4) unpoint(*g, lu16(data + k), lu16(data + k + 2), marches++ < marchesmax);
  return 0;
}
