// Writes the arguments it received after its own name into "args.txt" of
// the current folder: their count on the first line, then each one between
// "<" and ">" on a line of its own.
#include <cstdio>

int main(int argc, char** argv) {
  FILE* f = std::fopen("args.txt", "wb");
  if (!f) return 1;
  std::fprintf(f, "%d\n", argc - 1);
  for (int i = 1; i < argc; ++i) std::fprintf(f, "<%s>\n", argv[i]);
  return std::fclose(f) == 0 ? 0 : 1;
}
