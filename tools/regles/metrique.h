// Advance widths of TrueType fonts, read from the font files themselves, to
// measure texts as the system's text functions set them: the rules pages'
// lines before they are drawn, and the digits of the pictures.
#ifndef KUTO_TOOLS_REGLES_METRIQUE_H
#define KUTO_TOOLS_REGLES_METRIQUE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The Liberation fonts of this machine, metric twins of the Windows faces.
extern const char* const dossierpolices;

class fontettf {
 public:
  // False, with the reason in erreur, when the file is missing or is not a
  // TrueType font with a Unicode character map.
  bool charge(const std::string& chemin);
  // Font units per em.
  int32_t unites() const { return unitesem; }
  // The sum of the advances of a Windows-1252 text, in font units.
  int32_t largeur(const char* texte) const;
  std::string erreur;

 private:
  int32_t unitesem = 0;
  std::vector<uint16_t> avances;
  std::map<uint16_t, uint16_t> glyphes;
  int32_t avance(uint16_t unicode) const;
};

// The Unicode of a Windows-1252 byte.
uint16_t unicode1252(unsigned char c);

// Arial's average character width in font units: the system scales a font
// asked with a width w so that this average becomes w, so a text set with
// w spans its advances times w / this. Liberation's own average is larger,
// so Wine sets such a text narrower: measuring with Arial's is the safe side.
constexpr int32_t MOYENNEARIAL = 904;

// The pixel width of a text in a font asked with the width w.
int32_t largeurpx(const fontettf& f, const char* texte, int16_t w);

#endif
