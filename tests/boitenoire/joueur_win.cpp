#include "tests/boitenoire/joueur_win.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "front/appli.h"
#include "front/palette.h"
#include "front/textemessage.h"
#include "lib/couleurs.h"

const char nomjeu[] = "K-U-TO-demo173.exe";
std::string titrejeu() { return std::string(prefixetitre()) + "173"; }
std::string fichierjeu() { return titrejeu() + ".TXT"; }
std::string entetejeu() { return "***-" + titrejeu() + "-***\r\n"; }

namespace {

BOOL CALLBACK noteetiquette(HWND f, LPARAM l) {
  if (GetDlgCtrlID(f) == 28) reinterpret_cast<std::vector<HWND>*>(l)->push_back(f);
  return TRUE;
}

// The ink of a digit, its smoothed edges included: a clue's is dark in
// every channel, the player's close to magenta.
bool sombre(COLORREF k) { return GetRValue(k) < 0x80 && GetGValue(k) < 0x80 && GetBValue(k) < 0x80; }
bool magenta(COLORREF k) { return GetRValue(k) >= 0xF0 && GetBValue(k) >= 0xF0 && GetGValue(k) <= 0x70; }

bool memerect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

std::string textemsg(int16_t numero, bool en, const char* texte1, const char* texte2) {
  const uint8_t avant = anglais;
  anglais = en ? 1 : 0;
  chaine t;
  textemessage(t, numero, texte1, texte2);
  anglais = avant;
  return t.texte();
}

std::vector<std::string> lignesfichier(const std::string& t) {
  std::vector<std::string> l;
  for (size_t debut = 0, fin; debut < t.size(); debut = fin + 2) {
    fin = t.find("\r\n", debut);
    if (fin == std::string::npos) {
      l.push_back(t.substr(debut) + " (no CR LF)");
      break;
    }
    l.push_back(t.substr(debut, fin - debut));
  }
  return l;
}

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
  const HWND f = boutonde(b, bouton);
  if (!f) return false;
  const POINT m = milieu(f);
  // A box behind another window would take no click.
  if (WindowFromPoint(m) != f || !e.clique(m)) return false;
  return attends([&] { return !IsWindow(b.f); });
}

std::string joueur::bulle(int id) {
  HWND b = controle(id);
  if (!b) return "";
  POINT m = milieu(b);
  // A tip still shown from another button goes first, so that its text is
  // not read for this one.
  fenvue v;
  if (!e.survole(ailleurs) || !attends([&] { return !e.fenetre("RWTTIP", v); }, 2000)) return "";
  // Moved in two steps: the tip follows the mouse's moves over the button.
  if (!e.survole({m.x - 2, m.y - 2}) || !e.survole(m)) return "";
  if (!attends([&] { return e.fenetre("RWTTIP", v); }, 5000)) return "";
  const HWND label = GetWindow(v.f, GW_CHILD);
  return label ? textede(label) : "";
}

int joueur::grillemarquee(const cliche& image) const {
  const POINT d = decalageclient(princ.f);
  int trouvee = 0;
  for (int n = 1; n <= 5; ++n) {
    // The star is written in blue right of the button, at the height of its
    // upper half.
    const int x = d.x + 75, y = d.y + 32 + 20 * n;
    if (image.compte(x, y, 6, RGB(0, 0, 255)) == 0) continue;
    if (trouvee) return 0;
    trouvee = n;
  }
  return trouvee;
}

int32_t joueur::secondeschrono() const {
  // Numbers each followed by its unit: "j", "h", "mn" or "s".
  const std::string t = textede(etiquettechrono());
  int32_t total = 0, n = -1;
  bool lu = false;
  for (size_t k = 0; k < t.size();) {
    const char c = t[k];
    if (c == ' ') {
      ++k;
    } else if (c >= '0' && c <= '9') {
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      ++k;
    } else {
      const std::string reste = t.substr(k);
      static const std::pair<const char*, int32_t> unites[] = {{"mn", 60}, {"j", 86400}, {"h", 3600}, {"s", 1}};
      const auto* u = std::find_if(std::begin(unites), std::end(unites),
                                   [&](const auto& p) { return reste.compare(0, std::strlen(p.first), p.first) == 0; });
      if (n < 0 || u == std::end(unites)) return -1;
      total += n * u->second;
      k += std::strlen(u->first);
      n = -1;
      lu = true;
    }
  }
  return lu && n < 0 ? total : -1;
}

joueur::aspect joueur::regard(const cliche& image, const caseplan& c) const {
  const POINT d = decalageclient(princ.f);
  const POINT q{c.x + d.x, c.y + d.y};
  if (image.compte(q.x, q.y, 8, magenta) > 3) return JOUEE;
  if (image.compte(q.x, q.y, 8, sombre) > 3) return INDICE;
  if (image.compte(q.x, q.y, 4, eclaircit(COUL_JAUNE)) == 81) return VIDE;
  return AUTRE;
}

bool joueur::cachee(const cliche& image, const plan& p, const caseplan& c) const {
  const POINT d = decalageclient(princ.f);
  const int m = 10;
  // Panned past the client area's top or left edge, or past the screen's.
  if (c.x < m || c.y < m) return true;
  if (image.pixel(c.x + d.x - m, c.y + d.y - m) == CLR_INVALID ||
      image.pixel(c.x + d.x + m, c.y + d.y + m) == CLR_INVALID)
    return true;
  for (int k = 0; k < 4; ++k) {
    const int32_t* b = p.boitesfleches[k];
    if (p.fleches[k] && c.x >= b[0] - m && c.x <= b[2] + m && c.y >= b[1] - m && c.y <= b[3] + m) return true;
  }
  return false;
}

std::vector<std::string> joueur::ecarts(const cliche& image, const plan& p, const std::vector<size_t>& joues) const {
  std::vector<std::string> t;
  size_t vues = 0;
  for (size_t k = 0; k < p.cases.size(); ++k) {
    const caseplan& c = p.cases[k];
    if (cachee(image, p, c)) continue;
    ++vues;
    const bool joue = std::find(joues.begin(), joues.end(), k) != joues.end();
    if (regard(image, c) != (c.donnee ? INDICE : joue ? JOUEE : VIDE)) t.push_back(c.nom);
  }
  if (vues == 0) t.push_back("no cell on the picture");
  return t;
}

int joueur::chiffrechoisi(const cliche& image, const plan& p) const {
  const POINT d = decalageclient(princ.f);
  int trouve = 0;
  for (int n = 1; n <= 6; ++n) {
    // The digit is written downwards from its point.
    if (image.compte(p.selecteur[n].first + d.x, p.selecteur[n].second + d.y + 8, 5, magenta) == 0) continue;
    if (trouve) return 0;
    trouve = n;
  }
  return trouve;
}

bool joueur::question(boitevue& b, const std::string& texte) {
  if (!e.attendsboite(b)) {
    ADD_FAILURE() << "no box for: " << texte;
    return false;
  }
  EXPECT_EQ(b.titre, princ.titre);
  EXPECT_EQ(b.texte, texte);
  // Wine shows a window before it hands it the foreground.
  EXPECT_TRUE(attends([&] { return GetForegroundWindow() == b.f; }, 2000)) << "the box is not in front";
  return b.texte == texte;
}
