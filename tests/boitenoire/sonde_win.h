// The probe of the black-box tests: the real game, started from a scratch
// folder of its own, seen by another Windows program under the same Wine
// server. It finds the game's windows and its message boxes, reads their
// texts, presses their buttons, reports places, visibility and titles, and
// waits for any of these with a time limit. The player's pointer and keys
// are real X events from xdotool, and screenshots come from ImageMagick's
// import: both are Linux programs, run through the shell with a marker
// file that says when they are done (Wine gives no handle to wait on).
// Paths: the build tree's Linux paths, reached under Wine through drive Z:.
#ifndef KUTO_TESTS_BOITENOIRE_SONDE_WIN_H
#define KUTO_TESTS_BOITENOIRE_SONDE_WIN_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Windows path of a Linux path.
std::string chemindos(const std::string& unix);

// Polls the condition every 10 ms until it holds or the time is up; true
// when it held.
bool attends(const std::function<bool()>& condition, int ms = 10000);

// A top-level window as the probe sees it.
struct fenvue {
  HWND f = nullptr;
  DWORD processus = 0;
  std::string classe, titre;
  // The program file of its process, as Windows names it.
  std::string image;
  bool visible = false;
  RECT rect{};
};

// A message box: its caption, its text and its buttons' captions without
// their "&", in their order.
struct boitevue {
  HWND f = nullptr;
  std::string titre, texte;
  std::vector<std::string> boutons;
  RECT rect{};
};

// A screenshot: 24-bit pixels, read as COLORREF (red in the low byte).
class cliche {
 public:
  int largeur = 0, hauteur = 0;
  COLORREF pixel(int x, int y) const;
  // Pixels of that colour, or that the test accepts, in the square of
  // half-side r around (x, y).
  int compte(int x, int y, int r, COLORREF c) const;
  int compte(int x, int y, int r, const std::function<bool(COLORREF)>& test) const;
  // Reads a binary PPM (P6, 8 bits a channel); false when it is not one.
  bool litppm(const std::string& octets);

 private:
  std::vector<uint8_t> rgb;
};

// One scenario's scratch folder: made empty at the start; every process
// still running from it is ended when the scenario ends, whatever its
// outcome. The probe's own files go to a folder beside it.
class essai {
 public:
  explicit essai(const std::string& nom);
  ~essai();
  essai(const essai&) = delete;
  essai& operator=(const essai&) = delete;

  // Windows and Linux paths of a file of the folder.
  std::string chemin(const std::string& fichier) const;
  std::string cheminunix(const std::string& fichier) const;
  bool existe(const std::string& fichier) const;
  std::string lis(const std::string& fichier) const;
  // The file's size and last write time, read without opening it (a file
  // held open cannot be replaced, so reading it while the game saves would
  // make the save fail); zero when it does not exist.
  uint64_t empreinte(const std::string& fichier) const;
  void ecris(const std::string& fichier, const std::string& octets) const;
  // A copy of the game under that name.
  void copiejeu(const std::string& nom = "K-U-TO-demo173.exe") const;
  // The files of the folder, sorted.
  std::vector<std::string> fichiers() const;

  // Starts a program of the folder from the folder, with its quoted path
  // as its command line, as a shell starts it; false when it cannot start.
  bool lance(const std::string& programme);
  // The exit code of the started program once it has ended, -1 when it
  // is still running after ms.
  int attendsfin(int ms = 10000);
  DWORD processus() const { return infos.dwProcessId; }

  // The top-level windows of every process run from the folder.
  std::vector<fenvue> fenetres() const;
  // The first visible one of that class; false when there is none.
  bool fenetre(const char* classe, fenvue& vue) const;
  // The open message box of the game; false when there is none.
  bool boite(boitevue& vue) const;
  // Waits for a box and reads it; false when none opened in time.
  bool attendsboite(boitevue& vue, int ms = 10000) const;

  // A Linux command run by the shell, waited for; false when it failed or
  // did not end within ms.
  bool unix(const std::string& commande, int ms = 20000);
  bool xdotool(const std::string& arguments) { return unix("xdotool " + arguments); }
  // The real pointer moved to a screen point, then a press and release of
  // that button (1 left, 3 right).
  bool clique(POINT ecran, int bouton = 1);
  bool survole(POINT ecran);
  // A real key press and release (xdotool's names: "3", "KP_4", "Tab").
  bool touche(const std::string& nom);
  // The screen's pixels in that rectangle.
  bool capture(const RECT& ecran, cliche& image);

 private:
  std::string nom, dossier, dossiersonde;
  PROCESS_INFORMATION infos{};
  int numero = 0;
  void finit() const;
};

std::string textede(HWND f);
// The box's button of that caption (without its "&"), or null.
HWND boutonde(const boitevue& vue, const std::string& libelle);
// The screen point in the middle of a child window.
POINT milieu(HWND f);
// The screen point of a client point of a window.
POINT ecran(HWND f, POINT client);
// The offset of the client area inside the window.
POINT decalageclient(HWND f);
// The child of that control id, or null.
HWND enfant(HWND parent, int id);

#endif
