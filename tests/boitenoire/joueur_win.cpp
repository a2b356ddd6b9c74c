#include "tests/boitenoire/joueur_win.h"

#include <algorithm>

const char nomjeu[] = "K-U-TO-demo173.exe";
const char fichierjeu[] = "K-U-TO 173.TXT";

namespace {

BOOL CALLBACK noteetiquette(HWND f, LPARAM l) {
  if (GetDlgCtrlID(f) == 28) reinterpret_cast<std::vector<HWND>*>(l)->push_back(f);
  return TRUE;
}

bool memerect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool joueur::attendsdebout() {
  fenvue accueil;
  const bool debout = attends([&] { return e.fenetre("DemoKUTO", princ) && !e.fenetre("DEMFEN", accueil); }, 20000);
  return debout && attendsrepos();
}

bool joueur::attendsrepos() {
  RECT avant{};
  int calme = 0;
  // Still for 300 ms: the first paints lay the window out and reshape it.
  return attends(
      [&] {
        if (!e.fenetre("DemoKUTO", princ)) return false;
        calme = memerect(princ.rect, avant) ? calme + 1 : 0;
        avant = princ.rect;
        return calme >= 30;
      },
      20000);
}

HWND joueur::etiquette(int rang) const {
  std::vector<HWND> t;
  EnumChildWindows(princ.f, noteetiquette, reinterpret_cast<LPARAM>(&t));
  // The status label lies above the chronometer's.
  std::sort(t.begin(), t.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.top < rb.top;
  });
  return rang < static_cast<int>(t.size()) ? t[rang] : nullptr;
}

bool joueur::clicbouton(int id) {
  HWND b = controle(id);
  return b && IsWindowVisible(b) && e.clique(milieu(b));
}

bool joueur::repond(const boitevue& b, const std::string& bouton) {
  std::vector<HWND> enfants;
  for (HWND f = GetWindow(b.f, GW_CHILD); f; f = GetWindow(f, GW_HWNDNEXT)) enfants.push_back(f);
  for (HWND f : enfants) {
    std::string t = textede(f);
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    if (t != bouton) continue;
    const POINT m = milieu(f);
    // A box behind another window would take no click.
    if (WindowFromPoint(m) != f) return false;
    return e.clique(m);
  }
  return false;
}

std::string joueur::bulle(int id) {
  HWND b = controle(id);
  if (!b) return "";
  POINT m = milieu(b);
  // Moved in two steps: the tip follows the mouse's moves over the button.
  if (!e.survole({m.x - 2, m.y - 2}) || !e.survole(m)) return "";
  fenvue v;
  if (!attends([&] { return e.fenetre("RWTTIP", v); }, 5000)) return "";
  const HWND label = GetWindow(v.f, GW_CHILD);
  return label ? textede(label) : "";
}
