/*
 * Searches folders through the plat_ calls, turns each entry into a text and collects the texts in
 * a liste. The shorter listing calls end in the five-argument listerep, which runs listeun for
 * each motif; listeun steps the search with fichsuivant, has formatentree write the entry, then
 * adjusts that text for its type. effacerep and copierep finish a type 3 listing before they touch
 * a file, so their changes cannot disturb a search in progress.
 */
#include "lib/dossiers.h"

#include <cstring>

#include "lib/chaine.h"
#include "lib/chemin.h"
#include "lib/compare.h"
#include "lib/fichiers.h"
#include "lib/liste.h"
#include "lib/nombres.h"
#include "lib/texteplace.h"
#include "lib/xdate.h"

namespace {

bool estdossier(const entreerep& e) { return (e.attributs & PLAT_ATTR_DOSSIER) != 0; }

// A name inside a folder, joined as it stands (a name may hold blanks or
// ".."); an empty folder is the current one, not the root.
void dans(chaine& sortie, const char* dossier, const char* nom) {
  // listeun passes sortie's own text as nom, so affecte3 must accept a part that lies in its
  // target.
  if (dossier && dossier[0]) sortie.affecte3(dossier, "/", nom);
  else sortie.affecte(nom);
}

void datede(chaine& d, const entreerep& e) { tamponheure(d, 1, static_cast<time_t>(e.ecriture)); }

// The entry by a token format read from the left: N name, A attributes,
// D date, T size, R folder, B blank, (FI) folder joined with name; any
// other char is copied.
void parjetons(chaine& r, const entreerep& e, const char* dossier, const char* jetons) {
  r.vide();
  chaine reste, d;
  reste.affecte(jetons);
  // Each turn cuts one token or one plain char from the front of reste. With jetons "N;T", a file
  // a.txt of 12 bytes gives "a.txt;12".
  while (reste.nonvide()) {
    char* t = reste.texte();
    if (mangeprefixe(t, "(FI)")) {
      chaine j;
      joinchemin(j, dossier, e.nom);
      r.ajoute(j.texte());
    } else if (mangeprefixe(t, "N")) {
      r.ajoute(e.nom);
    } else if (mangeprefixe(t, "A")) {
      r.ajoute(txtint(static_cast<int32_t>(e.attributs)));
    } else if (mangeprefixe(t, "D")) {
      datede(d, e);
      r.ajoute(d.texte());
    } else if (mangeprefixe(t, "T")) {
      r.ajoute(txtlong(e.taille));
    } else if (mangeprefixe(t, "R")) {
      r.ajoute(dossier);
    } else if (mangeprefixe(t, "B")) {
      r.ajoute(" ");
    } else {
      r.ajoutecar(1, t[0]);
      coupegauche(t, 1);
    }
  }
}

// Adds the entries matching one motif to sortie without clearing it, so that several motifs
// accumulate.
void listeun(int16_t type, liste& sortie, const char* dossier, const char* motif, const char* jetons) {
  // A folder part of the pattern goes to the folder searched.
  chaine f, m;
  const char* barre = std::strrchr(motif, '/');
  if (barre) {
    chaine partie;
    partie.affecten(motif, static_cast<int16_t>(barre - motif));
    if (partie.nonvide()) dans(f, dossier, partie.texte());
    else f.affecte(dossier);
    m.affecte(barre + 1);
  } else {
    f.affecte(dossier);
    m.affecte(motif);
  }
  chaine recherche;
  dans(recherche, f.texte(), m.texte());

  bool premier = true;
  // fichsuivant opens and closes this search. The loop has to run until it answers true, since
  // leaving earlier would keep the search open.
  plat_recherche* h = nullptr;
  entreerep e;
  chaine t;
  while (!fichsuivant(premier, recherche.texte(), h, e)) {
    // Types 3 and 4 ask for type 2, the bare name, so that folders come back empty and are skipped
    // before any folder is put in front. A file b in folder a then becomes "a/b" for 3 and "a,b"
    // for 4, so type 4 has the folder first here, unlike in formatentree.
    formatentree(t, type == 3 || type == 4 ? 2 : type, e, f.texte(), jetons);
    // An empty text is how formatentree says that the entry is not of the kind the type lists.
    if (t.estvide() || t.egale2(".", "..")) continue;
    if (type == 3 || type == 10) dans(t, f.texte(), t.texte());
    if (type == 4) t.affecte3(f.texte(), ",", t.texte());
    // The field commas of types 5 and 7 become ";" inside a list element; premierfichier turns
    // them back. Type 8 keeps its commas.
    if (type == 5 || type == 7) remplacecar(t.texte(), ',', ';');
    sortie.ajoute(t.texte());
  }
}

}  // namespace

// A first search that finds nothing and a search that runs out leave by the same path, so
// plat_finrecherche also receives the null of a failed start. After true, recherche is null and
// the next call needs premier set again.
bool fichsuivant(bool& premier, const char* motif, plat_recherche*& recherche, entreerep& e) {
  bool trouve;
  if (premier) {
    premier = false;
    recherche = plat_cherchepremier(motif, e);
    trouve = recherche != nullptr;
  } else {
    trouve = plat_cherchesuivant(recherche, e);
  }
  if (trouve) return false;
  plat_finrecherche(recherche);
  recherche = nullptr;
  return true;
}

bool existe(const char* chemin) { return chemin && (plat_estfichier(chemin) || plat_estrep(chemin)); }

bool existedans(const char* dossier, const char* nom) {
  chaine c;
  joinchemin(c, dossier, nom);
  return existe(c.texte());
}

// True only when this call made the folder: a file or folder already at that path gives false.
bool creerep(const char* chemin) { return chemin && !existe(chemin) && plat_creerep(chemin); }

char* repcourant(chaine& sortie) {
  char* c = plat_repcourant();
  if (c) {
    // The separators are changed in place before sortie takes the heap text over, so c is not
    // freed here.
    versslash(c);
    sortie.prend(c);
  } else {
    sortie.vide();
  }
  return sortie.texte();
}

char* formatentree(chaine& sortie, int16_t type, const entreerep& e, const char* dossier, const char* jetons) {
  bool rep = estdossier(e);
  chaine d;
  datede(d, e);
  // a and taille are both held until the text is built, so txtint and txtlong must not overwrite
  // each other's result.
  const char* a = txtint(static_cast<int32_t>(e.attributs));
  const char* taille = txtlong(e.taille);
  switch (type) {
    case 2: sortie.affecte(rep ? "" : e.nom); break;
    case 3:
      if (rep) sortie.vide();
      else dans(sortie, dossier, e.nom);
      break;
    case 4: sortie.affecte3(e.nom, ",", dossier); break;
    case 5:
      // A file a.txt with attributes 32 and size 120 in docs gives a.txt,32,date,120,docs here,
      // while types 7 and 8 give a.txt,date,docs,120.
      sortie.assemble6(e.nom, ",", a, ",", d.texte(), ",");
      sortie.ajoute3(taille, ",", dossier);
      break;
    case 6: parjetons(sortie, e, dossier, jetons); break;
    case 7:
    case 8:
      if (rep) {
        sortie.vide();
      } else {
        sortie.assemble6(e.nom, ",", d.texte(), ",", dossier, ",");
        sortie.ajoute(taille);
      }
      break;
    case 9:
    case 10: sortie.affecte(rep ? e.nom : ""); break;
    default: sortie.affecte("incorrect"); break;
  }
  return sortie.texte();
}

void listerep(int16_t type, liste& sortie, const char* dossier, const liste& motifs, const char* jetons) {
  // sortie is emptied before motifs is read, so the two must be different lists. An entry matching
  // two motifs is added once for each.
  sortie.vide();
  for (int32_t n = 1; n <= motifs.nombre(); ++n)
    listeun(type, sortie, dossier ? dossier : "", motifs.element(n), jetons);
}

void listerep(int16_t type, liste& sortie, const char* dossier, const liste& motifs) {
  listerep(type, sortie, dossier, motifs, "");
}

void listerepmotifs(int16_t type, liste& sortie, const char* dossier, const char* motifs, const char* jetons) {
  liste m;
  m.decoupe(motifs);
  // An empty motif would otherwise become a search for the folder followed by a bare "/".
  m.otevides();
  listerep(type, sortie, dossier, m, jetons);
}

void listerepmotifs(int16_t type, liste& sortie, const char* dossier, const char* motifs) {
  listerepmotifs(type, sortie, dossier, motifs, "");
}

char* textelisterep(chaine& sortie, int16_t type, const char* dossier, const char* motifs, const char* jetons) {
  liste l;
  listerepmotifs(type, l, dossier, motifs, jetons);
  l.joint(sortie);
  return sortie.texte();
}

char* textelisterep(chaine& sortie, int16_t type, const char* dossier, const char* motifs) {
  return textelisterep(sortie, type, dossier, motifs, "");
}

char* premierfichier(chaine& sortie, int16_t type, const char* motif) {
  chaine dossier, nom;
  // motif carries folder and name pattern together; they are split because the listing wants them
  // apart.
  nomrep(dossier, motif);
  nomfichier(nom, motif);
  liste l;
  listerepmotifs(type, l, dossier.texte(), nom.texte());
  sortie.affecte(l.element(1));
  remplacecar(sortie.texte(), ';', ',');
  return sortie.texte();
}

// The files of the listing with their folders (the entries of type 3).
void effacerep(const char* dossier, const char* motifs) {
  liste l;
  // Type 3 gives folder and name joined and leaves folders out, so subfolders are not passed to
  // effacefichier.
  listerepmotifs(3, l, dossier, motifs);
  for (int32_t n = 1; n <= l.nombre(); ++n) effacefichier(l.element(n));
}

void copierep(const char* source, const char* cible, const char* motifs) {
  liste l;
  listerepmotifs(3, l, source, motifs);
  chaine nom, vers;
  for (int32_t n = 1; n <= l.nombre(); ++n) {
    // Only the name is kept, so each copy lands directly in cible, even when a motif with a folder
    // part found the file deeper in source.
    nomfichier(nom, l.element(n));
    dans(vers, cible, nom.texte());
    copiefichier(l.element(n), vers.texte());
  }
}
