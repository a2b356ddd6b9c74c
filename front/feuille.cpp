// The page's settings, sizes, origin and millimetre arithmetic.
#include "front/feuille.h"

#include "lib/compare.h"
#include "lib/items.h"
#include "lib/nombres.h"

namespace {

// The conversions divide by 25.4 held in single precision
// (25.399999618530273) and compute in extended precision, so that a length
// of 25.4f mm is exactly one inch.
const long double pouce = 25.4f;

// Whole millimetres, truncated and without the zoom: 2480 pixels at 300 dpi are 209.97 mm and give
// 209.
int16_t enmm(int16_t px, int16_t resolution) { return tronque16(px * pouce / resolution); }

int16_t mini16(int16_t a, int16_t b) { return a < b ? a : b; }

}  // namespace

feuille::feuille()
    : hdc(nullptr),
      pgzoom(0),
      logbrush{},
      resolx(0),
      resoly(0),
      centrex(0),
      centrey(0),
      origx(0),
      origy(0),
      reglage(0),
      nomdonne(0),
      reserve(0),
      pdf(0),
      largpagepx(0),
      hautpagepx(0),
      largpagemm(0),
      hautpagemm(0),
      largimppx(0),
      hautimppx(0),
      largimpmm(0),
      hautimpmm(0),
      largutilepx(0),
      haututilepx(0),
      largutilemm(0),
      haututilemm(0) {
  raz();
}

feuille::~feuille() { libere(); }

// Leaves the saved origins in place; only libere drops them as well.
void feuille::raz() {
  hdc = nullptr;
  centrex = centrey = origx = origy = 0;
  setresol(300, 300);
  settaille(0, 0);
  settailleutile(0, 0);
  pgzoom = 1.0f;
  reglage = 0;
  reserve = pdf = nomdonne = 0;
  nom.vide();
}

void feuille::libere() {
  raz();
  nom.libere();
  pileorigines.libere();
}

void feuille::setresol(int16_t x, int16_t y) {
  resolx = x;
  resoly = y;
  calcmm();
}

void feuille::settaille(int16_t largeur, int16_t hauteur) {
  largpagepx = largeur;
  hautpagepx = hauteur;
  calcmm();
}

// Call it after settaille: calcmm caps these sizes at the page's, so on a page still 0 wide they
// become 0, and enlarging the page later does not bring them back.
void feuille::settailleutile(int16_t largeur, int16_t hauteur) {
  largimppx = largutilepx = largeur;
  hautimppx = haututilepx = hauteur;
  calcmm();
}

// The millimetre fields keep the requested values only until the next calcmm, which derives them
// again from the pixels: 100 mm at 300 dpi and zoom 1 is 1181 pixels, which reads back as 99.
void feuille::setutilemm(int16_t largeur, int16_t hauteur, uint8_t recentre) {
  largutilemm = largeur;
  haututilemm = hauteur;
  largutilepx = mmenpixx(largeur);
  haututilepx = mmenpixy(hauteur);
  if (recentre) centreutile();
  crochetutile();
}

void feuille::centreutile() {
  centrex = static_cast<int16_t>(largutilepx / 2);
  centrey = static_cast<int16_t>(haututilepx / 2);
  // With a page 3508 pixels high and 3000 usable, the centre lies at 2008 instead of 1500.
  if (pdf) centrey = static_cast<int16_t>(hautpagepx - haututilepx / 2);
}

void feuille::setnom(const char* t) {
  nom.affecte(t);
  nomdonne = 1;
  if (!contienti(t, "pdfcreator")) return;
  pdf = 1;
  // The flag changes the formula for centrey, so the centre is computed again at once; sizes set
  // later do not move it by themselves.
  centreutile();
}

const char* feuille::nomtexte(chaine& sortie) const {
  sortie.affecte(nom.texte());
  return sortie.texte();
}

const char* feuille::description(chaine& sortie) const {
  sortie.diese2("(#:#)", nom.texte(), txtreel(pgzoom));
  return sortie.texte();
}

void feuille::calcmm() {
  // A resolution of zero would divide by zero below; the previous sizes then stay as they are.
  if (resolx <= 0 || resoly <= 0) return;
  largimppx = mini16(largimppx, largpagepx);
  hautimppx = mini16(hautimppx, hautpagepx);
  largutilepx = mini16(largutilepx, largpagepx);
  haututilepx = mini16(haututilepx, hautpagepx);
  largimpmm = enmm(largimppx, resolx);
  hautimpmm = enmm(hautimppx, resoly);
  largpagemm = enmm(largpagepx, resolx);
  hautpagemm = enmm(hautpagepx, resoly);
  largutilemm = enmm(largutilepx, resolx);
  haututilemm = enmm(haututilepx, resoly);
}

void feuille::copie(const feuille& source) {
  copiecontexte(source);
  nomdonne = source.nomdonne;
  pdf = source.pdf;
  settaille(source.largpagepx, source.hautpagepx);
  settailleutile(source.largimppx, source.hautimppx);
  // settailleutile has just made the usable area equal to the printable one, so the source's own
  // values, which setutilemm may have set apart, are put back last.
  largutilepx = source.largutilepx;
  largutilemm = source.largutilemm;
  haututilepx = source.haututilepx;
  haututilemm = source.haututilemm;
  pgzoom = source.pgzoom;
}

void feuille::copiecontexte(const feuille& source) {
  hdc = source.hdc;
  nom.affecte(source.nom.texte());
  resolx = source.resolx;
  centrex = source.centrex;
  resoly = source.resoly;
  centrey = source.centrey;
  calcmm();
}

// Pushing (10, 20) and then (30, 40) leaves "30,40,10,20,"; the trailing comma lets a new entry
// simply go in front.
void feuille::empileorigine() {
  chaine entree;
  entree.diese2("#,#,", txtint(origx), txtint(origy));
  entree.ajoute(pileorigines.texte());
  pileorigines.affecte(entree.texte());
}

void feuille::depileorigine() {
  // x must be taken first, the order in which empileorigine wrote the pair.
  origx = static_cast<int16_t>(itement(pileorigines.contenu));
  origy = static_cast<int16_t>(itement(pileorigines.contenu));
}

void feuille::setorigine(float xmm, float ymm) {
  origx = static_cast<int16_t>(centrex + mmenpixx(xmm));
  origy = static_cast<int16_t>(centrey - mmenpixy(ymm));
}

// The divisor must stay the single-precision value: 25.4f mm at 300 dpi gives exactly 300, where a
// more precise 25.4 would truncate to 299.
int16_t feuille::mmenpixx(float mm) const { return tronque16(static_cast<long double>(resolx) * mm * pgzoom / pouce); }
int16_t feuille::mmenpixy(float mm) const { return tronque16(static_cast<long double>(resoly) * mm * pgzoom / pouce); }

float feuille::pixenmmx(int16_t px) const {
  return static_cast<float>(px * pouce / (static_cast<long double>(resolx) * pgzoom));
}
float feuille::pixenmmy(int16_t px) const {
  return static_cast<float>(px * pouce / (static_cast<long double>(resoly) * pgzoom));
}

// Measured from the centre, not from the current origin: with centrex 500 at 300 dpi and zoom 1, x
// = 800 gives 25.
int16_t feuille::posmmx(int16_t x) const { return tronque16(pixenmmx(static_cast<int16_t>(x - centrex))); }
int16_t feuille::posmmy(int16_t y) const { return tronque16(pixenmmy(static_cast<int16_t>(centrey - y))); }

int16_t feuille::de600(int16_t v) const {
  const float s = static_cast<float>(static_cast<long double>(v) * resolx / 600);
  // Adding a half before truncating keeps thin lengths from vanishing: 1 at 300 dpi is 0.5 and
  // becomes 1. The zoom plays no part.
  return tronque16(static_cast<long double>(s) + 0.5L);
}

int16_t tronque16(long double v) {
  // Written as a negated range test so that NaN, which fails every comparison, is caught too; the
  // bounds keep the 64-bit cast defined.
  if (!(v > -9.0e18L && v < 9.0e18L)) return 0;
  // Going through the unsigned type wraps instead of saturating: 40000 becomes -25536 and 70000
  // becomes 4464.
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(v)));
}

const char* nomformat(int16_t code, chaine& sortie) {
  static const char* const noms[] = {"??", "A4VT", "A4HZ", "A5VT", "A5HZ"};
  sortie.affecte(noms[code >= 1 && code <= 4 ? code : 0]);
  return sortie.texte();
}
