/*
 * Takes a file path apart into unit, folder, name and extension, and builds paths from these
 * fields again. decompose fills them through prendunite and fixenom, while the fixe methods
 * replace only some of them. compose chooses fields by format letters and composetype by number;
 * both end in rendu, which cleans the path and copies it to the caller's object. premierlibre runs
 * numbered names through fixenom and compose until no such file exists, so it leaves nom and ext
 * changed. The closing free functions work on texts alone.
 */
#include "lib/chemin.h"

#include <cstring>
#include <string>

#include "lib/compare.h"
#include "lib/dossiers.h"
#include "lib/fichiers.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"

namespace {

// Every composed path is cleaned of doubled "/" and of "..".
char* rendu(chaine& r, chaine& sortie) {
  nettoieslash(r.texte());
  nettoiepoints(r.texte());
  sortie.affectechaine(r);
  return sortie.texte();
}

// The text before the last "/", and after it.
void coupe(const char* t, std::string& avant, std::string& apres) {
  // The "/" itself goes to neither side: "a/b.txt" gives "a" and "b.txt". "/x" and "x" both give
  // an empty avant.
  const char* barre = std::strrchr(t, '/');
  avant.assign(t, barre ? static_cast<size_t>(barre - t) : 0);
  apres = barre ? barre + 1 : t;
}

}  // namespace

void chemin::vide() {
  unite[0] = 0;
  rep.vide();
  nom.vide();
  ext.vide();
}

void chemin::prendunite(chaine& t, bool majuscule) {
  const char* deux = std::strchr(t.texte(), ':');
  if (!deux) return;
  size_t n = static_cast<size_t>(deux - t.texte()) + 1;
  // n counts the ":" and the NUL needs one more byte; a longer prefix stays in the text and unite
  // is left as it was.
  if (n >= sizeof unite) return;
  std::memcpy(unite, t.texte(), n);
  unite[n] = 0;
  if (majuscule) majuscules(unite);
  t.affecte(t.texte() + n);
}

void chemin::decompose(const char* texte) {
  // The fields are emptied before texte is copied, so texte must not point into them.
  vide();
  chaine t;
  t.affecte(texte);
  versslash(t.texte());
  prendunite(t, true);
  std::string dossier, fichier;
  coupe(t.texte(), dossier, fichier);
  // The test looks for the "/" and not at dossier, which is empty for "/x" although the folder is
  // "/".
  if (std::strchr(t.texte(), '/')) rep.affecte2(dossier.c_str(), "/");
  fixenom(fichier.c_str());
}

void chemin::fixerep(const char* dossier) {
  unite[0] = 0;
  chaine t;
  t.affecte(dossier);
  versslash(t.texte());
  prendunite(t, false);
  if (derniercar(t.texte()) != '/') t.ajoute("/");
  rep.affectechaine(t);
}

void chemin::fixecourant() {
  chaine c;
  repcourant(c);
  fixerep(c.texte());
}

void chemin::fixenom(const char* fichier) {
  nom.vide();
  ext.vide();
  const char* t = fichier ? fichier : "";
  // The first dot splits: "a.tar.gz" gives "a" and ".tar.gz". A dot at the very end leaves ext
  // empty.
  const char* point = std::strchr(t, '.');
  nom.affecten(t, static_cast<int16_t>(point ? point - t : std::strlen(t)));
  nom.otedebut();
  nom.otefin();
  if (point && point[1]) ext.affecte2(".", apresblancs(point + 1));
}

void chemin::fixeext(const char* texte) {
  const char* t = texte ? texte : "";
  if (!t[0] || *apresblancs(t) == '.') ext.affecte(t);
  else ext.affecte2(".", t);
}

char chemin::lecteur() const { return majcar(unite[0]); }

char* chemin::compose(const char* format, chaine& sortie) const {
  chaine f, r;
  copiemaj(f, format);
  // Neighbouring letters ask for a separator even if the field has its own, and rendu removes the
  // doubles. With "C:", "a/", "b" and ".txt", "URFX" builds "C:/a//b..txt", which becomes
  // "C:/a/b.txt".
  bool ur = contienti(f.texte(), "UR"), rf = contienti(f.texte(), "RF"), fx = contienti(f.texte(), "FX");
  for (const char* p = apresblancs(static_cast<const char*>(f.texte())); *p; p = apresblancs(p + 1)) {
    switch (*p) {
      case 'U':
        if (unite[0]) r.ajoute2(unite, ur ? "/" : "");
        break;
      case 'R':
        if (rep.nonvide()) r.ajoute2(rep.texte(), rf ? "/" : "");
        break;
      case 'F': r.ajoute2(nom.texte(), fx ? "." : ""); break;
      case 'X': r.ajoute(ext.texte()); break;
      default: break;
    }
  }
  return rendu(r, sortie);
}

char* chemin::composebuf(const char* format, char* tampon) const {
  chaine r;
  return copietexte(tampon, compose(format, r));
}

char* chemin::composetype(int16_t type, chaine& sortie) const {
  chaine r, a, b;
  switch (type) {
    case 1: r.affecte2(nom.texte(), ext.texte()); break;
    case 2:
      composetype(3, a);
      composetype(1, b);
      joinchemin(r, a.texte(), b.texte());
      break;
    case 3:
      r.affecte3(unite, "/", rep.texte());
      r.remplace("//", "/");
      while (derniercar(r.texte()) == '/') coupedroite(r.texte(), 1);
      break;
    case 4: r.assemble4(unite, "/", rep.texte(), "/"); break;
    default: break;
  }
  return rendu(r, sortie);
}

char* chemin::composetypebuf(int16_t type, char* tampon) const {
  chaine r;
  return copietexte(tampon, composetype(type, r));
}

int16_t chemin::premierlibre(int16_t debut, const char* modele, chaine& sortie) {
  sortie.vide();
  const char* m = modele ? modele : "";
  chaine candidat, complet;
  for (int32_t i = debut < 1 ? 1 : debut; i <= 32759; ++i) {
    const char* n = txtint(i);
    // The number fills the "#", else goes before the first dot, else at the end: for 1, "f#.txt"
    // and "f.txt" give "f1.txt", "f" gives "f1".
    if (std::strchr(m, '#')) {
      candidat.diese(m, n);
    } else if (const char* point = std::strchr(m, '.')) {
      candidat.affecten(m, static_cast<int16_t>(point - m));
      candidat.ajoute2(n, point);
    } else {
      candidat.affecte2(m, n);
    }
    fixenom(candidat.texte());
    compose("URFX", complet);
    if (!existefichier(complet.texte())) {
      sortie.affectechaine(complet);
      return static_cast<int16_t>(i);
    }
  }
  // Each number up to 32759 was taken; sortie is still empty.
  return 0;
}

char* nomfichier(chaine& sortie, const char* texte) {
  chaine t;
  t.affecte(texte);
  versslash(t.texte());
  std::string dossier, fichier;
  coupe(t.texte(), dossier, fichier);
  sortie.affecte(fichier.c_str());
  return sortie.texte();
}

// Split on "/" only: a "," inside a folder's name belongs to the name.
char* nomrep(chaine& sortie, const char* texte) {
  chaine t, partie, r;
  t.affecte(texte);
  versslash(t.texte());
  // Only pieces followed by "/" are kept, so the file name drops out: "a / b/c.txt" gives "a/b".
  for (const char* p = t.texte(); const char* barre = std::strchr(p, '/'); p = barre + 1) {
    partie.affecten(p, static_cast<int16_t>(barre - p));
    partie.otedebut();
    partie.otefin();
    r.ajoute2(partie.texte(), "/");
  }
  while (derniercar(r.texte()) == '/') coupedroite(r.texte(), 1);
  sortie.affectechaine(r);
  return sortie.texte();
}

void coupechemin(chaine& dossier, chaine& texte) {
  // Without a "/" both texts stay as they are. Otherwise "a" and "b/c.txt" become "a/b" and
  // "c.txt".
  if (!std::strchr(texte.texte(), '/')) return;
  chaine joint;
  joinchemin(joint, dossier.texte(), texte.texte());
  std::string avant, apres;
  coupe(joint.texte(), avant, apres);
  dossier.affecte(avant.c_str());
  texte.affecte(apres.c_str());
}
