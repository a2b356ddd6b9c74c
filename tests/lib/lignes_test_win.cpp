// A save that Windows refuses because another program holds the file
// open: the old file must come out of it intact.
#include <windows.h>

#include <gtest/gtest.h>

#include "lib/liste.h"
#include "tests/lib/dossier_essai.h"

namespace {

class SauveWindows : public DossierEssai {
 protected:
  liste neuve;
  void SetUp() override {
    DossierEssai::SetUp();
    neuve.ajoute("neuf");
  }
};

TEST_F(SauveWindows, CibleOuverteAilleurs) {
  std::string p = chemin("p.txt");
  ecris(p, "ancien\r\n");
  HANDLE h = CreateFileA(p.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  bool sauve = neuve.sauve(p.c_str());
  CloseHandle(h);
  EXPECT_FALSE(sauve);
  EXPECT_EQ(lis(p), "ancien\r\n");
  EXPECT_EQ(noms(), "p.txt,");
  EXPECT_TRUE(neuve.sauve(p.c_str()));
  EXPECT_EQ(lis(p), "neuf\r\n");
}

}  // namespace
