/*
 * Checks the file helpers through what they leave on disk: a test writes raw bytes with ecris,
 * calls the library, then reads the bytes back with lis or lists the folder with noms. Paths come
 * from chemin, so the work stays in the fixture's folder, except where a bare name needs the
 * current folder to be moved. Expected texts spell out \r\n because the library ends its lines
 * that way. The wipe test also plugs temoin in as the library's writer, since the overwritten
 * bytes are gone from disk once the file is removed.
 */
#include "lib/fichiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/chaine.h"
#include "lib/lignes.h"
#include "lib/liste.h"
#include "lib/plateforme.h"
#include "tests/lib/dossier_essai.h"

namespace {

class Fichiers : public DossierEssai {};

TEST_F(Fichiers, OuvrirDansLesQuatreModes) {
  std::string p = chemin("o.txt");
  // Starts at 1 so that the check for 0 proves a failed open resets the end flag too.
  uint8_t fin = 1;
  EXPECT_EQ(ouvrelire(p.c_str(), fin), nullptr);
  EXPECT_EQ(fin, 0);
  fin = 1;
  EXPECT_EQ(ouvremodif(p.c_str(), fin), nullptr);
  EXPECT_EQ(fin, 0);
  FILE* f = nullptr;
  ouvreajoutref(f, p.c_str());  // creates the file
  ASSERT_NE(f, nullptr);
  ecrisligne(f, "a");
  EXPECT_TRUE(fermefichier(f));
  ASSERT_TRUE(ouvremodifref(f, p.c_str(), fin));
  // This mode opens at the start without truncating: b replaces a, and the \r\n written before
  // stays.
  std::fputc('b', f);
  fermefichier(f);
  EXPECT_EQ(lis(p), "b\r\n");
  ASSERT_TRUE(ouvrelireref(f, p.c_str(), fin));
  chaine l;
  l.lit(f, fin);
  EXPECT_STREQ(l.texte(), "b");
  fermefichier(f);
  // Opening for writing truncates, so closing without a write leaves an empty file.
  ouvreecrireref(f, p.c_str());
  fermefichier(f);
  EXPECT_EQ(lis(p), "");
  EXPECT_FALSE(ouvrelireref(f, chemin("absent").c_str(), fin));
  // f still held the handle closed above, so null here means the failed open cleared it.
  EXPECT_EQ(f, nullptr);
  EXPECT_FALSE(fermefichier(nullptr));
}

TEST_F(Fichiers, ExistenceEtVacuite) {
  std::string p = chemin("e.txt");
  EXPECT_FALSE(existefichier(p.c_str()));
  // A missing file counts as empty, and so does one with nothing but spaces and line ends.
  EXPECT_TRUE(fichiervide(p.c_str()));
  ecris(p, "  \r\n\r\n   ");
  EXPECT_TRUE(existefichier(p.c_str()));
  EXPECT_TRUE(fichiervide(p.c_str()));
  ecris(p, "\r\n x");
  EXPECT_FALSE(fichiervide(p.c_str()));
  EXPECT_FALSE(existefichier(dossier.generic_string().c_str()));  // a folder is not a file
  EXPECT_FALSE(existefichier(nullptr));
  EXPECT_TRUE(effacefichier(p.c_str()));
  EXPECT_FALSE(effacefichier(p.c_str()));
  EXPECT_FALSE(existefichier(p.c_str()));
  std::filesystem::create_directories(dossier / "vide");
  EXPECT_FALSE(effacefichier(chemin("vide").c_str()));  // a folder is not removed as a file
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "vide"));
}

TEST_F(Fichiers, RenommerNeRemplaceJamais) {
  std::string a = chemin("a.txt"), b = chemin("b.txt");
  ecris(a, "A");
  EXPECT_TRUE(renommefichier(a.c_str(), b.c_str()));
  EXPECT_EQ(lis(b), "A");
  EXPECT_FALSE(present(a));
  ecris(a, "autre");
  EXPECT_FALSE(renommefichier(a.c_str(), b.c_str()));
  EXPECT_NE(plat_derniereerreur(), 0);
  EXPECT_EQ(lis(a), "autre");
  EXPECT_EQ(lis(b), "A");
  EXPECT_FALSE(renommefichier(chemin("absent").c_str(), chemin("c").c_str()));
}

// Records what the library writes, and writes it.
std::string vu;
size_t temoin(const void* o, size_t n, FILE* f) {
  vu.append(static_cast<const char*>(o), n);
  return std::fwrite(o, 1, n, f);
}

TEST_F(Fichiers, EffacementSur) {
  std::string p = chemin("dix.txt");
  ecris(p, "0123456789");
  vu.clear();
  plat_setecrivain(temoin);
  EXPECT_TRUE(effacesur(p.c_str()));
  // The writer hook outlives the call, so it is put back at once; otherwise later writes would
  // still pass through temoin.
  plat_setecrivain(nullptr);
  // The file first grows by z and \r\n, from 10 to 13 bytes. Lines of six bytes then overwrite it
  // from the start: two give 12, too few, so a third is written.
  EXPECT_EQ(vu, "z\r\n===>\r\n===>\r\n===>\r\n");  // 13 bytes covered by 18
  EXPECT_EQ(noms(), "");

  EXPECT_TRUE(effacesur(chemin("absent.txt").c_str()));
  EXPECT_EQ(noms(), "");

  // The wiped name is taken: the overwritten file keeps its own.
  ecris(p, "secret");
  ecris(chemin("zzz.zzz"), "autre");
  EXPECT_FALSE(effacesur(p.c_str()));
  // Six bytes plus the three added make 9, which two lines of six cover. The rename then fails on
  // the taken name, so the file is not removed.
  EXPECT_EQ(lis(p), "===>\r\n===>\r\n");
  EXPECT_EQ(lis(chemin("zzz.zzz")), "autre");
}

TEST_F(Fichiers, NomEfface) {
  std::filesystem::create_directories(dossier / "a.b");
  std::string p = chemin("a.b/c.d");
  ecris(p, "x");
  ecris(chemin("a.b/z.z"), "bloque");  // shows the name the wipe picks
  EXPECT_FALSE(effacesur(p.c_str()));
  EXPECT_EQ(lis(p), "===>\r\n");

  std::filesystem::path ici = std::filesystem::current_path();
  std::filesystem::current_path(dossier);
  ecris("name.txt", "x");
  // Under a folder each letter of the name turns into z, but a bare name keeps its first letter,
  // so name.txt becomes nzzz.zzz. Taking that name makes the wipe fail, which is how the choice
  // shows.
  ecris("nzzz.zzz", "bloque");
  bool efface = effacesur("name.txt");
  std::string reste = lis("name.txt");
  // The current folder belongs to the whole process, so the results are held in locals and the
  // folder is restored before anything is checked.
  std::filesystem::current_path(ici);
  EXPECT_FALSE(efface);
  EXPECT_EQ(reste, "===>\r\n");
}

TEST_F(Fichiers, EffacementSimple) {
  std::string p = chemin("s.txt");
  ecris(p, "abc");
  EXPECT_TRUE(effacesimple(p.c_str()));
  EXPECT_EQ(noms(), "");
  EXPECT_TRUE(effacesimple(p.c_str()));  // a missing file is created, then removed
  EXPECT_EQ(noms(), "");
}

TEST_F(Fichiers, CopierEtComparer) {
  std::string a = chemin("a.txt"), b = chemin("b.txt");
  ecris(a, "A\r\nb");
  ecris(b, "ancien contenu plus long");
  EXPECT_TRUE(copiefichier(a.c_str(), b.c_str()));
  // No tail of the longer old text remains: the copy replaces the target whole.
  EXPECT_EQ(lis(b), "A\r\nb");
  EXPECT_FALSE(copiefichier(chemin("absent").c_str(), b.c_str()));
  EXPECT_EQ(lis(b), "A\r\nb");
  // Onto itself, under its own name or another spelling: refused, intact.
  EXPECT_FALSE(copiefichier(a.c_str(), a.c_str()));
  EXPECT_FALSE(copiefichier(a.c_str(), chemin("./a.txt").c_str()));
  EXPECT_EQ(lis(a), "A\r\nb");

  // comparefichiers works line by line, ignoring case, trailing spaces and the kind of line end.
  // The number of lines still counts: an empty file has none, while a lone \r\n is one blank line,
  // so those two differ.
  struct {
    std::string x, y;
    bool egal;
  } cas[] = {{"A\r\nb", "a\r\nB  \r\n", true},
             {"a", "a\r\nb", false},
             {"a\r\nb", "a\nb\n", true},
             {"", "", true},
             {"", "\r\n", false},
             {"x", "y", false}};
  for (auto& c : cas) {
    ecris(a, c.x);
    ecris(b, c.y);
    EXPECT_EQ(comparefichiers(a.c_str(), b.c_str()), c.egal) << c.x << "|" << c.y;
    EXPECT_EQ(memesoctets(a.c_str(), b.c_str()), c.x == c.y) << c.x << "|" << c.y;
  }
  EXPECT_FALSE(comparefichiers(a.c_str(), chemin("absent").c_str()));
  // Two missing files are not equal, even under the same name.
  EXPECT_FALSE(memesoctets(chemin("absent").c_str(), chemin("absent").c_str()));
}

TEST_F(Fichiers, DeplacerNEffaceQuApresUneCopieIdentique) {
  std::string a = chemin("a.txt"), b = chemin("b.txt");
  ecris(a, "contenu");
  EXPECT_TRUE(deplacesur(a.c_str(), b.c_str()));
  EXPECT_EQ(noms(), "b.txt,");
  EXPECT_EQ(lis(b), "contenu");
  EXPECT_TRUE(deplacesimple(b.c_str(), a.c_str()));
  EXPECT_EQ(noms(), "a.txt,");

  // The copy cannot be made, or would be the source itself: the source stays.
  EXPECT_FALSE(deplacesur(a.c_str(), chemin("absent/b.txt").c_str()));
  // Removing the source after a copy onto itself would destroy the only copy, hence the refusal.
  EXPECT_FALSE(deplacesur(a.c_str(), a.c_str()));
  EXPECT_FALSE(deplacesimple(a.c_str(), chemin("./a.txt").c_str()));
  EXPECT_EQ(lis(a), "contenu");
  EXPECT_EQ(noms(), "a.txt,");
}

TEST_F(Fichiers, PetitsFichiersEtLignesAjoutees) {
  std::string p = chemin("p.txt");
  creefichier(p.c_str(), "un");
  EXPECT_EQ(lis(p), "un\r\n");
  // An empty text makes an empty file, not a blank line.
  creefichier(p.c_str(), "");
  EXPECT_EQ(lis(p), "");
  ajouteligne(p.c_str(), "a");
  ajouteligne2(p.c_str(), "b", "c");
  EXPECT_EQ(lis(p), "a\r\nbc\r\n");
  std::string q = chemin("q.txt");
  // There is no line end after x, so the first copied line joins it and gives xa.
  ecris(q, "x");
  FILE* f = ouvreajout(q.c_str());
  EXPECT_TRUE(copielignes(p.c_str(), f));
  EXPECT_FALSE(copielignes(chemin("absent").c_str(), f));
  fermefichier(f);
  EXPECT_EQ(lis(q), "xa\r\nbc\r\n");
  liste l;
  l.ajoute(p.c_str());
  l.ajoute(q.c_str());
  videfichiers(l);
  EXPECT_EQ(lis(p), "");
  EXPECT_EQ(lis(q), "");
  creefichiervide(chemin("v.txt").c_str());
  EXPECT_EQ(lis(chemin("v.txt")), "");
  // These two return nothing: with the folder missing they give up silently and do not create it.
  creefichier(chemin("absent/x").c_str(), "a");
  ajouteligne(chemin("absent/x").c_str(), "a");
  EXPECT_FALSE(present(chemin("absent")));
}

TEST_F(Fichiers, SommeDesOctets) {
  std::string p = chemin("s.bin");
  ecris(p, "abc");
  // 97 + 98 + 99 = 294.
  EXPECT_EQ(sommefichier(p.c_str()), 294);
  ecris(p, std::string(4, '\xFF'));
  // Bytes are summed as unsigned, 4 * 255; signed ones would give -4.
  EXPECT_EQ(sommefichier(p.c_str()), 1020);
  EXPECT_EQ(sommefichier(chemin("absent").c_str()), 0);
}

TEST_F(Fichiers, TamponDeDateDansUneListe) {
  chaine t;
  itemdate(t);
  // Seven characters of prefix and fifteen of date.
  ASSERT_EQ(t.longueur(), 22);
  EXPECT_EQ(std::string(t.texte(), 7), "A,DATE=");
  EXPECT_EQ(t.car(16), '-');
  liste l;
  l.ajoute("a");
  l.ajoute("b");
  // The result is the position the stamp was removed from, counted from 1, so 0 means there was
  // none.
  EXPECT_EQ(otedate(l), 0);
  fixedate(l);
  EXPECT_EQ(l.nombre(), 3);
  EXPECT_EQ(std::string(l.element(1), 7), "A,DATE=");
  l.remplace(1, "A,DATE=ancien");
  // Moves the stamp to second place, so that a replacement in place can be told from a removal
  // followed by an insertion at the head.
  l.echange(1, 2);
  fixedate(l);  // replaced in place
  EXPECT_EQ(l.nombre(), 3);
  EXPECT_STREQ(l.element(1), "a");
  EXPECT_EQ(std::string(l.element(2)).size(), 22u);
  EXPECT_EQ(otedate(l), 2);
  EXPECT_EQ(l.nombre(), 2);
}

}  // namespace
