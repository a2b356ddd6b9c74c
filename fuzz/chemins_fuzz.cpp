// File paths as the program receives them, from any bytes: drive letters,
// both slashes, dots, blanks, long names. Each input goes through the path
// routines, then names the old copy that the executable-name rule is told
// to delete: the program's file and a copy of it lie in a scratch folder,
// so that the rule's delete branch runs for real.
//
// Input: one flag byte, then the path. Flag bits 0 and 1 give the copy
// made under the path's name beside the program: 0 none, 1 the same bytes,
// 2 other bytes, 3 a second name of the program's own file.
//
// Besides surviving: the parts of a path are what the path object promises
// (a unit of at most seven chars without small letters, a folder ending
// with "/", no "\" anywhere, a name without "." and without blanks at its
// ends, an extension beginning with "."), a composed path holds no doubled
// "/" and no "..", and the rule deletes the copy exactly when the command
// line names it as a plain ".exe" file of the folder other than the
// program, with the program's bytes; nothing else in the folder changes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "fuzz/fuzz_aide.h"
#include "lib/chaine.h"
#include "lib/chemin.h"
#include "lib/compare.h"
#include "lib/initlib.h"
#include "lib/nomexe.h"
#include "lib/plateforme.h"

namespace fs = std::filesystem;

namespace {

void propre(const char* compose, const char* quoi) {
  verifie(!std::strstr(compose, "//") && !std::strstr(compose, ".."), quoi, compose);
}

// A name given as a file name keeps what it holds: only a parsed path has
// no "\" left in its name.
void verifieparties(const chemin& c, const char* p, bool parse) {
  verifie(std::strlen(c.unite) <= 7, "a unit longer than seven chars", p);
  if (parse)
    for (const char* u = c.unite; *u; ++u) verifie(!(*u >= 'a' && *u <= 'z'), "a small letter in the unit", p);
  verifie(!std::strchr(c.rep.texte(), '\\'), "a \\ left in the folder", p);
  if (parse)
    for (const chaine* t : {&c.nom, &c.ext}) verifie(!std::strchr(t->texte(), '\\'), "a \\ left in a part", p);
  verifie(c.rep.estvide() || c.rep.texte()[c.rep.longueur() - 1] == '/', "a folder without its final /", p);
  verifie(!std::strchr(c.nom.texte(), '.'), "a . in the name", p);
  const int16_t n = c.nom.longueur();
  verifie(n == 0 || (c.nom.texte()[0] != ' ' && c.nom.texte()[n - 1] != ' '), "blanks around the name", p);
  // An extension set as it stands may keep blanks before its ".".
  const char* ext = c.ext.texte();
  while (!parse && *ext == ' ') ++ext;
  verifie(c.ext.estvide() || *ext == '.', "an extension without its .", p);
}

void routines(const std::string& texte) {
  const char* p = texte.c_str();
  chemin c;
  c.decompose(p);
  verifieparties(c, p, true);
  verifie(c.lecteur() == c.unite[0], "the drive letter is not the unit's", p);
  chaine out;
  for (const char* format : {"URFX", "FX", "RF", "UR", "X", "ufrx", " U R F X ", "XFRU", "Q"}) {
    c.compose(format, out);
    propre(out.texte(), "compose");
  }
  for (int16_t type = 0; type <= 5; ++type) {
    c.composetype(type, out);
    propre(out.texte(), "composetype");
    if (type == 0 || type == 5) verifie(out.estvide(), "an unknown type composes something", p);
  }
  nomfichier(out, p);
  verifie(!std::strchr(out.texte(), '/') && !std::strchr(out.texte(), '\\'), "a folder in the file name", p);
  nomrep(out, p);
  verifie(out.estvide() || out.texte()[out.longueur() - 1] != '/', "a folder part ending with /", p);
  chaine dossier, reste;
  dossier.affecte(p);
  reste.affecte(p);
  const bool barre = std::strchr(p, '/') != nullptr;
  coupechemin(dossier, reste);
  if (barre) verifie(!std::strchr(reste.texte(), '/'), "a folder left in the cut path", p);

  chemin d;
  d.fixerep(p);
  d.fixenom(p);
  d.fixeext(p);
  verifieparties(d, p, false);
  // Numbered names are only looked for in a folder of the scratch area.
  chemin libre;
  libre.fixerep((dossierscratch() + "/libres").c_str());
  const int16_t k = libre.premierlibre(p, out);
  verifie(k >= 1 && k <= 32759, "no free numbered name in an empty folder", p);
}

// The folder as names and contents.
std::map<std::string, std::string> contenu(const fs::path& dossier) {
  std::map<std::string, std::string> m;
  std::error_code e;
  for (const auto& f : fs::directory_iterator(dossier, e)) {
    std::string octets;
    if (FILE* h = std::fopen(f.path().string().c_str(), "rb")) {
      for (int ch = std::fgetc(h); ch != EOF; ch = std::fgetc(h)) octets += static_cast<char>(ch);
      std::fclose(h);
    }
    m[f.path().filename().string()] = octets;
  }
  return m;
}

std::string module, ligne;
char* litmodule() { return copiech(module.c_str()); }
char* litligne() { return copiech(ligne.c_str()); }
void sanssommeil(uint32_t) {}

void ecrisfichier(const fs::path& p, const char* octets) {
  if (FILE* f = std::fopen(p.string().c_str(), "wb")) {
    std::fputs(octets, f);
    std::fclose(f);
  }
}

// The name the rule reads after "killexe=": "\" turned into "/", the
// blanks before it dropped.
std::string nomlu(const std::string& texte) {
  std::string r = texte;
  for (char& c : r)
    if (c == '\\') c = '/';
  return r.substr(std::min(r.find_first_not_of(' '), r.size()));
}

void regle(uint8_t copie, const std::string& nom) {
  const fs::path dossier = fs::path(dossierscratch()) / "regle";
  std::error_code e;
  fs::remove_all(dossier, e);
  fs::create_directories(dossier, e);
  const fs::path programme = dossier / "prog.exe";
  ecrisfichier(programme, "le programme");
  // The copy lies under the name exactly as given, when a file can have it.
  const bool nommable = !nom.empty() && nom.size() < 200 && nom.find('/') == std::string::npos && nom != "." &&
                        nom != ".." && nom != "prog.exe";
  const fs::path cible = dossier / nom;
  if (nommable && copie == 1) ecrisfichier(cible, "le programme");
  if (nommable && copie == 2) ecrisfichier(cible, "autre chose");
  if (nommable && copie == 3) fs::create_hard_link(programme, cible, e);
  const std::map<std::string, std::string> avant = contenu(dossier);
  const bool faite = nommable && copie != 0 && avant.count(nom) > 0;

  module = programme.generic_string();
  ligne = module + " killexe=" + nom;
  plat_setcheminmodule(litmodule);
  plat_setlignecommande(litligne);
  plat_setdort(sanssommeil);
  litcmdline();
  verifie(verifnomexe("prog", false), "the program's own name refused", nom.c_str());
  plat_setdort(nullptr);
  plat_setcheminmodule(nullptr);
  plat_setlignecommande(nullptr);

  const std::string lu = nomlu(nom);
  const bool simple = lu.find_first_of("/:") == std::string::npos;
  const bool efface = faite && copie == 1 && lu == nom && simple && finitpar(lu.c_str(), ".exe");
  std::map<std::string, std::string> attendu = avant;
  if (efface) attendu.erase(nom);
  verifie(contenu(dossier) == attendu, efface ? "the identical copy was not deleted" : "the folder changed",
          nom.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
  texte = texte.substr(0, texte.find('\0'));
  routines(texte);
  regle(data[0] & 3, texte);
  return 0;
}
