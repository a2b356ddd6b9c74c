/*
 * Exercises a stack and a ring queue of int16_t indices, each paired with presence marks so that
 * an index is held at most once. Pushing an index already held moves it to the top of the stack,
 * but leaves its place in the queue unchanged. Both accept indices from 0 up to and including the
 * size given to alloue, which must come before any push can succeed. Taking from an empty
 * container returns 0, which is also a valid index, so the number held is what tells the two
 * apart.
 */
#include "board/pileidx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

std::vector<int16_t> contenu(const pileidx& p) {
  return std::vector<int16_t>(p.valeurs.get(), p.valeurs.get() + p.nombre);
}

TEST(Pileidx, EmpilerDeplaceAuSommet) {
  pileidx p;
  p.alloue(10);
  EXPECT_TRUE(p.empile(3));
  EXPECT_TRUE(p.empile(5));
  EXPECT_TRUE(p.empile(3));
  EXPECT_EQ(contenu(p), (std::vector<int16_t>{5, 3}));
  p.retire(5);
  p.retire(9);
  EXPECT_EQ(contenu(p), std::vector<int16_t>{3});
  EXPECT_FALSE(p.present(5));
  EXPECT_EQ(p.depile(), 3);
  EXPECT_EQ(p.depile(), 0);
  EXPECT_FALSE(p.present(3));
}

// A full stack and an index beyond the presence bytes refuse the push and
// keep what they hold.
TEST(Pileidx, PileRefusee) {
  pileidx p;
  EXPECT_FALSE(p.empile(1));
  EXPECT_EQ(p.depile(), 0);
  p.alloue(3);
  for (int16_t v : {0, 3, 2}) EXPECT_TRUE(p.empile(v)) << v;
  EXPECT_FALSE(p.empile(1));
  // A full stack still accepts an index it already holds, since moving it to the top needs no
  // room: 0, 3, 2 becomes 3, 2, 0.
  EXPECT_TRUE(p.empile(0));
  for (int16_t v : {4, -1, 32767}) EXPECT_FALSE(p.empile(v)) << v;
  EXPECT_EQ(contenu(p), (std::vector<int16_t>{3, 2, 0}));
  EXPECT_FALSE(p.present(4));
  p.raz();
  EXPECT_FALSE(p.alloues());
  EXPECT_EQ(p.nombre, 0);
}

// Shuffling keeps the indices, and only a stack of five or more moves.
TEST(Pileidx, Melange) {
  std::srand(29);
  pileidx p;
  p.alloue(20);
  for (int16_t v : {4, 8, 1, 9}) p.empile(v);
  for (int essai = 0; essai < 10; ++essai) {
    p.melange();
    EXPECT_EQ(contenu(p), (std::vector<int16_t>{4, 8, 1, 9}));
  }
  // The fifth index reaches the size from which melange reorders.
  p.empile(12);
  std::set<std::vector<int16_t>> ordres;
  for (int essai = 0; essai < 10; ++essai) {
    p.melange();
    std::vector<int16_t> v = contenu(p);
    ordres.insert(v);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int16_t>{1, 4, 8, 9, 12}));
    for (int16_t i : v) EXPECT_TRUE(p.present(i));
  }
  EXPECT_GT(ordres.size(), 1u);
}

TEST(Fileidx, EnfilerUneFois) {
  fileidx f;
  f.alloue(8);
  EXPECT_TRUE(f.enfile(4));
  // A repeated push succeeds without adding an entry; once the index is taken out, it can wait
  // again.
  EXPECT_TRUE(f.enfile(4));
  EXPECT_EQ(f.taille(), 1);
  EXPECT_EQ(f.defile(), 4);
  EXPECT_EQ(f.defile(), 0);
  EXPECT_TRUE(f.enfile(4));
  EXPECT_EQ(f.taille(), 1);
}

TEST(Fileidx, Anneau) {
  fileidx f;
  f.alloue(4);
  for (int16_t v : {1, 2, 3}) EXPECT_TRUE(f.enfile(v));
  EXPECT_EQ(f.defile(), 1);
  EXPECT_EQ(f.defile(), 2);
  EXPECT_TRUE(f.enfile(4));
  EXPECT_TRUE(f.enfile(1));
  // The ring has four slots. 1, 2, 3 fill slots 0 to 2, two removals bring the head to 2, then 4
  // takes slot 3 and 1 wraps to slot 0, leaving queue at 1. fin is the unwrapped end: head 2 plus
  // 3 waiting gives 5.
  EXPECT_EQ(f.queue, 1);
  EXPECT_EQ(f.taille(), 3);
  EXPECT_EQ(f.fin(), 5);
  for (int16_t v : {3, 4, 1}) EXPECT_EQ(f.defile(), v);
  EXPECT_EQ(f.taille(), 0);
}

// A full ring, or an index beyond the presence bytes, refuses the index and
// loses none of those waiting.
TEST(Fileidx, FileRefusee) {
  fileidx f;
  EXPECT_FALSE(f.enfile(0));
  EXPECT_EQ(f.defile(), 0);
  EXPECT_EQ(f.taille(), 0);
  f.alloue(3);
  EXPECT_TRUE(f.enfile(3));
  EXPECT_TRUE(f.enfile(0));
  // One slot stays free, so a ring of size 3 holds two indices, and sizes 0 and 1 hold none.
  EXPECT_FALSE(f.enfile(2));
  for (int16_t v : {4, -2}) EXPECT_FALSE(f.enfile(v)) << v;
  EXPECT_EQ(f.taille(), 2);
  EXPECT_EQ(f.defile(), 3);
  EXPECT_EQ(f.defile(), 0);
  // The refused push must leave no presence mark, or index 2 would pass for one already waiting.
  EXPECT_FALSE(f.present(2));
  for (int16_t n : {0, 1}) {
    f.alloue(n);
    EXPECT_FALSE(f.enfile(0)) << n;
    EXPECT_EQ(f.taille(), 0);
  }
}

TEST(Fileidx, Melange) {
  std::srand(31);
  fileidx f;
  f.alloue(10);
  for (int16_t v : {5, 6, 7, 8, 9}) f.enfile(v);
  std::set<std::vector<int16_t>> ordres;
  for (int essai = 0; essai < 10; ++essai) {
    f.melange();
    // The head is still at slot 0 and nothing has wrapped, so the slots before queue are exactly
    // those waiting.
    std::vector<int16_t> v(f.valeurs.get(), f.valeurs.get() + f.queue);
    ordres.insert(v);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int16_t>{5, 6, 7, 8, 9}));
  }
  EXPECT_GT(ordres.size(), 1u);
  // Once the head has moved, the order stays.
  f.defile();
  const std::vector<int16_t> avant(f.valeurs.get(), f.valeurs.get() + f.queue);
  f.melange();
  EXPECT_EQ(std::vector<int16_t>(f.valeurs.get(), f.valeurs.get() + f.queue), avant);
}

}  // namespace
