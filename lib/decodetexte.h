// Coded texts: the reader that turns a stored coded text into plain text, and
// the encoder, its exact inverse, which runs at compile time so that only
// the coded bytes are stored. A stored text is written in the source as
// plain text through TEXTECODE, and the build refuses one longer than the
// reader's buffer.
//
// Decoding: each byte is translated from the coded alphabet to the plain one
// (other bytes pass unchanged); the first and the second half are each
// reversed in place; the first n / 2 chars then go to the odd places and
// the others to the even places.
#ifndef KUTO_LIB_DECODETEXTE_H
#define KUTO_LIB_DECODETEXTE_H

#include <cstddef>
#include <cstdint>

class chaine;

// The longest plain text the reader gives back.
constexpr int16_t LONGMAXDECODE = 151;

// The two alphabets, of equal length, each a permutation of the other.
constexpr char alphabetclair[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz,.:%#-";
constexpr char alphabetcode[] = "Hsu-0hQSlX6oY,zCJD381vy.5jFcBVPON2d:n4%gpKR9UxGawebtkLMETI#qfA7iZmWr";

extern char bufdecode[LONGMAXDECODE + 1];

// Lends bufdecode, overwritten by the next call.
char* decodetexte(const char* code);
void decodeetape1(char* t);
void decodeetape2(char* t);
void decodeetape3(char* t);
void decodetable(chaine& clair, chaine& code);

// Other fixed schemes of the family, not used by the game.
void brouille1(chaine& resultat, const char* t);
void brouille2(char* t);
void brouille3(char* t);

// The encoder.
namespace codage {

constexpr char codecar(char c) {
  for (std::size_t i = 0; alphabetclair[i] != 0; ++i)
    if (alphabetclair[i] == c) return alphabetcode[i];
  return c;
}

constexpr void inverse(char* t, std::size_t de, std::size_t a) {
  while (de + 1 < a) {
    --a;
    char c = t[de];
    t[de] = t[a];
    t[a] = c;
    ++de;
  }
}

}  // namespace codage

// A plain literal of n bytes with its final zero fits the reader.
constexpr bool textecodable(std::size_t n) { return n >= 1 && n - 1 <= static_cast<std::size_t>(LONGMAXDECODE); }

template <std::size_t N>
struct textecode {
  char octets[N];
};

// The coded form of a plain literal: undoes the three steps of the reader
// in reverse order.
template <std::size_t N>
constexpr textecode<N> codetexte(const char (&clair)[N]) {
  static_assert(textecodable(N), "coded text longer than the reader's limit");
  constexpr std::size_t n = N - 1;
  textecode<N> r{};
  // The odd places hold the first half of the reordered text.
  std::size_t k = 0;
  for (std::size_t i = 1; i < n; i += 2) r.octets[k++] = clair[i];
  for (std::size_t i = 0; i < n; i += 2) r.octets[k++] = clair[i];
  if (n >= 3) {
    codage::inverse(r.octets, 0, n / 2);
    codage::inverse(r.octets, n / 2, n);
  }
  for (std::size_t i = 0; i < n; ++i) r.octets[i] = codage::codecar(r.octets[i]);
  r.octets[n] = 0;
  return r;
}

// The address of the stored coded bytes of a plain literal; the plain text
// itself is used only at compile time.
#define TEXTECODE(clair)                                \
  ([]() -> const char* {                                \
    static constexpr auto kuto_code = codetexte(clair); \
    return kuto_code.octets;                            \
  }())

#endif
