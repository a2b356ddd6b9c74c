#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "lib/plateforme.h"

namespace {

// The editor is named by its full path in the system folder, never looked
// up along the search path.
TEST(CommandesWindows, LEditeurEstCeluiDuDossierSysteme) {
  char b[MAX_PATH + 1];
  UINT n = GetSystemDirectoryA(b, sizeof b);
  ASSERT_GT(n, 0u);
  std::string attendu = std::string(b, n) + "\\notepad.exe";
  char* e = plat_editeur();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e), attendu);
  EXPECT_TRUE(plat_estfichier(e));
  delete[] e;
}

}  // namespace
