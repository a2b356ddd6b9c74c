// Every global object and plain global of the front end, defined here and
// nowhere else, the objects in the order of the program's table of globals
// (built in this order before the entry function runs, destroyed in the
// reverse order after it returns). Their constructors touch neither the
// system nor another global: the real work is done by the start-up
// functions, called in order.
//
// Each is declared in the header of the module that owns it. A new global
// goes to its place in the table order below, with its initial value.
#include "front/appli.h"
#include "front/cache.h"
#include "front/chargegri.h"
#include "front/choixcurseur.h"
#include "front/chronos.h"
#include "front/curseurs.h"
#include "front/demfen.h"
#include "front/dessingri.h"
#include "front/fenprinc.h"
#include "front/feuille.h"
#include "front/glyphes.h"
#include "front/grillevue.h"
#include "front/histo.h"
#include "front/image.h"
#include "front/jeu.h"
#include "front/miseenpage.h"
#include "front/pages.h"
#include "front/palette.h"
#include "front/panneau.h"
#include "front/placement.h"
#include "front/porteurs.h"
#include "front/progres.h"
#include "front/selchiffre.h"
#include "front/souris.h"
#include "front/textemessage.h"
#include "front/toolty.h"
#include "front/zonefen.h"

// Objects, in table order. The window title, the progress file's name and
// the executable's name are texts of the start-up table held as text
// objects, so no prefix can overrun them; built first, they depend on
// nothing.
chaine titrefen, fichierprogres, nomexe;
image images[NBIMAGES];                                            // 6
chaine nompolice;                                                  // 9
crayon crayoncour;                                                 // 13
pinceau pinceaucour;                                               // 13
zonefen zonefenprinc;                                              // 14
chaine jeusauve;                                                   // 15
police policecour;                                                 // 16
bmdc bmdccour;                                                     // 16
chaine histomodes;                                                 // 17
xrect rectgrille(1);                                               // 18
feuille feuilleecran, feuilledessin, feuillecopie, feuillemodele;  // 20
chaine derniercle;                                                 // 21
grillevue tabgrilles[NBGRILLES];                                   // 22
chrono chronos[NBCHRONOS];                                         // 23
histo histocoups;                                                  // 24
demfen fenaccueil;                                                 // 25
toolty bulles;                                                     // 26
liste histosauve;                                                  // 27
vechexa hexaselchiffre;                                            // 28
ensemble enscand(6);                                               // 29
liste listeprogres, lignesusr;                                     // 30
zonefen zoneforme;                                                 // 31

// Plain globals: constant values, set before any object is built.

// The application and its start-up.
int16_t modecour = 0;
int16_t sousmode = 0;
int16_t appli = 0;
int16_t chiffrecour = 0;
int16_t taillecase = 40;
int16_t largclient = 0, hautclient = 0;
int16_t centreclient[2] = {0, 0};

// Grid views and their loading.
grillevue* grillecour = nullptr;
int16_t numgrillecour = 0;
const grillevue* vuederniercle = nullptr;
int16_t modeaffgri = 0;

// Pages, their figures and the holders.
feuille* feuillecour = nullptr;
uint32_t coultexte = 0;
uint8_t couleursfixes = 0;
hcurseur curseuravantsablier = nullptr;
int16_t niveausablier = 0;

// Colours and display helpers.
uint32_t coulligne = 0, coulbord = 0, coultri = 0, coulnombre = 0, coulsaisie = 0, coulcase = 0, coulzone = 0,
         grisclair = 0, grisfonce = 0;
uint8_t jeuactif = 0;
uint8_t indicecand = 0;
uint8_t ecransprets = 0;
int16_t centrenote[2] = {0, 0};

// Board drawing.
uint8_t endessin = 0;
uint8_t sixflag = 0;
uint8_t sansvaleurs = 0;

// The picture cache.
niveaubm bmfond = {}, bmfixe = {}, bmimage = {};
int32_t largbm = 0, hautbm = 0;
uint32_t couleurfond = COUL_CYAN;

// Layout, panning and the busy count.
uint8_t miseenpageok = 0;
int16_t xcadre = 40, xgauche = 0;
int16_t xorigine = 0, yorigine = 0;
int16_t etendgauche = 0, etenddroite = 0, etendhaut = 0, etendbas = 0;
int16_t largfen = 980, hautfen = 820;
int16_t placex = 0, placey = 0, debordx = 0, debordy = 0;
float decalx = 0, decaly = 0;
uint8_t fleches[NBFLECHES] = {};
point trifleches[NBFLECHES][4] = {};
point boitesfleches[NBFLECHES][2] = {};
int16_t hautpanneau = 800;
uint8_t formeappliquee = 0;
int16_t nbattente = 0;

// Start-up.
uint8_t demarre = 0;
hmodule hinstance = nullptr;
int16_t versionmaj = 3, versionmin = 6, vcr = 3;

// Window placement and the splash panel.
int16_t rectfen[4] = {};
int16_t largpage = 800, hautpage = 600;
int16_t largaccueil = 400, hautaccueil = 150;

// The side panel, its layout and its tips.
hfenetre hwndlangue = nullptr, hwndgri[5] = {}, hwndmoins = nullptr, hwndplus = nullptr, hwndregle = nullptr,
         hwndinfo = nullptr, hwndstatut = nullptr, hwnddefaire = nullptr, hwndrefaire = nullptr, hwndzero = nullptr,
         hwndfixes = nullptr, hwndpause = nullptr, hwndsauve = nullptr, hwndquitte = nullptr, hwndpageprec = nullptr,
         hwndpagesuiv = nullptr, hwndretour = nullptr;
uint8_t boutonsok = 0;
uint8_t rafraichirpanneau = 0, horspagesvu = 77, enjeuvu = 77;
int16_t pagevue = 77;
int16_t nbcmdcours = 0;
int16_t basebulle = 777;
placecontrole placespanneau[NBCONTROLES] = {};
int16_t nbplaces = 0;
int16_t ypanneaudebut = 20, hautligne = 20, largpm = 0, ypanneau = 0;
int16_t yversion = 0, ygribout = 0, yniveau = 0, xchiffrecour = 0, ychiffrecour = 0;

// The language of the texts.
uint8_t anglais = 0;

// The main window's state.
hfenetre hwndprinc = nullptr;
uint8_t aredessiner = 0;
int16_t verrouredessin = 0;
uint8_t fenprete = 0;
int16_t casecour = 0;
uint8_t survolhexa = 0;
int16_t etatcreation = 0;
int16_t typefen = 0;
int32_t xsouris = 0, ysouris = 0, xlache = 0, ylache = 0;
int16_t xpresse = 0, ypresse = 0, xrelache = 0, yrelache = 0;
int16_t anneaux[3] = {};
uint8_t pressegaucheencours = 0;
uint8_t avisdefil = 0;
uint8_t premierpaint = 0;
int32_t nbpeintures = 0;
uint8_t glyphesactifs = 1;
int32_t nbglyphesservis = 0;
int32_t periodechrono = 200;

// Play and history.
int16_t poshistosauve = 0;
uint8_t bravoattente = 0;
uint8_t effaceencours = 0;

// Number selection and the selector.
uint8_t sixcompte = 0;
int16_t rayonsel = 0, passel = 0, ysel = 0;
uint8_t selplace = 0;
int16_t xcentresel = 0, ycentresel = 0;
point trianglessel[19] = {};
point pointssel[12] = {};
point textessel[6] = {};
int16_t xpanneau = 55;

// Progress file and the cell size.
int16_t taillecasemin = 40, taillecasemax = 70, taillecasegri = 60;
int16_t posfenx = 60, posfeny = 60;
uint8_t cviz = 0;
int16_t numgri = 0;

// Chronometers.
uint8_t chro = 1, actif = 0, enpause = 0, chronomarche = 0;
hfenetre hwndchrono = nullptr;

// Rules pages.
int16_t pagecour = 1, pagemin = 1, pagemax = 9;

// Cursors.
hcurseur curseurs[NBCURSEURS] = {};
int16_t curseurcour = 999;
