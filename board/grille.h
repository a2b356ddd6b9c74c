// The grid: one puzzle built from its definition tokens. Its primary data
// are three lists, the full hexas, the cells and the solutions; everything
// else is derived from them on demand. Each derived item has a validity
// byte in octetsvalid: its builder ft... does nothing while the byte is 1,
// its release lib... (tables) or inv... (lists) empties it and clears the
// byte. Cell n is item n of the sorted cell list and row n of every per-cell
// table; row 0 exists and holds no cell, and 0 as a cell, hexa or slot
// number means none.
//
// The per-cell operations check no range: the caller passes 0 to nbcases.
// While a table is absent, its readers give 0 and its writers do nothing.
#ifndef KUTO_BOARD_GRILLE_H
#define KUTO_BOARD_GRILLE_H

#include <cstdint>

#include "board/geohexa.h"
#include "board/rosace.h"
#include "lib/chaine.h"
#include "lib/liste.h"
#include "lib/listecle.h"
#include "lib/pileshort.h"
#include "lib/points.h"
#include "lib/tabshort.h"

struct casegri {
  // Pixel centre from the grid's origin node, y up (0 while invalid).
  int16_t x;
  int16_t y;
  // Text row (1 at the top) and column (1 at the left).
  int16_t ligne;
  int16_t colonne;
  int16_t rang;
  // 0 empty, else the digit 1 to 6.
  int16_t valeur;
  // Digit masks: bit d - 1 for digit d, 63 for all six.
  uint16_t candidats;
  uint16_t marques;
  int16_t distance;
  uint8_t donnee;
  // Solution digit and rating.
  int16_t val;
  int16_t niv;
};

struct hexagri {
  int16_t cases[6];
  int16_t nb;
  int16_t x;
  int16_t y;
  uint8_t drapeau;
};

// Two cells facing each other across a hexa.
struct pairecases {
  int16_t a;
  int16_t b;
};

// Slots 0-11 the cells sharing a corner node, 12-14 partner cells.
constexpr int NBSLOTSBCO = 15;
constexpr int NBVOISINS = 12;
typedef int16_t lignebco[NBSLOTSBCO];
// Two shared cells, the other four of the full hexa, those of the other.
typedef int16_t lignecouple[10];
typedef int16_t lignequatre[4];

// Left, top, right, bottom, y up.
struct cadregri {
  int32_t gauche;
  int32_t haut;
  int32_t droite;
  int32_t bas;
};

// The closed outline of a cell: corner, corner + A, corner + B or F, corner.
struct geotri {
  point p[4];
};

// Places in octetsvalid.
enum : int16_t {
  // Spare bytes: cleared by the reset, the last three also when the cell
  // table is freed; nothing sets them.
  OK_LIBRE0 = 0,
  OK_LIBRE5 = 5,
  OK_LIBRE12 = 12,
  OK_LIBRE17 = 17,
  OK_LIBRE19 = 19,
  OK_HEXACASES = 1,
  OK_POS = 2,
  OK_EXT = 3,
  OK_ARETES = 4,
  OK_VOIS = 6,
  OK_LISTECOUPLES = 7,
  OK_SOLUTIONS = 8,
  OK_CASES = 9,
  OK_HEXAP = 10,
  OK_CENTRES = 11,
  OK_TABCASES = 13,
  OK_TABHEXA = 14,
  OK_PAIRES = 15,
  OK_PARTENAIRES = 16,
  OK_BCO = 18,
  OK_COUPLES = 20,
  OK_QUATRE = 21,
  OK_PILE = 22,
  OK_SOLAPPLIQUEES = 23,
  NBOCTETSVALID = 24
};

class grille : public vechexa {
 public:
  chaine nom;
  hexagri* tabhexa;
  casegri* tabcases;
  lignecouple* tabcouples;
  pairecases* tabpaires[2];
  pairecases* tabpairescour;
  lignequatre* tabquatre;
  lignebco* bco[2];
  lignebco* bcocour;
  int16_t* pilecases;
  pileshort pile;
  tabshort tabpile;
  // The cell rose, radius taille: its lattice places every node and cell.
  rosacecase rosecase;
  rosace rosepetite;
  int16_t nbhexas;
  int16_t nbhexasp;
  int16_t nbhexastot;
  int16_t nbcases;
  int16_t nbcentres;
  int16_t nbcouples;
  int16_t nbcouplescc;
  int16_t nbcouplescp;
  int16_t nbpaires[2];
  int16_t nbquatre;
  int16_t nbquatre2;
  int16_t taille;
  int16_t rotation;
  int16_t seuildemande;
  int16_t seuil;
  int16_t seuilapplique;
  uint8_t niveaufixe;
  uint16_t bonus;
  int16_t nblignes;
  int16_t nbcolonnes;
  int16_t niveau;
  int16_t niveaueff;
  int16_t niveauaff;
  // Offsets of the six pencil-mark slots in an ":AB" and an ":AF" cell.
  point posmarqab[6];
  point posmarqaf[6];
  uint8_t gelcandidats;
  uint8_t elimvoisins;
  uint8_t contextedem;
  uint8_t contexte;
  liste listedef;
  liste listehexa;
  liste listehexap;
  liste listecases;
  liste listecentres;
  liste listevois;
  liste listevoisctx;
  liste listearetes;
  liste listecontour;
  liste listetrous;
  liste listeext;
  // Cell name = solution digit "," rating.
  listecle listesol;
  liste listecouples;
  uint8_t octetsvalid[NBOCTETSVALID];
  int16_t nbtabhexa;

  grille();
  ~grille();
  grille(const grille&) = delete;
  grille& operator=(const grille&) = delete;

  // Object, settings and cells (grille.cpp).
  void raz(int16_t mode);
  void setnom(const char* t);
  void settaillecase(int16_t t, int16_t inutilise = 0);
  void setrot(int16_t degres);
  void placerosaces();
  rosacecase& getrosacecase() { return rosecase; }

  int16_t valeur(int16_t n) const;
  void setvaleur(int16_t n, int16_t v);
  bool casevide(int16_t n) const { return valeur(n) <= 0; }
  bool caseremplie(int16_t n) const { return valeur(n) > 0; }
  uint8_t estdonnee(int16_t n) const;
  void nondonnee(int16_t n);
  uint16_t candidats(int16_t n) const;
  void setcandidats(int16_t n, uint16_t masque);
  uint16_t* adrcandidats(int16_t n);
  static int16_t nbcandidats(int32_t masque);
  int16_t nbcandcase(int16_t n) const { return nbcandidats(candidats(n)); }
  int16_t xpixcase(int16_t n) const;
  int16_t ypixcase(int16_t n) const;
  bool caseab(int16_t n) const;
  int16_t indicecase(const char* t) const;
  int16_t indicehexa(const char* t) const;
  int16_t voisin(int16_t n, int16_t k) const;
  int16_t voisin2(int16_t n, int16_t k) const;
  static int16_t element(const int16_t* tableau, int16_t k) { return tableau[k]; }
  int16_t xhexa(int16_t k) const;
  int16_t yhexa(int16_t k) const;

  void videcase(int16_t n);
  void razcase(int16_t n);
  void effacejeu();
  void figejeu();
  void videcases();
  void raztout();
  void libtout();
  void refaittables();
  void comptehexas();
  int16_t nbvides() const;
  int16_t nbdonnees() const;
  void comptedonnees() const;

  static int16_t coordsnom(int16_t genre, const char* t);
  void lignescases();
  void rangscases();
  void cadre(cadregri& r) const;
  int16_t xminhexa() const;
  int16_t ymaxhexa() const;
  int16_t xmincase() const;
  int16_t ymaxcase() const;
  void textecase(chaine& t, int16_t drapeau, int16_t n, const char* milieu) const;
  int16_t textevaleurs(chaine& t) const;
  bool nouvgrillevide(int16_t mode);

  // Derived lists and their validity (grille_listes.cpp).
  void ftcases();
  void ftcentres();
  void ftvois();
  void ftaretes();
  void ftext();
  void ftlistecouples();
  void invcases();
  void invhexap();
  void invcentres();
  void invvois();
  void invaretes();
  void invext();
  void invlistecouples();
  void invsol();
  void invtout();
  void vide();
  void invgenre(int16_t genre);
  void refaitlistes();
  void ftdessin();
  void fttout();
  void toutpret() { fttout(); }
  bool contex();

  // Cell, hexa and neighbour tables (grille_tables.cpp).
  void fttabcases();
  void creatabcases();
  void libtabcases();
  void razcandidats();
  void fttabhexa();
  void creatabhexa();
  void libtabhexa();
  void fthexacases();
  void remplhexacases();
  void invhexacases();
  void ftbco();
  void creatbco();
  void remplbco(lignebco* table, liste& lignes);
  void libbco();
  void setbco(const char* etiquette);
  void ftpos();
  void calcpos();
  void invpos();
  void invsolcases();
  void razsolcases();
  void solverscases();
  void ftsolcases();
  void ftniveau();
  void casesversol();

  // Pair, partner, 4-cell, couple and stack tables (grille_paires.cpp).
  void ftpaires();
  void calcpaires();
  void libpaires();
  void ftpartenaires();
  void remplpartenaires();
  void invpartenaires();
  void ftquatre();
  void calcquatre(liste& lignes);
  void libquatre();
  void ftcouples();
  void calccouples();
  void libcouples();
  void ftpile();
  void creapile();
  void libpile();
  void libtables();
  void textepartenaires(chaine& t) const;

  // Candidates, placement and completion (grille_candidats.cpp).
  void calccandidats();
  bool estcandidat(int16_t n, int16_t d) const;
  uint8_t placechiffre(int16_t n, int16_t d) { return placevaleur(n, d) ? 1 : 0; }
  bool placevaleur(int16_t n, int16_t d);
  bool oteautour(int16_t n, int16_t d);
  bool otevoisins(int16_t n, int16_t d);
  bool otepartenaires(int16_t n, int16_t d);
  bool otecandidat(int16_t c, int16_t d);
  bool changecandidats(int16_t n, uint16_t masque);
  bool pleine() const;
  char* textecandidats(int16_t n) const;
  int16_t casemoinscand();
  void essaihasard();

  // Pencil marks (grille_marques.cpp).
  void basculemarque(int16_t n, int16_t d);
  void effacemarquescase(int16_t n);
  void effacemarques();
  uint8_t ademarques() const;
  int16_t marqueproche(int16_t n, int16_t x, int16_t y) const;
  void posmarque(int16_t n, int16_t d, int32_t& x, int32_t& y) const;
  void dispmarquestri();
  void dispmarqueslignes();

  // Positions and nearest look-ups (grille_positions.cpp).
  void posnom(const char* t, int16_t& x, int16_t& y);
  void centretri(const char* t, int16_t& x, int16_t& y);
  void geotrinom(geotri& g, const char* t);
  void geotricase(int16_t n, geotri& g);
  void contourpetit(int16_t x, int16_t y, point* points) const;
  int16_t caseproche(int16_t x, int16_t y) const;
  int16_t hexaproche(int16_t x, int16_t y);
  int16_t hexaprochetout(int16_t x, int16_t y);
  int16_t centreproche(int16_t x, int16_t y);
  void noeudproche(chaine& out, int16_t x, int16_t y);
  int16_t disttrinoeud(const char* tri, const char* noeud);
  uint8_t presorigine(int16_t x, int16_t y) const;
  int16_t largeurtri() const { return rosecase.pasx(0); }
  int16_t hauteurtri() const { return rosecase.pasy(1); }

  // Progress text (grille_progres.cpp).
  void ecritjeu(int16_t format, chaine& t) const;
  void litjeu(const char* t);
  void rejouecoups();

  // Building from definition tokens (grille_def.cpp).
  void setfromgrivecdef(liste& jetons);
  void ecritdef();
  void fusionnehexas(liste& jetons);

  // Levels, thresholds and clue ratings (grille_niveaux.cpp).
  static int16_t seuilniveau(int16_t niv);
  static int16_t niveauseuil(int16_t s);
  void calcbonushexa();
  void setniveau(int16_t niv);
  uint8_t testdiabolique();
  int16_t setseuil(int16_t s);
  int16_t changeseuil(int16_t s);
  uint8_t ftseuil();
  void appliqueseuil();
  static void nomsniveau(chaine& numero, chaine& francais, chaine& anglais, int16_t niv);
  int16_t texteniveau(chaine& t, int16_t genre, int16_t noms);

  // Random fill and hexa groups (grille_remplissage.cpp, grille_groupes.cpp).
  // They read the neighbour and hexa cell slots as they stand and build
  // nothing: slots that were never built read as 0.
  void comptevoisinsvides();
  int16_t choixcasevide();
  void distancesremplies();
  uint8_t hexacontient(int16_t k, int16_t d) const;
  void valeurshexa(int16_t k, int16_t (&valeurs)[6]) const;
  int16_t indicenomhexa(const char* t) const;
  // Commands 2 add, 8 remove (never the first hexa), 9 remove then visit,
  // 18 visit every full hexa with pointhexa, the hook that does nothing.
  void edithexa(int16_t commande, const char* t);
  void pointhexa(const char*) const {}
  // Run-length names back to their expanded form (compacte.cpp).
  static void developpenom(chaine& t);
  static void developpelettre(chaine& t, char l, char c);
  static void developpelettres(chaine& t);
  static void developpetexte(chaine& t, int16_t mode);

  // Editing the hexa list (grille_edition.cpp). Every edit but ajoutehexa,
  // oublisol and valeurssol invalidates the derived data, which empties the
  // cells: the next build makes them from the hexas alone. transforme and
  // translate carry the solutions over; the other edits lose them.
  void ajoutehexa(const char* t);
  void supprhexa(const char* t);
  void prolongehexa(int16_t k, const char* chemin);
  void supprhexascase(int16_t n);
  // 21 move by the path, 22 turn by 180 degrees, 23 nothing, 24 turn by 60,
  // 25 mirror A-D, 26 mirror B-F.
  void transforme(int16_t code, const char* chemin);
  void tourne(int16_t code) { transforme(code, ""); }
  // Moves by the opposite of the path.
  void translate(const char* chemin);
  void oublisol();
  void valeurssol(int16_t note);

  // Export, character pictures and cell codes (grille_export.cpp,
  // grille_codes.cpp).
  void exporte(const char* nomexport, liste& sortie);
  void groupeexport(liste& lignes) const;
  void image(liste& l);
  void imagelettres(liste& l);
  // Modes 1 value, 2 given flag, 3 cell number, 4 the code becomes its cell
  // name; a hexa code gives 0.
  int16_t litcode(chaine& code, int16_t mode) const;
  static void normecode(chaine& t);
  // Mode 16 adds the cells of the definition lines, 17 sets their states.
  void chargecodes(int16_t mode);
  // Texts for tracing sessions; tracevaleurs answers only its first 150 calls.
  void tracesolutions(liste& l) const;
  bool tracevaleurs(chaine& t, const char* a, const char* b, const char* c) const;

 private:
  casegri* cellule(int16_t n) const { return tabcases ? tabcases + n : nullptr; }
  bool estvalide(int16_t octet) const { return octetsvalid[octet] != 0; }
  void valide(int16_t octet, uint8_t v) { octetsvalid[octet] = v; }
};

// Partners are struck only while this is 0 (the game sets it to 1).
extern uint8_t elimpartenaires;
// While set, the refresh before drawing does nothing.
extern uint8_t gelrafraich;
// Keeps context mode off whatever a grid requests.
extern uint8_t contexoff;
// The cell states read from the last progress text, replayed at the next
// refresh before drawing: "v,cell,value" and "p,cell,marks".
extern liste listecoups;

// The checkpoint hook; it has no effect.
void pointtrace(grille& g, const char* etiquette);
void copieshorts(int16_t* destination, int16_t n, const int16_t* source);
void placetexte(chaine& t, int16_t colonne, const char* ajout);

#endif
