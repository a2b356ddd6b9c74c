// The coded-text reader on any text, longer than its buffer included.
//
// Besides surviving, the result must be the three steps applied in order to
// the first LONGMAXDECODE chars, so a reordering of the substituted chars of
// the same length, and the buffer must stay terminated.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_aide.h"
#include "lib/decodetexte.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string code(reinterpret_cast<const char*>(data), size);
  std::string attendu = code.c_str();
  if (attendu.size() > static_cast<size_t>(LONGMAXDECODE)) attendu.resize(LONGMAXDECODE);

  std::string substitue = attendu;
  decodeetape1(&substitue[0]);
  attendu = substitue;
  decodeetape2(&attendu[0]);
  decodeetape3(&attendu[0]);

  const char* clair = decodetexte(code.c_str());
  verifie(clair == bufdecode, "the result is not the reader's buffer");
  verifie(bufdecode[LONGMAXDECODE] == 0, "the buffer lost its final zero");
  verifie(attendu == clair, "the result differs from the three steps in order");
  std::string trie = clair;
  std::sort(trie.begin(), trie.end());
  std::sort(substitue.begin(), substitue.end());
  verifie(trie == substitue, "the reorderings lost or added chars");
  return 0;
}
