/*
 * Runs liste through its operations and compares the whole chain of items with an expected vector
 * after the steps that matter. remplit appends the starting texts and contenu reads them back, so
 * a table row or a script needs only plain strings. Positions given to the list count from 1, and
 * a search answers 0 when it finds nothing. In the scripted tests each step starts from what the
 * step before left, so moving or removing one changes the results expected below it. The callback
 * tests pass plain functions that speak to the test through the file-level variables ordre and
 * verdict, which are set before the call that uses them.
 */
#include "lib/liste.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/chaine.h"
#include "lib/texteplace.h"

namespace {

using textes = std::vector<std::string>;

// Follows the links from tete itself instead of calling nombre or element, so a wrong result from
// those methods cannot hide a badly linked chain. The texts are copied, so the vector stays valid
// after the list changes.
textes contenu(const liste& l) {
  textes r;
  for (maillon* m = l.tete; m; m = m->suivant) r.push_back(m->texte);
  return r;
}

// Appends without emptying first: a test that reuses a list has to call vide or remove the items
// before it fills it again.
void remplit(liste& l, const textes& t) {
  for (const std::string& s : t) l.ajoute(s.c_str());
}

TEST(Liste, AjoutsEtPrises) {
  liste l;
  EXPECT_TRUE(l.estvide());
  EXPECT_EQ(l.mode, 0);
  EXPECT_EQ(l.drapeau, 0);
  l.ajoute("b");
  // A null second part is accepted and adds nothing to the text. ajoute3 on the next line also
  // makes one item, "def", and not three.
  l.ajoute2("c", nullptr);
  l.ajoute3("d", "e", "f");
  l.ajoutevide();
  l.ajoutetete("a");
  // The list takes over this buffer: the item must hold the very same pointer, and the test
  // therefore does not free it.
  char* pris = copiech("g");
  EXPECT_EQ(l.ajouteprend(pris)->texte, pris);
  char* tete = copiech("0");
  EXPECT_EQ(l.ajouteteteprend(tete)->texte, tete);
  EXPECT_EQ(contenu(l), textes({"0", "a", "b", "c", "def", "", "g"}));
  EXPECT_EQ(l.nombre(), 7);
  EXPECT_TRUE(l.nonvide());
  // The plain form copies, so the item's pointer must differ from the caller's. A literal could
  // not be handed over for the list to free.
  const char* source = "copie";
  EXPECT_NE(l.ajoute(source)->texte, source);
  l.vide();
  EXPECT_EQ(l.tete, nullptr);
}

// Presence is judged without regard to case, and the spelling already in the list stays. The
// ajoute forms put a new text at the end, the insere forms at its sorted place: with "abc" and "x"
// present, "b" and then "c" land between them.
TEST(Liste, AjoutsSiAbsent) {
  liste l;
  EXPECT_TRUE(l.ajoutesiabsent("abc"));
  EXPECT_FALSE(l.ajoutesiabsent("ABC"));
  // The buffer is handed over whether or not the text is accepted; the test keeps no pointer to
  // it.
  EXPECT_FALSE(l.ajoutesiabsentprend(copiech("aBc")));
  EXPECT_TRUE(l.ajoutesiabsentprend(copiech("x")));
  EXPECT_EQ(l.inseresiabsent("ABC"), 0);
  EXPECT_EQ(l.inseresiabsent("b"), 1);
  EXPECT_EQ(l.inseresiabsentprend(copiech("X")), 0);
  EXPECT_EQ(l.inseresiabsentprend(copiech("c")), 1);
  EXPECT_EQ(contenu(l), textes({"abc", "b", "c", "x"}));
}

// The new item takes position n and pushes the rest back. With three items, 4 and 9 both append
// and 0 acts as 1, so no position is refused. On an empty list position 5 simply gives the only
// item.
TEST(Liste, InsertionsParPosition) {
  struct cas {
    int32_t n;
    textes apres;
  };
  const cas table[] = {
      {1, {"x", "a", "b", "c"}}, {2, {"a", "x", "b", "c"}}, {3, {"a", "b", "x", "c"}},
      {4, {"a", "b", "c", "x"}}, {9, {"a", "b", "c", "x"}}, {0, {"x", "a", "b", "c"}},
  };
  for (const cas& c : table) {
    liste l;
    remplit(l, {"a", "b", "c"});
    EXPECT_STREQ(l.insere(c.n, "x")->texte, "x");
    EXPECT_EQ(contenu(l), c.apres) << c.n;
  }
  liste vide;
  vide.insereprend(5, copiech("seul"));
  EXPECT_EQ(contenu(vide), textes({"seul"}));
}

// An item goes in front of those it compares equal to, so "b", "a", "B" ends as "a", "B", "b".
// Mode 0 compares character by character and puts "a10" before "a9"; mode 1 compares runs of
// digits by value and puts "a9" first. There "x2" and "x02" are equal, and the later "x02" comes
// first. Case is ignored in both modes.
TEST(Liste, InsertionTrieeAvantLesEgaux) {
  struct cas {
    int16_t mode;
    textes entree, triee;
  };
  const cas table[] = {
      {0, {"b", "a", "B"}, {"a", "B", "b"}},         {0, {"a10", "a9", "A1"}, {"A1", "a10", "a9"}},
      {1, {"a10", "a9", "A1"}, {"A1", "a9", "a10"}}, {1, {"x2", "x02", "x10"}, {"x02", "x2", "x10"}},
      {7, {"a", "b", "c"}, {"c", "b", "a"}},         {0, {"é", "z", "E"}, {"E", "z", "é"}},
  };
  for (const cas& c : table) {
    liste l;
    l.fixemode(c.mode);
    for (const std::string& s : c.entree) l.inseretri(s.c_str());
    EXPECT_EQ(contenu(l), c.triee) << c.mode;
    EXPECT_TRUE(l.esttriee());
  }
}

// Equal items come out in the reverse of their order of arrival: "x", "y", "X" gives "X", "x",
// "y". A stable sort put in place of this one would fail here. Empty and one-item lists must pass
// through unchanged.
TEST(Liste, TrieInverseLesEgaux) {
  struct cas {
    int16_t mode;
    textes entree, triee;
  };
  const cas table[] = {
      {0, {"x", "y", "X"}, {"X", "x", "y"}},
      {0, {"b", "A", "a"}, {"a", "A", "b"}},
      {1, {"p10", "p9", "P9"}, {"P9", "p9", "p10"}},
      {3, {"a", "b", "c"}, {"c", "b", "a"}},
      {0, {"seul"}, {"seul"}},
      {0, {}, {}},
  };
  for (const cas& c : table) {
    liste l;
    l.fixemode(c.mode);
    remplit(l, c.entree);
    l.trie();
    EXPECT_EQ(contenu(l), c.triee) << c.mode;
  }
  liste l;
  remplit(l, {"b", "a", "B", "c", "A"});
  EXPECT_FALSE(l.esttriee());
  // Sorting first gives A, a, B, b, c, as the later of two equals comes first. The first of each
  // run is then kept, so the spelling that survives is the one added last.
  l.trieunique();
  EXPECT_EQ(contenu(l), textes({"A", "B", "c"}));
  EXPECT_TRUE(l.esttriee());
}

// The sort gives the order of sorted insertions made one after another, in
// every mode, on texts built to hold many equal pairs: case, leading zeros,
// and long texts made of long runs of one letter, as long names are.
TEST(Liste, TrieCommeDesInsertionsSuccessives) {
  // The order of this table matters: the first twelve pieces are the short ones and the last four
  // the long runs, and the draw below picks from twelve or from all sixteen.
  static const char* const morceaux[] = {"a",
                                         "A",
                                         "b",
                                         "0",
                                         "00",
                                         "1",
                                         "01",
                                         "9",
                                         "10",
                                         "é",
                                         "_",
                                         "",
                                         "aaaaaaaaaaaaaaaaaaaa",
                                         "AAAAAAAAAAAAAAAAAAAAA",
                                         "bbbbbbbbbbbbbbbbbbbbbbbbb",
                                         "BBBBBBBBBBBBBBBBBBBB:AB"};
  // A fixed seed, declared outside the loops, gives the same sequence on each run, so a failure
  // reported by mode and try can be reproduced. The product wraps, as unsigned arithmetic allows.
  uint32_t etat = 12345;
  auto tire = [&](uint32_t n) {
    etat = etat * 1664525u + 1013904223u;
    // The low eight bits are dropped because in a generator of this kind, modulo a power of two,
    // the lowest bits repeat after very few draws.
    return (etat >> 8) % n;
  };
  for (int16_t mode : {0, 1, 2}) {
    for (int essai = 0; essai < 200; ++essai) {
      textes entree;
      const uint32_t nb = tire(40);
      for (uint32_t k = 0; k < nb; ++k) {
        std::string t;
        // Short texts in the first half of the tries, long ones after.
        const bool longs = essai >= 100;
        // A short text has 0 to 3 pieces and a long one 2 to 7. Empty texts can therefore occur in
        // the first half, and so can lists with no item, since nb may be 0.
        for (uint32_t p = tire(longs ? 6 : 4) + (longs ? 2 : 0); p > 0; --p) t += morceaux[tire(longs ? 16 : 12)];
        entree.push_back(t);
      }
      liste triee, inseree;
      triee.fixemode(mode);
      inseree.fixemode(mode);
      remplit(triee, entree);
      triee.trie();
      for (const std::string& s : entree) inseree.inseretri(s.c_str());
      // Stops at the first difference, because one wrong comparison would otherwise repeat over
      // hundreds of tries.
      ASSERT_EQ(contenu(triee), contenu(inseree)) << "mode " << mode << ", essai " << essai;
    }
  }
}

// indice wants the whole item, so "ab" does not find "Abc", while indicedebut accepts a beginning
// and skips leading blanks, which is how "ke" finds "  key=1". Both ignore case. An empty text
// finds nothing, even though item 1 is empty.
TEST(Liste, Recherches) {
  liste l;
  remplit(l, {"", "  key=1", "Abc", "xyz"});
  EXPECT_EQ(l.indice(""), 0);
  EXPECT_EQ(l.indicedebut(""), 0);
  EXPECT_EQ(l.indice("ABC"), 3);
  EXPECT_EQ(l.indice("ab"), 0);
  EXPECT_EQ(l.indicedebut("ke"), 2);
  EXPECT_EQ(l.indicedebut("AB"), 3);
  // The letter picks the kind of match: X the whole item, D its beginning, M any part of it. An
  // unknown letter such as Q finds nothing, even for a text that is present.
  EXPECT_EQ(l.cherche("abc", 'X'), 3);
  EXPECT_EQ(l.cherche("KEY", 'D'), 2);
  EXPECT_EQ(l.cherche("Y=", 'M'), 2);
  EXPECT_EQ(l.cherchecontient("YZ"), 4);
  EXPECT_EQ(l.cherche("abc", 'Q'), 0);
  liste vide;
  EXPECT_EQ(vide.indice("a"), 0);
}

TEST(Liste, LectureEtChangementsParPosition) {
  liste l;
  remplit(l, {"  a  ", "bXb", "c"});
  EXPECT_STREQ(l.element(3), "c");
  EXPECT_EQ(l.element(0), nullptr);
  EXPECT_EQ(l.element(4), nullptr);
  // The new text is the item's own, and two lines below it starts inside the item. The copy must
  // be made before the old text is freed, or it would read released memory.
  l.remplace(3, l.element(3));
  EXPECT_STREQ(l.element(3), "c");
  l.remplace(2, l.element(2) + 1);
  EXPECT_STREQ(l.element(2), "Xb");
  // Past the end nothing happens; the content check further down still finds three items.
  l.remplace(4, "rien");
  l.trimgauche(1);
  EXPECT_STREQ(l.element(1), "a  ");
  l.trimdroite(1);
  EXPECT_STREQ(l.element(1), "a");
  l.remplace(2, "bXbx");
  // The search ignores case, so the first "x" of "bXbx" is the capital in second place.
  l.remplacepremier(2, "x", "-");
  EXPECT_STREQ(l.element(2), "b-bx");
  // Each "b" of "b-bx" becomes "bb". The inserted text is not searched again, as it contains what
  // is being replaced and the work would not end.
  l.remplacetous(2, "B", "bb");
  EXPECT_STREQ(l.element(2), "bb-bbx");
  // Pads with blanks up to the width given. A text already longer than that, as in the next call,
  // is left whole and not cut.
  l.complete(3, 3);
  EXPECT_STREQ(l.element(3), "c  ");
  l.complete(3, 1);
  EXPECT_STREQ(l.element(3), "c  ");
  l.echange(1, 3);
  EXPECT_EQ(contenu(l), textes({"c  ", "bb-bbx", "a"}));
  // If either position is outside the list neither item moves, so the content stays as checked
  // just before.
  l.echange(1, 4);
  l.echange(0, 2);
  EXPECT_EQ(contenu(l), textes({"c  ", "bb-bbx", "a"}));
  // A lent item may be changed in place.
  l.element(3)[0] = 'A';
  EXPECT_STREQ(l.element(3), "A");
}

TEST(Liste, Suppressions) {
  liste l;
  remplit(l, {"a", "b", "c"});
  l.supprime(0);
  l.supprime(4);
  EXPECT_EQ(l.nombre(), 3);
  l.supprime(2);
  EXPECT_EQ(contenu(l), textes({"a", "c"}));
  l.supprimedernier();
  l.supprime(1);
  EXPECT_EQ(l.tete, nullptr);
  l.supprimedernier();
  // An empty list still gives a text of its own, empty and not null, so the caller can read it and
  // must free it as in the full case.
  char* t = l.prendpremier();
  EXPECT_STREQ(t, "");
  liberemem(t);
  remplit(l, {"x", "y", "z"});
  t = l.prendpremier();
  EXPECT_STREQ(t, "x");
  liberemem(t);
  chaine c;
  // Items leave from the head, so "y" comes before "z", the order in which they were added.
  l.depile(c);
  EXPECT_STREQ(c.texte(), "y");
  char tampon[8];
  // No size is passed, so the buffer must have room for the item and its final zero.
  l.depilebuf(tampon);
  EXPECT_STREQ(tampon, "z");
  // On an empty list the receiving text is emptied, not left with the "y" of the earlier call.
  l.depile(c);
  EXPECT_STREQ(c.texte(), "");
}

TEST(Liste, NettoyagesDesVidesEtDoublons) {
  liste l;
  remplit(l, {"", "a", "", "", "b", "", ""});
  // Each run of empty items shrinks to one, which leaves three of them here.
  l.otevidesdoubles();
  EXPECT_EQ(contenu(l), textes({"", "a", "", "b", ""}));
  // The result is the number of items left, 2, and not the number taken out, which is 3.
  EXPECT_EQ(l.otevides(), 2);
  EXPECT_EQ(contenu(l), textes({"a", "b"}));
  l.vide();
  remplit(l, {"a", "A", "a", "b", "a", "B"});
  // Only neighbours are compared, without regard to case, and the first of a run stays. The later
  // "a" and "B" remain because another item stands between them and their doubles.
  l.otedoublons();
  EXPECT_EQ(contenu(l), textes({"a", "b", "a", "B"}));
}

// inverseplage clips its bounds to the list: -3 to 2 works on items 1 and 2, and 4 to 99 on items
// 4 and 5. Equal bounds change nothing.
TEST(Liste, Inversions) {
  liste l;
  remplit(l, {"1", "2", "3", "4", "5"});
  l.inverse();
  EXPECT_EQ(contenu(l), textes({"5", "4", "3", "2", "1"}));
  l.inverseplage(-3, 2);
  EXPECT_EQ(contenu(l), textes({"4", "5", "3", "2", "1"}));
  l.inverseplage(4, 99);
  EXPECT_EQ(contenu(l), textes({"4", "5", "3", "1", "2"}));
  l.inverseplage(3, 3);
  EXPECT_EQ(contenu(l), textes({"4", "5", "3", "1", "2"}));
}

// Texts in the order majuscule received them. It is added to before the text is changed, so it
// shows "abc" while the list ends with "A", "B", "C".
std::string ordre;
void majuscule(chaine& c) {
  ordre += c.texte();
  majuscules(c.texte());
}
// Changes the text and then judges it, to show that filtre writes the change back into the items
// it keeps. A nonzero answer removes the item.
int16_t retirea(chaine& c) {
  c.ajoute("!");
  return c.egale("a!") ? 1 : 0;
}
// Emptying b after the join shows in the result which pairs were visited and in what order.
void joinpaire(chaine& a, chaine& b) {
  a.ajoute(b.texte());
  b.vide();
}

TEST(Liste, Rappels) {
  liste l;
  remplit(l, {"a", "b", "c"});
  ordre.clear();
  l.applique(majuscule);
  EXPECT_EQ(ordre, "abc");
  EXPECT_EQ(contenu(l), textes({"A", "B", "C"}));
  l.vide();
  remplit(l, {"a", "b", "c"});
  ordre.clear();
  l.appliqueinverse(majuscule);
  EXPECT_EQ(ordre, "cba");
  l.vide();
  remplit(l, {"a", "b", "a"});
  // Two items go but the answer is 1: it tells that something was removed, not how much.
  EXPECT_EQ(l.filtre(retirea), 1);
  EXPECT_EQ(contenu(l), textes({"b!"}));
  EXPECT_EQ(l.filtre(retirea), 0);
  EXPECT_EQ(contenu(l), textes({"b!!"}));
  l.vide();
  remplit(l, {"a", "b", "c"});
  // The first item meets each later one in turn: "a" takes "b", then "c". Pairs of neighbours
  // would have left "ab", "c" and "".
  l.appliquepaires(joinpaire);
  EXPECT_EQ(contenu(l), textes({"abc", "", ""}));
}

// The answer toujours gives for every pair. It is a global because the callback is a plain
// function and cannot carry the case with it.
int16_t verdict;
int16_t toujours(chaine&, chaine&) { return verdict; }

// Verdict 1 drops the first of a pair, so only the last item survives; 2 drops the second, so only
// the first survives. 3 and 5 drop both: an even count leaves nothing and an odd one leaves its
// first item, "a" out of a, b, c. The result is 0 when nothing was removed, as with a single item,
// which has no pair, and 1 otherwise.
TEST(Liste, FiltrepairesSelonLeVerdict) {
  struct cas {
    int16_t verdict;
    textes entree, sortie;
    int16_t retire;
  };
  const cas table[] = {
      {0, {"a", "b", "c"}, {"a", "b", "c"}, 0}, {2, {"a", "a", "a"}, {"a"}, 1},
      {1, {"a", "b", "c"}, {"c"}, 1},           {3, {"a", "b", "c"}, {"a"}, 1},
      {3, {"a", "b", "c", "d"}, {}, 1},         {5, {"1", "2", "3", "4", "5", "6"}, {}, 1},
      {5, {"1", "2", "3", "4", "5"}, {"1"}, 1}, {2, {"seul"}, {"seul"}, 0},
  };
  for (const cas& c : table) {
    liste l;
    remplit(l, c.entree);
    verdict = c.verdict;
    EXPECT_EQ(l.filtrepaires(toujours), c.retire) << c.verdict;
    EXPECT_EQ(contenu(l), c.sortie) << c.verdict;
  }
}

TEST(Liste, EntreListes) {
  liste a, b;
  remplit(a, {"1", "2"});
  remplit(b, {"3", "4"});
  a.transfere(b);
  EXPECT_EQ(contenu(a), textes({"1", "2", "3", "4"}));
  EXPECT_TRUE(b.estvide());
  // A list given to itself must come out unchanged, where a blind move would tie the chain into a
  // ring.
  a.transfere(a);
  EXPECT_EQ(a.nombre(), 4);
  b.copie(a);
  EXPECT_EQ(contenu(b), contenu(a));
  // Each list has to own its texts, or both would free the same one.
  EXPECT_NE(b.element(1), a.element(1));
  // Copying appends, so a list copied onto itself doubles from 4 to 8. The walk must stop at the
  // old end, since it is adding to the chain it reads.
  b.copie(b);
  EXPECT_EQ(b.nombre(), 8);
  a.deplace(b, 2);
  EXPECT_EQ(contenu(a), textes({"1", "3", "4"}));
  EXPECT_STREQ(b.element(9), "2");
  a.deplace(b, 7);
  EXPECT_EQ(a.nombre(), 3);
  // Within one list the item moves to the end: 1, 3, 4 becomes 3, 4, 1.
  a.deplace(a, 1);
  EXPECT_EQ(contenu(a), textes({"3", "4", "1"}));
  maillon* ailleurs = nullptr;
  // The whole chain changes hands without a copy. The second call gives it back and leaves
  // ailleurs null, so no item stays outside a list.
  a.echangetete(ailleurs);
  EXPECT_TRUE(a.estvide());
  a.echangetete(ailleurs);
  EXPECT_EQ(contenu(a), textes({"3", "4", "1"}));
  EXPECT_EQ(ailleurs, nullptr);
}

// Bit 1 selects the items found in autre, ignoring case, and without it those absent from it. Bit
// 2 also removes them from the list, and bit 4 keeps doubles out of the output: with 5, "b", "d",
// "b" counts 3 but gives two texts. The output runs from the end of the list to its start, hence
// "c" before "a".
TEST(Liste, Selection) {
  liste autre;
  remplit(autre, {"B", "d"});
  struct cas {
    int16_t drapeaux;
    bool avecsortie;
    int16_t nombre;
    textes reste, sortie;
  };
  const cas table[] = {
      {1, false, 3, {"a", "b", "c", "d", "b"}, {}},
      {3, false, 3, {"a", "c"}, {}},
      {1, true, 3, {"a", "b", "c", "d", "b"}, {"b", "d", "b"}},
      {0, true, 2, {"a", "b", "c", "d", "b"}, {"c", "a"}},
      {2, true, 2, {"b", "d", "b"}, {"c", "a"}},
      {5, true, 3, {"a", "b", "c", "d", "b"}, {"b", "d"}},
  };
  for (const cas& c : table) {
    liste l, sortie;
    remplit(l, {"a", "b", "c", "d", "b"});
    EXPECT_EQ(l.selectionne(c.drapeaux, autre, c.avecsortie ? &sortie : nullptr), c.nombre);
    EXPECT_EQ(contenu(l), c.reste) << c.drapeaux;
    EXPECT_EQ(contenu(sortie), c.sortie) << c.drapeaux;
  }
}

TEST(Liste, TextesAVirgules) {
  liste l;
  l.ajoute("x");
  // Replaces the former content and trims the blanks around an item. The last comma closes "c" and
  // opens no fifth item, while the two in a row do give an empty one.
  l.decoupe("a, b,,c,");
  EXPECT_EQ(contenu(l), textes({"a", "b", "", "c"}));
  chaine c;
  l.jointcopie(c);
  EXPECT_STREQ(c.texte(), "a,b,,c,");
  EXPECT_EQ(l.nombre(), 4);
  c.affecte("avant");
  // Unlike jointcopie, this empties the list. Both overwrite what the text held before, here
  // "avant".
  l.joint(c);
  EXPECT_STREQ(c.texte(), "a,b,,c,");
  EXPECT_TRUE(l.estvide());
  l.joint(c);
  EXPECT_STREQ(c.texte(), "");
  l.decoupe("   ");
  EXPECT_TRUE(l.estvide());
  l.decoupe(",");
  EXPECT_EQ(contenu(l), textes({""}));
  // The text to split belongs to an item of this very list, so it must be read before the items
  // are freed. The same holds for "p,q" below.
  l.decoupe(l.element(1));
  EXPECT_TRUE(l.estvide());
  l.ajoute("p,q");
  l.decoupe(l.element(1));
  EXPECT_EQ(contenu(l), textes({"p", "q"}));
}

TEST(Liste, Mesures) {
  liste l;
  EXPECT_EQ(l.longueurmax(), 0);
  EXPECT_EQ(l.longueurtotale(1), 0);
  remplit(l, {"ab", "", "abcd"});
  EXPECT_EQ(l.longueurmax(), 4);
  // A nonzero argument counts one more character per item, as for a separator: 2 + 0 + 4 is 6, and
  // three items make it 9.
  EXPECT_EQ(l.longueurtotale(1), 9);
  EXPECT_EQ(l.longueurtotale(0), 6);
  remplacecarliste(l, 'b', 'X');
  EXPECT_EQ(contenu(l), textes({"aX", "", "aXcd"}));
}

}  // namespace
