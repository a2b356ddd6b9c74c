// The progress text of a grid: one code per cell, in cell order, for its
// value ("A" to "F") or its pencil marks (two octal digits, digits 1-3 then
// 4-6), "G" for an empty unmarked cell, compacted with "K" = "GGG" and
// "H" = "GG". Reading logs what it finds into listecoups, which the refresh
// before drawing replays once the clues are in place.
#include <string>
#include <vector>

#include "board/grille.h"
#include "lib/items.h"
#include "lib/texteplace.h"

liste listecoups;

namespace {

bool chiffremarque(char c) { return c >= '0' && c <= '7'; }

// The codes of a progress text counted without expanding its runs, until
// the count passes the limit: the count the reader reaches when the text
// is well formed.
int32_t nbcodes(const char* t, int32_t limite) {
  int32_t n = 0;
  for (const char* c = t ? t : ""; *c && n <= limite; ++c) {
    const char m = majcar(*c);
    if (m == 'H') {
      n += 2;
    } else if (m == 'K') {
      n += 3;
    } else {
      if (chiffremarque(m) && chiffremarque(c[1])) ++c;
      ++n;
    }
  }
  return n;
}

}  // namespace

void grille::ecritjeu(int16_t format, chaine& t) const {
  std::string s;
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    const int16_t v = tabcases[n].valeur;
    const int16_t m = static_cast<int16_t>(tabcases[n].marques & 63);
    int16_t bas = static_cast<int16_t>(m & 7), haut = static_cast<int16_t>((m - bas) / 8);
    if (v > 0) bas = haut = 0;
    const char b = static_cast<char>('0' + bas), h = static_cast<char>('0' + haut);
    switch (format) {
      case 3:
        if (v > 0) s += static_cast<char>(64 + v);
        else if (bas + haut <= 0) s += 'G';
        else s += {b, h};
        break;
      case 4: s += {b, h}; break;
      case 5: s += std::to_string(v > 0 ? v : 0); break;
      case 6: s += b + std::to_string(v > 0 ? v : 0) + h; break;
      default: break;
    }
  }
  t.affecte(s.c_str());
  t.remplacetout("GGG", "K");
  t.remplacetout("GG", "H");
}

// A text that is inconsistent with the grid (more codes than cells, a
// letter that contradicts a given, an incomplete mark pair, a char that is
// no code) leaves no play at all: the givens alone keep their values.
void grille::litjeu(const char* t) {
  listecoups.vide();
  if (!tabcases) return;
  auto rejette = [this] {
    effacejeu();
    effacemarques();
  };
  // A text with more codes than cells is rejected before its runs are
  // expanded, so that a hostile one costs no more than a valid one.
  if (nbcodes(t, nbcases) > nbcases) {
    rejette();
    return;
  }
  chaine travail;
  copiemaj(travail, t);
  travail.remplacetout("H", "GG");
  travail.remplacetout("K", "GGG");
  bool bon = true;
  chaine entree;
  // The log, kept here first: appending to a list walks it.
  std::vector<std::string> coups;
  int16_t p = 0;
  for (const char* c = travail.texte(); *c; ++c) {
    if (++p > nbcases) {
      bon = false;
      break;
    }
    casegri& cell = tabcases[p];
    int16_t v = 0, m = 0;
    if (*c >= 'A' && *c <= 'F') {
      v = static_cast<int16_t>(*c - 64);
      if (cell.donnee) {
        bon = cell.valeur == v;
      } else {
        entree.diese2int("v,#,#", p, v);
        coups.push_back(entree.texte());
      }
    } else if (chiffremarque(*c) && chiffremarque(c[1])) {
      m = static_cast<int16_t>((c[0] - '0') + 8 * (c[1] - '0'));
      ++c;
      entree.diese2int("p,#,#", p, m);
      coups.push_back(entree.texte());
    } else if (*c != 'G') {
      bon = false;
    }
    if (!bon) break;
    if (!cell.donnee) cell.valeur = v;
    cell.marques = static_cast<uint16_t>(m);
  }
  if (!bon) {
    rejette();
    return;
  }
  for (auto c = coups.rbegin(); c != coups.rend(); ++c) listecoups.ajoutetete(c->c_str());
}

void grille::rejouecoups() {
  chaine genre;
  while (listecoups.nonvide()) {
    char* coup = listecoups.prendpremier();
    genre.champmaj(coup);
    const int32_t n = itement(coup);
    const int32_t v = itement(coup);
    liberemem(coup);
    if (!tabcases || n < 1 || n > nbcases) continue;
    casegri& cell = tabcases[n];
    if (genre.egale("V")) {
      if (!cell.donnee) cell.valeur = static_cast<int16_t>(v);
    } else if (genre.egale("P")) {
      cell.marques = static_cast<uint16_t>(v);
    }
  }
}
