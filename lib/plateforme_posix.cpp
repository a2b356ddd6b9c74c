#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/plateforme.h"
#include "lib/plateforme_sys.h"

namespace {

// Per thread, as the system keeps its own code.
thread_local int derniere = 0;

bool echec() {
  derniere = errno;
  return false;
}

// Closes a descriptor when it goes out of scope.
struct descripteur {
  int fd;
  explicit descripteur(int d) : fd(d) {}
  ~descripteur() {
    if (fd >= 0) close(fd);
  }
  descripteur(const descripteur&) = delete;
  descripteur& operator=(const descripteur&) = delete;
};

bool ecristout(int fd, const char* b, ssize_t n) {
  while (n > 0) {
    ssize_t k = write(fd, b, static_cast<size_t>(n));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return echec();
    b += k;
    n -= k;
  }
  return true;
}

// The whole content of a small system file such as /proc/self/cmdline.
char* litsysteme(const char* chemin, size_t& n) {
  FILE* f = std::fopen(chemin, "rb");
  if (!f) return nullptr;
  size_t cap = 256;
  char* b = new char[cap + 1];
  n = 0;
  size_t k;
  while ((k = std::fread(b + n, 1, cap - n, f)) > 0) {
    n += k;
    if (n < cap) continue;
    char* plus = new char[cap * 2 + 1];
    std::memcpy(plus, b, n);
    delete[] b;
    b = plus;
    cap *= 2;
  }
  std::fclose(f);
  b[n] = 0;
  return b;
}

}  // namespace

uint32_t sys_tics() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u);
}

void sys_dort(uint32_t ms) {
  timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
}

// No speaker here: beeps are silent.
void sys_bip(uint32_t, uint32_t) {}

// No window system either: the box is written to the error stream and
// takes its default button's answer, as pressing Enter would.
int32_t sys_boite(const char* texte, const char* titre, uint32_t drapeaux) {
  std::fprintf(stderr, "[%s] %s\n", titre, texte);
  switch (drapeaux & 0xF) {
    case PLAT_MB_OKCANCEL: return (drapeaux & PLAT_MB_DEFBUTTON2) ? PLAT_IDCANCEL : PLAT_IDOK;
    case PLAT_MB_YESNO: return (drapeaux & PLAT_MB_DEFBUTTON2) ? PLAT_IDNO : PLAT_IDYES;
    default: return PLAT_IDOK;
  }
}

char* sys_cheminmodule() {
  for (size_t cap = 256; cap <= (1u << 20); cap *= 2) {
    char* b = new char[cap];
    ssize_t n = readlink("/proc/self/exe", b, cap);
    if (n < 0) {
      delete[] b;
      echec();
      return nullptr;
    }
    if (static_cast<size_t>(n) < cap) {
      char* r = sys_texte(b, static_cast<size_t>(n));
      delete[] b;
      return r;
    }
    delete[] b;  // cut by the system: try a larger buffer
  }
  return nullptr;
}

// The arguments joined by blanks, as a Windows command line would read.
char* sys_lignecommande() {
  size_t n = 0;
  char* b = litsysteme("/proc/self/cmdline", n);
  if (!b) return nullptr;
  while (n > 0 && b[n - 1] == 0) --n;
  for (size_t i = 0; i < n; ++i)
    if (b[i] == 0) b[i] = ' ';
  b[n] = 0;
  return b;
}

char* plat_utilisateur() {
  const passwd* p = getpwuid(geteuid());
  if (!p || !p->pw_name) return nullptr;
  size_t n = std::strlen(p->pw_name);
  return n > 99 ? nullptr : sys_texte(p->pw_name, n);
}

uint32_t plat_processus() { return static_cast<uint32_t>(getpid()); }

// The native tree has no display.
void plat_ecran(int32_t& largeur, int32_t& hauteur) { largeur = hauteur = 0; }
bool plat_zoneutile(int32_t&, int32_t&) { return false; }

bool plat_estfichier(const char* chemin) {
  struct stat s {};
  return stat(chemin, &s) == 0 ? S_ISREG(s.st_mode) : echec();
}

bool plat_estrep(const char* chemin) {
  struct stat s {};
  return stat(chemin, &s) == 0 ? S_ISDIR(s.st_mode) : echec();
}

bool plat_memefichier(const char* a, const char* b) {
  struct stat sa {
  }, sb{};
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return echec();
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Byte by byte into a truncated target, which keeps the source's mode so
// that a copied program stays executable.
bool plat_copiefichier(const char* source, const char* cible) {
  descripteur s(open(source, O_RDONLY));
  if (s.fd < 0) return echec();
  struct stat st {};
  if (fstat(s.fd, &st) != 0 || !S_ISREG(st.st_mode)) return echec();
  if (plat_memefichier(source, cible)) {  // truncating the target would empty the source
    errno = EINVAL;
    return echec();
  }
  descripteur c(open(cible, O_WRONLY | O_CREAT | O_TRUNC, st.st_mode & 0777));
  if (c.fd < 0) return echec();
  char b[65536];
  for (;;) {
    ssize_t k = read(s.fd, b, sizeof b);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return echec();
    if (k == 0) break;
    if (!ecristout(c.fd, b, k)) return false;
  }
  if (fchmod(c.fd, st.st_mode & 0777) != 0) return echec();
  int fd = c.fd;
  c.fd = -1;
  return close(fd) == 0 ? true : echec();
}

bool plat_renomme(const char* ancien, const char* nouveau) {
  if (renameat2(AT_FDCWD, ancien, AT_FDCWD, nouveau, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return echec();
  // A file system without the flag: test first, then rename.
  struct stat s {};
  if (lstat(nouveau, &s) == 0) {
    errno = EEXIST;
    return echec();
  }
  return std::rename(ancien, nouveau) == 0 ? true : echec();
}

bool plat_remplace(const char* source, const char* cible) {
  if (std::rename(source, cible) != 0) return echec();
  // The new name is durable only once its folder is on the disk too.
  const char* barre = std::strrchr(cible, '/');
  char* dossier = barre ? sys_texte(cible, static_cast<size_t>(barre - cible) + (barre == cible)) : sys_texte(".", 1);
  descripteur d(open(dossier, O_RDONLY | O_DIRECTORY));
  delete[] dossier;
  if (d.fd >= 0) fsync(d.fd);
  return true;
}

bool plat_vidange(FILE* f) {
  if (std::fflush(f) != 0) return echec();
  return fsync(fileno(f)) == 0 ? true : echec();
}

namespace {

// The text a link holds, any length.
bool litlien(const std::string& lien, std::string& texte) {
  for (size_t cap = 256; cap <= (1u << 20); cap *= 2) {
    std::string b(cap, '\0');
    const ssize_t n = readlink(lien.c_str(), &b[0], cap);
    if (n < 0) return echec();
    if (static_cast<size_t>(n) < cap) {
      texte.assign(b, 0, static_cast<size_t>(n));
      return true;
    }
  }
  errno = ENAMETOOLONG;
  return echec();
}

// As many links as the system itself follows in one path.
constexpr int maxliens = 40;

}  // namespace

char* plat_suitliens(const char* chemin) {
  std::string p = chemin ? chemin : "";
  for (int k = 0; k <= maxliens; ++k) {
    struct stat s {};
    if (lstat(p.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return sys_texte(p.c_str(), p.size());
    std::string vers;
    if (!litlien(p, vers)) return nullptr;
    // A relative link is read from the folder that holds it.
    const size_t barre = p.rfind('/');
    p = vers[0] == '/' || barre == std::string::npos ? vers : p.substr(0, barre + 1) + vers;
  }
  errno = ELOOP;
  echec();
  return nullptr;
}

FILE* plat_creepres(const char* chemin, char*& nom) {
  nom = nullptr;
  struct stat ancien {};
  const bool garde = stat(chemin, &ancien) == 0 && S_ISREG(ancien.st_mode);
  for (int k = 0; k < PLAT_NOMSPROVISOIRES; ++k) {
    const std::string n = std::string(chemin) + "." + std::to_string(getpid()) + "-" + std::to_string(k) + ".tmp";
    const int fd = open(n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    FILE* f = nullptr;
    if ((!garde || fchmod(fd, ancien.st_mode & 07777) == 0) && (f = fdopen(fd, "wb"))) {
      nom = sys_texte(n.c_str(), n.size());
      return f;
    }
    echec();
    close(fd);
    unlink(n.c_str());
    return nullptr;
  }
  echec();
  return nullptr;
}

int32_t plat_derniereerreur() { return derniere; }

bool plat_volume(char, char*& nom) {
  nom = nullptr;
  return false;
}

bool plat_creerep(const char* chemin) { return mkdir(chemin, 0777) == 0 ? true : echec(); }

char* plat_repcourant() {
  for (size_t cap = 256; cap <= (1u << 20); cap *= 2) {
    char* b = new char[cap];
    if (getcwd(b, cap)) return b;
    delete[] b;
    if (errno != ERANGE) break;
  }
  echec();
  return nullptr;
}

struct plat_recherche {
  DIR* d;
  std::string dossier;  // "" for the current folder
  std::string motif;
};

namespace {

bool remplitentree(plat_recherche* r, plat_entree& e) {
  while (const dirent* de = readdir(r->d)) {
    if (fnmatch(r->motif.c_str(), de->d_name, FNM_CASEFOLD) != 0) continue;
    std::string complet = r->dossier.empty() ? de->d_name : r->dossier + "/" + de->d_name;
    struct stat st {};
    if (stat(complet.c_str(), &st) != 0) continue;
    e.attributs = S_ISDIR(st.st_mode) ? PLAT_ATTR_DOSSIER : PLAT_ATTR_ARCHIVE;
    e.creation = st.st_ctime;
    e.acces = st.st_atime;
    e.ecriture = st.st_mtime;
    e.taille = st.st_size;
    std::snprintf(e.nom, sizeof e.nom, "%s", de->d_name);
    return true;
  }
  return false;
}

}  // namespace

plat_recherche* plat_cherchepremier(const char* motif, plat_entree& e) {
  std::string m = motif ? motif : "";
  size_t barre = m.rfind('/');
  auto* r = new plat_recherche{nullptr, barre == std::string::npos ? "" : m.substr(0, barre),
                               barre == std::string::npos ? m : m.substr(barre + 1)};
  if (barre == 0) r->dossier = "/";
  if (r->motif == "*.*") r->motif = "*";  // the Windows form of "every entry"
  r->d = opendir(r->dossier.empty() ? "." : r->dossier.c_str());
  if (r->d && remplitentree(r, e)) return r;
  plat_finrecherche(r);
  return nullptr;
}

bool plat_cherchesuivant(plat_recherche* r, plat_entree& e) { return r && remplitentree(r, e); }

void plat_finrecherche(plat_recherche* r) {
  if (!r) return;
  if (r->d) closedir(r->d);
  delete r;
}

extern char** environ;

namespace {

// No shell and no search of the path: the program is started by the path
// given, with exactly this argument vector, and no open file but the three
// standard streams.
bool lancevecteur(const char* programme, char* const* argv, bool attend) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  int e = posix_spawn(&pid, programme, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (e != 0) {
    errno = e;
    return echec();
  }
  if (attend) {
    int etat = 0;
    while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
  }
  return true;
}

}  // namespace

bool plat_lance(const char* programme, const char* ligne, bool attend) {
  std::string p = programme ? programme : "", l = ligne ? ligne : "";
  char* args[3] = {&p[0], l.empty() ? nullptr : &l[0], nullptr};
  return lancevecteur(p.c_str(), args, attend);
}

bool plat_lanceargs(const char* programme, const char* const* arguments, bool attend) {
  std::vector<std::string> textes{programme ? programme : ""};
  for (const char* const* a = arguments; a && *a; ++a) textes.emplace_back(*a);
  std::vector<char*> argv;
  for (std::string& t : textes) argv.push_back(&t[0]);
  argv.push_back(nullptr);
  return lancevecteur(textes[0].c_str(), argv.data(), attend);
}

bool plat_systeme(const char* commande) {
  std::string sh = "sh", c = "-c", texte = commande ? commande : "";
  char* argv[4] = {&sh[0], &c[0], &texte[0], nullptr};
  return lancevecteur("/bin/sh", argv, true);
}

// No desktop here, so no text editor to open a file in.
char* plat_editeur() { return nullptr; }

// The console keyboard over a terminal. Each call puts the terminal in raw
// mode (no line buffering, no echo) for its own time only, Enter is 13,
// and the escape sequences of the extended keys are turned into the two
// codes that the Windows console gives.
namespace {

// The codes read ahead: the rest of a translated key.
unsigned char enattente[8];
int nattente = 0;

struct modebrut {
  termios avant{};
  bool change = false;
  modebrut() {
    if (tcgetattr(STDIN_FILENO, &avant) != 0) return;
    termios t = avant;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    change = tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0;
  }
  ~modebrut() {
    if (change) tcsetattr(STDIN_FILENO, TCSANOW, &avant);
  }
  modebrut(const modebrut&) = delete;
  modebrut& operator=(const modebrut&) = delete;
};

bool disponible(int attente_ms) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, attente_ms) > 0 && (p.revents & POLLIN);
}

int lisoctet() {
  unsigned char c = 0;
  for (;;) {
    ssize_t k = read(STDIN_FILENO, &c, 1);
    if (k == 1) return c;
    if (k < 0 && errno == EINTR) continue;
    return -1;
  }
}

// What follows the escape char, and the two codes of the Windows console.
struct sequence {
  const char* suite;
  unsigned char prefixe, code;
};
const sequence sequences[] = {
    {"[A", 224, 72},    {"[B", 224, 80},    {"[C", 224, 77},  {"[D", 224, 75},  {"[H", 224, 71},  {"[F", 224, 79},
    {"OH", 224, 71},    {"OF", 224, 79},    {"[1~", 224, 71}, {"[4~", 224, 79}, {"[2~", 224, 82}, {"[3~", 224, 83},
    {"[5~", 224, 73},   {"[6~", 224, 81},   {"OP", 0, 59},    {"OQ", 0, 60},    {"OR", 0, 61},    {"OS", 0, 62},
    {"[15~", 0, 63},    {"[17~", 0, 64},    {"[18~", 0, 65},  {"[19~", 0, 66},  {"[20~", 0, 67},  {"[21~", 0, 68},
    {"[23~", 224, 133}, {"[24~", 224, 134},
};

// A sequence arrives at once; a lone escape is the Escape key.
const int delaisequence_ms = 30;

int litcle() {
  int c = lisoctet();
  if (c == '\n') return '\r';  // Enter, whether the terminal turned it into a line feed or not
  if (c != 27) return c;
  char suite[sizeof enattente] = {};
  size_t n = 0;
  while (n + 1 < sizeof suite && disponible(delaisequence_ms)) {
    int k = lisoctet();
    if (k < 0) break;
    suite[n++] = static_cast<char>(k);
    if (std::isalpha(static_cast<unsigned char>(k)) && n > 1) break;
    if (k == '~') break;
  }
  for (const sequence& s : sequences) {
    if (std::strcmp(s.suite, suite) != 0) continue;
    enattente[0] = s.code;
    nattente = 1;
    return s.prefixe;
  }
  // Not a key we know: its chars as they came.
  std::memcpy(enattente, suite, n);
  nattente = static_cast<int>(n);
  return 27;
}

int32_t depile() {
  int32_t c = enattente[0];
  --nattente;
  std::memmove(enattente, enattente + 1, static_cast<size_t>(nattente));
  return c;
}

}  // namespace

int32_t sys_touche() {
  if (!isatty(STDIN_FILENO)) return PLAT_SANSCLAVIER;
  if (nattente > 0) return PLAT_TOUCHEPRETE;
  modebrut brut;
  return disponible(0) ? PLAT_TOUCHEPRETE : PLAT_AUCUNETOUCHE;
}

int32_t sys_litcode() {
  if (!isatty(STDIN_FILENO)) return -1;
  if (nattente > 0) return depile();
  modebrut brut;
  return litcle();
}
