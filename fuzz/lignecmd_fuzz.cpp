// The command line and the executable-name rule on any input: the program's
// file name and its command line come from the input through the
// platform's hooks, the library reads them (litcmdline), and the rule runs
// without the right to copy. The program's folder is an empty scratch
// folder, so the only file operation the rule can reach is asking whether
// a file of some name exists there: nothing is ever deleted or started.
//
// Input: one flag byte, then the file name, a line end, the command line.
// Flag bit 0 puts the program's path in front of the command line, as the
// system does, bit 1 quotes it; bits 2 and 3 make the path, resp. the
// line, unknown to the system.
//
// Besides surviving, the texts must be what the library promises (no "\"
// left), and the folder must still be empty afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_aide.h"
#include "lib/chaine.h"
#include "lib/initlib.h"
#include "lib/nomexe.h"
#include "lib/plateforme.h"

namespace {

std::string module, ligne;
bool sansmodule, sansligne;

char* litmodule() { return sansmodule ? nullptr : copiech(module.c_str()); }
char* litligne() { return sansligne ? nullptr : copiech(ligne.c_str()); }

bool dossiervide() {
  std::error_code err;
  return std::filesystem::is_empty(dossierscratch(), err) && !err;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t drapeaux = data[0];
  const std::string reste(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t coupure = reste.find('\n');
  std::string nom = reste.substr(0, coupure);
  const std::string args = coupure == std::string::npos ? "" : reste.substr(coupure + 1);
  // The name stays a name in the scratch folder.
  for (char& c : nom)
    if (c == '/' || c == '\\') c = '_';
  module = dossierscratch() + "/" + nom;
  ligne = args;
  if (drapeaux & 1) ligne = ((drapeaux & 2) ? "\"" + module + "\" " : module + " ") + args;
  sansmodule = drapeaux & 4;
  sansligne = drapeaux & 8;

  plat_setcheminmodule(litmodule);
  plat_setlignecommande(litligne);
  litcmdline();
  verifie(std::strchr(cheminexe.texte(), '\\') == nullptr, "a \\ is left in the program's path");
  verifie(std::strchr(argscmd.texte(), '\\') == nullptr, "a \\ is left in the command line");

  verifnomexe("K-U-TO-demo173", false);
  verifnomexe("K-U-TO-demo173.EXE", false);
  verifie(dossiervide(), "the rule created a file");
  plat_setcheminmodule(nullptr);
  plat_setlignecommande(nullptr);
  return 0;
}
