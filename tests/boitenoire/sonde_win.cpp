/*
 * Watches and drives a program from outside its process. Windows and processes are tied to a
 * scenario by the folder of their program file, compared after normalise, so the same test serves
 * to list windows and to end what still runs. Window state comes from Win32 calls; pointer, keys
 * and screenshots all pass through essai::unix, which writes a numbered script, starts it and
 * polls for its marker file. The constructor must end old processes before it empties the folders,
 * and the destructor ends them again before it closes the handles from lance.
 */
#include "tests/boitenoire/sonde_win.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Windows paths compared as Windows compares them: case and separators
// ignored.
std::string normalise(std::string c) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which accented
  // letters give where char is signed.
  for (char& k : c) k = k == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(k)));
  return c;
}

// The result is normalised too, so it may be compared only with another normalised path:
// "Z:\T\Regles\Jeu.exe" gives "z:/t/regles". An empty name gives an empty folder, which matches no
// scenario.
std::string dossierde(const std::string& fichier) {
  const std::string n = normalise(fichier);
  return n.substr(0, n.find_last_of('/'));
}

// Empty when the process cannot be opened or has no readable name; callers then skip it, because
// its folder compares unequal.
std::string imagede(DWORD processus) {
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processus);
  if (!h) return "";
  char nom[MAX_PATH * 2] = "";
  DWORD taille = sizeof nom;
  if (!QueryFullProcessImageNameA(h, 0, nom, &taille)) nom[0] = 0;
  CloseHandle(h);
  return nom;
}

std::string classede(HWND f) {
  char c[128] = "";
  GetClassNameA(f, c, sizeof c);
  return c;
}

// Shared by EnumWindows and EnumChildWindows, with the vector's address in l. TRUE keeps the
// enumeration going; the callers examine the handles after it has ended.
BOOL CALLBACK noteune(HWND f, LPARAM l) {
  reinterpret_cast<std::vector<HWND>*>(l)->push_back(f);
  return TRUE;
}

std::string sanset(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
  return t;
}

// Binary mode keeps line ends and pixel bytes as they are. A file that cannot be opened reads as
// empty.
std::string lisfichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

}  // namespace

std::string chemindos(const std::string& unix) { return "Z:" + unix; }

// The condition is tested before the clock, so even ms = 0 tests it once. The unsigned subtraction
// stays right when the tick count wraps round to zero.
bool attends(const std::function<bool()>& condition, int ms) {
  const DWORD debut = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (static_cast<int>(GetTickCount() - debut) >= ms) return false;
    Sleep(10);
  }
}

std::string textede(HWND f) {
  char t[1024] = "";
  GetWindowTextA(f, t, sizeof t);
  return t;
}

// The class is compared in lower case since Windows reports "Button", but the caption must match
// exactly, case included.
HWND boutonde(const boitevue& vue, const std::string& libelle) {
  std::vector<HWND> enfants;
  EnumChildWindows(vue.f, noteune, reinterpret_cast<LPARAM>(&enfants));
  for (HWND b : enfants)
    if (normalise(classede(b)) == "button" && sanset(textede(b)) == libelle) return b;
  return nullptr;
}

POINT milieu(HWND f) {
  RECT r{};
  GetWindowRect(f, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ecran(HWND f, POINT client) {
  ClientToScreen(f, &client);
  return client;
}

// For a window at (60, 60) whose client origin is at (63, 82) on the screen, this gives (3, 22).
POINT decalageclient(HWND f) {
  RECT r{};
  GetWindowRect(f, &r);
  const POINT o = ecran(f, {0, 0});
  return {o.x - r.left, o.y - r.top};
}

HWND enfant(HWND parent, int id) { return GetDlgItem(parent, id); }

// Rows follow each other without padding, three bytes a pixel: at width 100, pixel (2, 1) starts
// at byte 306. Outside the picture the result is CLR_INVALID, which equals no RGB colour, so
// squares may overlap an edge.
COLORREF cliche::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return CLR_INVALID;
  const uint8_t* p = &rgb[3 * (static_cast<size_t>(y) * largeur + x)];
  return RGB(p[0], p[1], p[2]);
}

int cliche::compte(int x, int y, int r, COLORREF c) const {
  return compte(x, y, r, [c](COLORREF k) { return k == c; });
}

// The square has 2r + 1 pixels a side: r = 15 tests 31 x 31 = 961 points. Points outside the
// picture reach the test as CLR_INVALID.
int cliche::compte(int x, int y, int r, const std::function<bool(COLORREF)>& test) const {
  int n = 0;
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i)
      if (test(pixel(i, j))) ++n;
  return n;
}

bool cliche::litppm(const std::string& octets) {
  size_t p = 0;
  // The header's fields, each after blanks and comments.
  const auto champ = [&]() -> long {
    // Blanks may follow a comment and another comment may follow them, hence the loop until
    // neither is left.
    for (;;) {
      while (p < octets.size() && std::isspace(static_cast<unsigned char>(octets[p]))) ++p;
      if (p >= octets.size() || octets[p] != '#') break;
      while (p < octets.size() && octets[p] != '\n') ++p;
    }
    long v = 0;
    bool lu = false;
    for (; p < octets.size() && std::isdigit(static_cast<unsigned char>(octets[p])); ++p, lu = true)
      v = v * 10 + (octets[p] - '0');
    return lu ? v : -1;
  };
  if (octets.compare(0, 2, "P6") != 0) return false;
  p = 2;
  // The initialisers run from left to right, which is the order of the fields in the header:
  // width, height, maximum.
  const long l = champ(), h = champ(), max = champ();
  if (l <= 0 || h <= 0 || max != 255 || p >= octets.size()) return false;
  // Exactly one blank separates the header from the pixels. Skipping more would eat pixel bytes
  // that happen to have a blank's value.
  ++p;
  const size_t n = 3 * static_cast<size_t>(l) * static_cast<size_t>(h);
  // The members are set after this last check, so a failed read leaves the earlier picture whole.
  if (octets.size() - p < n) return false;
  largeur = static_cast<int>(l);
  hauteur = static_cast<int>(h);
  rgb.assign(octets.begin() + static_cast<std::ptrdiff_t>(p), octets.begin() + static_cast<std::ptrdiff_t>(p + n));
  return true;
}

essai::essai(const std::string& n)
    : nom(n), dossier(std::string(KUTO_ESSAIS) + "/" + n), dossiersonde(dossier + ".sonde") {
  // A run of the scenario that Wine itself ended may have left its game
  // running there.
  finit();
  // The error code keeps a folder that is missing or cannot be removed from throwing; the creation
  // below does throw on failure.
  std::error_code e;
  fs::remove_all(chemindos(dossier), e);
  fs::remove_all(chemindos(dossiersonde), e);
  fs::create_directories(chemindos(dossier));
  fs::create_directories(chemindos(dossiersonde));
}

essai::~essai() {
  finit();
  if (infos.hProcess) CloseHandle(infos.hProcess);
  if (infos.hThread) CloseHandle(infos.hThread);
}

void essai::finit() const {
  HANDLE liste = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (liste == INVALID_HANDLE_VALUE) return;
  const std::string ici = normalise(chemindos(dossier));
  PROCESSENTRY32 p{};
  // Process32First fails unless the structure's size is filled in first.
  p.dwSize = sizeof p;
  for (BOOL ok = Process32First(liste, &p); ok; ok = Process32Next(liste, &p)) {
    if (dossierde(imagede(p.th32ProcessID)) != ici) continue;
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, p.th32ProcessID);
    if (!h) continue;
    TerminateProcess(h, 1);
    // TerminateProcess returns before the process is gone. The wait, which needs the SYNCHRONIZE
    // right, gives Windows up to 5 s to let go of its files.
    WaitForSingleObject(h, 5000);
    CloseHandle(h);
  }
  CloseHandle(liste);
}

std::string essai::chemin(const std::string& fichier) const { return chemindos(cheminunix(fichier)); }
std::string essai::cheminunix(const std::string& fichier) const { return dossier + "/" + fichier; }
bool essai::existe(const std::string& fichier) const { return fs::exists(chemin(fichier)); }
std::string essai::lis(const std::string& fichier) const { return lisfichier(chemin(fichier)); }

uint64_t essai::empreinte(const std::string& fichier) const {
  WIN32_FILE_ATTRIBUTE_DATA a{};
  if (!GetFileAttributesExA(chemin(fichier).c_str(), GetFileExInfoStandard, &a)) return 0;
  // The low 16 bits of the size are mixed into the top bits of the time. The value serves to tell
  // one state from another, not to read either back.
  return (static_cast<uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32 | a.ftLastWriteTime.dwLowDateTime) ^
         (static_cast<uint64_t>(a.nFileSizeLow) << 48);
}

void essai::ecris(const std::string& fichier, const std::string& octets) const {
  std::ofstream f(chemin(fichier), std::ios::binary);
  f << octets;
}

void essai::copiejeu(const std::string& n) const {
  fs::copy_file(chemindos(KUTO_JEU), chemin(n), fs::copy_options::overwrite_existing);
}

std::vector<std::string> essai::fichiers() const {
  std::vector<std::string> t;
  for (const auto& e : fs::directory_iterator(chemin(""))) t.push_back(e.path().filename().string());
  std::sort(t.begin(), t.end());
  return t;
}

bool essai::lance(const std::string& programme) {
  const std::string exe = chemin(programme);
  // CreateProcessA takes the command line through a non-const pointer, hence a string of its own.
  std::string ligne = "\"" + exe + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  return CreateProcessA(exe.c_str(), &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, chemin("").c_str(), &si, &infos) !=
         0;
}

int essai::attendsfin(int ms) {
  if (!infos.hProcess || WaitForSingleObject(infos.hProcess, ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(infos.hProcess, &code);
  return static_cast<int>(code);
}

std::vector<fenvue> essai::fenetres() const {
  std::vector<HWND> toutes;
  EnumWindows(noteune, reinterpret_cast<LPARAM>(&toutes));
  const std::string ici = normalise(chemindos(dossier));
  std::vector<fenvue> t;
  for (HWND f : toutes) {
    fenvue v;
    v.f = f;
    GetWindowThreadProcessId(f, &v.processus);
    v.image = imagede(v.processus);
    if (dossierde(v.image) != ici) continue;
    v.classe = classede(f);
    v.titre = textede(f);
    v.visible = IsWindowVisible(f) != 0;
    GetWindowRect(f, &v.rect);
    t.push_back(v);
  }
  return t;
}

bool essai::fenetre(const char* classe, fenvue& vue) const {
  for (const fenvue& v : fenetres())
    if (v.visible && v.classe == classe) {
      vue = v;
      return true;
    }
  return false;
}

bool essai::boite(boitevue& vue) const {
  fenvue f;
  if (!fenetre("#32770", f)) return false;
  // Cleared first, so buttons and text from an earlier box do not mix with this one's.
  vue = boitevue{};
  vue.f = f.f;
  vue.titre = f.titre;
  vue.rect = f.rect;
  std::vector<HWND> enfants;
  EnumChildWindows(f.f, noteune, reinterpret_cast<LPARAM>(&enfants));
  for (HWND e : enfants) {
    const std::string c = normalise(classede(e)), t = textede(e);
    // The last static with a text wins; one without text, such as an icon, is passed over.
    if (c == "static" && !t.empty()) vue.texte = t;
    if (c == "button" && IsWindowVisible(e)) vue.boutons.push_back(sanset(t));
  }
  return true;
}

bool essai::attendsboite(boitevue& vue, int ms) const {
  return attends([&] { return boite(vue); }, ms);
}

bool essai::unix(const std::string& commande, int ms) {
  const std::string n = std::to_string(++numero);
  const std::string script = dossiersonde + "/" + n + ".sh", fait = dossiersonde + "/" + n + ".fait";
  // The parentheses send all the command's output to the log and make $? its status. The marker is
  // written under another name and then moved, so the poll cannot find it half written. The
  // temporary stream closes at the end of this statement, before the shell starts.
  std::ofstream(chemindos(script), std::ios::binary)
      << "(" << commande << ") >'" << dossiersonde << "/" << n << ".log' 2>&1\n"
      << "echo $? >'" << fait << ".tmp' && mv '" << fait << ".tmp' '" << fait << "'\n";
  std::string ligne = "Z:\\bin\\sh \"" + script + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  if (pi.hProcess) CloseHandle(pi.hProcess);
  if (pi.hThread) CloseHandle(pi.hThread);
  if (!attends([&] { return fs::exists(chemindos(fait)); }, ms)) return false;
  return lisfichier(chemindos(fait)) == "0\n";
}

bool essai::survole(POINT p) { return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y)); }

bool essai::clique(POINT p, int bouton) {
  return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click " + std::to_string(bouton));
}

bool essai::touche(const std::string& n) { return xdotool("key " + n); }

bool essai::capture(const RECT& r, cliche& image) {
  const std::string fichier = dossiersonde + "/capture.ppm";
  // The rectangle (60, 60, 860, 660) becomes "800x600+60+60". The depth of 8 in the command gives
  // the maximum of 255 that litppm requires.
  const std::string zone = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "+" +
                           std::to_string(r.left) + "+" + std::to_string(r.top);
  if (!unix("import -window root -crop " + zone + " +repage -depth 8 'ppm:" + fichier + "'")) return false;
  return image.litppm(lisfichier(chemindos(fichier)));
}
