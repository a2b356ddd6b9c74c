/*
 * Checks calendar arithmetic, first through free functions on year, month and day, then through
 * xdate objects that hold the same three fields. A date may be stored in an impossible state, such
 * as month 14 or day 0, and is carried into range when days are added or a move is made.
 * Current-time functions share the global buffers bufdate and bufheure, so tests that depend on
 * them fill them first. The last part expands a text template into a liste with one line per year.
 */
#include "lib/xdate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <limits>
#include <string>

#include "lib/chaine.h"

namespace {

struct ymd {
  int16_t a, m, j;
};
bool operator==(const ymd& x, const ymd& y) { return x.a == y.a && x.m == y.m && x.j == y.j; }
// gtest finds this operator through the type of ymd and uses it to print readable dates when a
// comparison fails.
std::ostream& operator<<(std::ostream& o, const ymd& d) { return o << d.a << "-" << d.m << "-" << d.j; }
ymd de(const xdate& d) { return {d.annee, d.mois, d.jour}; }

TEST(Calendrier, JoursDeLaSemaineEtAnneesBissextiles) {
  struct {
    int a;
    int16_t premier;
  } janv[] = {{2000, 6}, {2001, 1}, {1999, 5}, {2024, 1}, {1980, 2}, {2100, 5}};
  for (auto& c : janv) EXPECT_EQ(jour1janv(c.a), c.premier) << c.a;

  EXPECT_EQ(joursemaine(2024, 4, 9), 2);
  EXPECT_EQ(joursemaine(2024, 2, 29), 4);
  EXPECT_EQ(joursemaine(2023, 12, 31), 7);

  struct {
    int a;
    bool b;
  } ans[] = {{1900, false}, {2000, true}, {2024, true}, {2023, false}, {0, true}, {-7, true}};
  for (auto& c : ans) EXPECT_EQ(bissextile(c.a), c.b) << c.a;
}

TEST(Calendrier, SemainesJoursDeLAnneeEtLongueurs) {
  // Weeks start on Monday, and days before week 1 belong to week 0, not to the last week of the
  // year before: Friday 1 January 2021 gives 0 and Monday the 4th gives 1. The count also runs on
  // to the end of the year, so 31 December 2024 is in week 53.
  struct {
    int a, m, j;
    int16_t semaine;
  } semaines[] = {{2024, 1, 1, 1}, {2024, 12, 31, 53}, {2021, 1, 1, 0}, {2021, 1, 4, 1},
                  {2021, 1, 3, 0}, {2024, 1, 8, 2},    {2023, 1, 2, 1}};
  for (auto& c : semaines) EXPECT_EQ(numsemaine(c.a, c.m, c.j), c.semaine) << c.a << "-" << c.m << "-" << c.j;

  // 31 + 29 + 1 = 61 in a leap year, one less in 2023.
  EXPECT_EQ(jourannee(2024, 3, 1), 61);
  EXPECT_EQ(jourannee(2023, 3, 1), 60);
  EXPECT_EQ(jourannee(2024, 1, 9), 9);
  EXPECT_EQ(nbjoursmois(2023, 2), 28);
  EXPECT_EQ(nbjoursmois(2024, 2), 29);
  EXPECT_EQ(nbjoursmois(2024, 13), 0);
  EXPECT_EQ(nbjoursmois(2024, 0), 0);
  // There is no upper limit: month 13 gives quarter 5. Months below 1 give quarter 1.
  for (int m : {1, 3, 4, 6, 7, 9, 10, 12, 13}) EXPECT_EQ(trimestre(m), (m - 1) / 3 + 1) << m;
  EXPECT_EQ(trimestre(0), 1);
  EXPECT_EQ(trimestre(-5), 1);
}

TEST(Calendrier, Validite) {
  EXPECT_TRUE(datevalide(2024, 2, 29));
  EXPECT_FALSE(datevalide(2023, 2, 29));
  // Years are accepted from 1980 to 2200, both included, so a date that exists in the calendar can
  // still be refused.
  EXPECT_FALSE(datevalide(1979, 6, 15));
  EXPECT_TRUE(datevalide(1980, 1, 1));
  EXPECT_TRUE(datevalide(2200, 12, 31));
  EXPECT_FALSE(datevalide(2201, 1, 1));
  EXPECT_FALSE(datevalide(2024, 13, 1));
  EXPECT_FALSE(datevalide(2024, 4, 0));
}

TEST(Calendrier, AjouteJoursEtMoisAvecReport) {
  // Adding 0 days is enough to normalise a date. 40 February 2024 is 40 - 29 = 11 March, and day 0
  // is the last day of the month before. The order matters: month 14 first becomes February 2025,
  // and its 28 days then turn day 31 into 3 March.
  struct {
    ymd depart;
    int32_t n;
    ymd attendu;
  } jours[] = {
      {{2024, 1, 31}, 1, {2024, 2, 1}},
      {{2024, 3, 1}, -1, {2024, 2, 29}},
      {{2024, 12, 31}, 1, {2025, 1, 1}},
      {{2024, 1, 1}, 366, {2025, 1, 1}},
      {{2024, 1, 1}, -1, {2023, 12, 31}},
      {{2024, 2, 40}, 0, {2024, 3, 11}},
      {{2024, 5, 0}, 0, {2024, 4, 30}},
      // Impossible months are carried into range before the days are.
      {{2024, 13, 5}, 0, {2025, 1, 5}},
      {{2024, 0, 5}, 0, {2023, 12, 5}},
      {{2024, -23, 1}, 1, {2022, 1, 2}},
      {{2024, 14, 31}, 0, {2025, 3, 3}},
  };
  for (auto& c : jours) {
    ymd d = c.depart;
    ajoutejours(d.a, d.m, d.j, c.n);
    EXPECT_EQ(d, c.attendu) << c.depart << " + " << c.n;
  }
  // Month plus offset is brought back to 1 to 12 by whole years: 1 + 25 = 26 is month 2 two years
  // later, and 6 - 18 = -12 is month 12 two years earlier.
  struct {
    int16_t a, m;
    int32_t n;
    int16_t a2, m2;
  } mois[] = {{2024, 12, 1, 2025, 1},   {2024, 1, -1, 2023, 12}, {2024, 1, 25, 2026, 2},
              {2024, 6, -18, 2022, 12}, {2024, 0, 0, 2023, 12},  {2024, 13, 0, 2025, 1}};
  for (auto& c : mois) {
    int16_t a = c.a, m = c.m;
    ajoutemois(a, m, c.n);
    EXPECT_EQ(a, c.a2) << c.a << "/" << c.m << " + " << c.n;
    EXPECT_EQ(m, c.m2) << c.a << "/" << c.m << " + " << c.n;
  }
}

TEST(Calendrier, NomsCodesEtTextesDeDates) {
  char t[32];
  EXPECT_STREQ(nommois(t, 4), "avril");
  // Numbers below 1 are raised to the first name, while those above the last give an empty text.
  EXPECT_STREQ(nommois(t, 0), "janvier");
  EXPECT_STREQ(nommois(t, 12), "decembre");
  EXPECT_STREQ(nommois(t, 13), "");
  EXPECT_STREQ(nomjour(t, 7), "dimanche");
  EXPECT_STREQ(nomjour(t, -3), "lundi");
  EXPECT_STREQ(nomjour(t, 8), "");
  EXPECT_STREQ(codejour(t, "20240409"), "ma");
  EXPECT_STREQ(codejour(t, "20240414"), "di");
  // A date that does not exist gets an empty code, which aaaammjjjour relies on below.
  EXPECT_STREQ(codejour(t, "20230229"), "");
  EXPECT_STREQ(codejour(t, "abc"), "");
  EXPECT_STREQ(fmtdate(t, 2024, 4, 9), "20240409");
  int16_t a, m, j;
  decoupedate("20240409", a, m, j);
  EXPECT_EQ((ymd{a, m, j}), (ymd{2024, 4, 9}));

  chaine c;
  EXPECT_STREQ(datetexte(c, 3, "20240409"), "09-AVR-2024");
  EXPECT_STREQ(datetexte(c, 1, "20240409"), "09-04-2024");
  EXPECT_STREQ(datetexte(c, 3, "20241201"), "01-DEC-2024");
  // A month outside 1 to 12 has no capital name.
  EXPECT_STREQ(datetexte(c, 3, "20241301"), "01-xxx-2024");
  EXPECT_STREQ(datetexte(c, 3, "20240001"), "01-xxx-2024");
  // The text has no month or day, so their places keep the letters of the pattern and the year
  // alone is filled in.
  EXPECT_STREQ(datetexte(c, 3, "2024"), "jj-xxx-2024");
}

TEST(Calendrier, DecoupageDuTempsEtTampons) {
  int16_t a, m, j, h, mn, s, js, ja;
  // With 0 as first argument the fields are in UTC, so the expected values do not depend on the
  // time zone of the machine. The day of the year counts from 1: 31 + 29 + 31 + 9 = 100.
  dectemps(0, static_cast<time_t>(1712667907), a, m, j, h, mn, s, js, ja);
  EXPECT_EQ((ymd{a, m, j}), (ymd{2024, 4, 9}));
  EXPECT_EQ(h, 13);
  EXPECT_EQ(mn, 5);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(js, 2);  // Tuesday, counted from Sunday = 0
  EXPECT_EQ(ja, 100);
  chaine c;
  EXPECT_STREQ(tamponheure(c, 0, static_cast<time_t>(946684799)), "19991231-235959");

  // Beyond what the runtime can convert: zero fields, no crash.
#ifdef _WIN32
  const time_t hors = -1;  // before 1970
#else
  const time_t hors = std::numeric_limits<time_t>::max();
#endif
  // The fields still hold the previous date here, so a sum of 0 shows that they were cleared and
  // not just left alone.
  dectemps(0, hors, a, m, j, h, mn, s, js, ja);
  EXPECT_EQ(a + m + j + h + mn + s + js + ja, 0);
  dectemps(1, hors, a, m, j, h, mn, s, js, ja);
  EXPECT_EQ(a + m + j + h + mn + s + js + ja, 0);
  EXPECT_STREQ(tamponheure(c, 0, hors), "00000000-000000");
}

TEST(Calendrier, DateEtHeureCourantes) {
  // tampondate formats what these shared buffers hold, not the clock, and drops the seconds.
  std::strcpy(bufdate, "20240409");
  std::strcpy(bufheure, "070509");
  chaine c;
  EXPECT_STREQ(tampondate(c), "09-AVR-2024 - 07h05");

  // The clock is read on both sides of the call because midnight may pass in between; bufdate may
  // then match either day.
  time_t avant = std::time(nullptr);
  majdateheure();
  time_t apres = std::time(nullptr);
  std::string attendus[2];
  for (int k = 0; k < 2; ++k) {
    char t[16];
    // localtime returns storage that its next call reuses, so each result is turned into text
    // within the same turn of the loop.
    std::strftime(t, sizeof t, "%Y%m%d", std::localtime(k ? &apres : &avant));
    attendus[k] = t;
  }
  EXPECT_TRUE(bufdate == attendus[0] || bufdate == attendus[1]) << bufdate;
  EXPECT_EQ(std::strlen(bufheure), 6u);
  EXPECT_EQ(std::strncmp(bufheure, bufhm, 4), 0);
  int16_t a, m, j;
  decoupedate(bufdate, a, m, j);
  EXPECT_TRUE(datevalide(a, m, j));
}

TEST(Xdate, ConstructionReglagesEtCopie) {
  xdate d;
  EXPECT_EQ(de(d), (ymd{2000, 1, 1}));
  EXPECT_EQ(d.fait, 0);
  d.set(2024, 4, 9);
  int16_t a, m, j;
  d.get(a, m, j);
  EXPECT_EQ((ymd{a, m, j}), (ymd{2024, 4, 9}));
  d.setaaaammjj("20231399");  // stored as given
  EXPECT_EQ(de(d), (ymd{2023, 13, 99}));
  xdate e;
  e.fait = 1;
  // The date is copied but fait is not: e keeps its 1 although d has 0.
  e.copie(d);
  EXPECT_EQ(de(e), de(d));
  EXPECT_EQ(e.fait, 1);

  struct {
    const char* texte;
    bool accepte;
    ymd date;
  } jjmm[] = {{"09/04-2024", true, {2024, 4, 9}},
              {"09-04-2024", true, {2024, 4, 9}},
              {"31/12/1999", true, {1999, 12, 31}},
              {"9-4-2024", false, {}},
              {"09.04.2024", false, {}},
              {"09-04-2", false, {}}};
  for (auto& c : jjmm) {
    xdate x;
    EXPECT_EQ(x.setjjmmaaaa(c.texte), c.accepte) << c.texte;
    EXPECT_EQ(de(x), c.accepte ? c.date : (ymd{2000, 1, 1})) << c.texte;
  }
}

TEST(Xdate, DateDeConstruction) {
  xdate d;
  // The text follows the layout of __DATE__, where a day below 10 is padded with a second space.
  // An unknown month name is stored as 0 and not refused.
  d.setcompiltexte("Apr  9 2024");
  EXPECT_EQ(de(d), (ymd{2024, 4, 9}));
  d.setcompiltexte("Dec 25 1999");
  EXPECT_EQ(de(d), (ymd{1999, 12, 25}));
  d.setcompiltexte("Xyz 3 2030");
  EXPECT_EQ(de(d), (ymd{2030, 0, 3}));

  xdate c;
  c.setcompil();
  EXPECT_EQ(c.fait, 1);
  EXPECT_TRUE(datevalide(c.annee, c.mois, c.jour)) << de(c);
  xdate t;
  t.setcompiltexte(__DATE__);
  EXPECT_EQ(c.annee, t.annee);  // built in the same year as this test
  // Since fait is now 1, the next setcompil returns without touching the date, and 1990 stays.
  c.set(1990, 1, 1);
  c.setcompil();  // once per object
  EXPECT_EQ(de(c), (ymd{1990, 1, 1}));
}

TEST(Xdate, DeplacementsVersUnJour) {
  // A day already passed is looked for in later months: from 20 March, 5 gives 5 April, and from
  // 31 January, 30 passes over February to 30 March. A later day that the current month lacks
  // stops at its end, so 31 from 10 February gives the 29th. Targets outside 1 to 31 leave the
  // date alone.
  struct {
    ymd depart;
    int16_t cible;
    ymd attendu;
  } cas[] = {
      {{2024, 3, 20}, 5, {2024, 4, 5}},
      {{2024, 2, 10}, 31, {2024, 2, 29}},
      {{2024, 1, 31}, 30, {2024, 3, 30}},
      {{2024, 1, 31}, 31, {2024, 1, 31}},
      {{2024, 4, 9}, 0, {2024, 4, 9}},
      {{2024, 4, 9}, 32, {2024, 4, 9}},
      // Impossible months: normalised first, never a stall.
      {{2024, 14, 3}, 10, {2025, 2, 10}},
      {{2024, 0, 15}, 1, {2024, 1, 1}},
      {{2024, -30, 1}, 31, {2021, 6, 30}},
  };
  for (auto& c : cas) {
    xdate d;
    d.set(c.depart.a, c.depart.m, c.depart.j);
    d.vajour(c.cible);
    EXPECT_EQ(de(d), c.attendu) << c.depart << " to " << c.cible;
  }
  // Normalising comes first here too: day 40 of month 0 is 40 December 2023, so 9 January 2024,
  // and the end of that month is the 31st.
  struct {
    ymd depart, attendu;
  } fins[] = {{{2024, 2, 3}, {2024, 2, 29}},
              {{2023, 2, 28}, {2023, 2, 28}},
              {{2024, 13, 1}, {2025, 1, 31}},
              {{2024, 0, 40}, {2024, 1, 31}}};
  for (auto& c : fins) {
    xdate d;
    d.set(c.depart.a, c.depart.m, c.depart.j);
    d.vafinmois();
    EXPECT_EQ(de(d), c.attendu) << c.depart;
  }
  xdate d;
  d.set(2024, 4, 10);
  // The move stays within the week from Monday to Sunday: Wednesday 10 April goes back to the 8th
  // for day 1, and from there on to the 14th for day 7. Day 8 is ignored.
  d.vajoursemaine(1);
  EXPECT_EQ(de(d), (ymd{2024, 4, 8}));
  d.vajoursemaine(7);
  EXPECT_EQ(de(d), (ymd{2024, 4, 14}));
  d.vajoursemaine(8);
  EXPECT_EQ(de(d), (ymd{2024, 4, 14}));
  d.set(2024, 1, 31);
  d.ajoutemois(1);  // the day is not adjusted
  EXPECT_EQ(de(d), (ymd{2024, 2, 31}));
  // February 2024 has 29 days, so day 31 becomes 2 March. The queries that follow describe that
  // date, a Saturday.
  d.normalise();
  EXPECT_EQ(de(d), (ymd{2024, 3, 2}));
  EXPECT_EQ(d.nbjours(), 31);
  EXPECT_EQ(d.joursem(), 6);
  EXPECT_EQ(d.semaine(), 9);
  EXPECT_EQ(d.trimestre(), 1);
}

TEST(Xdate, FormatParJetons) {
  xdate d;
  d.set(2024, 4, 9);
  // Spaces in the pattern are skipped and B writes one. Tokens are matched without regard to case.
  // A semicolon separates tokens and writes nothing, while each other unknown character becomes
  // '?', so "zz" gives two. ss is the week number, 15 for 9 April.
  struct {
    const char* modele;
    const char* texte;
  } cas[] = {{"jj-mm-a4", "09-04-2024"},
             {"xjsem B jj B xmois B a4", "mardi 09 avril 2024"},
             {"jj.mm", "09?04"},
             {"", ""},
             {"JJ", "09"},
             {"aa/mm", "24/04"},
             {"ss", "15"},
             {"jj;mm", "0904"},
             {"xmois xjsem", "avrilmardi"},
             {"  a4  -  jj", "2024-09"},
             {"zz", "??"}};
  chaine c;
  for (auto& k : cas) EXPECT_STREQ(d.format(c, k.modele), k.texte) << k.modele;
  char t[64];
  // The result goes to the caller's array, which must have room for the expanded text, since no
  // size is passed.
  EXPECT_STREQ(d.formatbuf(t, "jj/mm/a4"), "09/04/2024");
}

TEST(Xdate, TextesAaaammjj) {
  xdate d;
  d.set(2024, 4, 9);
  char t[32];
  chaine c;
  EXPECT_STREQ(d.aaaammjj(t), "20240409");
  EXPECT_STREQ(d.aaaammjjch(c), "20240409");
  EXPECT_STREQ(d.aaaammjour(t, 1), "20240401");
  EXPECT_STREQ(d.aaaammjjjour(c), "20240409ma");
  EXPECT_STREQ(d.aaaammjjjourbuf(t), "20240409ma");
  d.set(2023, 2, 29);
  // 29 February 2023 does not exist, so no day code follows the digits.
  EXPECT_STREQ(d.aaaammjjjour(c), "20230229");
}

}  // namespace

#include "lib/liste.h"

namespace {

// Copies the list into a vector for comparison in one step; elements are numbered from 1 to nombre
// inclusive.
std::vector<std::string> lignesde(const liste& l) {
  std::vector<std::string> r;
  for (int32_t n = 1; n <= l.nombre(); ++n) r.push_back(l.element(n));
  return r;
}

TEST(Calendrier, ListesDAnnees) {
  liste l;
  l.ajoute("ancien");
  // The list is emptied before it is filled, so "ancien" disappears. The marker must occur in the
  // template in its exact case, but the replacement then ignores case and reaches <a> as well. The
  // last argument chooses the year's form: 2 gives 24 for 2024.
  EXPECT_TRUE(listeannees(l, "an <A> et <a>", "<A>", 1999, 2001, 0));
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"an 1999 et 1999", "an 2000 et 2000", "an 2001 et 2001"}));
  EXPECT_TRUE(listeannees(l, "#", "#", 2024, 2024, 2));
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"24"}));
  EXPECT_FALSE(listeannees(l, "an <a>", "<A>", 1999, 2001, 0));  // exact case for the test
  EXPECT_EQ(l.nombre(), 0);
  EXPECT_FALSE(listeannees(l, "<A>", "<A>", 2001, 1999, 0));

  EXPECT_TRUE(listeanneesopt(l, "an <annee>", "deb=2001,fin=2003"));
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"an 2001", "an 2002", "an 2003"}));
  // Either pair of keywords works, in any order and with blanks around the comma. Years are padded
  // to four digits.
  EXPECT_TRUE(listeanneesopt(l, "<annee>", "until=12 , from=10"));
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"0010", "0011", "0012"}));
  // Unlike listeannees, a refusal here keeps the old content, and this extra line proves it.
  l.ajoute("reste");
  EXPECT_FALSE(listeanneesopt(l, "an <annee>", ""));
  EXPECT_FALSE(listeanneesopt(l, "an <annee>", "x=3"));
  EXPECT_FALSE(listeanneesopt(l, "an", "deb=2001"));
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"0010", "0011", "0012", "reste"}));
  // Without a start option the first year is taken from bufdate, so it is set here to make the
  // result independent of the clock and of earlier tests.
  std::strcpy(bufdate, "20240409");
  EXPECT_TRUE(listeanneesopt(l, "<annee>", "fin=2025"));  // the first year is this year
  EXPECT_EQ(lignesde(l), (std::vector<std::string>{"2024", "2025"}));
}

}  // namespace
