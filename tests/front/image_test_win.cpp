// Loaded pictures: an 8-bit resource kept at 8 bits, copied at its own size
// and stretched whole, system images, files, and every load releasing the
// picture before.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "front/feuille.h"
#include "front/gdi.h"
#include "front/image.h"
#include "front/porteurs.h"
#include "tests/front/dib_win.h"

namespace {

// Bitmap resource 100 of the test program (tests/front/essai.rc).
const int16_t ressourceessai = 100;
// The system's bitmap of a close box, its application icon and arrow.
const int16_t bitmapfermer = 32754, iconeappli = 32512, curseurfleche = 32512;

hmodule programme() { return reinterpret_cast<hmodule>(GetModuleHandleA(nullptr)); }
HGDIOBJ h(hobjet o) { return reinterpret_cast<HGDIOBJ>(o); }

const COLORREF rouge = RGB(255, 0, 0), vert = RGB(0, 255, 0), bleu = RGB(0, 0, 255), jaune = RGB(255, 255, 0);

TEST(Image, RessourceHuitBitsGardeeEnHuitBits) {
  const int32_t avant = gdi_vivants();
  image im;
  ASSERT_EQ(im.chargeres(ressourceessai, programme()), 1);
  EXPECT_EQ(im.charge, 1);
  EXPECT_EQ(im.larg, 64);
  EXPECT_EQ(im.haut, 48);
  DIBSECTION ds{};
  ASSERT_EQ(GetObjectA(h(im.objet), sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 8);
  EXPECT_EQ(ds.dsBmih.biBitCount, 8);
  EXPECT_EQ(gdi_vivants(), avant + 1);
  // A second load deletes the first picture.
  const hobjet premier = im.objet;
  ASSERT_EQ(im.chargeres(ressourceessai, programme()), 1);
  EXPECT_EQ(GetObjectType(h(premier)), 0u);
  EXPECT_EQ(gdi_vivants(), avant + 1);
  // A missing resource leaves the image empty.
  EXPECT_EQ(im.chargeres(99, programme()), 0);
  EXPECT_EQ(im.charge, 0);
  EXPECT_EQ(im.larg, 0);
  EXPECT_EQ(im.haut, 0);
  EXPECT_EQ(gdi_vivants(), avant);
}

TEST(Image, CopieASaTailleEtEtirementEntier) {
  image im;
  ASSERT_EQ(im.chargeres(ressourceessai, programme()), 1);
  dibessai d(200, 150);
  EXPECT_EQ(im.copie(d.contexte(), 10, 20, 0, 0, 0, 0), 1);
  verifiepixels(d, {{10, 20, rouge},
                    {10 + 63, 20, vert},
                    {10, 20 + 47, bleu},
                    {10 + 63, 20 + 47, jaune},
                    {10 + 64, 20, RGB(255, 255, 255)},
                    {10, 20 + 48, RGB(255, 255, 255)}});
  // A part of it, from a source point.
  d.remplit(0);
  EXPECT_EQ(im.copie(d.contexte(), 0, 0, 10, 10, 40, 30), 1);
  verifiepixels(d, {{5, 5, jaune}, {15, 5, 0u}});
  // The whole picture onto the whole target.
  EXPECT_EQ(im.etire(d.contexte(), 0, 0, 200, 150, 0, 0, 0, 0), 1);
  verifiepixels(d,
                {{2, 2, rouge}, {197, 2, vert}, {2, 147, bleu}, {197, 147, jaune}, {95, 70, rouge}, {105, 80, jaune}});
  im.libere();
  EXPECT_EQ(im.copie(d.contexte(), 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(im.etire(d.contexte(), 0, 0, 10, 10, 0, 0, 0, 0), 0);
}

TEST(Image, ImageDuSystemeLibereLaPrecedente) {
  const int32_t avant = gdi_vivants();
  image im;
  ASSERT_EQ(im.chargesysteme('B', bitmapfermer), 1);
  EXPECT_GT(im.larg, 0);
  const hobjet premier = im.objet;
  ASSERT_EQ(im.chargesysteme('I', iconeappli), 1);
  EXPECT_EQ(GetObjectType(h(premier)), 0u);
  EXPECT_EQ(im.genre, GDI_IMAGE_ICONE);
  EXPECT_EQ(im.larg, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(im.haut, GetSystemMetrics(SM_CYICON));
  EXPECT_EQ(gdi_vivants(), avant + 1);
  ASSERT_EQ(im.chargesysteme('C', curseurfleche), 1);
  EXPECT_EQ(im.genre, GDI_IMAGE_CURSEUR);
  EXPECT_EQ(im.larg, GetSystemMetrics(SM_CXCURSOR));
  EXPECT_EQ(gdi_vivants(), avant + 1);
  // Only a bitmap is copied.
  dibessai d(40, 40);
  EXPECT_EQ(im.copie(d.contexte(), 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(im.chargesysteme('B', 1), 0);
  EXPECT_EQ(im.charge, 0);
  EXPECT_EQ(gdi_vivants(), avant);
}

TEST(Image, Fichier) {
  char dossier[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, dossier), 0u);
  const std::string chemin = std::string(dossier) + "kuto_image_essai.bmp";
  {
    dibessai source(30, 20, RGB(0, 128, 255));
    ASSERT_TRUE(source.sauve(chemin.c_str()));
  }
  image im;
  ASSERT_EQ(im.chargefichier(chemin.c_str()), 1);
  EXPECT_EQ(im.larg, 30);
  EXPECT_EQ(im.haut, 20);
  dibessai d(30, 20);
  EXPECT_EQ(im.copie(d.contexte(), 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(d.pixel(15, 10), RGB(0, 128, 255));
  DeleteFileA(chemin.c_str());
  EXPECT_EQ(im.chargefichier(chemin.c_str()), 0);
  EXPECT_EQ(im.charge, 0);
  EXPECT_EQ(im.larg, 0);
}

TEST(Image, LesNeufImagesDesPagesAttendent) {
  for (const image& im : images) {
    EXPECT_EQ(im.charge, 0);
    EXPECT_EQ(im.larg, 0);
  }
}

TEST(Image, BitmapEtireeSurLaPage) {
  dibessai d(400, 300);
  pagesur(d, 200, 150);
  feuilledessin.setresol(254, 254);
  bmdccour.attache(gdi_chargeressource(programme(), ressourceessai));
  // 8 x 6 mm (80 x 60 pixels) whose top-left corner is 2 mm left of and
  // 3 mm above the origin.
  feuilledessin.bitmapmm(-2, 3, 8, 6, bmdccour);
  EXPECT_EQ(bmdccour.larg, 64);
  EXPECT_EQ(bmdccour.taillevue, 1);
  verifiepixels(d, {{181, 121, rouge},
                    {258, 121, vert},
                    {181, 178, bleu},
                    {258, 178, jaune},
                    {261, 150, RGB(255, 255, 255)},
                    {220, 182, RGB(255, 255, 255)}});
  // The same through the holder's own copy, at the bitmap's size.
  d.remplit(0);
  EXPECT_TRUE(bmdccour.copie(d.contexte(), 0, 0, 64, 48, 0, 0));
  verifiepixels(d, {{63, 47, jaune}, {64, 47, 0u}});
  bmdccour.libere();
}

}  // namespace
