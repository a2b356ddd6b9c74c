/*
 * Places the vertices of a rose around its centre and sums them along lettered paths. init and
 * initreseau set the mode first, since alloue sizes the table by it, and calcule then fills the
 * table; setrot fills it again. For six vertices outside the doubled mode, calcule sets
 * sommetsreseau, and paths are then measured by the lattice base instead of the table.
 */
#include "board/rosace.h"

#include <cmath>

#include "lib/initlib.h"
#include "lib/nombres.h"
#include "lib/pointrot.h"

namespace {

const double deuxpi = 6.283185307179586;

// Direction k of the doubled lattice coordinates, in units of the radius.
const int16_t doubles[6][2] = {{2, 0}, {1, 1}, {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}};

// The doubled-coordinate mode writes six vertices whatever n.
const int16_t sommetsreseaumin = 6;

void etiquette(sommet& s, int k) {
  s.lettre[0] = static_cast<char>('A' + k);
  s.lettre[1] = 0;
}

}  // namespace

// sommets must be null before raz runs, because raz deletes through it.
rosace::rosace() : sommetsreseau(0), n(0), demin(0), rayon(20), marque(0), modereseau(0), angle(0), sommets(nullptr) {
  raz();
  init(6, 20);
}

rosace::~rosace() { raz(); }

void rosace::raz() {
  sommetsreseau = 0;
  libere();
  n = 0;
  angle = 0;
  modereseau = 0;
  marque = 0;
}

void rosace::libere() {
  delete[] sommets;
  sommets = nullptr;
  sommetsreseau = 0;
}

void rosace::alloue(int16_t nbsom, int16_t r) {
  libere();
  n = nbsom;
  demin = static_cast<int16_t>(nbsom / 2);
  rayon = r;
  int16_t taille = nbsom > 0 ? nbsom : int16_t{0};
  // calcule fills six entries in this mode even for a smaller n, though paths still reach only the
  // first n.
  if (modereseau && taille < sommetsreseaumin) taille = sommetsreseaumin;
  if (taille > 0) sommets = new sommet[taille]();
}

void rosace::init(int16_t nbsom, int16_t r) {
  modereseau = 0;
  alloue(nbsom, r);
  settaille(r);
  calcule();
}

void rosace::initreseau(int16_t nbsom, int16_t r) {
  modereseau = 1;
  alloue(nbsom, r);
  calcule();
}

void rosace::setrot(int16_t degres) {
  angle = degres;
  geohexa::setrot(degres);
  calcule();
}

void rosace::calcule() {
  if (!sommets) return;
  if (modereseau) {
    pointrot tour;
    tour.setangle(angle);
    for (int k = 0; k < 6; ++k) {
      tour.setpoint(static_cast<float>(doubles[k][0] * rayon), static_cast<float>(doubles[k][1] * rayon));
      sommets[k].x = tour.xtourne();
      sommets[k].y = tour.ytourne();
    }
    return;
  }
  if (n == 6) {
    for (int16_t k = 0; k < 6; ++k) {
      sommets[k].x = pasx(k);
      sommets[k].y = pasy(k);
      etiquette(sommets[k], k);
    }
    sommetsreseau = 1;
  }
  if (sommetsreseau) return;
  for (int16_t k = 0; k < n; ++k) {
    // The angle is a sum of turns: with n = 4 and angle 90, vertex 1 is at 0.25 + 0.25 = half a
    // turn, so at (-rayon, 0).
    const float a = static_cast<float>((static_cast<double>(k) / n + angle / 360.0) * deuxpi);
    sommets[k].x = arrondi(static_cast<float>(std::cos(static_cast<double>(a)) * rayon));
    sommets[k].y = arrondi(static_cast<float>(std::sin(static_cast<double>(a)) * rayon));
    etiquette(sommets[k], k);
  }
}

// A character names the vertex whose label it is: "A" + k, so "a" is vertex
// 32 of a large rose and no vertex of a small one.
int16_t rosace::offsetsommets(const char* chemin, bool enx) const {
  int32_t v = 0;
  // With four vertices, radius 20 and angle 0, "AB:C" gives x = 20 + 0 and y = 0 + 20; the letters
  // from ":" on are not read.
  for (const char* c = chemin; *c && *c != ':'; ++c) {
    const int k = static_cast<unsigned char>(*c) - 'A';
    if (k < 0 || k >= n || !sommets) continue;
    v += enx ? sommets[k].x : sommets[k].y;
  }
  return static_cast<int16_t>(v);
}

int16_t rosace::xchemin(const char* chemin) {
  if (sommetsreseau) return xpixeltexte(chemin);
  trace(prefixetrace, "non chemieux", "");
  return offsetsommets(chemin, true);
}

int16_t rosace::ychemin(const char* chemin) {
  if (sommetsreseau) return ypixeltexte(chemin);
  return offsetsommets(chemin, false);
}
