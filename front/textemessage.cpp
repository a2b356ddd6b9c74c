/*
 * Builds each message into the caller's string by its number and the current language. Coded
 * pieces are decoded as they are appended, with blanks or line breaks between them, while plain
 * pieces and the caller's texts go in unchanged. Two messages need more than a list of pieces and
 * have their own helpers: the display notice, which depends on the current board's mode, and the
 * completion notice, which puts the grid number into a decoded piece.
 */
#include "front/textemessage.h"

#include <initializer_list>

#include "front/grillevue.h"
#include "lib/decodetexte.h"
#include "lib/texteplace.h"

namespace {

// The same include file produces the enumeration and this table, so an idmorceau is the index of
// its own piece.
const char* const morceaux[NBMORCEAUX] = {
#define MORCEAU(id, clair) TEXTECODE(clair),
#include "front/textemessage.inc"
#undef MORCEAU
};

// The joints between pieces.
const char blanc[] = " ";
const char ligne[] = "\n";
const char deuxlignes[] = "\n\n";

// Appends the plain text of a coded piece.
void ajoutemorceau(chaine& r, idmorceau id) { r.ajoute(decodetexte(morceaux[id])); }

// The pieces in turn, each followed by its joint (the last by none).
void joint(chaine& r, std::initializer_list<idmorceau> ids, std::initializer_list<const char*> joints) {
  // The joints may run out before the pieces: E14A and E14B with one line break give two lines and
  // no trailing break.
  const char* const* j = joints.begin();
  for (idmorceau id : ids) {
    ajoutemorceau(r, id);
    if (j != joints.end()) r.ajoute(*j++);
  }
}

// Without a current board the answer is false, so the display notice takes its other wording.
bool modecercles() { return grillecour && grillecour->estmodeaff(9); }

void affichage(chaine& r, bool en) {
  if (en) {
    joint(r, {E3A, modecercles() ? E3B : E3C, E3D, E3E}, {blanc, ligne, blanc});
    return;
  }
  ajoutemorceau(r, F3A);
  r.ajoute(ligne);
  // French needs one piece for the circles and two lines otherwise, so the notice has four or five
  // joined pieces.
  if (modecercles()) {
    ajoutemorceau(r, F3B);
  } else {
    joint(r, {F3C, F3D}, {ligne});
  }
  r.ajoute(ligne);
  joint(r, {F3E, F3F}, {ligne});
}

// The number is put in before the last line is added, so the replacement works on the decoded
// piece and its line break only.
void bravo(chaine& r, bool en, const char* numero) {
  ajoutemorceau(r, en ? E6A : F6A);
  r.ajoute(ligne);
  // In place: only a number no longer than the placeholder replaces it.
  xsecureplace(r.contenu, 1, "zukv", numero);
  r.ajoute2(ligne, texteclair("*** BRAVO ***"));
}

}  // namespace

const char* texteclair(const char* t) { return t; }

// The pointer leads into the static table: the bytes are still coded and the caller must not free
// them.
const char* morceaucode(int16_t id) { return id >= 0 && id < NBMORCEAUX ? morceaux[id] : nullptr; }

void textemessage(chaine& r, int16_t numero, const char* t1, const char* t2) {
  // Emptied before t1 and t2 are read, so neither may point into r.
  r.vide();
  // A null text becomes an empty one, so the cases below can append it without a test.
  if (!t1) t1 = "";
  if (!t2) t2 = "";
  const bool en = anglais != 0;
  switch (numero) {
    case MSG_DEFILEMENT:
      if (en) joint(r, {E2A, E2B, E2C, E2D, E2E}, {blanc, ligne, blanc, blanc});
      else joint(r, {F2A, F2B, F2C, F2D, F2E}, {blanc, ligne, blanc, blanc});
      break;
    case MSG_AFFICHAGE: affichage(r, en); break;
    case MSG_CHARGE:
      if (en) r.ajoute(texteclair("Load Grid #"));
      else ajoutemorceau(r, F4A);
      r.ajoute2(t1, texteclair(" ?"));
      break;
    // With t1 "12" the English text is "Grid #12 is already in use.", an empty line, then "Reload
    // grid #12 ?".
    case MSG_RECHARGE:
      if (en) {
        r.ajoute3(texteclair("Grid #"), t1, texteclair(" is already in use."));
        r.ajoute3(deuxlignes, texteclair("Reload grid #"), t1);
      } else {
        ajoutemorceau(r, F5A);
        r.ajoute(t1);
        ajoutemorceau(r, F5B);
        r.ajoute(deuxlignes);
        ajoutemorceau(r, F5C);
        r.ajoute(t1);
      }
      r.ajoute(texteclair(" ?"));
      break;
    case MSG_BRAVO: bravo(r, en, t1); break;
    case MSG_GRILLE:
      // With "12" and "90" the English text is "Grid: 12" and, on the next line, "90 cells."
      r.ajoute3(en ? texteclair("Grid: ") : texteclair("Grille "), t1, ligne);
      r.ajoute2(t2, en ? texteclair(" cells.") : texteclair(" cases."));
      break;
    case MSG_PAUSE: ajoutemorceau(r, en ? E8A : F8A); break;
    case MSG_QUITTE: ajoutemorceau(r, en ? E9A : F9A); break;
    case MSG_VALEURSFIXES:
      if (en) ajoutemorceau(r, E10A);
      else r.ajoute(texteclair("Retour valeurs fixes?"));
      break;
    case MSG_SAUVE: ajoutemorceau(r, en ? E11A : F11A); break;
    case MSG_SAUVEFINIE: ajoutemorceau(r, en ? E12A : F12A); break;
    case MSG_MARQUES:
      r.ajoute(ligne);
      if (en) joint(r, {E13A, E13B, E13C, E13D}, {blanc, ligne, ligne});
      else joint(r, {F13A, F13B, F13C, F13D, F13E}, {blanc, ligne, blanc, ligne});
      break;
    case MSG_CHIFFRES:
      if (en) joint(r, {E14A, E14B}, {ligne});
      else joint(r, {F14A, F14B, F14C}, {ligne, ligne});
      break;
    case MSG_REGLE:
      if (en) joint(r, {E15A, E15B, E15C}, {ligne, ligne});
      else joint(r, {F15A, F15B, F15C}, {ligne, ligne});
      break;
    case MSG_ECHECSAUVE:
      if (en) joint(r, {E16A, E16B}, {ligne});
      else joint(r, {F16A, F16B}, {ligne});
      break;
    default: break;
  }
}
