#include <windows.h>
#include <aclapi.h>
#include <conio.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "lib/plateforme.h"
#include "lib/plateforme_sys.h"

namespace {

// Per thread, as the system keeps its own code.
thread_local int32_t derniere = 0;

bool echec() {
  derniere = static_cast<int32_t>(GetLastError());
  return false;
}

DWORD attributs(const char* chemin) {
  DWORD a = GetFileAttributesA(chemin);
  if (a == INVALID_FILE_ATTRIBUTES) echec();
  return a;
}

}  // namespace

uint32_t sys_tics() { return GetTickCount(); }
void sys_dort(uint32_t ms) { Sleep(ms); }
void sys_bip(uint32_t frequence, uint32_t duree) { Beep(frequence, duree); }
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  return MessageBoxA(nullptr, texte, titre, drapeaux);
}

// The buffer doubles until the name is not cut any more.
char* sys_cheminmodule() {
  for (DWORD cap = 256; cap <= 65536; cap *= 2) {
    char* b = new char[cap];
    DWORD n = GetModuleFileNameA(nullptr, b, cap);
    if (n == 0) {
      delete[] b;
      echec();
      return nullptr;
    }
    if (n < cap) {  // a cut name fills the whole buffer
      char* r = sys_texte(b, n);
      delete[] b;
      return r;
    }
    delete[] b;
  }
  return nullptr;
}

char* sys_lignecommande() {
  const char* l = GetCommandLineA();
  return l ? sys_texte(l, std::strlen(l)) : nullptr;
}

char* plat_utilisateur() {
  char b[100];
  DWORD n = sizeof b;
  if (!GetUserNameA(b, &n)) {
    echec();
    return nullptr;
  }
  return sys_texte(b, std::strlen(b));
}

uint32_t plat_processus() { return GetCurrentProcessId(); }

void plat_ecran(int32_t& largeur, int32_t& hauteur) {
  largeur = GetSystemMetrics(SM_CXSCREEN);
  hauteur = GetSystemMetrics(SM_CYSCREEN);
}

bool plat_zoneutile(int32_t& largeur, int32_t& hauteur) {
  RECT r;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) return echec();
  largeur = r.right - r.left;
  hauteur = r.bottom - r.top;
  return true;
}

bool plat_estfichier(const char* chemin) {
  DWORD a = attributs(chemin);
  return a != INVALID_FILE_ATTRIBUTES && !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool plat_estrep(const char* chemin) {
  DWORD a = attributs(chemin);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

bool identite(const char* chemin, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE h = CreateFileA(chemin, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return echec();
  bool lu = GetFileInformationByHandle(h, &info) != 0;
  if (!lu) echec();
  CloseHandle(h);
  return lu;
}

}  // namespace

bool plat_memefichier(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!identite(a, ia) || !identite(b, ib)) return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
         ia.nFileIndexLow == ib.nFileIndexLow;
}

bool plat_copiefichier(const char* source, const char* cible) {
  if (plat_memefichier(source, cible)) {
    derniere = ERROR_INVALID_PARAMETER;
    return false;
  }
  return CopyFileA(source, cible, FALSE) ? true : echec();
}

bool plat_renomme(const char* ancien, const char* nouveau) { return MoveFileA(ancien, nouveau) ? true : echec(); }

bool plat_remplace(const char* source, const char* cible) {
  return MoveFileExA(source, cible, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? true : echec();
}

bool plat_vidange(FILE* f) {
  if (std::fflush(f) != 0) return echec();
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
  return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) ? true : echec();
}

namespace {

// What a save carries over from the file it replaces; read-only is not
// among them (such a file cannot be replaced at all).
constexpr DWORD attributsgardes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The new file gets the old one's attributes and access list, the list
// inherited as the old one inherited it.
bool copiedroits(const char* ancien, DWORD attributs, HANDLE neuf) {
  FILE_BASIC_INFO base{};
  base.FileAttributes = (attributs & attributsgardes) ? attributs & attributsgardes : FILE_ATTRIBUTE_NORMAL;
  if (!SetFileInformationByHandle(neuf, FileBasicInfo, &base, sizeof base)) return echec();
  PACL acces = nullptr;
  PSECURITY_DESCRIPTOR sd = nullptr;
  DWORD e =
      GetNamedSecurityInfoA(ancien, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &acces, nullptr, &sd);
  if (e == ERROR_SUCCESS) {
    SECURITY_DESCRIPTOR_CONTROL controle = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(sd, &controle, &revision);
    const SECURITY_INFORMATION quoi =
        DACL_SECURITY_INFORMATION |
        ((controle & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    e = SetSecurityInfo(neuf, SE_FILE_OBJECT, quoi, nullptr, nullptr, acces, nullptr);
    LocalFree(sd);
  }
  if (e == ERROR_SUCCESS) return true;
  derniere = static_cast<int32_t>(e);
  return false;
}

}  // namespace

// The system follows the links when it opens the path, and tells which file
// it reached.
char* plat_suitliens(const char* chemin) {
  HANDLE h = CreateFileA(chemin, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return sys_texte(chemin, std::strlen(chemin));
  std::string b(MAX_PATH, '\0');
  DWORD n = GetFinalPathNameByHandleA(h, &b[0], static_cast<DWORD>(b.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (n >= b.size()) {
    b.assign(n, '\0');
    n = GetFinalPathNameByHandleA(h, &b[0], static_cast<DWORD>(b.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(h);
  if (n == 0 || n >= b.size()) return sys_texte(chemin, std::strlen(chemin));
  std::string p(b, 0, n);
  if (p.rfind("\\\\?\\UNC\\", 0) == 0) p = "\\\\" + p.substr(8);
  else if (p.rfind("\\\\?\\", 0) == 0) p = p.substr(4);
  return sys_texte(p.c_str(), p.size());
}

FILE* plat_creepres(const char* chemin, char*& nom) {
  nom = nullptr;
  const DWORD attributs = GetFileAttributesA(chemin);
  const bool garde = attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
  for (int k = 0; k < PLAT_NOMSPROVISOIRES; ++k) {
    const std::string n =
        std::string(chemin) + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(k) + ".tmp";
    HANDLE h = CreateFileA(n.c_str(), GENERIC_WRITE | WRITE_DAC, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD e = GetLastError();
      if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) continue;
      echec();
      return nullptr;
    }
    const int fd =
        garde && !copiedroits(chemin, attributs, h) ? -1 : _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    FILE* f = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (f) {
      nom = sys_texte(n.c_str(), n.size());
      return f;
    }
    if (fd >= 0) _close(fd);
    else CloseHandle(h);
    DeleteFileA(n.c_str());
    return nullptr;
  }
  derniere = ERROR_FILE_EXISTS;
  return nullptr;
}

int32_t plat_derniereerreur() { return derniere; }

bool plat_volume(char lettre, char*& nom) {
  nom = nullptr;
  char racine[4] = {lettre, ':', '\\', 0};
  char b[MAX_PATH + 1];
  if (!GetVolumeInformationA(racine, b, sizeof b, nullptr, nullptr, nullptr, nullptr, 0)) return echec();
  nom = sys_texte(b, std::strlen(b));
  return true;
}

bool plat_creerep(const char* chemin) { return CreateDirectoryA(chemin, nullptr) ? true : echec(); }

char* plat_repcourant() {
  DWORD n = GetCurrentDirectoryA(0, nullptr);
  if (n == 0) {
    echec();
    return nullptr;
  }
  char* b = new char[n];
  DWORD k = GetCurrentDirectoryA(n, b);
  if (k == 0 || k >= n) {
    echec();
    delete[] b;
    return nullptr;
  }
  return b;
}

struct plat_recherche {
  intptr_t h;
};

namespace {

void remplitentree(const _finddata_t& d, plat_entree& e) {
  e.attributs = d.attrib;
  e.creation = d.time_create;
  e.acces = d.time_access;
  e.ecriture = d.time_write;
  e.taille = d.size;
  std::snprintf(e.nom, sizeof e.nom, "%s", d.name);
}

}  // namespace

plat_recherche* plat_cherchepremier(const char* motif, plat_entree& e) {
  _finddata_t d;
  intptr_t h = _findfirst(motif ? motif : "", &d);
  if (h == -1) return nullptr;
  remplitentree(d, e);
  return new plat_recherche{h};
}

bool plat_cherchesuivant(plat_recherche* r, plat_entree& e) {
  _finddata_t d;
  if (!r || _findnext(r->h, &d) != 0) return false;
  remplitentree(d, e);
  return true;
}

void plat_finrecherche(plat_recherche* r) {
  if (!r) return;
  _findclose(r->h);
  delete r;
}

namespace {

// The application name is always given, so nothing is looked up along the
// path; the command line is exactly the given text.
bool lanceligne(const char* programme, std::string ligne, bool attend) {
  STARTUPINFOA si;
  ZeroMemory(&si, sizeof si);
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  if (!CreateProcessA(programme, ligne.empty() ? nullptr : &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi))
    return echec();
  if (attend) WaitForSingleObject(pi.hProcess, INFINITE);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

// One argument as the child's C runtime splits its command line back: in
// quotes when it holds a blank or a quote or is empty, a quote escaped by a
// backslash, and the backslashes before a quote (or before the closing
// quote) doubled.
void ajoutearg(std::string& ligne, const char* a) {
  ligne += ' ';
  if (a[0] && !std::strpbrk(a, " \t\n\v\"")) {
    ligne += a;
    return;
  }
  ligne += '"';
  for (const char* p = a;; ++p) {
    size_t barres = 0;
    for (; *p == '\\'; ++p) ++barres;
    if (!*p) {
      ligne.append(barres * 2, '\\');
      break;
    }
    ligne.append(*p == '"' ? barres * 2 + 1 : barres, '\\');
    ligne += *p;
  }
  ligne += '"';
}

// A file of the system folder, in the system's own form: the interpreter
// reads a "/" in its own name as the start of a switch.
std::string danssysteme(const char* nom) {
  char b[MAX_PATH + 1];
  UINT n = GetSystemDirectoryA(b, sizeof b);
  if (n == 0 || n >= sizeof b) return std::string();
  return std::string(b, n) + "\\" + nom;
}

}  // namespace

bool plat_lance(const char* programme, const char* ligne, bool attend) {
  return lanceligne(programme, ligne ? ligne : "", attend);
}

// The program's own name comes first, in quotes, as the child takes it
// (up to the next quote, backslashes as they are).
bool plat_lanceargs(const char* programme, const char* const* arguments, bool attend) {
  if (!programme || std::strchr(programme, '"')) {
    derniere = ERROR_INVALID_PARAMETER;
    return false;
  }
  std::string ligne = std::string("\"") + programme + "\"";
  for (const char* const* a = arguments; a && *a; ++a) ajoutearg(ligne, *a);
  return lanceligne(programme, ligne, attend);
}

// With /s the interpreter drops only the outer quotes and runs the rest as
// it stands.
bool plat_systeme(const char* commande) {
  std::string cmd = danssysteme("cmd.exe");
  if (cmd.empty()) return echec();
  std::string ligne = "\"" + cmd + "\" /s /c \"" + (commande ? commande : "") + "\"";
  return lanceligne(cmd.c_str(), ligne, true);
}

char* plat_editeur() {
  std::string e = danssysteme("notepad.exe");
  return !e.empty() && plat_estfichier(e.c_str()) ? sys_texte(e.c_str(), e.size()) : nullptr;
}

namespace {

// A program started without a console has none to read keys from.
bool aconsole() {
  HANDLE h = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD mode = 0;
  bool console = GetConsoleMode(h, &mode) != 0;
  CloseHandle(h);
  return console;
}

}  // namespace

int32_t sys_touche() {
  if (!aconsole()) return PLAT_SANSCLAVIER;
  return _kbhit() ? PLAT_TOUCHEPRETE : PLAT_AUCUNETOUCHE;
}

int32_t sys_litcode() { return aconsole() ? _getch() : -1; }
