/*
 * Checks two layers of text handling: free functions that return or replace heap texts, and the
 * chaine class, which owns one such text. Many cases sit in tables of inputs and expected texts,
 * and results handed to the caller go through pris, which releases them. A recurring concern is a
 * source lying inside the text being replaced, where the new text must be complete before the old
 * one is freed. The last tests read and write lines through temporary files opened in binary mode,
 * so that line endings reach the code unchanged.
 */
#include "lib/chaine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "lib/plateforme.h"

namespace {

// Takes a heap text over and releases it.
std::string pris(char* t) {
  // The copy has to come before the release, after which the caller's pointer is dead as well.
  std::string s(t);
  liberemem(t);
  return s;
}

// A copy is asked for explicitly through affectechaine, which gives the target a text of its own.
static_assert(!std::is_copy_constructible<chaine>::value, "chaine is never copied whole");
static_assert(!std::is_copy_assignable<chaine>::value, "chaine is never assigned whole");

TEST(TexteTas, Constructeurs) {
  // The functions run while the table is being built, so each row owns its heap text until the
  // loop hands it to pris. A row left out of that loop would leak.
  struct cas {
    char* obtenu;
    const char* attendu;
  };
  // Null parts count as empty and negative counts give an empty text. Positions in superpose start
  // at 1: at 0 the X of "XY" falls before the text and the Y covers the "a", giving "Ybc", while
  // at 5 the two-letter "ab" is first padded with two blanks.
  const cas table[] = {
      {copiech(nullptr), ""},
      {duptexte("abc"), "abc"},
      {concat2("ab", nullptr), "ab"},
      {concat3(nullptr, "b", "c"), "bc"},
      {concat6("a", "b", nullptr, "d", "e", "f"), "abdef"},
      {chainevide(), ""},
      {allouech(-4), ""},
      {repetecar(3, 'x'), "xxx"},
      {repetecar(-1, 'x'), ""},
      {blancs(2), "  "},
      {repetetexte(3, "ab"), "ababab"},
      {repetetexte(0, "ab"), ""},
      {remplacecopie("aXbx", "x", "yy"), "ayybx"},
      {remplacecopie("abc", "", "yy"), "abc"},
      {remplacecopie("abc", "z", "yy"), "abc"},
      {superpose("abc", 2, "XY"), "aXY"},
      {superpose("abc", 3, "XYZ"), "abXYZ"},
      {superpose("abc", 0, "XY"), "Ybc"},
      {superpose("abc", -3, "XY"), "abc"},
      {superpose("ab", 5, "X"), "ab  X"},
      {copiegauche("abc", 2), "ab"},
      {copiegauche("abc", 9), "abc"},
      {copiegauche(nullptr, 2), ""},
      {copiedroite("abcdef", 2), "ef"},
      {copiedroite("ab", 5), "ab"},
      {copiedroite(nullptr, 2), ""},
  };
  for (const cas& c : table) EXPECT_EQ(pris(c.obtenu), c.attendu);
}

TEST(TexteTas, NewitemcarCoupeAuSeparateur) {
  // The buffer is cut in place: each call takes the item with its separator and moves the rest to
  // the front. The item is trimmed but the rest is not, hence the blank kept in " reste ;x". An
  // exhausted buffer still yields an empty heap text, which must be released too.
  char tampon[32] = "  a b ; reste ;x";
  EXPECT_EQ(pris(newitemcar(tampon, ';')), "a b");
  EXPECT_STREQ(tampon, " reste ;x");
  EXPECT_EQ(pris(newitemcar(tampon, ';')), "reste");
  EXPECT_EQ(pris(newitemcar(tampon, ';')), "x");
  EXPECT_STREQ(tampon, "");
  EXPECT_EQ(pris(newitemcar(tampon, ';')), "");
}

TEST(TexteTas, EmplacementsConstruisentAvantDeLiberer) {
  char* s = copiech("ab");
  // Source and target are the same text here, so freeing the old one first would make the function
  // read released memory.
  ajoute(s, s);
  EXPECT_STREQ(s, "abab");
  assigne(s, s + 1);
  EXPECT_STREQ(s, "bab");
  ajoute3(s, "-", s, nullptr);
  EXPECT_STREQ(s, "bab-bab");
  recopie(s);
  EXPECT_STREQ(s, "bab-bab");
  videch(s);
  EXPECT_STREQ(s, "");
  char* autre = copiech("x");
  // The pointer itself changes hands, so autre must not be released separately. Adopting the text
  // already held has to leave it alive.
  adopte(s, autre);
  EXPECT_EQ(s, autre);
  adopte(s, s);
  EXPECT_STREQ(s, "x");
  // Setting the pointer to null is what makes the second call below harmless.
  libere(s);
  EXPECT_EQ(s, nullptr);
  libere(s);
  liberemem(nullptr);
}

TEST(TexteTas, RemplacementsIgnorentLaCasse) {
  struct cas {
    const char *texte, *cherche, *remplacement, *premier, *tous;
  };
  // The search goes on after the inserted text: "aaa" with "a" replaced by "aa" ends at six
  // letters instead of growing without end. An empty search text changes nothing.
  const cas table[] = {
      {"aaa", "a", "aa", "aaaa", "aaaaaa"}, {"xAa", "A", "b", "xba", "xbb"},   {"abc", "", "z", "abc", "abc"},
      {"abc", "d", "z", "abc", "abc"},      {"aXbXc", "x", "", "abXc", "abc"},
  };
  for (const cas& c : table) {
    char* s = copiech(c.texte);
    remplacepremier(s, c.cherche, c.remplacement);
    EXPECT_STREQ(s, c.premier) << c.texte;
    assigne(s, c.texte);
    remplacetous(s, c.cherche, c.remplacement);
    EXPECT_STREQ(s, c.tous) << c.texte;
    libere(s);
  }
}

TEST(TexteTas, Jonctions) {
  struct cas {
    const char *gauche, *droite, *blanc, *virgule;
  };
  // Blanks at the junction and at the outer ends go first. A separator needs something on its
  // left, so an empty left part adds none, and a comma already there is not doubled. With an empty
  // right part joinblanc drops the separator, but joinvirgule keeps it: " a " becomes "a,".
  const cas table[] = {
      {"a  ", "  b", "a b", "a,b"}, {"a,", "b", "a, b", "a,b"}, {"", "b", "b", "b"},
      {"  ", " b ", "b", "b"},      {" a ", "", "a", "a,"},
  };
  for (const cas& c : table) {
    char* s = copiech(c.gauche);
    joinblanc(s, c.droite);
    EXPECT_STREQ(s, c.blanc) << c.gauche;
    assigne(s, c.gauche);
    joinvirgule(s, c.droite);
    EXPECT_STREQ(s, c.virgule) << c.gauche;
    libere(s);
  }
}

TEST(TexteTas, CopiesDansUnTampon) {
  char t[40];
  // A null source must still write the ending zero. The buffer's size is not passed to these
  // functions, so the caller has to provide enough room.
  EXPECT_EQ(copietexte(t, nullptr), t);
  EXPECT_STREQ(t, "");
  EXPECT_STREQ(copiecat2(t, "a", "b"), "ab");
  EXPECT_STREQ(copiecat3(t, "a", nullptr, "c"), "ac");
  EXPECT_STREQ(copiecat4(t, "a", "b", "c", "d"), "abcd");
  EXPECT_STREQ(copiecat5(t, "a", "b", "c", "d", "e"), "abcde");
  EXPECT_STREQ(copiecat6(t, "a", "b", "c", "d", "e", "f"), "abcdef");
}

TEST(TexteTas, JoincheminNettoieLeChemin) {
  struct cas {
    const char *dossier, *nom, *attendu;
  };
  // Backslashes become slashes, doubled slashes shrink to one and blanks at the ends of both parts
  // go. A ".." loses a dot, which turns "a\..\b" into "a/./b".
  const cas table[] = {
      {" C:\\dir\\ ", " f.txt ", "C:/dir/f.txt"},
      {"", "x", "x"},
      {"a", "", "a"},
      {"a//b/", "/c", "a/b/c"},
      {"a\\..\\b", "f", "a/./b/f"},
  };
  chaine c;
  char t[64];
  for (const cas& k : table) {
    joinchemin(c, k.dossier, k.nom);
    EXPECT_STREQ(c.texte(), k.attendu) << k.dossier;
    EXPECT_STREQ(joincheminbuf(t, k.dossier, k.nom), k.attendu);
  }
  // The folder is the target's own text, so it must be read before it is replaced.
  c.affecte("dir");
  joinchemin(c, c.texte(), "f");
  EXPECT_STREQ(c.texte(), "dir/f");
}

TEST(TexteTas, LongueursCalculeesLarges) {
  // Beyond the 16-bit range the sizes must still be exact.
  char* r = repetetexte(2000, "abcdefghijklmnopqrst");
  // 2000 copies of 20 letters make 40000. Overlaying the text on itself at position 32000 keeps
  // 31999 letters and adds 40000, hence 71999, and index 31999 holds the first overlaid letter.
  // Each of the 2000 "t" then grows by one letter, giving 42000.
  ASSERT_EQ(std::strlen(r), 40000u);
  char* s = superpose(r, 32000, r);
  EXPECT_EQ(std::strlen(s), 71999u);
  EXPECT_EQ(s[31999], 'a');
  remplacetous(r, "t", "TT");
  EXPECT_EQ(std::strlen(r), 42000u);
  liberemem(s);
  liberemem(r);
  chaine c;
  c.repetecar(30000, 'x');
  c.ajoute(c.texte());
  EXPECT_EQ(std::strlen(c.texte()), 60000u);
  EXPECT_EQ(c.car(1), 'x');
}

TEST(Chaine, VideJamaisNul) {
  chaine c;
  ASSERT_NE(c.texte(), nullptr);
  EXPECT_TRUE(c.estvide());
  c.affecte(nullptr);
  EXPECT_STREQ(c.texte(), "");
  // Taking over a null pointer stands for an empty text, so texte() stays usable.
  c.prend(nullptr);
  EXPECT_STREQ(c.texte(), "");
  c.affecte("x");
  EXPECT_TRUE(c.nonvide());
  c.vide();
  EXPECT_STREQ(c.texte(), "");
  c.libere();
  EXPECT_EQ(c.contenu, nullptr);
  // After libere the content is null, so a fresh empty text restores the non-null state before the
  // object is destroyed.
  c.contenu = chainevide();
}

TEST(Chaine, SourcesDansLeTexteMeme) {
  chaine c;
  c.affecte("abcdef");
  c.affecte(c.texte());
  EXPECT_STREQ(c.texte(), "abcdef");
  // The source starts one letter inside the text that is about to be replaced: three letters from
  // there are "bcd".
  c.affecten(c.texte() + 1, 3);
  EXPECT_STREQ(c.texte(), "bcd");
  c.affecten(c.texte(), -1);
  EXPECT_STREQ(c.texte(), "");
  c.affecte("abcdef");
  c.affectepart(c.texte(), 2, 3);
  EXPECT_STREQ(c.texte(), "bcd");
  c.affecte("abcdef");
  c.prendgauche(c.texte(), 2);
  EXPECT_STREQ(c.texte(), "ab");
  char* propre = c.texte();
  // Taking over its own text must not free it.
  c.prend(propre);
  EXPECT_STREQ(c.texte(), "ab");
  c.affecte(" x , y");
  c.champ(c.texte());
  EXPECT_STREQ(c.texte(), "x");
  c.affecte(" ab , y");
  c.champmaj(c.texte());
  EXPECT_STREQ(c.texte(), "AB");
  c.affecte("abab");
  // Both arguments point into "abab": the search text is "ab" and the replacement "abab". Two
  // matches of two letters become four letters each, eight in all, provided that both arguments
  // are read before the old text goes.
  c.remplacetout(c.texte() + 2, c.texte());
  EXPECT_STREQ(c.texte(), "abababab");
  c.affecte("xyz");
  c.remplace(c.texte() + 1, c.texte());
  EXPECT_STREQ(c.texte(), "xxyz");
  c.affecte("ab");
  c.ajoute2(c.texte(), c.texte());
  EXPECT_STREQ(c.texte(), "ababab");
  c.affecte("a#");
  // The "#" brought in by the replacement is not replaced in turn: "a" followed by "a#" gives
  // "aa#".
  c.diese(c.texte(), c.texte());
  EXPECT_STREQ(c.texte(), "aa#");
  // The second replacement is the text as it was before the first one.
  c.affecte("#-");
  c.diese2("# #", "x", c.texte());
  EXPECT_STREQ(c.texte(), "x #-");
}

TEST(Chaine, Affectations) {
  chaine c, d;
  c.affecte2("ab", nullptr);
  EXPECT_STREQ(c.texte(), "ab");
  c.affecte3("a", "b", "c");
  EXPECT_STREQ(c.texte(), "abc");
  d.affectechaine(c);
  EXPECT_STREQ(d.texte(), "abc");
  // Distinct addresses prove a real copy; a shared one would be released twice.
  EXPECT_NE(d.texte(), c.texte());
  EXPECT_STREQ(c.assemble2("a", "b"), "ab");
  EXPECT_STREQ(c.assemble3("a", "b", "c"), "abc");
  EXPECT_STREQ(c.assemble4("a", "b", "c", "d"), "abcd");
  EXPECT_STREQ(c.assemble5("a", "b", "c", "d", "e"), "abcde");
  char* r = c.assemble6("a", "b", "c", "d", "e", "f");
  EXPECT_EQ(r, c.texte());
  EXPECT_STREQ(r, "abcdef");
  char* heap = copiech("pris");
  // The chaine now owns this block, which is why the test does not release it.
  c.prend(heap);
  EXPECT_EQ(c.texte(), heap);
}

TEST(Chaine, PrendgaucheLaisseLeResteAuTampon) {
  struct cas {
    const char* tampon;
    int16_t n;
    const char *pris, *reste;
  };
  // The letters taken are removed from the buffer, so successive calls would consume it. A
  // negative count takes nothing, and 9 out of three letters takes them all.
  const cas table[] = {
      {"abcdef", 3, "abc", "def"},
      {"abcdef", 0, "", "abcdef"},
      {"abcdef", -2, "", "abcdef"},
      {"abc", 9, "abc", ""},
  };
  for (const cas& k : table) {
    char t[16];
    std::strcpy(t, k.tampon);
    chaine c;
    c.affecte("avant");
    c.prendgauche(t, k.n);
    EXPECT_STREQ(c.texte(), k.pris) << k.n;
    EXPECT_STREQ(t, k.reste) << k.n;
  }
}

TEST(Chaine, Dieses) {
  chaine c;
  c.diese("a#b#c", "X");
  EXPECT_STREQ(c.texte(), "aXb#c");
  c.diese("abc", "X");
  EXPECT_STREQ(c.texte(), "abc");
  // The second replacement works on the result of the first: "# #" becomes "#x #", and its first
  // "#" is the one just inserted, so the end is "yx #".
  c.diese2("# #", "#x", "y");
  EXPECT_STREQ(c.texte(), "yx #");
  c.dieseint("n=#", -42);
  EXPECT_STREQ(c.texte(), "n=-42");
  c.diese2int("# sur #", 3, 5);
  EXPECT_STREQ(c.texte(), "3 sur 5");
}

TEST(Chaine, Construits) {
  chaine c;
  c.repete("ab", 2);
  EXPECT_STREQ(c.texte(), "abab");
  c.repetecar(3, '-');
  EXPECT_STREQ(c.texte(), "---");
  c.repetecar(-3, '-');
  EXPECT_STREQ(c.texte(), "");
  // The two codes are both included and may run downwards: 100 to 97 gives "dcba". The last case
  // checks codes above 127.
  c.suitecar(100, 97);
  EXPECT_STREQ(c.texte(), "dcba");
  c.suitecar(97, 97);
  EXPECT_STREQ(c.texte(), "a");
  c.suitecar(120, 122);
  EXPECT_STREQ(c.texte(), "xyz");
  c.suitecar(255, 254);
  EXPECT_STREQ(c.texte(), "\xFF\xFE");
}

TEST(Chaine, Ajouts) {
  struct cas {
    const char* avant;
    void (*op)(chaine&);
    const char* apres;
  };
  // Lambdas without captures convert to the plain function pointer of the table. Parts start at
  // position 1: from 5, nine letters of "abcdef" stop at "ef", and from 7 there is nothing. The
  // number given to complete and completecar is the total length wanted, not the amount to add,
  // and completecar uses the first character of its text.
  const cas table[] = {
      {"x", [](chaine& c) { c.ajoute("ab"); }, "xab"},
      {"x", [](chaine& c) { c.ajoute3("a", nullptr, "c"); }, "xac"},
      {"x", [](chaine& c) { c.ajouteitem("a,"); }, "xa,"},
      {"x", [](chaine& c) { c.ajouteitem("a"); }, "xa,"},
      {"x", [](chaine& c) { c.ajoutepart("abcdef", 2, 3); }, "xbcd"},
      {"x", [](chaine& c) { c.ajoutepart("abcdef", 5, 9); }, "xef"},
      {"x", [](chaine& c) { c.ajoutepart("abcdef", 6, 1); }, "xf"},
      {"x", [](chaine& c) { c.ajoutepart("abcdef", 7, 1); }, "x"},
      {"x", [](chaine& c) { c.ajoutepart("abcdef", 2, 0); }, "x"},
      {"x", [](chaine& c) { c.ajoutecar(2, '*'); }, "x**"},
      {"x", [](chaine& c) { c.ajoutecar(0, '*'); }, "x"},
      {"abc", [](chaine& c) { c.complete(2); }, "abc"},
      {"abc", [](chaine& c) { c.complete(5); }, "abc  "},
      {"ab", [](chaine& c) { c.completecar("-+", 4); }, "ab--"},
      {"ab", [](chaine& c) { c.completecar("", 4); }, "ab"},
      {"  a b  ", [](chaine& c) { c.otedebut(); }, "a b  "},
      {"  a b  ", [](chaine& c) { c.otefin(); }, "  a b"},
      {"abcdef", [](chaine& c) { c.affectepart("abcdef", 3, 2); }, "cd"},
      {"abcdef", [](chaine& c) { c.affectepart("abc", 4, 2); }, ""},
  };
  for (const cas& k : table) {
    chaine c;
    c.affecte(k.avant);
    k.op(c);
    EXPECT_STREQ(c.texte(), k.apres) << k.avant << " -> " << k.apres;
  }
}

TEST(Chaine, LecturesEtComparaisons) {
  chaine c;
  c.affecte("abc");
  EXPECT_EQ(c.longueur(), 3);
  // Positions start at 1, and a position outside the text reads as 0 instead of running past its
  // ends.
  EXPECT_EQ(c.car(0), 0);
  EXPECT_EQ(c.car(1), 'a');
  EXPECT_EQ(c.car(3), 'c');
  EXPECT_EQ(c.car(4), 0);
  EXPECT_EQ(c.car(-1), 0);
  EXPECT_TRUE(c.egale("ABC"));
  EXPECT_FALSE(c.egale("ab"));
  EXPECT_TRUE(c.egale2("x", "aBc"));
  EXPECT_TRUE(c.egale3("x", "y", "Abc"));
  EXPECT_FALSE(c.egale3("x", "y", "z"));
  EXPECT_TRUE(c.debutpar("AB"));
  EXPECT_FALSE(c.debutpar("abcd"));
  c.affecte("  abc  ");
  EXPECT_TRUE(c.egaletrim("ABC"));
  // Leading blanks of the held text are skipped before comparing.
  EXPECT_TRUE(c.debutpar("ab"));
}

TEST(Chaine, Extraits) {
  struct cas {
    int16_t debut, n;
    const char* attendu;
  };
  // Positions before the text use up the count: three from 0 cover 0, 1 and 2, of which two hold
  // letters, hence "ab".
  const cas table[] = {
      {2, 3, "bcd"}, {0, 3, "ab"}, {7, 2, ""}, {5, 9, "ef"}, {-5, 3, ""}, {1, 0, ""},
  };
  chaine c;
  c.affecte("abcdef");
  for (const cas& k : table) EXPECT_EQ(pris(c.extrait(k.debut, k.n)), k.attendu) << k.debut << "," << k.n;
  char* copie = c.copie();
  EXPECT_NE(copie, c.texte());
  EXPECT_EQ(pris(copie), "abcdef");
}

TEST(Chaine, ReserveEtAgranditDonnentLaPlace) {
  chaine c;
  c.reserve(5);
  EXPECT_STREQ(c.texte(), "");
  // Six bytes are copied, since reserve(5) leaves room for five letters plus the ending zero. Then
  // agrandit(3) keeps these letters and adds room for three more, which strcat fills exactly.
  std::memcpy(c.texte(), "12345", 6);
  c.agrandit(3);
  EXPECT_STREQ(c.texte(), "12345");
  std::strcat(c.texte(), "678");
  EXPECT_STREQ(c.texte(), "12345678");
  c.reserve(-3);
  EXPECT_STREQ(c.texte(), "");
}

// A scratch file of this process's own, removed at exit. The runtime's
// tmpfile names are not unique across processes under Wine, and the test
// programs run side by side.
FILE* fichiertemporaire() {
  // The one static object lists the files, and its destructor removes them when the program ends.
  // The error code form of remove keeps that destructor from throwing.
  struct fichiers {
    std::vector<std::filesystem::path> noms;
    ~fichiers() {
      std::error_code e;
      for (auto& n : noms) std::filesystem::remove(n, e);
    }
  };
  static fichiers crees;
  // The process number separates programs running side by side, and the count of names so far
  // separates files within one program.
  const std::filesystem::path nom =
      std::filesystem::temp_directory_path() /
      ("kuto-chaine-" + std::to_string(plat_processus()) + "-" + std::to_string(crees.noms.size()));
  crees.noms.push_back(nom);
  return std::fopen(nom.string().c_str(), "w+b");
}

// A temporary file holding the given bytes, read position at the start.
FILE* fichier(const std::string& octets) {
  FILE* f = fichiertemporaire();
  if (!f) return nullptr;
  std::fwrite(octets.data(), 1, octets.size(), f);
  // A stream must be repositioned between writing and reading.
  std::rewind(f);
  return f;
}

std::vector<std::string> lignes(const std::string& octets, uint8_t* finale = nullptr) {
  std::vector<std::string> r;
  FILE* f = fichier(octets);
  if (!f) return {"pas de fichier temporaire"};
  chaine c;
  uint8_t fin = 0;
  // The bound of 100 turns a missing end flag into a failed comparison instead of an endless loop.
  // Putting "avant" in first shows whether each read really replaces the text.
  for (int garde = 0; garde < 100; ++garde) {
    c.affecte("avant");
    c.lignesuivante(f, fin);
    if (fin) break;
    r.push_back(c.texte());
  }
  EXPECT_STREQ(c.texte(), "");
  if (finale) *finale = fin;
  std::fclose(f);
  return r;
}

TEST(Chaine, LignesuivanteAccepteLesQuatreFins) {
  using v = std::vector<std::string>;
  // A pair of different end characters, in either order, closes one line, while two equal ones
  // close two. An ending at the very end of the file adds no empty line. Trailing blanks go but a
  // tab stops the trimming, and a zero byte hides the rest of its line.
  EXPECT_EQ(lignes("x"), v({"x"}));
  EXPECT_EQ(lignes("a\r\n\r\nb"), v({"a", "", "b"}));
  EXPECT_EQ(lignes("a\n\rb\n"), v({"a", "b"}));
  EXPECT_EQ(lignes("a\n\nb\r\rc"), v({"a", "", "b", "", "c"}));
  EXPECT_EQ(lignes("a  \t  \r\n  b  "), v({"a  \t", "  b"}));
  EXPECT_EQ(lignes(std::string("a\0b\n", 4)), v({std::string("a")}));
  EXPECT_EQ(lignes(""), v());
}

TEST(Chaine, LignesuivanteGardeLeDrapeauEtCoupeLesLignesHorsModele) {
  FILE* f = fichier(std::string(40000, 'z') + "\nfin");
  ASSERT_NE(f, nullptr);
  chaine c;
  uint8_t fin = 0;
  c.lignesuivante(f, fin);
  // Of the 40000 letters 32767 are kept and the rest of the line is skipped, so the next call
  // gives "fin" and not the leftover.
  EXPECT_EQ(std::strlen(c.texte()), 32767u);
  EXPECT_EQ(fin, 0);
  c.lignesuivante(f, fin);
  EXPECT_STREQ(c.texte(), "fin");
  c.lignesuivante(f, fin);
  EXPECT_EQ(fin, 1);
  c.lignesuivante(f, fin);
  EXPECT_EQ(fin, 1);
  std::fclose(f);
}

TEST(Chaine, EcritAjouteCrLf) {
  FILE* f = fichiertemporaire();
  ASSERT_NE(f, nullptr);
  chaine c;
  c.affecte("ab");
  c.ecrit(f);
  c.vide();
  c.ecrit(f);
  std::rewind(f);
  char lu[16] = {};
  // Two letters with CR LF make four bytes, and the empty line adds two.
  EXPECT_EQ(std::fread(lu, 1, sizeof lu, f), 6u);
  EXPECT_EQ(std::string(lu, 6), "ab\r\n\r\n");
  std::fclose(f);
}

}  // namespace
