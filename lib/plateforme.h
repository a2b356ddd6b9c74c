// The few services that the library and the board model take from the
// operating system. plateforme_win.cpp and plateforme_posix.cpp are the only
// files of lib/ and board/ that include system headers.
//
// Test hooks are plain function pointers: the real service is the default,
// scripted tests install their own, the program never does.
//
// Paths are texts as the system takes them ("/" works on both). Services that
// hand out a text give a heap text (new[]) that the caller releases with
// delete[], or null when the system cannot tell.
#ifndef KUTO_LIB_PLATEFORME_H
#define KUTO_LIB_PLATEFORME_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Message-box flags and answers, with the values of the Windows API.
enum : uint32_t {
  PLAT_MB_OK = 0x0,
  PLAT_MB_OKCANCEL = 0x1,
  PLAT_MB_YESNO = 0x4,
  PLAT_MB_ICONSTOP = 0x10,
  PLAT_MB_ICONQUESTION = 0x20,
  PLAT_MB_ICONEXCLAMATION = 0x30,
  PLAT_MB_ICONINFORMATION = 0x40,
  PLAT_MB_DEFBUTTON2 = 0x100,
  PLAT_MB_SYSTEMMODAL = 0x1000,
};
enum : int32_t { PLAT_IDOK = 1, PLAT_IDCANCEL = 2, PLAT_IDYES = 6, PLAT_IDNO = 7 };

// Milliseconds since the system started; wraps after about 49 days.
uint32_t plat_tics();
void plat_dort(uint32_t ms);
void plat_bip(uint32_t frequence, uint32_t duree);
// A box without owner window; returns the system's answer code.
int32_t plat_boite(const char* texte, const char* titre, uint32_t drapeaux);

// The program and its user.
char* plat_cheminmodule();   // full path of the program file, any length
char* plat_lignecommande();  // the command line as the process received it
char* plat_utilisateur();    // the user name; null when longer than 99 chars
uint32_t plat_processus();   // the process id

// The primary screen in pixels (0 and 0 where there is none), and its work
// area without the task bar; false when the work area cannot be read.
void plat_ecran(int32_t& largeur, int32_t& hauteur);
bool plat_zoneutile(int32_t& largeur, int32_t& hauteur);

// Files. Each answers whether it succeeded; the code of the last failure of
// a system call is plat_derniereerreur.
bool plat_estfichier(const char* chemin);  // a regular file exists there
bool plat_estrep(const char* chemin);      // a folder exists there
// Both paths name one file (the same file, not just the same name).
bool plat_memefichier(const char* a, const char* b);
// Overwrites the target; refuses to copy a file onto itself.
bool plat_copiefichier(const char* source, const char* cible);
bool plat_renomme(const char* ancien, const char* nouveau);  // never overwrites
// Moves source over cible in one step (the old cible is replaced, never
// left half-written), writing through to the disk.
bool plat_remplace(const char* source, const char* cible);
// Flushes the stream and asks the system to put its bytes on the disk.
bool plat_vidange(FILE* f);
// For saves that replace a file. plat_suitliens: the file a path names
// once its links are followed (a heap text; the path itself where there is
// no link), null when the links loop. plat_creepres: a new file beside a
// path, opened for writing; created exclusively, never through a link,
// under the first free name of path "." process "-" k ".tmp" (k from 0),
// with the permissions of the file at the path when there is one. Its
// name goes to nom (a heap text); null when none can be made.
char* plat_suitliens(const char* chemin);
FILE* plat_creepres(const char* chemin, char*& nom);
enum : int32_t { PLAT_NOMSPROVISOIRES = 100 };  // the k that plat_creepres tries
int32_t plat_derniereerreur();

// Folders: created only when nothing exists under the path.
bool plat_creerep(const char* chemin);
char* plat_repcourant();  // any length

// One entry of a folder search, as the C runtime's file search gives it.
enum : uint32_t { PLAT_ATTR_DOSSIER = 16, PLAT_ATTR_ARCHIVE = 32 };
struct plat_entree {
  uint32_t attributs;
  int64_t creation, acces, ecriture;  // time values of the C runtime
  int64_t taille;
  char nom[260];
};
struct plat_recherche;
// The entries that match a pattern whose last part may hold "*" and "?"
// (case ignored). The first call gives null when nothing matches; the next
// ones answer false past the last match. Every started search is ended.
plat_recherche* plat_cherchepremier(const char* motif, plat_entree& e);
bool plat_cherchesuivant(plat_recherche* r, plat_entree& e);
void plat_finrecherche(plat_recherche* r);

// Starts a program by its full path (no search of the path, no shell) with
// the command line as its one argument (none when empty); it inherits the
// environment and the current folder, and no open file. With attend, waits
// for its end. False when it cannot be started.
bool plat_lance(const char* programme, const char* ligne, bool attend);

// Starts a program by its full path (no search of the path, no shell) with
// the texts of the null-ended list as its arguments, each received whole
// however many blanks, quotes or shell characters it holds (Windows: quoted
// by the rules of the child's C runtime; a program path holding a quote is
// refused). Otherwise as plat_lance.
bool plat_lanceargs(const char* programme, const char* const* arguments, bool attend);
// Hands the text to the system's command interpreter, named by its full
// path (sh -c, or cmd /c of the system folder), and waits for its end; false
// when it cannot be started. The text is run as it stands: callers pass only
// their own constant texts, never outside input.
bool plat_systeme(const char* commande);
// The system's text editor by its full path in the system folder; null
// where there is none (on POSIX, always).
char* plat_editeur();

// The console keyboard, as the C runtime's console key functions give it.
// plat_touche tells whether a key is waiting; plat_litcode reads the next
// code (0 to 255) without echo, waiting for one; an extended key comes as
// two codes, 0 or 224 and then its own. Without a console keyboard (on
// POSIX: unless standard input is a terminal) no key ever waits and a read
// answers -1 at once. A test installs its own pair; nullptr puts the real
// one back.
enum : int32_t { PLAT_SANSCLAVIER = -1, PLAT_AUCUNETOUCHE = 0, PLAT_TOUCHEPRETE = 1 };
int32_t plat_touche();
int32_t plat_litcode();
typedef int32_t (*plat_clavier_fn)();
void plat_setclavier(plat_clavier_fn touche, plat_clavier_fn lit);

// The name of the volume whose root is "x:/"; false when its information
// cannot be read (always so where drives have no letters).
bool plat_volume(char lettre, char*& nom);

// Every byte that the library writes to a file goes through this writer,
// with the contract of fwrite; tests install one that fails part-way.
size_t plat_ecrit(const void* octets, size_t n, FILE* f);

typedef uint32_t (*plat_horloge_fn)();
typedef void (*plat_bip_fn)(uint32_t frequence, uint32_t duree);
typedef int32_t (*plat_boite_fn)(const char* texte, const char* titre, uint32_t drapeaux);
typedef size_t (*plat_ecrivain_fn)(const void* octets, size_t n, FILE* f);
typedef char* (*plat_texte_fn)();  // a heap text, or null

// The hooks; each starts as the real service. Setting one to nullptr puts
// the real service back.
void plat_sethorloge(plat_horloge_fn f);
void plat_setbip(plat_bip_fn f);
void plat_setrepondeur(plat_boite_fn f);
void plat_setecrivain(plat_ecrivain_fn f);
// The program's path and command line as a test wants them seen.
void plat_setcheminmodule(plat_texte_fn f);
void plat_setlignecommande(plat_texte_fn f);
// The sleep, so that tests of a delay need not wait it out.
typedef void (*plat_dort_fn)(uint32_t ms);
void plat_setdort(plat_dort_fn f);

#endif
