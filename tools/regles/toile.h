// A picture described in ImageMagick's drawing language (MVG): flat
// colours, polygons, circles, lines and texts in pixels of the picture, y
// down. Every figure is measured as it is drawn, and one that enters a
// kept-out box (a text's place or a page button, in page pixels) or leaves
// the picture is recorded as a fault.
#ifndef KUTO_TOOLS_REGLES_TOILE_H
#define KUTO_TOOLS_REGLES_TOILE_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/regles/placespage.h"

// 0xRRGGBB; AUCUNE draws no fill or no stroke.
typedef uint32_t couleur;
constexpr couleur AUCUNE = 0xFFFFFFFFu;

struct pt {
  double x, y;
};

// The faces the pictures write with, and their files.
enum policeimage : uint8_t { PI_DROITE, PI_GRAS };
struct policesimage {
  fontettf droite, gras;
  std::string chemindroite, chemingras;
  bool charge(std::string& erreur);
  const fontettf& de(policeimage p) const { return p == PI_GRAS ? gras : droite; }
  const std::string& chemin(policeimage p) const { return p == PI_GRAS ? chemingras : chemindroite; }
};

class toile {
 public:
  // The picture's size in pixels and the size of the page it is stretched
  // onto; the faces stay the caller's.
  toile(int32_t largeur, int32_t hauteur, int32_t largpage, int32_t hautpage, couleur fond, const policesimage& p);

  // Picture pixels from page pixels, and back.
  double px(double xpage) const { return xpage * largeur / largpage; }
  double py(double ypage) const { return ypage * hauteur / hautpage; }

  // A box of the page that no figure may enter.
  void exclut(const boite& page, const std::string& pourquoi);

  void polygone(const std::vector<pt>& p, couleur fond, couleur trait, double epaisseur);
  void ligne(const std::vector<pt>& p, couleur trait, double epaisseur);
  void cercle(pt c, double r, couleur fond, couleur trait, double epaisseur);
  void rectangle(pt a, pt b, couleur fond, couleur trait, double epaisseur, double arrondi = 0);
  // A text whose digits and capitals are centred on c vertically, and
  // horizontally as well or from its left end.
  void texte(pt c, const std::string& t, double taille, policeimage p, couleur coul, bool centre = true);

  // A fault found by the one who draws.
  void faute(const std::string& f) { erreurs.push_back(f); }

  const std::string& mvg() const { return description; }
  // What entered a kept-out box, one line each.
  const std::vector<std::string>& fautes() const { return erreurs; }

 private:
  int32_t largeur, hauteur, largpage, hautpage;
  const policesimage& polices;
  std::string description;
  struct exclusion {
    boite b;  // picture pixels
    std::string pourquoi;
  };
  std::vector<exclusion> exclusions;
  std::vector<std::string> erreurs;
  void style(couleur fond, couleur trait, double epaisseur);
  // A figure of MVG made of points, "polygon" or "polyline", and what the
  // faults call it.
  void points(const char* figure, const char* nom, const std::vector<pt>& p, couleur fond, couleur trait,
              double epaisseur);
  void mesure(double gauche, double haut, double droite, double bas, const char* quoi);
};

#endif
