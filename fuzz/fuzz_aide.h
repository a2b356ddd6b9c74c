// What every fuzz target shares: a check that stops the run with its reason,
// one scratch folder per process, and the input written as a file there.
#ifndef KUTO_FUZZ_FUZZ_AIDE_H
#define KUTO_FUZZ_FUZZ_AIDE_H

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline void verifie(bool vrai, const char* quoi, const char* texte = nullptr) {
  if (vrai) return;
  if (texte) std::fprintf(stderr, "%s: '%s'\n", quoi, texte);
  else std::fprintf(stderr, "%s\n", quoi);
  std::abort();
}

// One folder per process, so that parallel runs never meet; in memory when
// the system has a memory file system, since every save flushes to the disk.
struct dossierfuzz {
  std::string racine;
  dossierfuzz() {
    char memoire[] = "/dev/shm/kuto-fuzz-XXXXXX";
    char disque[] = "/tmp/kuto-fuzz-XXXXXX";
    const char* d = mkdtemp(memoire);
    if (!d) d = mkdtemp(disque);
    verifie(d != nullptr, "no scratch folder");
    racine = d;
  }
  ~dossierfuzz() {
    std::error_code err;
    std::filesystem::remove_all(racine, err);
  }
  dossierfuzz(const dossierfuzz&) = delete;
  dossierfuzz& operator=(const dossierfuzz&) = delete;
};

inline const std::string& dossierscratch() {
  static dossierfuzz d;
  return d.racine;
}

// The input as a file, for the readers of files.
inline void ecrisfichier(const std::string& chemin, const void* octets, size_t n) {
  FILE* f = std::fopen(chemin.c_str(), "wb");
  verifie(f != nullptr, "cannot write the scratch file");
  if (n) std::fwrite(octets, 1, n, f);
  std::fclose(f);
}

#endif
