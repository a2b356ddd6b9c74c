/*
 * Checks how the player's settings, each grid's progress and its seconds go to the progress file
 * and come back. The state lives in program-wide variables, so the fixture resets them around each
 * test, and a round trip resets them again between sauveprogres and chargeprogres so that old
 * values can't pass for loaded ones. Most tables go the other way: they write a small file by
 * hand, load it and look at the variables. The clock, the message boxes and, for a failing disk,
 * the byte writer are replaced by the functions at the top, which keep their state in variables
 * here.
 */
#include "front/progres.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "board/grillesint.h"
#include "front/appli.h"
#include "front/chronos.h"
#include "front/grillevue.h"
#include "front/miseenpage.h"
#include "front/textemessage.h"
#include "lib/compare.h"
#include "lib/plateforme.h"
#include "lib/xdate.h"
#include "tests/front/progres_aide.h"
#include "tests/lib/dossier_essai.h"

namespace {

// The boxes shown, as the responder saw them.
struct boite {
  std::string texte;
  uint32_t drapeaux;
};
std::vector<boite> boites;
// Answers OK to each box, so a failed save goes on without a player. The caption is not recorded.
int32_t repondeur(const char* texte, const char*, uint32_t drapeaux) {
  boites.push_back({texte, drapeaux});
  return PLAT_IDOK;
}

// The time in milliseconds: adding 42000 makes a running chronometer 42 seconds older. It moves
// only when a test moves it, so the seconds expected are exact.
uint32_t maintenant = 0;
uint32_t horloge() { return maintenant; }

// A writer that lets the first bytes through and then fails.
size_t restants = 0;
// The budget in restants is shared by successive calls. With 119 left, a request for 200 bytes
// writes 119 and returns 119; the next one writes nothing and returns 0. A count below n is how
// the caller learns of the failure.
size_t ecrivaincoupe(const void* octets, size_t n, FILE* f) {
  const size_t k = n < restants ? n : restants;
  restants -= k;
  return k ? std::fwrite(octets, 1, k, f) : 0;
}

// The expected cmpd value changes with the build, so it is computed in the day-month-year form of
// the file and not written as a constant.
std::string cmpd() {
  xdate d;
  d.setcompil();
  chaine t;
  return d.format(t, "jj-mm-a4");
}

// The last line gets its line end too, as the saved file does.
std::string crlf(std::initializer_list<std::string> lignes) {
  std::string r;
  for (const std::string& l : lignes) r += l + "\r\n";
  return r;
}

class Progres : public DossierEssai {
 protected:
  std::string fichier;
  int16_t taillevue = 0;  // slot 0's cell size, given back after the test

  // The base class comes first because chemin needs the test's folder. The size of slot 0 is noted
  // before a test can change it, since prefsinitiales does not touch tabgrilles.
  void SetUp() override {
    DossierEssai::SetUp();
    fichier = chemin("K-U-TO173.TXT");
    titrefen.affecte("K-U-TO173");
    fichierprogres.affecte(fichier.c_str());
    plat_setrepondeur(repondeur);
    plat_sethorloge(horloge);
    boites.clear();
    maintenant = 1000;
    nbgribout = 5;
    taillevue = tabgrilles[0].taillepx;
    prefsinitiales();
  }
  // The three hooks are taken out even if the test stopped early, so the next test does not meet
  // this one's clock or cut writer. The slot's size is restored apart from the settings, for the
  // same reason as it was saved apart.
  void TearDown() override {
    plat_setrepondeur(nullptr);
    plat_sethorloge(nullptr);
    plat_setecrivain(nullptr);
    prefsinitiales();
    tabgrilles[0].settaille(0, taillevue);
    DossierEssai::TearDown();
  }

  // Loads over the settings as they stand. A loop over several files must call prefsinitiales
  // first, or a value from the previous case would look like one just read.
  void lit(const std::string& contenu) {
    ecris(fichier, contenu);
    chargeprogres();
  }
  std::string progres(int16_t n) {
    chaine t;
    getprogres(t, n);
    return t.texte();
  }
};

// The line has no '=', so it cannot be taken for a setting, and it does not begin like a user
// line. Its leading '*' sorts before digits and letters in ASCII, which keeps it among the heading
// lines above "chro".
TEST(LigneFixe, TrieeDeuxiemeEtSansCle) {
  const std::string l = lignefixe();
  EXPECT_EQ(l[0], '*');
  EXPECT_EQ(l.find('='), std::string::npos);
  EXPECT_FALSE(debutpar(l.c_str(), "usr"));
}

// Pins the layout: two heading lines, the settings in alphabetical order, then for each grid its
// pieces and seconds, and the user lines last, in the order they were added and with their
// spelling untouched.
TEST_F(Progres, FormatEcritOctetPourOctet) {
  anglais = 1;
  numgri = 2;
  taillecase = 50;
  posfenx = 100;
  posfeny = 200;
  // 130 codes are cut into pieces of 60, 60 and 10, lettered A, B and C.
  const std::string long130 = std::string(60, 'A') + std::string(60, 'B') + "KKKKKKKKKG";
  setprogres(2, long130.c_str());
  setprogres(3, "AKG");
  chronos[2].ajoutesec(75);
  chronos[3].ajoutesec(9);
  // Grid 1 has no progress and zero seconds, so neither a gv1 nor a tps1 line is expected.
  chronos[1].ajoutesec(0);
  lignesusr.ajoute("usr=moi");
  lignesusr.ajoute("USR = toi");
  ASSERT_TRUE(sauveprogres());
  EXPECT_EQ(lis(fichier), crlf({"***-K-U-TO173-***",
                                lignefixe(),
                                "chro=1",
                                "cmpd=" + cmpd(),
                                "cviz=0",
                                "gri=2",
                                "left=100",
                                "lng=2",
                                "tca=50",
                                "top=200",
                                "vcr=3",
                                "ver=3.6",
                                "gv2:A=" + std::string(60, 'A'),
                                "gv2:B=" + std::string(60, 'B'),
                                "gv2:C=KKKKKKKKKG",
                                "tps2=75",
                                "gv3:A=AKG",
                                "tps3=9",
                                "usr=moi",
                                "USR = toi"}));
  EXPECT_EQ(noms(), "K-U-TO173.TXT,");
  EXPECT_TRUE(boites.empty());
}

// Each setting is given a value other than its starting one where the test wants proof that it was
// read; only chro keeps its starting 1.
TEST_F(Progres, RelectureRendTout) {
  anglais = 1;
  numgri = 4;
  taillecase = 70;
  posfenx = 321;
  posfeny = 5;
  cviz = 1;
  // The changes of code fall off the cutting points: the pieces are 60 C, then five C, "11" and 53
  // F, then 10 F. Lost, doubled or swapped pieces would show in the comparison.
  const std::string long130 = std::string(65, 'C') + "11" + std::string(63, 'F');
  setprogres(1, "AB62G");
  setprogres(4, long130.c_str());
  chronos[4].demarre();
  maintenant += 42000;  // a running stopwatch counts its running part
  lignesusr.ajoute("usr = garde");
  ASSERT_TRUE(sauveprogres());
  const std::string premier = lis(fichier);

  prefsinitiales();
  chargeprogres();
  EXPECT_EQ(anglais, 1);
  EXPECT_EQ(numgri, 4);
  EXPECT_EQ(taillecase, 70);
  // The reset put 60 here, so 70 proves that loading sets both cell sizes.
  EXPECT_EQ(taillecasegri, 70);
  EXPECT_EQ(posfenx, 321);
  EXPECT_EQ(posfeny, 5);
  EXPECT_EQ(cviz, 1);
  EXPECT_EQ(chro, 1);
  EXPECT_EQ(progres(1), "AB62G");
  EXPECT_EQ(progres(4), long130);
  // Loading makes one entry for each of the five grid buttons, although the highest grid given
  // progress was 4.
  EXPECT_EQ(listeprogres.nombre(), 5);
  EXPECT_EQ(chronos[4].secondes(), 42);
  EXPECT_EQ(chronos[1].secondes(), 0);
  ASSERT_EQ(lignesusr.nombre(), 1);
  EXPECT_STREQ(lignesusr.element(1), "usr = garde");
  // Saved again, the file is the same byte for byte.
  ASSERT_TRUE(sauveprogres());
  EXPECT_EQ(lis(fichier), premier);
}

// Without a file the settings stay as they were, except that numgri goes from 0 to 1 so that a
// grid is chosen. User lines already in memory are kept, and loading does not create the file.
TEST_F(Progres, FichierAbsent) {
  lignesusr.ajoute("usr=avant");
  chargeprogres();
  EXPECT_EQ(numgri, 1);
  EXPECT_EQ(taillecase, 40);
  EXPECT_EQ(posfenx, 60);
  EXPECT_EQ(posfeny, 60);
  EXPECT_EQ(chro, 1);
  EXPECT_EQ(anglais, 0);
  EXPECT_TRUE(listeprogres.estvide());
  EXPECT_EQ(lignesusr.nombre(), 1);
  EXPECT_EQ(noms(), "");
}

// In the old form the gri line holds the grid number, a comma and one digit per cell. Digits 1 to
// 6 become A to F and 0 becomes G: 1200340 gives ABGGCDG. Commas between the digits are skipped,
// so 1,2,0,0,6 gives ABGGF.
TEST_F(Progres, AncienFormat) {
  struct cas {
    const char* fichier;
    int16_t grille;
    const char* progres;
  };
  const cas table[] = {
      {"gri=3,1200340\r\nlng=2\r\n", 3, "ABGGCDG"},
      {"gri=2,1,2,0,0,6\r\n", 2, "ABGGF"},
      {"ver=1\r\ngri=5,65\r\n", 5, "FE"},
      // A grid without a button has no progress to take.
      {"gri=9,123\r\n", 1, ""},
  };
  for (const cas& c : table) {
    prefsinitiales();
    lit(c.fichier);
    EXPECT_EQ(numgri, c.grille) << c.fichier;
    // The progress must land in the named grid alone, and the old form brings no seconds.
    for (int16_t n = 1; n <= 5; ++n) {
      EXPECT_EQ(progres(n), n == c.grille ? c.progres : "") << c.fichier << n;
      EXPECT_EQ(chronos[n].secondes(), 0) << c.fichier << n;
    }
  }
}

TEST_F(Progres, CleMalformeeVideEnormeOuRepetee) {
  struct cas {
    const char* ligne;
    int16_t tca, top, left, gri;
    uint8_t lng, chro, cviz;
  };
  // The columns are the state after loading, so a refused value shows as the starting one. Text
  // after a number is dropped (12abc gives 12), and text without a number counts as 0: chro=non
  // switches chro off, while an empty chro= leaves it at 1. chro=256 must not be cut to a byte,
  // which would give 0. With gri given twice, 2 wins over 4 in both orders, so the place in the
  // file does not decide.
  const cas table[] = {
      {"", 40, 60, 60, 1, 0, 1, 0},
      {"tca=45", 40, 60, 60, 1, 0, 1, 0},
      {"tca=55", 50, 60, 60, 1, 0, 1, 0},
      {"tca=65", 60, 60, 60, 1, 0, 1, 0},
      {"tca=100", 70, 60, 60, 1, 0, 1, 0},
      {"tca=-50", 40, 60, 60, 1, 0, 1, 0},
      {"tca=abc", 40, 60, 60, 1, 0, 1, 0},
      {"tca=", 40, 60, 60, 1, 0, 1, 0},
      {"tca=99999999999999", 70, 60, 60, 1, 0, 1, 0},
      {"top=0", 40, 60, 60, 1, 0, 1, 0},
      {"top=-5", 40, 60, 60, 1, 0, 1, 0},
      {"top=12abc", 40, 12, 60, 1, 0, 1, 0},
      {"top=32767", 40, 32767, 60, 1, 0, 1, 0},
      {"top=32768", 40, 60, 60, 1, 0, 1, 0},
      {"top=4294967396", 40, 60, 60, 1, 0, 1, 0},  // 2^32 + 100 never wraps to 100
      {"left=1", 40, 60, 1, 1, 0, 1, 0},
      {"left=65636", 40, 60, 60, 1, 0, 1, 0},
      {"left=", 40, 60, 60, 1, 0, 1, 0},
      {"gri=5", 40, 60, 60, 5, 0, 1, 0},
      {"gri=0", 40, 60, 60, 1, 0, 1, 0},
      {"gri=6", 40, 60, 60, 1, 0, 1, 0},
      {"gri=-2", 40, 60, 60, 1, 0, 1, 0},
      {"gri=65539", 40, 60, 60, 1, 0, 1, 0},  // 2^16 + 3 is no grid 3
      {"gri=", 40, 60, 60, 1, 0, 1, 0},
      {"gri=2\r\ngri=4", 40, 60, 60, 2, 0, 1, 0},
      {"gri=4\r\n  GRI=2", 40, 60, 60, 2, 0, 1, 0},
      {"gri =3", 40, 60, 60, 1, 0, 1, 0},  // the key is "gri ", not "gri"
      {"lng=2", 40, 60, 60, 1, 1, 1, 0},
      {"lng=1", 40, 60, 60, 1, 0, 1, 0},
      {"lng=22", 40, 60, 60, 1, 0, 1, 0},
      {"  LNG=2", 40, 60, 60, 1, 1, 1, 0},
      {"chro=0", 40, 60, 60, 1, 0, 0, 0},
      {"chro=", 40, 60, 60, 1, 0, 1, 0},
      {"chro=256", 40, 60, 60, 1, 0, 1, 0},
      {"chro=non", 40, 60, 60, 1, 0, 0, 0},
      {"cviz=1", 40, 60, 60, 1, 0, 1, 1},
      {"cviz=7", 40, 60, 60, 1, 0, 1, 1},
      {"cviz=", 40, 60, 60, 1, 0, 1, 0},
      {"cviz=0", 40, 60, 60, 1, 0, 1, 0},
  };
  for (const cas& c : table) {
    prefsinitiales();
    // The version line comes first, so that only the line under test differs between cases.
    lit(std::string("ver=3.6\r\n") + c.ligne + "\r\n");
    EXPECT_EQ(taillecase, c.tca) << c.ligne;
    EXPECT_EQ(taillecasegri, c.tca) << c.ligne;
    EXPECT_EQ(posfeny, c.top) << c.ligne;
    EXPECT_EQ(posfenx, c.left) << c.ligne;
    EXPECT_EQ(numgri, c.gri) << c.ligne;
    EXPECT_EQ(anglais, c.lng) << c.ligne;
    EXPECT_EQ(chro, c.chro) << c.ligne;
    EXPECT_EQ(cviz, c.cviz) << c.ligne;
  }
}

TEST_F(Progres, ProgresEtSecondesLusSansVersion) {
  struct cas {
    const char* fichier;
    const char* progres1;
    int32_t secondes1;
  };
  // The pieces of a grid are joined in letter order until one is absent or empty, so B without A
  // gives nothing. For the seconds, 100000000 is the last value accepted; 4294967301 is 2^32 + 5
  // and must not be read as 5.
  const cas table[] = {
      {"ver=3.6\r\ngv1:A=AK\r\ngv1:B=G\r\ntps1=30\r\n", "AKG", 30},
      // A missing or damaged version keeps every grid's progress.
      {"gv1:A=AK\r\ngv1:B=G\r\ntps1=30\r\n", "AKG", 30},
      {"ver=x\r\ngv1:A=AK\r\ntps1=30\r\n", "AK", 30},
      {"ver=\r\ngri=1\r\ngv1:A=AK\r\n", "AK", 0},
      // A gap ends the pieces.
      {"ver=3.6\r\ngv1:A=AB\r\ngv1:C=CD\r\n", "AB", 0},
      // Blanks are no codes, and a piece's last one could not be written.
      {"ver=3.6\r\ngv1:A=A K\r\ngv1:B= G \r\n", "AKG", 0},
      {"ver=3.6\r\ngv1:A=\r\ngv1:B=CD\r\n", "", 0},
      {"ver=3.6\r\ngv1:B=AB\r\n", "", 0},
      // Seconds out of range are ignored, and never wrap into range.
      {"ver=3.6\r\ntps1=-5\r\n", "", 0},
      {"ver=3.6\r\ntps1=100000000\r\n", "", 100000000},
      {"ver=3.6\r\ntps1=100000001\r\n", "", 0},
      {"ver=3.6\r\ntps1=4294967301\r\n", "", 0},
      {"ver=3.6\r\ntps1=12s\r\n", "", 12},
  };
  for (const cas& c : table) {
    prefsinitiales();
    lit(c.fichier);
    EXPECT_EQ(progres(1), c.progres1) << c.fichier;
    EXPECT_EQ(chronos[1].secondes(), c.secondes1) << c.fichier;
  }
}

// A user line is known by the key "usr" in either case, blanks around it allowed, followed by '='.
// So "usrtrois=3" and "usr: quatre" are dropped along with the unknown key. Leading blanks survive
// the save, trailing ones do not.
TEST_F(Progres, LignesUsrGardeesLesAutresPerdues) {
  lit(crlf({"***-ancien-***", "ver=3.6", "inconnue=1", "usr=un", "  USR = deux", "usrtrois=3", "usr: quatre",
            "Usr=cinq  ", "gri=2"}));
  ASSERT_TRUE(sauveprogres());
  // The three kept lines take 14, 10 and 8 bytes with their line ends, 32 in all; finding them at
  // size - 32 proves that nothing follows them.
  const std::string ecrit = lis(fichier);
  // In the sorted order of the list read.
  EXPECT_EQ(ecrit.rfind("  USR = deux\r\nUsr=cinq\r\nusr=un\r\n"), ecrit.size() - 32) << ecrit;
  EXPECT_EQ(ecrit.find("inconnue"), std::string::npos);
  EXPECT_EQ(ecrit.find("usrtrois"), std::string::npos);
  EXPECT_EQ(ecrit.find("quatre"), std::string::npos);
  EXPECT_EQ(ecrit.find("ancien"), std::string::npos);
}

// The lines after the overlong one must still be read as lines of their own, which gri=3 shows.
TEST_F(Progres, LigneDeQuaranteMilleOctets) {
  const std::string longue = "usr=" + std::string(40000 - 4, 'x');
  lit(crlf({"ver=3.6", longue, "gri=3", "gv3:A=" + std::string(40000, 'A')}));
  EXPECT_EQ(numgri, 3);
  ASSERT_EQ(lignesusr.nombre(), 1);
  // Kept up to the reader's limit, then written back whole.
  EXPECT_EQ(std::strlen(lignesusr.element(1)), 32767u);
  ASSERT_TRUE(sauveprogres());
  const std::string ecrit = lis(fichier);
  EXPECT_NE(ecrit.find("\r\n" + longue.substr(0, 32767) + "\r\n"), std::string::npos);
  // The progress text too long for any grid keeps the pieces A to Z only.
  EXPECT_NE(ecrit.find("\r\ngv3:Z="), std::string::npos);
  // '[' is the character after 'Z' in ASCII, the letter a 27th piece would get. The 26 pieces of
  // 60 codes hold 1560 codes at most.
  EXPECT_EQ(ecrit.find("gv3:["), std::string::npos);
  // A second reading must not shorten the line again.
  prefsinitiales();
  chargeprogres();
  ASSERT_EQ(lignesusr.nombre(), 1);
  EXPECT_EQ(std::strlen(lignesusr.element(1)), 32767u);
}

TEST_F(Progres, OctetsQuelconques) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 alea(173);
  for (int essai = 0; essai < 20; ++essai) {
    std::string junk(2000 + essai * 300, '\0');
    for (char& c : junk) c = static_cast<char>(alea());
    // Every second run puts the noise behind a valid version and key, so that it reaches the
    // reading of a value and not just the search for keys.
    if (essai % 2) junk = "ver=3.6\r\ngri=" + junk;
    prefsinitiales();
    lit(junk);
    EXPECT_GE(numgri, 1);
    EXPECT_LE(numgri, 5);
    EXPECT_TRUE(taillecase == 40 || taillecase == 50 || taillecase == 60 || taillecase == 70);
    EXPECT_GE(posfenx, 1);
    EXPECT_GE(posfeny, 1);
    for (int16_t n = 1; n <= 5; ++n) {
      EXPECT_GE(chronos[n].secondes(), 0);
      EXPECT_LE(chronos[n].secondes(), TPSMAXI);
    }
    // Whatever was kept from the noise must still be writable.
    ASSERT_TRUE(sauveprogres());
  }
}

// With chro at 0 the 50 seconds are left out of the file, so they are gone after the next load.
// The progress itself does not depend on chro.
TEST_F(Progres, SansChronoPasDeSecondes) {
  chro = 0;
  numgri = 1;
  setprogres(1, "AB");
  chronos[1].ajoutesec(50);
  ASSERT_TRUE(sauveprogres());
  const std::string ecrit = lis(fichier);
  EXPECT_EQ(ecrit.find("tps"), std::string::npos);
  EXPECT_NE(ecrit.find("chro=0\r\n"), std::string::npos);
  prefsinitiales();
  chargeprogres();
  EXPECT_EQ(chro, 0);
  EXPECT_EQ(chronos[1].secondes(), 0);
}

// For each way of failing, sauveprogres must return false, leave the old file byte for byte and
// show exactly one box.
TEST_F(Progres, SauvegardeImpossibleRienNEstPerdu) {
  auto provisoire = [&](int32_t k) {
    return fichier + "." + std::to_string(plat_processus()) + "-" + std::to_string(k) + ".tmp";
  };
  const std::string ancien = crlf({"***-K-U-TO173-***", "gri=3", "usr=precieux"});
  ecris(fichier, ancien);
  numgri = 2;
  setprogres(2, "ABC");
  struct cas {
    const char* quoi;
    uint8_t langue;
    size_t laisse;  // bytes the writer lets through; 0: the folder refuses
  };
  const cas table[] = {
      {"temporary file cannot be created", 1, 0}, {"disk full at once", 0, 1}, {"disk full part-way", 1, 120}};
  for (const cas& c : table) {
    boites.clear();
    anglais = c.langue;
    actif = 1;
    if (c.laisse == 0) {
      // Every name that a save tries for its temporary file is taken.
      for (int32_t k = 0; k < PLAT_NOMSPROVISOIRES; ++k) std::filesystem::create_directory(provisoire(k));
    } else {
      // The table counts one byte too many because 0 already means the blocked folder: 1 lets
      // nothing through, 120 lets 119 bytes through.
      restants = c.laisse - 1;
      plat_setecrivain(ecrivaincoupe);
    }
    EXPECT_FALSE(sauveprogres()) << c.quoi;
    plat_setecrivain(nullptr);
    for (int32_t k = 0; k < PLAT_NOMSPROVISOIRES; ++k) std::filesystem::remove(provisoire(k));
    EXPECT_EQ(lis(fichier), ancien) << c.quoi;
    EXPECT_EQ(noms(), "K-U-TO173.TXT,") << c.quoi;
    // The player is told, in the language of the moment.
    ASSERT_EQ(boites.size(), 1u) << c.quoi;
    // Built while anglais still holds the case's language, so it is the same text that the save
    // had to show.
    chaine attendu;
    textemessage(attendu, MSG_ECHECSAUVE, nullptr, nullptr);
    EXPECT_EQ(boites[0].texte, attendu.texte()) << c.quoi;
    EXPECT_EQ(boites[0].drapeaux, uint32_t{PLAT_MB_OK | PLAT_MB_ICONSTOP | PLAT_MB_SYSTEMMODAL}) << c.quoi;
    EXPECT_EQ(actif, 1) << c.quoi;
  }
  // Into a folder that cannot be written (where the system lets a folder
  // refuse its owner).
  const std::string protege = chemin("protege");
  std::filesystem::create_directory(protege);
  ecris(protege + "/K-U-TO173.TXT", ancien);
  std::filesystem::permissions(protege, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Tries the folder first: an account with full rights, such as root, can write there in spite of
  // the permissions, and the save would then rightly succeed. In that case this part is skipped.
  FILE* sonde = std::fopen((protege + "/essai").c_str(), "wb");
  if (sonde) std::fclose(sonde);
  if (!sonde) {
    fichierprogres.affecte((protege + "/K-U-TO173.TXT").c_str());
    boites.clear();
    EXPECT_FALSE(sauveprogres());
    EXPECT_EQ(boites.size(), 1u);
    EXPECT_EQ(lis(protege + "/K-U-TO173.TXT"), ancien);
  }
  // The rights must come back before the removal, since entries of a folder without write
  // permission cannot be deleted.
  std::filesystem::permissions(protege, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(protege);
  // Into a folder that does not exist.
  fichierprogres.affecte(chemin("absent/K-U-TO173.TXT").c_str());
  boites.clear();
  EXPECT_FALSE(sauveprogres());
  EXPECT_EQ(boites.size(), 1u);
  EXPECT_EQ(noms(), "K-U-TO173.TXT,");
}

// Sizes go to the nearest ten between 40 and 70, a half going down: 64 gives 60, 65 gives 60, 66
// gives 70.
TEST_F(Progres, TaillesDeCase) {
  const int32_t table[][2] = {{45, 40},   {55, 50}, {65, 60}, {100, 70}, {40, 40},     {0, 40},
                              {-100, 40}, {64, 60}, {66, 70}, {70, 70},  {1000000, 70}};
  for (const auto& c : table) EXPECT_EQ(arronditca(c[0]), c[1]) << c[0];
  // Set beforehand so that the 0 seen afterwards can only come from settca, which asks for a new
  // layout.
  miseenpageok = 1;
  settca(50);
  EXPECT_EQ(taillecasegri, 50);
  EXPECT_EQ(miseenpageok, 0);
  EXPECT_EQ(tabgrilles[0].taillepx, 50);
  EXPECT_EQ(tabgrilles[0].taillemm, 0);
  EXPECT_EQ(tabgrilles[0].taillemmpx, 50);
  EXPECT_EQ(tabgrilles[0].taillemmf, 0.0f);
  EXPECT_EQ(tabgrilles[0].hautchiffre, 27);
  // Unlike settca, this takes the size as given: 41 is not rounded to 40.
  settcagrille(1, 41);
  EXPECT_EQ(tabgrilles[1].taillepx, 41);
  EXPECT_EQ(tabgrilles[1].taillemmpx, 50);  // the size last applied to slot 0
  settca(40);
}

// Grids count from 1. Setting grid 3 in an empty list creates empty entries for 1 and 2; setting
// an empty text clears an entry without removing it, so the others keep their numbers. Reading
// past the end or at 0 gives an empty text, and writing at 0 is ignored.
TEST_F(Progres, TableDesProgres) {
  setprogres(3, "ABC");
  EXPECT_EQ(listeprogres.nombre(), 3);
  EXPECT_EQ(progres(1), "");
  EXPECT_EQ(progres(3), "ABC");
  EXPECT_EQ(progres(4), "");
  EXPECT_EQ(progres(0), "");
  setprogres(1, "G");
  setprogres(3, "");
  EXPECT_EQ(listeprogres.nombre(), 3);
  EXPECT_EQ(progres(1), "G");
  EXPECT_EQ(progres(3), "");
  setprogres(0, "rien");
  EXPECT_EQ(listeprogres.nombre(), 3);
}

}  // namespace
