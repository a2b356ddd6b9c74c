/*
 * Checks a stack of 16-bit values that can also be filled and popped at its front, by its contents
 * and by the capacity left behind. Storage grows by one step when it is full, and a pop gives a
 * step back once the count is below the capacity minus the step. The tests read the fields
 * directly, so they fix the allocation pattern as well as the values.
 */
#include "lib/pileshort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int16_t> contenu(const pileshort& p) { return std::vector<int16_t>(p.valeurs, p.valeurs + p.nombre); }

TEST(Pileshort, GranditEtRetrecitParPas) {
  pileshort p;
  for (int16_t i = 1; i <= 10; ++i) p.empile(i);
  EXPECT_EQ(p.capacite, 10);
  p.empile(11);
  EXPECT_EQ(p.capacite, 20);
  EXPECT_EQ(p.depile(), 11);
  EXPECT_EQ(p.depile(), 10);
  // Nine is below 20 - 10, so this pop gave a step back; at ten values, 10 < 10 was still false.
  EXPECT_EQ(p.nombre, 9);
  EXPECT_EQ(p.capacite, 10);
  while (p.nombre > 0) p.depile();
  EXPECT_EQ(p.capacite, 10);  // pops never release the storage
  EXPECT_NE(p.valeurs, nullptr);
  EXPECT_EQ(p.dernier(), 0);
}

TEST(Pileshort, LesDeuxBoutsGardentLOrdre) {
  pileshort p;
  p.setpas(2);
  for (int16_t v : {1, 2, 3, 4, 5}) p.empiledebut(v);  // grows at the front twice
  EXPECT_EQ(contenu(p), (std::vector<int16_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(p.dernier(), 1);
  p.empile(-7);
  EXPECT_EQ(p.depiledebut(), 5);
  EXPECT_EQ(p.depiledebut(), 4);  // shrinks while popping at the front
  EXPECT_EQ(contenu(p), (std::vector<int16_t>{3, 2, 1, -7}));
  EXPECT_EQ(p.depile(), -7);
  EXPECT_EQ(p.depile(), 1);
  EXPECT_EQ(p.depile(), 2);
  EXPECT_EQ(p.depile(), 3);
  EXPECT_EQ(p.nombre, 0);
}

TEST(Pileshort, ApresVideGranditDUnEnUn) {
  pileshort p;
  p.empile(4);
  p.vide();
  EXPECT_EQ(p.valeurs, nullptr);
  EXPECT_EQ(p.capacite, 0);
  // Clearing a stack that had storage also ends its growth by tens: the capacity now follows the
  // count, 1 then 2.
  p.empile(1);
  EXPECT_EQ(p.capacite, 1);
  p.empile(2);
  EXPECT_EQ(p.capacite, 2);
  pileshort neuve;
  neuve.vide();  // no storage: the step stays
  EXPECT_EQ(neuve.pas, 10);
}

TEST(Pileshort, PileVideNeChangeRienEtDonneZero) {
  pileshort p;
  // A pop on an empty stack answers 0, just as a stored 0 would; only nombre tells the two apart.
  EXPECT_EQ(p.depile(), 0);
  EXPECT_EQ(p.depiledebut(), 0);
  EXPECT_EQ(p.nombre, 0);
  EXPECT_EQ(p.capacite, 0);
  p.empile(3);
  p.depile();
  EXPECT_EQ(p.depile(), 0);
  EXPECT_EQ(p.nombre, 0);
  EXPECT_EQ(p.capacite, 10);
}

TEST(Pileshort, PasSousUnGranditDeUn) {
  for (int16_t pas : {0, -5}) {
    pileshort p;
    p.setpas(pas);
    p.empile(8);
    p.empiledebut(9);
    EXPECT_EQ(p.capacite, 2) << pas;
    EXPECT_EQ(contenu(p), (std::vector<int16_t>{9, 8})) << pas;
    EXPECT_EQ(p.depile(), 8);
    EXPECT_EQ(p.capacite, 2) << pas;  // 1 < 2 - 1 is false
    EXPECT_EQ(p.depiledebut(), 9);
    EXPECT_EQ(p.capacite, 1) << pas;
  }
}

TEST(Pileshort, CopieToutEtSurSoiNeFaitRien) {
  pileshort a, b;
  a.setpas(3);
  for (int16_t v : {6, 7, 8, 9}) a.empile(v);
  b.empile(1);
  b.copie(a);
  EXPECT_EQ(contenu(b), contenu(a));
  // Four values at a step of 3 take two steps. The copy takes over capacity and step too, in
  // storage of its own.
  EXPECT_EQ(b.capacite, 6);
  EXPECT_EQ(b.pas, 3);
  EXPECT_NE(b.valeurs, a.valeurs);
  b.copie(b);
  EXPECT_EQ(contenu(b), (std::vector<int16_t>{6, 7, 8, 9}));
  pileshort vide;
  b.copie(vide);
  EXPECT_EQ(b.valeurs, nullptr);
  EXPECT_EQ(b.nombre, 0);
}

}  // namespace
