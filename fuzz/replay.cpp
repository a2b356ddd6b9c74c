// Replays a corpus through a fuzz target without libFuzzer: every file of
// the folders named on the command line (or every file named) goes once
// through LLVMFuzzerTestOneInput, in name order. The sanitizer tree runs it
// under ctest, so each committed input is checked on every build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool ajoute(const fs::path& p, std::vector<fs::path>& fichiers) {
  std::error_code err;
  if (fs::is_directory(p, err)) {
    for (const auto& e : fs::directory_iterator(p, err)) {
      if (e.is_regular_file(err)) fichiers.push_back(e.path());
    }
    return !err;
  }
  if (!fs::is_regular_file(p, err)) return false;
  fichiers.push_back(p);
  return true;
}

// An exact-size heap copy, as libFuzzer passes it, so that AddressSanitizer
// sees a read one byte past the input.
bool joue(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  std::vector<char> lu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::unique_ptr<uint8_t[]> octets(new uint8_t[lu.size()]);
  std::copy(lu.begin(), lu.end(), octets.get());
  LLVMFuzzerTestOneInput(octets.get(), lu.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> fichiers;
  for (int i = 1; i < argc; ++i) {
    if (!ajoute(argv[i], fichiers)) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
  }
  if (fichiers.empty()) {
    std::fprintf(stderr, "no input to replay\n");
    return 1;
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const auto& p : fichiers) {
    if (!joue(p)) {
      std::fprintf(stderr, "cannot read %s\n", p.string().c_str());
      return 1;
    }
  }
  std::printf("%zu inputs replayed\n", fichiers.size());
  return 0;
}
