// One loaded picture: from the program's resources, from a file or from the
// system's images. It owns what it loaded and deletes it when it is
// released, reloaded or destroyed; it copies or stretches it into a context.
#ifndef KUTO_FRONT_IMAGE_H
#define KUTO_FRONT_IMAGE_H

#include <cstdint>

#include "front/poignees.h"

class image {
 public:
  // May keep a stale value after release: charge decides.
  hobjet objet;
  int16_t larg, haut;
  // 1 while a picture is loaded and owned.
  uint8_t charge;
  // What was loaded (GDI_IMAGE_BITMAP, _ICONE or _CURSEUR), which tells
  // how to release it.
  int16_t genre;

  image();
  ~image();
  image(const image&) = delete;
  image& operator=(const image&) = delete;

  void libere();
  void mesure();
  uint8_t chargeres(int16_t numero, hmodule module);
  uint8_t chargefichier(const char* chemin);
  // Kind letter "C" a cursor, "I" an icon, any other a bitmap.
  uint8_t chargesysteme(int16_t lettre, int16_t numero);
  // A size of 0 x 0 stands for the picture's own size.
  uint8_t copie(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource, int16_t ysource);
  uint8_t etire(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource, int16_t ysource,
                int16_t largsource, int16_t hautsource);

 private:
  uint8_t prend(hobjet o, int16_t g);
};

// The pictures of the nine rules pages, loaded when first shown.
constexpr int NBIMAGES = 9;
extern image images[NBIMAGES];

#endif
