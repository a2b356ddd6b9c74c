// The executable-name rule and the process launch it uses. Started under
// another name than the expected one, the program copies its own file to
// that name beside it, starts the copy with the command line "killexe="
// and its own file name, and ends; the copy deletes the old file.
#ifndef KUTO_LIB_NOMEXE_H
#define KUTO_LIB_NOMEXE_H

#include <cstdint>

// True when the program runs under the expected name, or when its copy
// under that name was made and started (this process then ends).
bool verifnomexe(const char* nom, bool copie);
// By its full path; an empty command line is passed as none.
bool lanceexe(const char* programme, bool attend, const char* ligne);
// Ends this process (exit code 0) once the program has started; false,
// and nothing ends, when it could not be started.
bool lanceexesortie(const char* programme, const char* ligne);
bool lanceexefin(const char* programme);
// True at once when no file is there; else after the delay the file is
// wiped or removed, and the answer is whether it is gone.
bool effacedifere(const char* chemin, int32_t delai, bool efface);

#endif
