/*
 * Checks tabshort, a view that works on 16-bit values stored by its caller. Most cases go through
 * a small fixture that copies the values between two guard slots, runs operations on the view,
 * then reads the storage back and checks the guards. The value 0 doubles as the mark of a free
 * slot, which shapes placing, removing, packing and walking. Views with no slot, or with no
 * storage attached, are expected to accept the same calls and change nothing.
 */
#include "lib/tabshort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "lib/chaine.h"

namespace {

typedef std::vector<int16_t> rangee;

// A view over a copy of the values, with one guard slot on each side that
// no operation may touch.
struct vue {
  rangee stock;
  tabshort t;
  // The upper bound is inclusive: three values from index 5 cover 5 to 7. The view points into
  // stock, so stock must not be resized while t is in use.
  explicit vue(const rangee& v, int16_t bas = 0) : stock(v.size() + 2, 999) {
    std::copy(v.begin(), v.end(), stock.begin() + 1);
    t.initplage(bas, static_cast<int16_t>(bas + v.size() - 1), stock.data() + 1);
  }
  rangee valeurs() const {
    EXPECT_EQ(stock.front(), 999);
    EXPECT_EQ(stock.back(), 999);
    return rangee(stock.begin() + 1, stock.end() - 1);
  }
};

TEST(Tabshort, AttacheEtLitParIndiceLogique) {
  vue v({10, 20, 30}, 5);
  EXPECT_EQ(v.t.nombre, 3);
  EXPECT_EQ(v.t.valeur(5), 10);
  EXPECT_EQ(v.t.valeur(7), 30);
  // Outside the bounds a read gives 0 and a write is dropped, so the guards on both sides keep
  // 999.
  EXPECT_EQ(v.t.valeur(4), 0);
  EXPECT_EQ(v.t.valeur(8), 0);
  v.t.fixe(6, -2);
  v.t.fixe(8, 1);
  v.t.fixe(4, 1);
  EXPECT_EQ(v.valeurs(), (rangee{10, -2, 30}));
  // position answers with the logical index, rang with a count from 1: the value 30 sits at index
  // 7 and has rank 3. For a view starting at 0, only rang tells the first slot from an absent
  // value.
  EXPECT_EQ(v.t.position(30), 7);
  EXPECT_EQ(v.t.rang(30), 3);

  vue w({4, 7});
  EXPECT_EQ(w.t.position(4), 0);  // slot 0 of a view from 0: the same as absent
  EXPECT_EQ(w.t.rang(4), 1);
  EXPECT_EQ(w.t.position(5), 0);
  EXPECT_EQ(w.t.rang(5), 0);

  int16_t brut[4] = {1, 2, 3, 4};
  tabshort z;
  z.initzero(4, brut);
  EXPECT_EQ(rangee(brut, brut + 4), (rangee{0, 0, 0, 0}));
  z.suite(-1);
  EXPECT_EQ(rangee(brut, brut + 4), (rangee{-1, 0, 1, 2}));
  z.remplit(8);
  EXPECT_EQ(z.compte(8), 4);
  const int16_t source[4] = {5, 0, 5, 6};
  z.copiede(source);
  EXPECT_EQ(z.compte(5), 2);
  EXPECT_EQ(z.nbnonnuls(), 3);
  EXPECT_EQ(z.contient(6), 1);
  EXPECT_EQ(z.contient(7), 0);
}

TEST(Tabshort, PlacerDansLesCasesLibres) {
  vue v({3, 0, 5, 0});
  // The first slot holding 0 takes the value. placeunique first looks for the value and does
  // nothing if it is there; placing 0 also changes nothing.
  v.t.place(9);
  EXPECT_EQ(v.valeurs(), (rangee{3, 9, 5, 0}));
  v.t.placeunique(5);
  v.t.placeunique(0);
  EXPECT_EQ(v.valeurs(), (rangee{3, 9, 5, 0}));
  v.t.placeunique(4);
  EXPECT_EQ(v.valeurs(), (rangee{3, 9, 5, 4}));
  v.t.place(1);  // full: nothing
  v.t.placeunique(2);
  EXPECT_EQ(v.valeurs(), (rangee{3, 9, 5, 4}));
}

TEST(Tabshort, Parcours) {
  vue v({4, 6, 0, 8});
  int16_t x = -1;
  v.t.debut();
  EXPECT_EQ(v.t.suivantnonnul(x), 1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(v.t.suivantnonnul(x), 1);
  EXPECT_EQ(v.t.suivantnonnul(x), 0);  // stops at the free slot
  EXPECT_EQ(x, 0);
  EXPECT_EQ(v.t.suivantnonnul(x), 0);
  // The two failed calls left the cursor on the zero slot, so suivant now reads that 0 as an
  // ordinary value and returns 1, then goes on to 8. Past the end it returns 0.
  EXPECT_EQ(v.t.suivant(x), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(v.t.suivant(x), 1);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(v.t.suivant(x), 0);
  EXPECT_EQ(x, 0);
}

TEST(Tabshort, ReordonnerEtOter) {
  struct {
    rangee depart;
    // Lambdas without captures convert to this plain pointer, so a row can hold its operation.
    // Removals shift the later values left and put 0 at the end; an insertion at the front pushes
    // the last value out.
    void (*op)(tabshort&);
    rangee attendu;
  } cas[] = {
      {{3, -1, 2}, [](tabshort& t) { t.trie(); }, {-1, 2, 3}},
      {{5, 1, 4, 1, -3, 0}, [](tabshort& t) { t.trie(); }, {-3, 0, 1, 1, 4, 5}},
      {{1, 2, 3, 4}, [](tabshort& t) { t.inverse(); }, {4, 3, 2, 1}},
      {{0, 5, 0, 3}, [](tabshort& t) { t.tasse(); }, {5, 3, 0, 0}},
      {{2, 0, 7, 2, 9, 2}, [](tabshort& t) { t.otetout(2); }, {7, 9, 0, 0, 0, 0}},
      {{4, 7, 9}, [](tabshort& t) { EXPECT_EQ(t.otepremier(), 4); }, {7, 9, 0}},
      {{4, 7, 9}, [](tabshort& t) { t.oteindice(1); }, {4, 9, 0}},
      {{4, 7, 9}, [](tabshort& t) { t.oteindice(3); }, {4, 7, 9}},
      {{4, 7, 9}, [](tabshort& t) { t.oteindice(-1); }, {4, 7, 9}},
      {{4, 7, 9}, [](tabshort& t) { EXPECT_EQ(t.otevaleur(8), 0); }, {4, 7, 9}},
      {{4, 7, 9, 7}, [](tabshort& t) { EXPECT_EQ(t.otevaleur(7), 1); }, {4, 9, 7, 0}},
      {{4, 7, 9}, [](tabshort& t) { t.inseredebut(1); }, {1, 4, 7}},
      {{4, 7, 9}, [](tabshort& t) { EXPECT_EQ(t.enpremier(9), 1); }, {9, 4, 7}},
      {{4, 7, 9}, [](tabshort& t) { EXPECT_EQ(t.enpremier(5), 0); }, {4, 7, 9}},
  };
  for (auto& c : cas) {
    vue v(c.depart);
    c.op(v.t);
    EXPECT_EQ(v.valeurs(), c.attendu);
  }
}

TEST(Tabshort, VueSansCaseNeChangeRien) {
  int16_t garde[2] = {999, 999};
  tabshort t;
  // The view starts between the two guards: a write to its slot 0 would change garde[1], and one
  // just before it garde[0].
  t.init(0, garde + 1);
  EXPECT_EQ(t.nombre, 0);
  EXPECT_EQ(t.otepremier(), 0);
  t.oteindice(0);
  t.inseredebut(5);
  t.place(5);
  t.trie();
  t.inverse();
  t.tasse();
  t.melange();
  t.melangebien();
  EXPECT_EQ(t.rang(0), 0);
  EXPECT_EQ(t.nbnonnuls(), 0);
  EXPECT_EQ(garde[0], 999);
  EXPECT_EQ(garde[1], 999);
  chaine c;
  c.affecte("x");
  t.texte(c);
  EXPECT_STREQ(c.texte(), "");
  t.trace();
}

TEST(Tabshort, MelangesGardentLesValeurs) {
  std::srand(7);
  vue deux({1, 2});
  deux.t.melange();
  EXPECT_EQ(deux.valeurs(), (rangee{1, 2}));  // both draws are always 0
  vue un({5});
  un.t.melange();
  EXPECT_EQ(un.valeurs(), (rangee{5}));

  for (int n : {1, 2, 3, 5, 6, 9, 40}) {
    rangee depart;
    // The values rise by 3, so they are distinct and already sorted. Sorting a shuffled view must
    // therefore give depart back, which shows that no value was lost or doubled.
    for (int k = 0; k < n; ++k) depart.push_back(static_cast<int16_t>(k * 3 - 10));
    bool bouge = false;
    for (int essai = 0; essai < 20; ++essai) {
      for (bool bien : {false, true}) {
        vue v(depart);
        if (bien) v.t.melangebien();
        else v.t.melange();
        rangee r = v.valeurs();
        bouge = bouge || r != depart;
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, depart) << n;
      }
    }
    // A single value cannot move and melange leaves a pair as it is, so movement is required from
    // three values up.
    if (n >= 3) {
      EXPECT_TRUE(bouge) << n;
    }
  }
}

TEST(Tabshort, VuePartageeSansStockage) {
  // These expectations hold while nothing has attached storage to tabmelange; a test that attaches
  // it would have to undo that.
  EXPECT_EQ(tabmelange.donnees, nullptr);
  EXPECT_EQ(tabmelange.nombre, 0);
  // Not yet attached: index 0 lies in the range 0..0 but names no slot.
  EXPECT_EQ(tabmelange.valeur(0), 0);
  tabmelange.fixe(0, 5);
  tabmelange.oteindice(0);
  EXPECT_EQ(tabmelange.otevaleur(0), 0);
}

TEST(Tabshort, Texte) {
  // Zero is written like any other value here, and each value is followed by a comma, the last one
  // included.
  vue v({3, 0, 12, -4});
  chaine c;
  v.t.texte(c);
  EXPECT_STREQ(c.texte(), "3,0,12,-4,");
  v.t.trace();
}

}  // namespace
