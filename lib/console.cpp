/*
 * Reads keys by looking first and reading after: a reader takes a code only when one is ready. The
 * waiting forms poll until the state changes, then call the same readers.
 */
#include "lib/console.h"

#include "lib/plateforme.h"
#include "lib/texteplace.h"

namespace {

const uint32_t pause_ms = 10;  // between two looks at the keyboard

const int32_t prefixeetendu = 224, prefixefonction = 0;
const int16_t baseetendu = 4000, basefonction = 1000;

int32_t majcode(int32_t code, bool majuscule) {
  // The unsigned char step keeps folded codes above 127 positive.
  return majuscule ? static_cast<unsigned char>(majcar(static_cast<char>(code))) : code;
}

// The next code of a key already announced; 0 when the console has gone.
int16_t suite(int16_t base) {
  int32_t c = plat_litcode();
  return c < 0 ? 0 : static_cast<int16_t>(base + c);
}

}  // namespace

void attendtouche() {
  while (plat_touche() == PLAT_AUCUNETOUCHE) plat_dort(pause_ms);
}

char litcar(bool majuscule) {
  if (plat_touche() != PLAT_TOUCHEPRETE) return 0;
  int32_t c = plat_litcode();
  return c < 0 ? 0 : static_cast<char>(majcode(c, majuscule));
}

int16_t litcode(bool majuscule) {
  if (plat_touche() != PLAT_TOUCHEPRETE) return 0;
  int32_t c = plat_litcode();
  // Keys in two codes: 224 then 72 gives 4072, 0 then 59 gives 1059.
  if (c == prefixeetendu) return suite(baseetendu);
  if (c == prefixefonction) return suite(basefonction);
  return c < 0 ? 0 : static_cast<int16_t>(majcode(c, majuscule));
}

int16_t litcarmaj(char& c) {
  if (plat_touche() != PLAT_TOUCHEPRETE) return 0;
  int32_t code = plat_litcode();
  if (code < 0) return 0;
  c = majcar(static_cast<char>(code));
  return 1;
}

char attendcar(bool majuscule) {
  attendtouche();
  // The wait may have ended for lack of a keyboard; litcar looks again and then answers 0.
  return litcar(majuscule);
}

int16_t attendcode(bool majuscule) {
  attendtouche();
  return litcode(majuscule);
}
