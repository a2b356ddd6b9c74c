// The export of a grid as grouped comma lines, and its character pictures.
#include <string>
#include <vector>

#include "board/export.h"
#include "board/grille.h"
#include "board/grillesint.h"
#include "lib/compare.h"
#include "lib/nombres.h"
#include "lib/tabshort.h"
#include "lib/texteplace.h"

namespace {

// The rating tags that group tokens, in the order of the grouping.
const char* const etiquettes[] = {"%120", "%100", "%95", "%90", "%85", "%80", "%75"};
const int16_t longueurligne = 80;
const int16_t longueurregroupe = 60;
// Letters that name the empty cells of a lettered picture, drawn at random.
const int16_t nblettresreserve = 13;

// Selects a + 6 on the next call of alterne.
uint8_t alterneplus = 1;

// A segment that grew too long, or any at the end of a pass, is set aside.
void fermesegment(chaine& segment, liste& segments, bool finpasse) {
  if (segment.longueur() <= longueurligne && !(finpasse && segment.nonvide())) return;
  segments.ajoute(segment.texte());
  segment.vide();
}

// Takes out the first of the longest segments not longer than maxi.
bool prendsegment(liste& segments, int32_t maxi, chaine& out) {
  int32_t choisi = 0, i = 0;
  int16_t meilleure = -1;
  for (const maillon* m = segments.tete; m; m = m->suivant) {
    ++i;
    const int16_t l = longueur(m->texte);
    if (l <= maxi && l > meilleure) {
      meilleure = l;
      choisi = i;
    }
  }
  if (choisi == 0) return false;
  out.affecte(segments.element(choisi));
  segments.supprime(choisi);
  return true;
}

// Pairs of segments that fit one line together are joined, the longest
// first; what fits nothing becomes a line on its own.
void emballe(liste& segments, liste& lignes) {
  chaine long1, long2;
  while (segments.nombre() >= 2) {
    prendsegment(segments, INT16_MAX, long1);
    if (prendsegment(segments, longueurligne - long1.longueur(), long2)) {
      long1.ajoute(long2.texte());
      segments.ajoute(long1.texte());
    } else {
      lignes.ajoute(long1.texte());
    }
  }
  if (segments.nonvide()) lignes.ajouteprend(segments.prendpremier());
}

// The next letter of the sequence that names empty cells: A to Z without
// I and O, round again after Z.
char lettrereserve(char& suivante) {
  const char c = suivante;
  do {
    suivante = suivante == 'Z' ? 'A' : static_cast<char>(suivante + 1);
  } while (suivante == 'I' || suivante == 'O');
  return c;
}

}  // namespace

void regroupe(liste& l) {
  liste lignes;
  chaine ligne;
  while (l.nonvide()) {
    char* item = l.prendpremier();
    if (ligne.longueur() > longueurregroupe) {
      lignes.ajoute(ligne.texte());
      ligne.vide();
    }
    ligne.ajoute2(item, ",");
    liberemem(item);
  }
  if (ligne.nonvide()) lignes.ajoute(ligne.texte());
  l.transfere(lignes);
}

int16_t alterne(int16_t a) {
  if (a < 1 || a > 3) return a;
  const bool plus = alterneplus != 0;
  alterneplus = plus ? 0 : 1;
  return plus ? static_cast<int16_t>(a + 6) : a;
}

int16_t lettrevaleur(int16_t v, int16_t g) {
  if (v < 1 || v > 6) return 0;
  return static_cast<int16_t>((g > 0 ? 'J' : 'P') + v - 1);
}

void jetonsdexport(const liste& lignes, liste& jetons, chaine& nom) {
  liste paquets;
  chaine debut;
  for (const maillon* m = lignes.tete; m; m = m->suivant) {
    const char* t = m->texte;
    if (debut.nonvide() && posi(t, debut.texte()) == 1) {
      paquets.ajoute(t + debut.longueur());
    } else if (posi(t, "D,") == 1 && finitpar(t, ",-")) {
      nom.affecten(t + 2, static_cast<int16_t>(longueur(t) - 4));
      debut.affecte3("D,", nom.texte(), ",K,");
    }
  }
  jetonsdelignes(paquets, jetons);
}

void grille::exporte(const char* nomexport, liste& sortie) {
  sortie.ajoute3("D,", nomexport, ",-");
  // The writer reads the cells: they must exist and hold the solutions.
  fttabcases();
  if (estvalide(OK_SOLUTIONS)) ftsolcases();
  ecritdef();
  liste travail;
  travail.copie(listedef);
  travail.ajoute2("#", txtint(seuildemande));
  groupeexport(travail);
  chaine ligne;
  while (travail.nonvide()) {
    char* l = travail.prendpremier();
    ligne.affecte3("D,", nomexport, ",K,");
    ligne.ajoute(l);
    liberemem(l);
    sortie.ajoute(ligne.texte());
  }
}

void grille::groupeexport(liste& lignes) const {
  liste segments;
  chaine sansnote;
  bool gsp = contextedem != 0;
  for (const char* etiquette : etiquettes) {
    chaine segment;
    for (int32_t i = lignes.nombre(); i >= 1; --i) {
      const char* ligne = lignes.element(i);
      if (!contienti(ligne, "%")) {
        if (sansnote.estvide()) sansnote.affecte("%0,");
        sansnote.ajoute2(ligne, ",");
        lignes.supprime(i);
      } else if (contienti(ligne, etiquette)) {
        if (segment.estvide()) segment.affecte2(etiquette, ",");
        segment.ajoutepart(ligne, 1, static_cast<int16_t>(posi(ligne, etiquette) - 1));
        segment.ajoute(",");
        lignes.supprime(i);
        if (gsp) segment.ajoute("GSP,");
        gsp = false;
      }
      fermesegment(segment, segments, i == 1);
      fermesegment(sansnote, segments, i == 1);
    }
  }
  emballe(segments, lignes);
  lignes.trie();
}

void grille::image(liste& l) {
  l.vide();
  lignescases();
  std::vector<std::string> rangees(static_cast<size_t>(nblignes), std::string(static_cast<size_t>(nbcolonnes), 'X'));
  for (int16_t n = 1; tabcases && n <= nbcases; ++n) {
    const casegri& c = tabcases[n];
    const int16_t lettre = c.valeur > 0 ? lettrevaleur(c.valeur, c.donnee) : int16_t{0};
    rangees[static_cast<size_t>(c.ligne - 1)][static_cast<size_t>(c.colonne - 1)] =
        static_cast<char>(lettre ? lettre : 'A');
  }
  for (const std::string& r : rangees) l.ajoute(r.c_str());
}

void grille::imagelettres(liste& l) {
  image(l);
  int16_t reserve[nblettresreserve];
  tabshort tirage;
  tirage.init(nblettresreserve, reserve);
  char suivante = 'A';
  for (int16_t& r : reserve) r = lettrereserve(suivante);
  for (maillon* m = l.tete; m; m = m->suivant) {
    std::string r;
    for (const char* p = m->texte; *p; ++p) {
      if (*p >= 'J' && *p <= 'O') {
        r += static_cast<char>('1' + (*p - 'J'));
      } else if (*p == 'A') {
        tirage.melange();
        r += static_cast<char>(tirage.otepremier());
        tirage.place(lettrereserve(suivante));
      } else if (*p != 'X') {
        r += *p;
      }
    }
    assigne(m->texte, r.c_str());
  }
}
