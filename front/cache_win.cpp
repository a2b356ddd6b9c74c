#include <windows.h>

#include <cstring>

#include "front/cache.h"
#include "front/gdi.h"
#include "front/porteurs.h"

namespace {

void efface(niveaubm& n) {
  gdi_supprime(n.bm);
  n.bm = nullptr;
  n.valide = 0;
}

void cree(niveaubm& n, hcontexte dc) {
  n.bm = gdi_creebitmap(dc, largbm, hautbm);
  n.valide = 1;
}

// The memory of a level made as a section in the window's format.
bool section(hobjet bm, DIBSECTION& d) { return GetObjectA(poignee<HGDIOBJ>(bm), sizeof d, &d) == sizeof d; }

// Two sections of one size and one format hold their pixels as the same
// bytes: a copy of the bytes is the very copy a transfer makes, without the
// contexts and the transfer's own work, a third of a millisecond a paint on
// the largest board.
bool copieoctets(const niveaubm& source, const niveaubm& cible) {
  DIBSECTION s, c;
  if (!section(source.bm, s) || !section(cible.bm, c)) return false;
  const BITMAP &bs = s.dsBm, &bc = c.dsBm;
  if (bs.bmWidth != bc.bmWidth || bs.bmHeight != bc.bmHeight || bs.bmWidthBytes != bc.bmWidthBytes ||
      bs.bmBitsPixel != bc.bmBitsPixel || s.dsBmih.biHeight != c.dsBmih.biHeight ||
      s.dsBmih.biCompression != c.dsBmih.biCompression ||
      std::memcmp(s.dsBitfields, c.dsBitfields, sizeof s.dsBitfields) != 0 || !bs.bmBits || !bc.bmBits)
    return false;
  // Drawing the system may still hold back lands first.
  GdiFlush();
  std::memcpy(bc.bmBits, bs.bmBits, static_cast<size_t>(bs.bmWidthBytes) * static_cast<size_t>(bs.bmHeight));
  return true;
}

// A plain copy of a whole level into another.
void copie(const niveaubm& source, const niveaubm& cible, hcontexte dc) {
  if (copieoctets(source, cible)) return;
  hcontexte vers = gdi_creecontexte(dc);
  hobjet ancien = gdi_selectionne(vers, cible.bm);
  gdi_copiebitmap(vers, 0, 0, largbm, hautbm, source.bm, 0, 0, 0, 0, false);
  gdi_selectionne(vers, ancien);
  gdi_supprimecontexte(vers);
}

void tailleclient(hfenetre f, int32_t& l, int32_t& h) {
  RECT r{};
  GetClientRect(poignee<HWND>(f), &r);
  l = r.right - r.left;
  h = r.bottom - r.top;
}

}  // namespace

void effacebmimage() {
  if (bmimage.valide) efface(bmimage);
}

void effacebmfixe() {
  if (!bmfixe.valide) return;
  efface(bmfixe);
  effacebmimage();
}

void effacebmfond() {
  if (!bmfond.valide) return;
  efface(bmfond);
  effacebmimage();
  effacebmfixe();
}

void creebmfond(hfenetre f, hcontexte dc) {
  tailleclient(f, largbm, hautbm);
  effacebmfond();
  cree(bmfond, dc);
  hcontexte mem = gdi_creecontexte(dc);
  hobjet ancien = gdi_selectionne(mem, bmfond.bm);
  pinceaucour.attacheselect(mem, gdi_creebrosse(couleurfond));
  // Outlined with the context's default pen, a one-unit black line.
  gdi_rectangle(mem, 0, 0, largbm, hautbm);
  oublieporteurs(mem);
  gdi_selectionne(mem, ancien);
  gdi_supprimecontexte(mem);
}

bool verifbmfond(hfenetre f, hcontexte dc) {
  int32_t l = 0, h = 0;
  tailleclient(f, l, h);
  const bool change = l != largbm || h != hautbm;
  if (change) {
    largbm = l;
    hautbm = h;
    effacebmfond();
  }
  if (!bmfond.valide) creebmfond(f, dc);
  return change;
}

void creebmfixe(hfenetre f, hcontexte dc) {
  if (!bmfond.valide) creebmfond(f, dc);
  effacebmfixe();
  cree(bmfixe, dc);
  copie(bmfond, bmfixe, dc);
}

void creebmimage(hfenetre f, hcontexte dc) {
  if (!bmfond.valide) creebmfond(f, dc);
  if (!bmfixe.valide) creebmfixe(f, dc);
  // A valid level 3 has the size of the levels below it: its bitmap is
  // reused, only its picture is made anew.
  if (!bmimage.valide) cree(bmimage, dc);
  copie(bmfixe, bmimage, dc);
}
