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
#include "front/chargegri.h"
#include "front/curseurs.h"
#include "front/dessingri.h"
#include "front/feuille.h"
#include "front/grillevue.h"
#include "front/image.h"
#include "front/miseenpage.h"
#include "front/palette.h"
#include "front/porteurs.h"

// Objects, in table order.
image images[NBIMAGES];                                            // 6
crayon crayoncour;                                                 // 13
pinceau pinceaucour;                                               // 13
police policecour;                                                 // 16
bmdc bmdccour;                                                     // 16
xrect rectgrille(1);                                               // 18
feuille feuilleecran, feuilledessin, feuillecopie, feuillemodele;  // 20
chaine derniercle;                                                 // 21
grillevue tabgrilles[NBGRILLES];                                   // 22
ensemble enscand(6);                                               // 29

// Plain globals: constant values, set before any object is built.

// The application.
int16_t modecour = 0;
int16_t chiffrecour = 0;
int16_t taillecase = 40;
int16_t largclient = 0, hautclient = 0;
int16_t centreclient[2] = {0, 0};

// Grid views and their loading.
grillevue* grillecour = nullptr;
int16_t numgrillecour = 0;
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

// Layout and the busy count.
uint8_t miseenpageok = 0;
uint8_t fleches[NBFLECHES] = {};
point trifleches[NBFLECHES][4] = {};
int16_t nbattente = 0;
