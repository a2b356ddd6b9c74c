// The holders with real objects: what is selected after selectionne and
// after restaure, the deleted handles gone, and a context forgotten before
// it is deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include "front/gdi.h"
#include "front/porteurs.h"
#include "tests/front/dib_win.h"

namespace {

HGDIOBJ h(hobjet o) { return reinterpret_cast<HGDIOBJ>(o); }

hobjet nouveaucrayon(COLORREF c) {
  const descbrosse b{GDI_BS_SOLID, c, 0};
  return gdi_creecrayon(GDI_PS_GEOMETRIC, 3, b);
}

TEST(PorteursWin, SelectionEtRestauration) {
  dibessai d(10, 10);
  const HGDIOBJ dorigine = GetCurrentObject(d.dc, OBJ_PEN);
  crayon c;
  c.attacheselect(d.contexte(), nouveaucrayon(RGB(255, 0, 0)));
  EXPECT_EQ(GetCurrentObject(d.dc, OBJ_PEN), h(c.objet));
  EXPECT_EQ(c.ancien, reinterpret_cast<hobjet>(dorigine));
  EXPECT_EQ(c.choisi, 1);
  c.restaure();
  EXPECT_EQ(GetCurrentObject(d.dc, OBJ_PEN), dorigine);
  // A second selection keeps the object recorded the first time.
  c.selectionne(d.contexte());
  c.selectionne(d.contexte());
  EXPECT_EQ(c.ancien, reinterpret_cast<hobjet>(dorigine));
  const hobjet premier = c.objet;
  // Attaching another while the first is selected: the context's own pen
  // goes back, the first is deleted, the new one waits for a selection.
  c.attache(nouveaucrayon(RGB(0, 255, 0)));
  EXPECT_EQ(GetObjectType(h(premier)), 0u);
  EXPECT_EQ(GetCurrentObject(d.dc, OBJ_PEN), dorigine);
  EXPECT_NE(GetCurrentObject(d.dc, OBJ_PEN), h(c.objet));
  EXPECT_EQ(GetObjectType(h(c.objet)), static_cast<DWORD>(OBJ_EXTPEN));
  const hobjet second = c.objet;
  c.libere();
  EXPECT_EQ(GetObjectType(h(second)), 0u);
  EXPECT_EQ(c.possede, 0);
}

TEST(PorteursWin, LesQuatreGenres) {
  dibessai d(10, 10);
  const int32_t avant = gdi_vivants();
  {
    pinceau p;
    police f;
    bmdc b;
    p.attacheselect(d.contexte(), gdi_creebrosse(RGB(1, 2, 3)));
    f.cree(20, 0, 0, 0, FW_NORMAL, "Arial");
    f.selectionne(d.contexte());
    EXPECT_EQ(GetCurrentObject(d.dc, OBJ_BRUSH), h(p.objet));
    EXPECT_EQ(GetCurrentObject(d.dc, OBJ_FONT), h(f.objet));
    EXPECT_EQ(GetObjectType(h(f.objet)), static_cast<DWORD>(OBJ_FONT));
    // The system's bitmap of a close box.
    b.attache(gdi_chargesysteme(GDI_IMAGE_BITMAP, 32754));
    ASSERT_NE(b.objet, nullptr);
    b.mesure();
    BITMAP info;
    ASSERT_NE(GetObjectA(h(b.objet), sizeof info, &info), 0);
    EXPECT_EQ(b.larg, info.bmWidth);
    EXPECT_EQ(b.haut, info.bmHeight);
    EXPECT_GT(b.larg, 0);
    EXPECT_EQ(b.taillevue, 1);
    const hobjet bitmap = b.objet;
    p.restaure();
    f.restaure();
    b.libere();
    EXPECT_EQ(GetObjectType(h(bitmap)), 0u);
    EXPECT_EQ(b.taillevue, 0);
    EXPECT_EQ(gdi_vivants(), avant + 2);
  }
  EXPECT_EQ(gdi_vivants(), avant);
}

// The mended fault: a holder that borrowed a context forgets it before the
// context is deleted, so that a later attach restores nothing into it.
TEST(PorteursWin, ContexteOublieAvantSaSuppression) {
  crayon& c = crayoncour;
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ dorigine = GetCurrentObject(dc, OBJ_PEN);
  c.attacheselect(reinterpret_cast<hcontexte>(dc), nouveaucrayon(RGB(0, 0, 255)));
  const hobjet objet = c.objet;
  oublieporteurs(reinterpret_cast<hcontexte>(dc));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), dorigine);
  EXPECT_EQ(c.hdc, nullptr);
  EXPECT_EQ(c.choisi, 0);
  EXPECT_EQ(c.objet, objet);
  EXPECT_EQ(c.possede, 1);
  DeleteDC(dc);
  // The next context records its own displaced pen.
  dibessai d(4, 4);
  const HGDIOBJ autre = GetCurrentObject(d.dc, OBJ_PEN);
  c.attacheselect(d.contexte(), nouveaucrayon(RGB(0, 0, 0)));
  EXPECT_EQ(GetObjectType(h(objet)), 0u);
  EXPECT_EQ(c.ancien, reinterpret_cast<hobjet>(autre));
  c.libere();
  // A context nobody holds changes nothing.
  oublieporteurs(d.contexte());
  oublieporteurs(nullptr);
}

}  // namespace
