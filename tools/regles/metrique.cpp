/*
 * Loads a TrueType file into memory, keeps its advance widths and its map from characters to
 * glyphs, and measures Windows-1252 texts with them. A successful charge has to come first, since
 * avance indexes a list that is empty until then. largeur adds up advances in font units, and
 * largeurpx turns that sum into pixels.
 */
#include "tools/regles/metrique.h"

#include <cstdio>

const char* const dossierpolices = "/usr/share/fonts/truetype/liberation/";

namespace {

// The file stores numbers high byte first; a read that would pass the end of the data gives 0. The
// casts to uint8_t keep bytes above 0x7F from being sign-extended.
uint16_t lit16(const std::string& d, size_t p) {
  return p + 2 <= d.size() ? static_cast<uint16_t>(static_cast<uint8_t>(d[p]) << 8 | static_cast<uint8_t>(d[p + 1]))
                           : 0;
}

uint32_t lit32(const std::string& d, size_t p) { return static_cast<uint32_t>(lit16(d, p)) << 16 | lit16(d, p + 2); }

bool litfichier(const std::string& chemin, std::string& d) {
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  char tampon[65536];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) d.append(tampon, n);
  std::fclose(f);
  return true;
}

// The offset of a table, 0 when absent.
size_t table(const std::string& d, const char* etiquette) {
  const uint16_t n = lit16(d, 4);
  for (size_t i = 0; i < n; ++i) {
    // Directory records follow a 12-byte header, 16 bytes apiece, with the tag first and the
    // table's offset 8 bytes in.
    const size_t e = 12 + 16 * i;
    if (d.compare(e, 4, etiquette) == 0) return lit32(d, e + 8);
  }
  return 0;
}

// Characters 0x80 to 0x9F of Windows-1252; the others are Latin-1.
const uint16_t plage80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                              0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                              0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

}  // namespace

uint16_t unicode1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? plage80[c - 0x80] : c; }

bool fontettf::charge(const std::string& chemin) {
  std::string d;
  if (!litfichier(chemin, d)) {
    erreur = chemin + ": cannot be read";
    return false;
  }
  const size_t head = table(d, "head"), hhea = table(d, "hhea"), hmtx = table(d, "hmtx"), cmap = table(d, "cmap");
  if (!head || !hhea || !hmtx || !cmap) {
    erreur = chemin + ": not a TrueType font";
    return false;
  }
  unitesem = lit16(d, head + 18);
  // Each entry is an advance followed by a side bearing, hence the step of 4. Glyphs past this
  // count share the last advance.
  for (size_t i = 0, n = lit16(d, hhea + 34); i < n; ++i) avances.push_back(lit16(d, hmtx + 4 * i));
  // The Windows Unicode map (platform 3, encoding 1), format 4.
  for (size_t i = 0, n = lit16(d, cmap + 2); i < n; ++i) {
    const size_t e = cmap + 4 + 8 * i;
    if (lit16(d, e) != 3 || lit16(d, e + 2) != 1) continue;
    const size_t p = cmap + lit32(d, e + 4);
    if (lit16(d, p) != 4) continue;
    // The field holds twice the number of segments.
    const size_t segments = lit16(d, p + 6) / 2;
    // The extra 2 skips a reserved word between the end codes and the start codes.
    const size_t fins = p + 14, debuts = fins + 2 * segments + 2, deltas = debuts + 2 * segments,
                 decalages = deltas + 2 * segments;
    for (size_t s = 0; s < segments; ++s) {
      const uint16_t debut = lit16(d, debuts + 2 * s), fin = lit16(d, fins + 2 * s), delta = lit16(d, deltas + 2 * s),
                     decal = lit16(d, decalages + 2 * s);
      for (uint32_t c = debut; c <= fin && c < 0xFFFF; ++c) {
        // A non-zero range offset counts from its own slot in the file, so that slot's position is
        // part of the sum.
        uint16_t g = decal ? lit16(d, decalages + 2 * s + decal + 2 * (c - debut)) : static_cast<uint16_t>(c);
        // Glyph 0 means no glyph, and adding delta would turn it into a real one.
        if (decal && !g) continue;
        // The sum wraps at 65536, which is how a delta goes down: code 0x41 with delta 0xFFE3
        // gives glyph 0x24.
        glyphes[static_cast<uint16_t>(c)] = static_cast<uint16_t>(g + delta);
      }
    }
  }
  if (glyphes.empty() || avances.empty() || unitesem <= 0) {
    erreur = chemin + ": no Unicode character map";
    return false;
  }
  return true;
}

int32_t fontettf::avance(uint16_t unicode) const {
  auto i = glyphes.find(unicode);
  const uint16_t g = i == glyphes.end() ? 0 : i->second;
  // An unmapped character is measured as glyph 0.
  return avances[g < avances.size() ? g : avances.size() - 1];
}

int32_t fontettf::largeur(const char* texte) const {
  int32_t l = 0;
  for (const char* c = texte; *c; ++c) l += avance(unicode1252(static_cast<unsigned char>(*c)));
  return l;
}

// Advances adding up to 1809 units at w = 10 give (18090 + 903) / 904 = 21 pixels, where 1808
// units give exactly 20.
int32_t largeurpx(const fontettf& f, const char* texte, int16_t w) {
  // Rounded up: a pixel begun is a pixel taken.
  return (f.largeur(texte) * w + MOYENNEARIAL - 1) / MOYENNEARIAL;
}
