// The holders' ownership, counted through the drawing services, the offset
// of rotated text, and the nesting wait cursor.
#include "front/porteurs.h"

#include <gtest/gtest.h>

#include "front/gdi.h"

namespace {

TEST(Porteurs, AttacherRemplaceEtLibereSupprime) {
  const int32_t avant = gdi_vivants();
  {
    crayon c;
    c.attache(gdi_creebrosse(0x123456));
    EXPECT_EQ(c.possede, 1);
    EXPECT_EQ(gdi_vivants(), avant + 1);
    c.attache(gdi_creebrosse(0x654321));
    EXPECT_EQ(gdi_vivants(), avant + 1);
    // Never selected: the release deletes and selects nothing.
    c.libere();
    EXPECT_EQ(c.possede, 0);
    EXPECT_EQ(c.choisi, 0);
    EXPECT_EQ(gdi_vivants(), avant);
    c.libere();
    EXPECT_EQ(gdi_vivants(), avant);
    c.attache(gdi_creebrosse(0));
  }
  // Destroyed with its object.
  EXPECT_EQ(gdi_vivants(), avant);
  // The stock hollow brush is held as owned, and its deletion is harmless.
  pinceau p;
  p.attache(gdi_brossevide());
  p.libere();
  EXPECT_EQ(gdi_vivants(), avant);
}

TEST(Porteurs, BitmapMesureEffaceeParLAttache) {
  bmdc b;
  b.attache(nullptr);
  b.mesure();
  EXPECT_EQ(b.taillevue, 1);
  b.attache(nullptr);
  EXPECT_EQ(b.taillevue, 0);
  b.mesure();
  b.libere();
  EXPECT_EQ(b.taillevue, 0);
}

TEST(Porteurs, DecalageDuTexteTourne) {
  const struct {
    int16_t hauteur, escapement, dx, dy;
  } cas[] = {{40, 0, 0, 20},     {40, 450, -16, 16}, {40, 900, -20, 0}, {40, -450, 0, 24},
             {40, 1800, 0, -20}, {41, 0, 0, 20},     {-40, 0, 0, -20}};
  police p;
  for (const auto& c : cas) {
    p.creetournee(c.hauteur, 0, c.escapement, 0, 400, "Arial");
    EXPECT_EQ(p.dx, c.dx) << c.hauteur << " " << c.escapement;
    EXPECT_EQ(p.dy, c.dy) << c.hauteur << " " << c.escapement;
  }
  p.cree(40, 0, 450, 0, 400, "Arial");
  EXPECT_EQ(p.dx, 0);
  EXPECT_EQ(p.dy, 0);
}

TEST(Porteurs, CouleursDuTexte) {
  police p;
  EXPECT_EQ(p.couleur, 0u);
  EXPECT_EQ(p.fond, 0xFFFFFFu);
  EXPECT_EQ(p.opaque, 1);
  p.setcouleur(0xFF00FF);
  EXPECT_EQ(p.couleur, 0xFF00FFu);
  EXPECT_EQ(p.opaque, 0);
  p.setcouleurs(1, 2);
  EXPECT_EQ(p.fond, 2u);
  EXPECT_EQ(p.opaque, 1);
  p.setcentre(1);
  EXPECT_EQ(p.centre, 1);
}

TEST(Porteurs, SablierEmboite) {
  niveausablier = 0;
  sortsablier();
  EXPECT_EQ(niveausablier, 0);
  entresablier();
  entresablier();
  EXPECT_EQ(niveausablier, 2);
  sortsablier();
  EXPECT_EQ(niveausablier, 1);
  sortsablier();
  EXPECT_EQ(niveausablier, 0);
  sortsablier();
  EXPECT_EQ(niveausablier, 0);
}

}  // namespace
