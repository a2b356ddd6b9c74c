#include <windows.h>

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

// A plain copy of a whole level into another.
void copie(const niveaubm& source, const niveaubm& cible, hcontexte dc) {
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
