// Makes the pictures of the nine rules pages (assets/regles1.bmp to
// regles9.bmp) from the board model's own geometry, through ImageMagick.
//
//   fabregles FOLDER    writes regles1.bmp .. regles9.bmp into FOLDER
//                       (the committed ones: fabregles assets)
#include <cstdio>
#include <string>
#include <vector>

#include "tools/regles/imagesregles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fabregles FOLDER\n");
    return 2;
  }
  std::vector<std::string> fautes;
  const bool ok = fabriqueimages(argv[1], fautes);
  for (const std::string& f : fautes) std::fprintf(stderr, "%s\n", f.c_str());
  if (!ok) return 1;
  for (int16_t n = 1; n <= NBPAGES; ++n) std::printf("%s/%s\n", argv[1], nomimage(n).c_str());
  return 0;
}
