#include "front/progres.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board/grillesint.h"
#include "front/appli.h"
#include "front/chronos.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/textemessage.h"
#include "lib/compare.h"
#include "lib/decodetexte.h"
#include "lib/fichiers.h"
#include "lib/items.h"
#include "lib/listecle.h"
#include "lib/message.h"
#include "lib/nombres.h"
#include "lib/xdate.h"

namespace {

// Pieces of a progress text, one line each, A to Z: no grid needs more.
constexpr int16_t LONGMORCEAU = 60;
constexpr int16_t LONGMAXPROGRES = 26 * LONGMORCEAU;

// The value of a key read as its leading digits (a "-" in front negates),
// 0 when there are none; false when the key is absent. A number too large
// for 32 bits reads as the largest, so it never wraps into a valid range.
bool lisnombre(const listecle& l, const char* cle, int32_t& v) {
  chaine t;
  v = 0;
  if (l.valeur(cle, t) == 0) return false;
  const char* p = t.texte();
  while (*p == ' ') ++p;
  const bool negatif = *p == '-';
  if (negatif) ++p;
  int64_t n = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (n <= INT32_MAX) n = n * 10 + (*p - '0');
  if (n > INT32_MAX) n = INT32_MAX;
  v = static_cast<int32_t>(negatif ? -n : n);
  return true;
}

int32_t nombre(const listecle& l, const char* cle) {
  int32_t v;
  lisnombre(l, cle, v);
  return v;
}

// An option: its default when the key is absent or empty, else whether
// the number read is not 0.
uint8_t option(const listecle& l, const char* cle, uint8_t defaut) {
  chaine t;
  if (l.valeur(cle, t) == 0 || t.estvide()) return defaut;
  return nombre(l, cle) != 0 ? 1 : 0;
}

// A window coordinate, taken only on the screen's 16-bit range.
void coordonnee(const listecle& l, const char* cle, int16_t& v) {
  const int32_t n = nombre(l, cle);
  if (n >= 1 && n <= 32767) v = static_cast<int16_t>(n);
}

// A text read from the file is kept to what the writer can write back: a
// progress text holds no blank, and a line could not keep one at the end of
// a piece; and no grid needs more than the pieces A to Z.
void coupe(chaine& progres) {
  progres.remplacetout(" ", "");
  if (std::strlen(progres.texte()) > static_cast<size_t>(LONGMAXPROGRES))
    progres.affecten(progres.texte(), LONGMAXPROGRES);
}

void clegv(chaine& cle, int16_t n, char lettre) {
  const char l[2] = {lettre, 0};
  cle.affecte3("gv", txtint(n), ":");
  cle.ajoute(l);
}

// The pieces A to Z of grid n joined, up to the first absent or empty one.
void progreslu(const listecle& l, int16_t n, chaine& joint) {
  chaine cle, morceau;
  joint.vide();
  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
    clegv(cle, n, lettre);
    if (l.valeur(cle.texte(), morceau) == 0 || morceau.estvide()) break;
    joint.ajoute(morceau.texte());
    if (std::strlen(joint.texte()) >= static_cast<size_t>(LONGMAXPROGRES)) break;
  }
  coupe(joint);
}

// The saved seconds of grid n: absent, negative or beyond TPSMAXI count 0.
int32_t secondeslues(const listecle& l, int16_t n) {
  chaine cle;
  cle.affecte2("tps", txtint(n));
  const int32_t s = nombre(l, cle.texte());
  return s >= 0 && s <= TPSMAXI ? s : 0;
}

// The old format kept one grid's cells in "gri" after its number: 1 to 6
// a value, 0 an empty cell. The digits become the progress text's letters;
// the commas between them, if any, go.
void ancienformat(const listecle& l, int16_t n) {
  chaine v;
  l.valeur("gri", v);
  delete[] newitem(v.contenu);
  if (v.estvide()) return;
  static const char* const paires[][2] = {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"},
                                          {"5", "E"}, {"6", "F"}, {"0", "G"}, {",", ""}};
  for (const auto& p : paires) v.remplacetout(p[0], p[1]);
  coupe(v);
  setprogres(n, v.texte());
}

// The "usr" lines in sorted order; lines equal but for case keep the order
// of the file, so that they do not swap places at every save.
void gardeusr(const liste& fichier) {
  std::vector<const char*> usr;
  for (const maillon* m = fichier.tete; m; m = m->suivant)
    if (debutpar(m->texte, "usr=") || debutpar(m->texte, "usr =")) usr.push_back(m->texte);
  std::stable_sort(usr.begin(), usr.end(), [](const char* a, const char* b) { return compareci(a, b) == 2; });
  lignesusr.vide();
  for (const char* t : usr) lignesusr.ajoute(t);
}

bool griddansboutons(int32_t n) { return n >= 1 && n <= nbgribout; }

void ecrisprogres(listecle& l) {
  chaine cle, morceau;
  int16_t n = 0;
  for (const maillon* m = listeprogres.tete; m; m = m->suivant) {
    ++n;
    const char* t = m->texte;
    char lettre = 'A';
    for (size_t fait = 0, total = std::strlen(t); fait < total && lettre <= 'Z'; fait += LONGMORCEAU, ++lettre) {
      clegv(cle, n, lettre);
      morceau.affecten(t + fait, LONGMORCEAU);
      l.ajoute3(cle.texte(), "=", morceau.texte());
    }
    if (!chro || !chronovalide(n)) continue;
    const int32_t s = chronos[n].secondes();
    if (s <= 0) continue;
    cle.affecte3("tps", txtint(n), "=");
    cle.ajoute(txtint(s));
    l.ajoute(cle.texte());
  }
}

}  // namespace

const char* lignefixe() {
  return decodetexte(TEXTECODE("*** K-U-TO: progress of the grids and preferences, rewritten by each save ***"));
}

void chargeprogres() {
  numgri = 0;
  listeprogres.vide();
  miseenpageok = 0;
  uint8_t fin;
  FILE* f = ouvrelire(fichierprogres.texte(), fin);
  if (f) {
    fermefichier(f);
    listecle l;
    l.charge(fichierprogres.texte());
    gardeusr(l);
    l.trie();
    const int32_t version = nombre(l, "ver");
    const int32_t gri = nombre(l, "gri");
    coordonnee(l, "top", posfeny);
    coordonnee(l, "left", posfenx);
    anglais = nombre(l, "lng") == 2 ? 1 : 0;
    cviz = option(l, "cviz", 0);
    chro = option(l, "chro", 1);
    const int32_t tca = nombre(l, "tca");
    if (tca > 0 && tca != taillecase) taillecase = arronditca(tca);
    settca(taillecase);
    chaine joint;
    for (int16_t n = 1; chronovalide(n); ++n) {
      progreslu(l, n, joint);
      setprogres(n, joint.texte());
      chronos[n].raz();
      chronos[n].ajoutesec(secondeslues(l, n));
    }
    if (version <= 1 && griddansboutons(gri)) ancienformat(l, static_cast<int16_t>(gri));
    if (griddansboutons(gri)) numgri = static_cast<int16_t>(gri);
  }
  if (numgri == 0) numgri = 1;
}

bool sauveprogres() {
  listecle l;
  l.ajoute3("***-", titrefen.texte(), "-***");
  l.ajoute(lignefixe());
  chaine t;
  t.affecte3(txtint(versionmaj), ".", txtint(versionmin));
  l.fixe("ver", t.texte());
  l.fixeint("lng", anglais + 1);
  l.fixeint("gri", numgri);
  l.fixeint("tca", taillecase);
  l.fixeint("top", posfeny);
  l.fixeint("left", posfenx);
  l.fixeint("vcr", vcr);
  xdate compil;
  compil.setcompil();
  l.fixe("cmpd", compil.format(t, "jj-mm-a4"));
  l.fixeint("chro", chro);
  l.fixeint("cviz", cviz);
  ecrisprogres(l);
  l.copie(lignesusr);
  if (l.sauve(fichierprogres.texte())) return true;
  // The notice is a box like the questions: the chronometer waits.
  const uint8_t avant = actif;
  setactif(0);
  textemessage(t, MSG_ECHECSAUVE, nullptr, nullptr);
  messageerreur(t.texte());
  setactif(avant);
  return false;
}

void setprogres(int16_t n, const char* texte) {
  while (listeprogres.nombre() < n) listeprogres.ajoutevide();
  if (n >= 1) listeprogres.remplace(n, texte);
}

void getprogres(chaine& resultat, int16_t n) {
  const char* t = n >= 1 ? listeprogres.element(n) : nullptr;
  resultat.affecte(t ? t : "");
}

int16_t arronditca(int32_t v) {
  int16_t meilleure = taillecasemin;
  for (int32_t t = taillecasemin; t <= taillecasemax; t += 10) {
    const int64_t ecart = v > t ? int64_t{v} - t : int64_t{t} - v;
    const int64_t ecartmeilleure = v > meilleure ? int64_t{v} - meilleure : int64_t{meilleure} - v;
    if (ecart < ecartmeilleure) meilleure = static_cast<int16_t>(t);
  }
  return meilleure;
}

void settca(int16_t taille) {
  taillecasegri = taille;
  settcagrille(0, taille);
  miseenpageok = 0;
}

void settcagrille(int16_t slot, int16_t taille) {
  grillevue& v = tabgrilles[slot];
  v.settaille(0, taille);
  v.taillemmf = 0.0f;
  v.taillemmpx = taillecasegri;
}
