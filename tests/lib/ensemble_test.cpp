#include "lib/ensemble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/chaine.h"

namespace {

TEST(Ensemble, ConstructionEtBase) {
  const struct {
    int demande;
    int n;
  } tailles[] = {{6, 6}, {0, 1}, {-4, 1}, {5000, 1000}, {1000, 1000}};
  for (const auto& t : tailles) {
    ensemble s(t.demande);
    EXPECT_EQ(s.n, t.n);
    EXPECT_EQ(s.base, 1);
    EXPECT_EQ(s.dernier, t.n);
    EXPECT_EQ(s.bits(), 0u);
  }
  ensemble s(6);
  s.setbase(5);
  EXPECT_EQ(s.base, 1);
  s.setbase(0);
  EXPECT_EQ(s.base, 0);
  EXPECT_EQ(s.dernier, 5);
  s.setbase(-3);
  EXPECT_EQ(s.dernier, 2);
}

TEST(Ensemble, SixChiffresSontLesMasquesDuPlateau) {
  ensemble s(6);
  s.ajoute(1);
  s.ajoute(6);
  EXPECT_EQ(s.bits(), 33u);
  s.ajoute(3);
  s.enleve(1);
  EXPECT_EQ(s.bits(), 36u);
  EXPECT_TRUE(s.contient(3));
  EXPECT_FALSE(s.contient(1));
  EXPECT_EQ(s.compte(), 2);
  s.plein();
  EXPECT_EQ(s.compte(), 6);
  EXPECT_EQ(s.bits(), 63u);  // bits 6 and 7 of the full byte are cleared
  s.vide();
  EXPECT_EQ(s.bits(), 0u);
}

TEST(Ensemble, LocaliseDonneOctetEtMasque) {
  ensemble s(20);
  s.localise(11);
  EXPECT_EQ(s.octet, 1);
  EXPECT_EQ(s.masque, 4);
  EXPECT_EQ(s.nonmasque, 251);
  s.setbase(0);
  s.localise(8);
  EXPECT_EQ(s.octet, 1);
  EXPECT_EQ(s.masque, 1);
  s.localise(-2);
  EXPECT_EQ(s.octet, 0);
  EXPECT_EQ(s.masque, 1);
}

// Each element's bit is its distance from the base, whatever the base.
TEST(Ensemble, BitEgalDistanceALaBase) {
  for (int16_t b : {1, 0, -5, -100}) {
    ensemble s(8);
    s.setbase(b);
    s.ajoute(b);
    s.ajoute(static_cast<int16_t>(b + 7));
    EXPECT_EQ(s.bits(), 0x81u) << b;
    EXPECT_TRUE(s.contient(static_cast<int16_t>(b + 7))) << b;
    EXPECT_FALSE(s.contient(static_cast<int16_t>(b + 1))) << b;
    EXPECT_EQ(s.compte(), 2) << b;
  }
}

TEST(Ensemble, TamponDeLAppelant) {
  ensemble s(9);
  uint8_t buf[3] = {0xAA, 0xAA, 0xAA};
  s.vide(buf);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(buf[1], 0);
  EXPECT_EQ(buf[2], 0xAA);  // two bytes for nine elements
  s.ajoute(9, buf);
  EXPECT_EQ(buf[1], 1);
  EXPECT_TRUE(s.contient(9, buf));
  EXPECT_EQ(s.compte(buf), 1);
  EXPECT_EQ(s.bits(), 0u);  // own storage untouched

  ensemble grand(1000);
  std::vector<uint8_t> v(125, 0);
  grand.ajoute(1000, v.data());
  grand.ajoute(500, v.data());
  EXPECT_EQ(v[124], 0x80);
  EXPECT_EQ(grand.compte(v.data()), 2);
  grand.plein(v.data());
  EXPECT_EQ(grand.compte(v.data()), 1000);
}

std::string texte(char* t) {
  std::string s = t;
  liberemem(t);
  return s;
}

TEST(Ensemble, TexteDesMembres) {
  ensemble s(6);
  EXPECT_EQ(texte(s.texte()), "");
  s.ajoute(2);
  s.ajoute(6);
  EXPECT_EQ(texte(s.texte()), "2-6");
  s.ajoute(1);
  s.ajoute(3);
  s.ajoute(5);
  s.enleve(2);
  s.enleve(6);
  EXPECT_EQ(texte(s.texte()), "1-3-5");
  s.ajoute(32);  // beyond the last element: not a member
  EXPECT_EQ(texte(s.texte()), "1-3-5");

  ensemble neg(5);
  neg.setbase(-2);
  uint8_t buf[1] = {0};
  neg.ajoute(-2, buf);
  neg.ajoute(0, buf);
  neg.ajoute(2, buf);
  EXPECT_EQ(texte(neg.texte(buf)), "-2-0-2");
}

// Elements whose bit lies outside the storage are ignored: nothing is
// written beside it, and they are never contained.
TEST(Ensemble, HorsDuStockageIgnore) {
  ensemble s(6);
  for (int16_t e : {0, -1, 33, 40, 1000}) {
    s.ajoute(e);
    EXPECT_FALSE(s.contient(e)) << e;
  }
  EXPECT_EQ(s.bits(), 0u);
  s.ajoute(32);  // bit 31: inside the own storage, beyond the last element
  EXPECT_TRUE(s.contient(32));
  EXPECT_EQ(s.bits(), 0u);

  ensemble s9(9);
  uint8_t buf[3] = {0, 0, 0x5A};
  s9.ajoute(17, buf);
  s9.ajoute(20, buf);
  s9.enleve(20, buf);
  EXPECT_EQ(buf[2], 0x5A);
  EXPECT_FALSE(s9.contient(16, buf));
  s9.ajoute(16, buf);  // bit 15, in the second byte
  EXPECT_TRUE(s9.contient(16, buf));
  EXPECT_FALSE(s9.contient(20, buf));
}

// The own forms of a set larger than 32 stay within the own four bytes.
TEST(Ensemble, GrandEnsembleSurStockagePropre) {
  ensemble s(100);
  s.plein();
  EXPECT_EQ(s.bits(), 0xFFFFFFFFu);
  EXPECT_EQ(s.compte(), 32);
  s.ajoute(50);
  EXPECT_FALSE(s.contient(50));
  s.vide();
  EXPECT_EQ(s.compte(), 0);
}

}  // namespace
