// A start-up that cannot register its window classes ends with an exit
// code that is not 0: the splash panel's class without a box, the main
// window's and the tooltips' after its box. The main window never exists.
#include "tests/front/scenarios/partie_win.h"

#include <string>
#include <vector>

#include "front/demfen.h"

namespace {

struct boitevue {
  std::string texte, titre;
  uint32_t drapeaux;
};
std::vector<boitevue> boites;
int32_t repondeur(const char* texte, const char* titre, uint32_t drapeaux) {
  boites.push_back({texte, titre, drapeaux});
  return PLAT_IDOK;
}

LRESULT CALLBACK processai(HWND f, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(f, m, w, l); }

// A window of that class in this process: other test programs run at the
// same time under the same Wine server, and theirs do not count.
BOOL CALLBACK notefenetre(HWND f, LPARAM l) {
  DWORD processus = 0;
  GetWindowThreadProcessId(f, &processus);
  char classe[32] = "";
  GetClassNameA(f, classe, sizeof classe);
  if (processus == GetCurrentProcessId() && std::string(classe) == "DemoKUTO") *reinterpret_cast<HWND*>(l) = f;
  return TRUE;
}
HWND fenetreprincipale() {
  HWND trouvee = nullptr;
  EnumWindows(notefenetre, reinterpret_cast<LPARAM>(&trouvee));
  return trouvee;
}

// The class name taken first, as another program of the same name would.
void prendclasse(const char* nom) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = processai;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = nom;
  ASSERT_NE(RegisterClassA(&wc), 0) << nom;
}

TEST(Echec, UneClasseRefuseeArreteLeDemarrage) {
  partie p;
  plat_setrepondeur(repondeur);
  prendclasse("DEMFEN");
  EXPECT_NE(p.demarre(), 0);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(hwndprinc, nullptr);
  EXPECT_EQ(fenetreprincipale(), nullptr);

  UnregisterClassA("DEMFEN", GetModuleHandleA(nullptr));
  prendclasse("DemoKUTO");
  EXPECT_NE(p.demarre(), 0);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Window Registration Failed!");
  EXPECT_EQ(boites[0].titre, "Error!");
  EXPECT_EQ(boites[0].drapeaux, 0x1030u);
  EXPECT_EQ(hwndprinc, nullptr);

  // The tooltips' class taken: the same box, the same end. The classes of
  // the tries before are given back first, the splash panel's window gone.
  DestroyWindow(poignee<HWND>(fenaccueil.fenetre));
  UnregisterClassA("DEMFEN", GetModuleHandleA(nullptr));
  UnregisterClassA("DemoKUTO", GetModuleHandleA(nullptr));
  prendclasse("RWTTIP");
  boites.clear();
  EXPECT_NE(p.demarre(), 0);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Window Registration Failed!");
  EXPECT_EQ(boites[0].titre, "Error!");
  EXPECT_EQ(hwndprinc, nullptr);
  plat_setrepondeur(nullptr);
}

}  // namespace
