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
    // The count stays at one more than before because attaching the second brush deletes the
    // first.
    c.attache(gdi_creebrosse(0x654321));
    EXPECT_EQ(gdi_vivants(), avant + 1);
    // Never selected: the release deletes and selects nothing.
    c.libere();
    EXPECT_EQ(c.possede, 0);
    EXPECT_EQ(c.choisi, 0);
    EXPECT_EQ(gdi_vivants(), avant);
    // A second release finds nothing owned; deleting again would take the count below its starting
    // value.
    c.libere();
    EXPECT_EQ(gdi_vivants(), avant);
    // Left attached on purpose, so that the end of the block has an object for the destructor to
    // delete.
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
  // Measuring marks the size as known even with no bitmap attached. Both attache and libere must
  // clear that mark, or the size of an earlier bitmap would pass for that of the next.
  b.mesure();
  EXPECT_EQ(b.taillevue, 1);
  b.attache(nullptr);
  EXPECT_EQ(b.taillevue, 0);
  b.mesure();
  b.libere();
  EXPECT_EQ(b.taillevue, 0);
}

// The escapement is in tenths of a degree. Upright text gets half the height in dy, cut to an
// integer: 41 gives 20, and -40 gives -20. A quarter turn, 900, moves the 20 into dx as -20, and a
// half turn, 1800, makes dy -20. The row for -450 is not the mirror of the one for 450.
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
  // cree takes an escapement too but sets no offset. The last row above left dy at -20, so the
  // zero shows that cree clears it.
  p.cree(40, 0, 450, 0, 400, "Arial");
  EXPECT_EQ(p.dx, 0);
  EXPECT_EQ(p.dy, 0);
}

// The font already attached is kept when asked for again; any other
// font, or one attached from outside, is made anew.
TEST(Porteurs, PoliceDejaAttacheeGardee) {
  const int32_t avant = gdi_vivants();
  police p;
  p.cree(22, 11, 0, 0, 200, "Arial");
  const hobjet premiere = p.objet;
  p.cree(22, 11, 0, 0, 200, "Arial");
  EXPECT_EQ(p.objet, premiere);
  EXPECT_EQ(gdi_vivants(), avant + 1);
  // Each row differs from the font attached just before it. The last row asks for the very first
  // font again and still gets a new one: only the attached font is compared, and earlier ones are
  // not kept.
  const struct {
    int16_t hauteur, largeur, escapement, graisse;
    uint8_t italique;
    const char* face;
  } autres[] = {{23, 11, 0, 200, 0, "Arial"}, {22, 12, 0, 200, 0, "Arial"}, {22, 11, 450, 200, 0, "Arial"},
                {22, 11, 0, 400, 0, "Arial"}, {22, 11, 0, 200, 1, "Arial"}, {22, 11, 0, 200, 0, "Times New Roman"},
                {22, 11, 0, 200, 0, "Arial"}};
  for (const auto& a : autres) {
    const hobjet avantcree = p.objet;
    p.cree(a.hauteur, a.largeur, a.escapement, a.italique, a.graisse, a.face);
    EXPECT_NE(p.objet, avantcree) << a.hauteur << a.face;
    EXPECT_EQ(gdi_vivants(), avant + 1);
  }
  // Same description as the font it replaces, but made outside cree, so the next cree must not
  // take it for its own.
  p.attache(gdi_creepolice(22, 11, 0, 0, 200, "Arial"));
  const hobjet dehors = p.objet;
  p.cree(22, 11, 0, 0, 200, "Arial");
  EXPECT_NE(p.objet, dehors);
  // The release must also end the match with the last request, or cree would keep a font already
  // deleted.
  p.libere();
  const hobjet liberee = p.objet;
  p.cree(22, 11, 0, 0, 200, "Arial");
  EXPECT_NE(p.objet, liberee);
  EXPECT_EQ(p.possede, 1);
  // A rotated font keeps its offset.
  p.creetournee(40, 0, 450, 0, 400, "Arial");
  p.creetournee(40, 0, 450, 0, 400, "Arial");
  EXPECT_EQ(p.dx, -16);
  EXPECT_EQ(p.dy, 16);
  p.libere();
  EXPECT_EQ(gdi_vivants(), avant);
}

TEST(Porteurs, CouleursDuTexte) {
  police p;
  EXPECT_EQ(p.couleur, 0u);
  EXPECT_EQ(p.fond, 0xFFFFFFu);
  EXPECT_EQ(p.opaque, 1);
  // Setting the text colour alone turns the opaque background off; setcouleurs gives both colours
  // and turns it on again.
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
  // Leaving with no wait cursor shown keeps the level at 0. A negative level would put later pairs
  // of calls out of step.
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
