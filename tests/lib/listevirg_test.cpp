/*
 * Checks a list kept as one text in which a comma closes each item, then the free functions that
 * do the same work on plain texts. fixetexte plants a raw text in contenu, including ones whose
 * last comma is missing, and the tests compare the exact text after each call. Items are matched
 * whole and without regard to case, and positions count from 1. Calls that return a char* hand
 * over a buffer the caller releases with delete[], an empty one when there is no such item.
 */
#include "lib/listevirg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/chaine.h"

namespace {

// Writes the member directly so that no method can add the closing comma first. The list owns
// contenu, so the old text is released and the new one must be a heap copy.
void fixetexte(listevirg& l, const char* t) {
  delete[] l.contenu;
  l.contenu = copiech(t);
}

// The buffer from prend belongs to the caller; it is copied to a string before it is released.
std::string pris(listevirg& l) {
  char* t = l.prend();
  std::string r = t;
  delete[] t;
  return r;
}

// ajoute first closes an item left open, so "a" gives "a,b,", while ajoutebrut writes straight
// after it and gives "ab,". Adding an empty text only closes what is there, and leaves an empty
// list empty. The lambdas capture nothing, which lets them convert to the op pointer.
TEST(Listevirg, Ajouts) {
  struct {
    const char* depart;
    void (*op)(listevirg&);
    const char* attendu;
  } cas[] = {
      {"a", [](listevirg& l) { l.ajoute("b"); }, "a,b,"},
      {"a,", [](listevirg& l) { l.ajoute("b"); }, "a,b,"},
      {"", [](listevirg& l) { l.ajoute("b"); }, "b,"},
      {"a", [](listevirg& l) { l.ajoute(""); }, "a,"},
      {"", [](listevirg& l) { l.ajoute(""); }, ""},
      {"a", [](listevirg& l) { l.ajoutebrut("b"); }, "ab,"},
      {"a,b,", [](listevirg& l) { l.ajoutetete("x"); }, "x,a,b,"},
      {"", [](listevirg& l) { l.ajoutetete("x"); }, "x,"},
      {"a,b,", [](listevirg& l) { l.fixe("z"); }, "z,"},
      {"a , B ,c,", [](listevirg& l) { l.ajoutesiabsent("b"); }, "a , B ,c,"},
      {"a,c,", [](listevirg& l) { l.ajoutesiabsent("b"); }, "a,c,b,"},
      {"a,b", [](listevirg& l) { l.termine(); }, "a,b,"},
      {"", [](listevirg& l) { l.termine(); }, ""},
  };
  for (auto& c : cas) {
    listevirg l;
    fixetexte(l, c.depart);
    c.op(l);
    EXPECT_STREQ(l.contenu, c.attendu) << c.depart;
  }
}

TEST(Listevirg, PrendreEtLire) {
  listevirg l;
  fixetexte(l, "one,two,");
  EXPECT_EQ(pris(l), "one");
  EXPECT_STREQ(l.texte(), "two,");
  fixetexte(l, "last");
  // The last item is taken even without its comma, and the list then holds an empty text, not
  // null.
  EXPECT_EQ(pris(l), "last");
  EXPECT_STREQ(l.texte(), "");
  EXPECT_EQ(pris(l), "");
  fixetexte(l, " a ,b,c,");
  chaine c;
  // Blanks around an item are kept when it is taken out, though a search ignores them.
  l.extrait(c);
  EXPECT_STREQ(c.texte(), " a ");
  char tampon[8];
  // No size is passed, so the buffer must be large enough for the item and its final zero.
  l.extraitbuf(tampon);
  EXPECT_STREQ(tampon, "b");
  fixetexte(l, "x,yy,,z,");
  char* t = l.item(2);
  EXPECT_STREQ(t, "yy");
  delete[] t;
  t = l.item(3);
  EXPECT_STREQ(t, "");
  delete[] t;
  // Past the end the answer is an empty text, just as for the empty item 3, so the two cannot be
  // told apart here. It still has to be released.
  t = l.item(9);
  EXPECT_STREQ(t, "");
  delete[] t;
  EXPECT_STREQ(l.texte(), "x,yy,,z,");
  t = l.copie();
  EXPECT_STREQ(t, "x,yy,,z,");
  EXPECT_NE(t, l.contenu);
  delete[] t;
  // Counts the characters, commas included, and not the items.
  EXPECT_EQ(l.longueur(), 8);
}

TEST(Listevirg, CompterChercherSupprimer) {
  // An empty item closed by a comma counts, so "a,,b," has 3 and "," has 1. Blanks after the last
  // comma do not: "a, " has 1 and blanks alone have none.
  struct {
    const char* texte;
    int16_t nombre;
  } nombres[] = {{"a,,b,", 3}, {"a,b", 2}, {"   ", 0}, {"", 0}, {",", 1}, {"a, ", 1}};
  listevirg l;
  for (auto& c : nombres) {
    fixetexte(l, c.texte);
    EXPECT_EQ(l.nombre(), c.nombre) << c.texte;
    EXPECT_EQ(l.estvide(), c.nombre == 0);
    EXPECT_EQ(l.nonvide(), c.nombre > 0);
  }

  struct {
    const char* texte;
    const char* item;
    bool present;
  } presents[] = {{"a,b,", "B", true},   {"ab,", "a", false}, {"  a,b", "A", true},
                  {"x,ab,", "b", false}, {"a,b,", "", false}, {"a,b", "b", true}};
  for (auto& c : presents) {
    fixetexte(l, c.texte);
    EXPECT_EQ(l.contient(c.item), c.present) << c.texte << " / " << c.item;
  }

  // Only the last match goes: "a,b,a," without "a" is "a,b," and not "b,a,". An item that merely
  // contains the text stays, and an empty or absent text changes nothing.
  struct {
    const char* texte;
    const char* item;
    const char* reste;
  } suppressions[] = {{"a,b,a,", "a", "a,b,"},  {"a,b,", "a", "b,"},  {"A,b,", "a", "b,"},  {"ab,b,", "a", "ab,b,"},
                      {"x,ab,b", "b", "x,ab,"}, {"a,b,", "", "a,b,"}, {"a,b,", "c", "a,b,"}};
  for (auto& c : suppressions) {
    fixetexte(l, c.texte);
    l.supprime(c.item);
    EXPECT_STREQ(l.texte(), c.reste) << c.texte << " - " << c.item;
  }
}

TEST(Listevirg, EchangerComparerTransfererVider) {
  listevirg l, m;
  fixetexte(l, "a,bb,c,ddd,");
  // The answer tells which argument names the greater item: 2 as "bb" exceeds "a", then 1 as "ddd"
  // exceeds "c". Equal items give 0.
  EXPECT_EQ(l.compare(1, 2), 2);
  EXPECT_EQ(l.compare(4, 3), 1);
  EXPECT_EQ(l.compare(1, 1), 0);
  // The two items differ in length, so what lies between them has to shift as well.
  l.echange(2, 4);
  EXPECT_STREQ(l.texte(), "a,ddd,c,bb,");
  fixetexte(m, "x,y");
  // "x,y" arrives with its last item closed, and the source is left empty.
  l.transfere(m);
  EXPECT_STREQ(l.texte(), "a,ddd,c,bb,x,y,");
  EXPECT_STREQ(m.texte(), "");
  l.affiche();
  l.vide();
  EXPECT_STREQ(l.texte(), "");
  l.libere();
  EXPECT_EQ(l.contenu, nullptr);
  // libere leaves a null pointer, so an empty text is put back before the object is destroyed.
  l.contenu = chainevide();
}

// The method turns equal items round, "A" then "a" giving "a", "A", and adds the missing last
// comma once there are two items to sort; a lone "z" stays as it is. trieitems works inside the
// caller's buffer, leaves "Apple" before "apple" and keeps the missing comma missing, so the
// length does not change. Empty items come first in both.
TEST(Listevirg, Tris) {
  struct {
    const char* avant;
    const char* apres;
  } objets[] = {{"b,A,a,", "a,A,b,"}, {"b,A,a", "a,A,b,"}, {"z", "z"}, {"", ""}, {"c,,a,", ",a,c,"}};
  for (auto& c : objets) {
    listevirg l;
    fixetexte(l, c.avant);
    l.trie();
    EXPECT_STREQ(l.texte(), c.apres) << c.avant;
  }
  struct {
    const char* avant;
    const char* apres;
  } textes[] = {{"pear,Apple,,apple,fig", ",Apple,apple,fig,pear"},
                {"ab,a,", "a,ab,"},
                {"b,a", "a,b"},
                {"x", "x"},
                {"z,\xE9,a", "\xE9,a,z"},  // bytes 128 and up come first
                {"c,b,a,", "a,b,c,"}};
  for (auto& c : textes) {
    char t[64];
    std::strcpy(t, c.avant);
    trieitems(t);
    EXPECT_STREQ(t, c.apres) << c.avant;
  }
}

TEST(Listevirg, ListesDansDesTextes) {
  EXPECT_TRUE(contientitem("a , b ,c", "b"));
  EXPECT_TRUE(contientitem("a , b ,c", "C"));
  EXPECT_FALSE(contientitem("ab,c", "a"));
  EXPECT_FALSE(contientitem("a,b", ""));
  char* t = copiech("a , b ,c");
  EXPECT_FALSE(ajouteitem(t, "B"));
  EXPECT_STREQ(t, "a , b ,c");
  // Like ajoutebrut, it writes straight after a text whose last item is open, so "d" joins "c".
  EXPECT_TRUE(ajouteitem(t, "d"));
  EXPECT_STREQ(t, "a , b ,cd,");
  delete[] t;
}

}  // namespace
