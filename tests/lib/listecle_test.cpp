/*
 * Checks a list whose items read "key=value", with lookups by key, by position and between two
 * lists. Calls by key ignore case and work on the first item that has the key, while those by
 * position give the text as it stands. fixe and its relatives keep a sorted list sorted when they
 * add a key, so the expected order depends on the items already there. de and remplis turn a list
 * into strings and back for the comparisons.
 */
#include "lib/listecle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/chaine.h"

namespace {

typedef std::vector<std::string> items;

// Goes through the public positions, which run from 1 to nombre() inclusive.
items de(const liste& l) {
  items r;
  for (int32_t n = 1; n <= l.nombre(); ++n) r.push_back(l.element(n));
  return r;
}

void remplis(liste& l, const items& v) {
  for (auto& t : v) l.ajoute(t.c_str());
}

// Blanks before the key and just after the equals sign are skipped, those at the end of the value
// are kept: "  Lng=  en " gives "en ". The result is the item's position, or 0.
TEST(Listecle, LireUneValeurParCle) {
  listecle l;
  remplis(l, {"  Lng=  en ", "Lng = fr", "top=-12,5", "vide=", "sans egal", "ver=2"});
  chaine v;
  EXPECT_EQ(l.valeur("lng", v), 1);
  EXPECT_STREQ(v.texte(), "en ");
  EXPECT_EQ(l.valeur("Lng ", v), 2);  // the blank belongs to the key
  EXPECT_STREQ(v.texte(), "fr");
  // Reading the number stops at the comma; an absent key counts as 0.
  EXPECT_EQ(l.valeurint("top"), -12);
  EXPECT_EQ(l.valeurint("absent"), 0);
  EXPECT_EQ(l.valeurint("ver"), 2);
  EXPECT_EQ(l.valeur("vide", v), 4);
  EXPECT_STREQ(v.texte(), "");
  // Filled beforehand to prove that a failed lookup empties the text and does not leave the old
  // value.
  v.affecte("x");
  EXPECT_EQ(l.valeur("absent", v), 0);
  EXPECT_STREQ(v.texte(), "");
  // An item with no equals sign has no key, even when its whole text is the one asked for.
  EXPECT_EQ(l.valeur("sans egal", v), 0);
  // The key is given in two parts, joined to "top".
  EXPECT_EQ(l.valeur2("t", "op", v), 3);
  EXPECT_STREQ(v.texte(), "-12,5");
  EXPECT_TRUE(l.existe("VER"));
  EXPECT_FALSE(l.existe("ve"));
  // Here indice compares the key alone, so "ver" finds "ver=2".
  EXPECT_EQ(l.indice("ver"), 6);
}

TEST(Listecle, FixerInsereEnOrdreOuRemplaceSurPlace) {
  listecle l;
  remplis(l, {"left=3", "ver=2"});
  l.fixe("top", "5");
  EXPECT_EQ(de(l), (items{"left=3", "top=5", "ver=2"}));
  l.fixe("TOP", "7");
  EXPECT_EQ(de(l), (items{"left=3", "TOP=7", "ver=2"}));  // the caller's spelling
  listecle m;
  m.ajoute("ab=1");
  m.fixe("a", "x");
  EXPECT_EQ(de(m), (items{"a=x", "ab=1"}));
  m.fixeint("n", -4);
  m.fixe2("g", "v1", "z");
  EXPECT_EQ(de(m), (items{"a=x", "ab=1", "gv1=z", "n=-4"}));
  // Adds to the number already there, -4 + 10 = 6. A missing key starts from 0, or from an empty
  // text for ajoutevaleur, and is inserted in order.
  m.ajouteint("n", 10);
  m.ajouteint("k", 3);
  m.ajoutevaleur("a", "yz");
  m.ajoutevaleur("b", "q");
  EXPECT_EQ(de(m), (items{"a=xyz", "ab=1", "b=q", "gv1=z", "k=3", "n=6"}));
  m.fixeint("n", 2147483647);
  m.ajouteint("n", 1);  // wraps, as the number reader does
  // Written as a difference because 2147483648 does not fit in an int before the minus sign is
  // applied.
  EXPECT_EQ(m.valeurint("n"), -2147483647 - 1);

  // Only the first item of a key is ever replaced or found.
  listecle d;
  remplis(d, {"k=1", " K=2"});
  EXPECT_EQ(d.compte("k"), 2);
  d.fixe("k", "9");
  EXPECT_EQ(de(d), (items{"k=9", " K=2"}));
  d.supprime("k");
  EXPECT_EQ(de(d), (items{" K=2"}));
  d.supprime("absent");
  // A number is taken as a position, where a text is taken as a key.
  d.supprime(1);
  EXPECT_EQ(d.nombre(), 0);
}

// By position nothing is trimmed, so " a=b " keeps its blank, and only the first equals sign
// separates. For an item without one, valeurn gives the whole text while paire and clen give empty
// ones. valeurn returns the position it was given, even 9 on a list of three.
TEST(Listecle, ParPosition) {
  listecle l;
  remplis(l, {"  cle = a=b ", "sans", "n=-7x"});
  chaine c, v;
  EXPECT_EQ(l.valeurn(1, v), 1);
  EXPECT_STREQ(v.texte(), " a=b ");
  l.clen(1, c);
  EXPECT_STREQ(c.texte(), "  cle ");
  l.paire(1, c, v);
  EXPECT_STREQ(c.texte(), "  cle ");
  EXPECT_STREQ(v.texte(), " a=b ");
  l.valeurn(2, v);
  EXPECT_STREQ(v.texte(), "sans");
  l.paire(2, c, v);
  EXPECT_STREQ(c.texte(), "");
  EXPECT_STREQ(v.texte(), "");
  l.clen(2, c);
  EXPECT_STREQ(c.texte(), "");
  EXPECT_EQ(l.valeurn(9, v), 9);
  EXPECT_STREQ(v.texte(), "");
  EXPECT_EQ(l.valeurintn(3), -7);
  EXPECT_EQ(l.valeurintn(2), 0);
  EXPECT_EQ(l.valeurintn(0), 0);
}

TEST(Listecle, EntreDeuxListes) {
  listecle source;
  remplis(source, {"x=1", "z=3", "w=4"});
  listecle l;
  // The names are trimmed and the empty one is skipped. A key the source lacks, "y", is still
  // created, with an empty value.
  l.copiecles(source, "x, y,, z");
  EXPECT_EQ(de(l), (items{"x=1", "y=", "z=3"}));
  listecle f;
  f.ajoute("z=0");
  // Replaces "z=0" by the source's value and inserts the others in order, whereas copie below
  // keeps the source's own order.
  f.fusionne(source);
  EXPECT_EQ(de(f), (items{"w=4", "x=1", "z=3"}));
  listecle c;
  c.copie(source);
  EXPECT_EQ(de(c), de(source));
  liste p;
  source.prefixe("gv", p);
  // With the arguments in this order the call still appends to p, which keeps the three items of
  // the line before.
  source.prefixe(p, "-");
  EXPECT_EQ(de(p), (items{"gvx=1", "gvz=3", "gvw=4", "-x=1", "-z=3", "-w=4"}));
  listecle s;
  remplis(s, {"a=OUI", "b=non", "c=oui", "oui"});
  // An item with no equals sign is compared as a whole, so the bare "oui" goes too.
  s.supprimevaleur("oui");
  EXPECT_EQ(de(s), (items{"b=non"}));
  s.vide();
  EXPECT_EQ(s.nombre(), 0);
}

}  // namespace
