// Backup rotation in a scratch folder: after each backup, the names and
// contents of every file there.
#include "lib/sauveg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/xdate.h"
#include "tests/lib/dossier_essai.h"

namespace {

// Gives each test a scratch folder and a fixed date and time. bufdate and bufheure are globals
// that the backup code reads for its dated names and headers, so their old contents are put back
// afterwards.
class Sauvegarde : public DossierEssai {
 protected:
  std::string fichier;  // the file to back up
  // Eight and six digits plus the ending zero. The copies below use the sizes of the globals, so
  // these must not be smaller.
  char datesauvee[9], heuresauvee[7];

  void SetUp() override {
    DossierEssai::SetUp();
    std::memcpy(datesauvee, bufdate, sizeof bufdate);
    std::memcpy(heuresauvee, bufheure, sizeof bufheure);
    std::memcpy(bufdate, "20240409", 9);
    std::memcpy(bufheure, "101530", 7);
    fichier = chemin("notes.txt");
  }
  void TearDown() override {
    std::memcpy(bufdate, datesauvee, sizeof bufdate);
    std::memcpy(bufheure, heuresauvee, sizeof bufheure);
    DossierEssai::TearDown();
  }

  // Every file of the folder as "name=content", in name order.
  std::string etat() const {
    std::string r;
    std::string n = noms();
    // Each name ends with a comma, the last one too, so the loop misses none and an empty folder
    // gives an empty text.
    for (size_t debut = 0, fin; (fin = n.find(',', debut)) != std::string::npos; debut = fin + 1) {
      std::string nom = n.substr(debut, fin - debut);
      r += nom + "=" + lis(chemin(nom)) + " ";
    }
    return r;
  }
};

TEST_F(Sauvegarde, ChaqueSauvegardeDecaleLesGenerations) {
  sauveg s(3);
  s.fixecourant(fichier.c_str());
  // The pattern comes from the file's own name: notes.txt gives PB-notes-x#.txt in the same
  // folder, and the number of the generation takes the place of the "#".
  s.fixemodelepb(fichier.c_str());
  const char* const attendu[] = {
      "PB-notes-x1.txt=v1 notes.txt=v1 ",
      "PB-notes-x1.txt=v2 PB-notes-x2.txt=v1 notes.txt=v2 ",
      "PB-notes-x1.txt=v3 PB-notes-x2.txt=v2 PB-notes-x3.txt=v1 notes.txt=v3 ",
      "PB-notes-x1.txt=v4 PB-notes-x2.txt=v3 PB-notes-x3.txt=v2 notes.txt=v4 ",
      "PB-notes-x1.txt=v5 PB-notes-x2.txt=v4 PB-notes-x3.txt=v3 notes.txt=v5 ",
  };
  // Each backup moves the copies up by one, the highest number first so that none is overwritten
  // before it has moved, then copies the file to number 1. With three generations, v1 drops out at
  // the fourth backup.
  for (int v = 1; v <= 5; ++v) {
    ecris(fichier, "v" + std::to_string(v));
    s.sauve();
    EXPECT_EQ(etat(), attendu[v - 1]) << v;
  }
  EXPECT_EQ(s.fait, 1);
}

TEST_F(Sauvegarde, UneGenerationAbsenteEstSautee) {
  ecris(fichier, "neuf");
  ecris(chemin("c1.txt"), "un");
  ecris(chemin("c3.txt"), "trois");
  sauveg s(4);
  s.fixecourant(fichier.c_str());
  s.fixemodele(chemin("c#.txt").c_str());
  s.sauve();
  // c3 is copied to c4, but c2 is missing, so nothing replaces c3 and it keeps its text. Then c1
  // goes to c2 and the file to c1.
  EXPECT_EQ(etat(), "c1.txt=neuf c2.txt=un c3.txt=trois c4.txt=trois notes.txt=neuf ");
}

TEST_F(Sauvegarde, CopieDateeParMoisOuParDizaine) {
  struct cas {
    int16_t mode;
    const char* date;
    const char* copie;  // "" for none
  };
  // Mode 2 names the copy by year and month. Mode 1 adds the day rounded down to ten: 25 gives 20,
  // 09 gives 00 and 31 gives 30. Modes 0 and 3 make no dated copy.
  const cas table[] = {
      {2, "20240409", "PB-notes-xd2404.txt"},
      {2, "20241231", "PB-notes-xd2412.txt"},
      {1, "20240425", "PB-notes-xd240420.txt"},
      {1, "20240409", "PB-notes-xd240400.txt"},
      {1, "20240410", "PB-notes-xd240410.txt"},
      {1, "20240331", "PB-notes-xd240330.txt"},
      {0, "20240409", ""},
      {3, "20240409", ""},
  };
  for (const cas& c : table) {
    // Copies left by the row before would show up in the list of names, so each row starts from an
    // empty folder.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    ecris(fichier, "texte");
    std::memcpy(bufdate, c.date, 9);
    sauveg s(5);
    s.fixecourant(fichier.c_str());
    s.fixemodelepb(fichier.c_str());
    s.fixemodedate(c.mode);
    s.sauve();
    std::string attendu = "PB-notes-x1.txt,";
    if (c.copie[0]) attendu += std::string(c.copie) + ",";
    EXPECT_EQ(noms(), attendu + "notes.txt,") << c.mode << " " << c.date;
    if (c.copie[0]) {
      EXPECT_EQ(lis(chemin(c.copie)), "texte");
    }
  }
}

TEST_F(Sauvegarde, LaCopieDuMemeMoisEstRemplacee) {
  sauveg s(2);
  s.fixecourant(fichier.c_str());
  s.fixemodelepb(fichier.c_str());
  s.fixemodedate(2);
  ecris(fichier, "avril");
  s.sauve();
  ecris(fichier, "fin avril");
  std::memcpy(bufdate, "20240430", 9);
  s.sauve();
  // Both days give the name xd2404, so the dated copy holds only the later text, while the
  // numbered copies still move up and keep the earlier one.
  EXPECT_EQ(etat(),
            "PB-notes-x1.txt=fin avril PB-notes-x2.txt=avril PB-notes-xd2404.txt=fin avril notes.txt=fin avril ");
}

// The name of the file may itself hold a "#": the header keeps it.
TEST_F(Sauvegarde, ModePoubelleEnteteEtLignesDuFichier) {
  std::filesystem::create_directories(dossier / "pb");
  fichier = chemin("n#1.txt");
  ecris(fichier, "a\nb  \n");
  sauveg s(2);
  s.fixecourant(fichier.c_str());
  s.fixemodele(chemin("pb/g#.txt").c_str());
  s.fixepoubelle();
  s.sauve();
  // The trash mode writes a header line, then the lines of the file with their trailing blanks
  // removed and CR LF endings.
  const std::string premier = "//:SAUVEG-(POUB)-(n#1.txt)-le-20240409-101530\r\na\r\nb\r\n";
  EXPECT_EQ(noms(), "n#1.txt,pb,");
  EXPECT_EQ(lis(chemin("pb/g1.txt")), premier);
  EXPECT_EQ(lis(chemin("pb/Ptempo.TXT")), premier);
  EXPECT_EQ(lis(chemin("pb/g2.txt")), "(absent)");
  ecris(fichier, "c");
  std::memcpy(bufheure, "235959", 7);
  s.sauve();
  // Only generation 1 carries the header of its own backup.
  EXPECT_EQ(lis(chemin("pb/g1.txt")), "//:SAUVEG-(POUB)-(n#1.txt)-le-20240409-235959\r\nc\r\n");
  // The older copy moved up with its own header, time included; it is not written anew.
  EXPECT_EQ(lis(chemin("pb/g2.txt")), premier);
  EXPECT_EQ(lis(fichier), "c");
}

TEST_F(Sauvegarde, SansDieseSeulLeFichierEstCopieSurLeModele) {
  ecris(fichier, "texte");
  ecris(chemin("copie.txt"), "ancienne");
  sauveg s(3);
  s.fixecourant(fichier.c_str());
  s.fixemodele(chemin("copie.txt").c_str());
  s.fixemodedate(2);
  s.sauve();
  // Without a "#" there is nowhere to put a number or a date: the one copy is replaced, and date
  // mode 2 adds nothing.
  EXPECT_EQ(etat(), "copie.txt=texte notes.txt=texte ");
}

TEST_F(Sauvegarde, UneFoisParReglage) {
  sauveg s(3);
  s.fixecourant(fichier.c_str());
  s.fixemodelepb(fichier.c_str());
  ecris(fichier, "v1");
  EXPECT_TRUE(s.sauveunefois());
  ecris(fichier, "v2");
  // fait blocks the second call even though the file has changed: it follows the settings, not the
  // contents.
  EXPECT_FALSE(s.sauveunefois());
  EXPECT_EQ(etat(), "PB-notes-x1.txt=v1 notes.txt=v2 ");
  // The date mode and the trash mode are not settings that call for a
  // new backup; the file, the pattern and the count are.
  s.fixemodedate(2);
  EXPECT_FALSE(s.sauveunefois());
  // Setting the same name again is enough to clear fait. The backup that follows also uses the
  // date mode set above.
  s.fixecourant(fichier.c_str());
  EXPECT_TRUE(s.sauveunefois());
  EXPECT_EQ(etat(), "PB-notes-x1.txt=v2 PB-notes-x2.txt=v1 PB-notes-xd2404.txt=v2 notes.txt=v2 ");
  s.fixegenerations(1);
  EXPECT_EQ(s.fait, 0);
  EXPECT_TRUE(s.sauveunefois());
  s.fixemodele(chemin("x#.txt").c_str());
  EXPECT_EQ(s.fait, 0);
}

TEST_F(Sauvegarde, RazGardeLeNombreDeGenerations) {
  sauveg s(7);
  EXPECT_EQ(s.generations, 7);
  EXPECT_EQ(sauveg().generations, 5);
  s.fixecourant(fichier.c_str());
  s.fixemodelepb(fichier.c_str());
  s.fixemodedate(1);
  s.fixepoubelle();
  s.sauve();
  // Date mode, trash mode and fait are all set by now, so the zeros below come from raz and not
  // from the constructor.
  s.raz();
  EXPECT_EQ(s.generations, 7);
  EXPECT_TRUE(s.courant.estvide());
  EXPECT_TRUE(s.nom.estvide());
  EXPECT_TRUE(s.rep.estvide());
  EXPECT_EQ(s.unite[0], 0);
  EXPECT_EQ(s.modedate, 0);
  EXPECT_EQ(s.fait, 0);
  EXPECT_EQ(s.poubelle, 0);
}

TEST_F(Sauvegarde, SauvenumeroteeDecaleEtCopieLaSource) {
  ecris(fichier, "source");
  ecris(chemin("old1.txt"), "un");
  ecris(chemin("old2.txt"), "deux");
  ecris(chemin("old3.txt"), "trois");
  std::string modele = chemin("old#.txt");
  // A count of zero or less, or a pattern without "#", leaves every file as it is; here, unlike in
  // the class, such a pattern does not even get a plain copy.
  sauvenumerotee(fichier.c_str(), 0, modele.c_str());
  sauvenumerotee(fichier.c_str(), -4, modele.c_str());
  sauvenumerotee(fichier.c_str(), 3, chemin("old.txt").c_str());
  EXPECT_EQ(etat(), "notes.txt=source old1.txt=un old2.txt=deux old3.txt=trois ");
  sauvenumerotee(fichier.c_str(), 3, modele.c_str());
  // old2 went to old3 before old1 went to old2, so only "trois" is lost.
  EXPECT_EQ(etat(), "notes.txt=source old1.txt=source old2.txt=un old3.txt=deux ");
}

TEST_F(Sauvegarde, SauvenumeroteeAuDelaDUnChiffre) {
  ecris(chemin("9"), "neuf");
  ecris(chemin("10"), "dix");
  sauvenumerotee(fichier.c_str(), 11, chemin("#").c_str());
  // 10 goes to 11, then 9 to 10; with no 8, 9 keeps its text. The source does not exist, so no
  // file 1 appears.
  EXPECT_EQ(etat(), "10=neuf 11=dix 9=neuf ");
}

}  // namespace
