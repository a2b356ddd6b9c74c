// The holders of pens, brushes, fonts and bitmaps, and the nesting wait
// cursor.
#include "front/porteurs.h"

#include <cstring>

#include "front/gdi.h"
#include "lib/pointrot.h"

porteur::porteur() : objet(nullptr), ancien(nullptr), hdc(nullptr), choisi(0), possede(0) {}

porteur::~porteur() { libere(); }

// The old object goes first, through libere. ancien and choisi are kept, since the context now
// holds ancien again and the next selection in it has nothing new to record.
void porteur::attache(hobjet o) {
  libere();
  objet = o;
  possede = 1;
}

void porteur::attacheselect(hcontexte dc, hobjet o) {
  attache(o);
  selectionne(dc);
}

// Only the first selection records what it displaced. With S in the context, selecting A stores S
// in ancien; attaching B puts S back and deletes A, and selecting B displaces S again, which
// choisi makes it ignore. ancien belongs to that one context, so oublie must come before a
// selection in another.
void porteur::selectionne(hcontexte dc) {
  hdc = dc;
  hobjet deplace = gdi_selectionne(dc, objet);
  if (choisi) return;
  ancien = deplace;
  choisi = 1;
}

void porteur::restaure() { gdi_selectionne(hdc, ancien); }

// A second call only restores, because possede is already 0. objet keeps the deleted handle, so
// possede must be checked before relying on it.
void porteur::libere() {
  restaure();
  if (!possede) return;
  gdi_supprime(objet);
  possede = 0;
}

void porteur::oublie() {
  restaure();
  hdc = nullptr;
  ancien = nullptr;
  choisi = 0;
}

void oublieporteurs(hcontexte dc) {
  porteur* const tous[] = {&crayoncour, &pinceaucour, &policecour, &bmdccour};
  // A null dc is refused, as it would match the holders that have no context at all.
  for (porteur* p : tous)
    if (dc && p->hdc == dc) p->oublie();
}

police::police() : couleur(0), fond(0xFFFFFF), opaque(1), centre(0), dx(0), dy(0), decrite{}, connue(false) {}

// An object from outside has no known description, so the next cree must not take it for its own
// font.
void police::attache(hobjet o) {
  connue = false;
  porteur::attache(o);
}

// Repeated here because the methods are not virtual: the base version would call porteur::attache
// and leave connue standing for a font already replaced.
void police::attacheselect(hcontexte dc, hobjet o) {
  attache(o);
  selectionne(dc);
}

// possede is tested because libere deletes the font without clearing connue.
bool police::estdecrite(const description& d) const {
  return connue && possede && objet && d.hauteur == decrite.hauteur && d.largeur == decrite.largeur &&
         d.escapement == decrite.escapement && d.graisse == decrite.graisse && d.italique == decrite.italique &&
         std::strcmp(d.face, decrite.face) == 0;
}

void police::cree(int16_t hauteur, int16_t largeur, int16_t escapement, uint8_t italique, int16_t graisse,
                  const char* face) {
  // Reset before the early return, so that a font kept from creetournee does not bring its offset
  // along.
  dx = dy = 0;
  // The values follow the order of the fields, with graisse before italique, unlike the
  // parameters. The empty braces zero face, so a name of up to 31 characters stays terminated
  // after the memcpy.
  description d{hauteur, largeur, escapement, graisse, italique, {}};
  const size_t n = face ? std::strlen(face) : 0;
  // A face too long for the description is never taken for another.
  const bool decrivable = n < sizeof d.face;
  if (decrivable) std::memcpy(d.face, face, n);
  if (decrivable && estdecrite(d)) return;
  attache(gdi_creepolice(hauteur, largeur, escapement, italique, graisse, face));
  decrite = d;
  // Set after attache, which has just cleared it.
  connue = decrivable;
}

// escapement is in tenths of a degree. For hauteur 20 and escapement 450, dy is 10, then 12 after
// the factor for slanted text, and the offset (0, 12) is turned by 45 degrees. With escapement 0
// it stays (0, 10).
void police::creetournee(int16_t hauteur, int16_t largeur, int16_t escapement, uint8_t italique, int16_t graisse,
                         const char* face) {
  cree(hauteur, largeur, escapement, italique, graisse, face);
  dy = static_cast<int16_t>(hauteur / 2);
  if (escapement % 900 != 0) dy = static_cast<int16_t>(dy * 1.2f);
  if (escapement <= 0) return;
  pointrot r;
  r.setangle(escapement / 10.0f);
  r.setpoint(dx, dy);
  dx = r.xtourne();
  dy = r.ytourne();
}

void police::setcouleur(uint32_t c) {
  couleur = c;
  opaque = 0;
}

void police::setcouleurs(uint32_t texte, uint32_t arriere) {
  couleur = texte;
  fond = arriere;
  opaque = 1;
}

// Acts on hdc at once, so the font must have been selected first; centre is kept for ecritdecal.
void police::setcentre(uint8_t drapeau) {
  gdi_alignetexte(hdc, drapeau != 0);
  centre = drapeau;
}

void police::ecrit(int16_t x, int16_t y, const char* t) { gdi_ecrit(hdc, x, y, t, couleur, opaque == 1, fond); }

// The alignment is set again from centre, while ecrit takes whatever the context has. dy is
// subtracted because y grows downwards.
void police::ecritdecal(int16_t x, int16_t y, const char* t) {
  gdi_alignetexte(hdc, centre != 0);
  ecrit(static_cast<int16_t>(x + dx), static_cast<int16_t>(y - dy), t);
}

bmdc::bmdc() : larg(0), haut(0), taillevue(0) {}

void bmdc::attache(hobjet o) {
  porteur::attache(o);
  taillevue = 0;
}

void bmdc::attacheselect(hcontexte dc, hobjet o) {
  attache(o);
  selectionne(dc);
}

// Hides the base version, which porteur::attache and the destructor still call; that is why
// attache clears taillevue itself.
void bmdc::libere() {
  // Read first, since porteur::libere clears possede.
  const bool avait = possede;
  porteur::libere();
  if (avait) taillevue = 0;
}

void bmdc::mesure() {
  gdi_tailleimage(objet, GDI_IMAGE_BITMAP, larg, haut);
  taillevue = 1;
}

bool bmdc::copie(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource,
                 int16_t ysource) {
  hdc = dc;
  return gdi_copiebitmap(dc, x, y, largeur, hauteur, objet, xsource, ysource, largeur, hauteur, false);
}

bool bmdc::etire(hcontexte dc, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t xsource, int16_t ysource,
                 int16_t largsource, int16_t hautsource) {
  hdc = dc;
  gdi_etirementnoirblanc(dc);
  return gdi_copiebitmap(dc, x, y, largeur, hauteur, objet, xsource, ysource, largsource, hautsource, true);
}

void sablier() { curseuravantsablier = gdi_curseurattente(); }

void finsablier() { gdi_remetcurseur(curseuravantsablier); }

void entresablier() { ++niveausablier; }

// Surplus calls are ignored, so the count never falls below 0. From level 2 the first call changes
// no cursor and the second puts the kept one back.
void sortsablier() {
  if (niveausablier <= 0) return;
  if (--niveausablier == 0) finsablier();
}
