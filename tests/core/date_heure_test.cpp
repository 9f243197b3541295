// Dates: civil days, weekdays, ISO weeks and the French date texts.
#include "core/date_heure.h"

#include <gtest/gtest.h>

#include <vector>

namespace nv {
namespace NV_FICHIER {

TEST(DateHeure, EncodesDaysSinceTheOrigin) {
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncoderDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncoderDate(2011, 9, 5), 40791.0);
  EXPECT_EQ(EncoderDate(1899, 12, 29), -1.0);
  EXPECT_THROW(EncoderDate(2011, 2, 29), EConvertError);
  TDateTime d = 7;
  EXPECT_FALSE(TryEncoderDate(2011, 13, 1, d));
  EXPECT_FALSE(TryEncoderDate(0, 1, 1, d));
  EXPECT_TRUE(TryEncoderDate(2012, 2, 29, d));
  EXPECT_EQ(NombreJoursDuMois(2000, 2), 29);
  EXPECT_EQ(NombreJoursDuMois(1900, 2), 28);
  EXPECT_EQ(NombreJoursDuMois(2011, 0), 0);
}

TEST(DateHeure, DecodingRoundTripsAndTruncatesTowardZero) {
  for (double jour = -693593; jour <= 2958465; jour += 997) {
    int a = 0, m = 0, j = 0;
    DecoderDate(jour, a, m, j);
    EXPECT_EQ(EncoderDate(a, m, j), jour) << jour;
  }
  int a = 0, m = 0, j = 0;
  DecoderDate(40791.75, a, m, j);
  EXPECT_EQ(a * 10000 + m * 100 + j, 20110905);
  DecoderDate(-1.25, a, m, j);  // six o'clock on 29 December 1899
  EXPECT_EQ(a * 10000 + m * 100 + j, 18991229);
  DecoderDate(1e300, a, m, j);
  EXPECT_EQ(a * 10000 + m * 100 + j, 99991231);
  EXPECT_EQ(JourEntier(std::numeric_limits<double>::quiet_NaN()), -693593);
}

TEST(DateHeure, WeekdaysAndIsoWeeks) {
  EXPECT_EQ(JourDeLaSemaine(0), Samedi);
  EXPECT_EQ(JourDeLaSemaine(EncoderDate(2011, 9, 5)), Lundi);
  EXPECT_EQ(JourDeLaSemaine(EncoderDate(2011, 9, 4)), Dimanche);
  EXPECT_EQ(JourDeLaSemaineIso(EncoderDate(2011, 9, 4)), 7);
  EXPECT_EQ(JourDeLaSemaine(-1), Vendredi);
  struct Cas {
    int a, m, j, semaine, annee_iso;
  };
  for (const Cas& c : {Cas{2011, 1, 1, 52, 2010},
                       {2009, 12, 31, 53, 2009},
                       {2010, 1, 3, 53, 2009},
                       {2008, 12, 29, 1, 2009},
                       {2012, 9, 3, 36, 2012},
                       {2011, 9, 5, 36, 2011}}) {
    int annee = 0;
    EXPECT_EQ(SemaineIso(EncoderDate(c.a, c.m, c.j), &annee), c.semaine) << c.a << "-" << c.m << "-" << c.j;
    EXPECT_EQ(annee, c.annee_iso);
  }
  EXPECT_EQ(NombreSemainesIso(2009), 53);
  EXPECT_EQ(NombreSemainesIso(2015), 53);
  EXPECT_EQ(NombreSemainesIso(2011), 52);
  TDateTime lundi = 0;
  ASSERT_TRUE(TryLundiSemaineIso(2011, 36, lundi));
  EXPECT_EQ(lundi, EncoderDate(2011, 9, 5));
  ASSERT_TRUE(TryLundiSemaineIso(2009, 53, lundi));
  EXPECT_EQ(lundi, EncoderDate(2009, 12, 28));
  ASSERT_TRUE(TryLundiSemaineIso(2009, 1, lundi));
  EXPECT_EQ(lundi, EncoderDate(2008, 12, 29));
  EXPECT_FALSE(TryLundiSemaineIso(2011, 53, lundi));
  EXPECT_FALSE(TryLundiSemaineIso(2011, 0, lundi));
}

TEST(DateHeure, TimesOfDayRoundToTheMillisecondWithinTheDay) {
  struct Cas {
    TDateTime Date;
    int H, M, S, Ms;
    const char* Longue;
  };
  const Cas cas[] = {
      {40607.0, 0, 0, 0, 0, "00:00:00"},
      {40607.0 + (14 * 3600 + 7 * 60 + 9.123) / 86400, 14, 7, 9, 123, "14:07:09"},
      {40607.0 + (86400 - 0.0004) / 86400, 23, 59, 59, 999, "23:59:59"},  // never 24:00:00
      {-1.25, 6, 0, 0, 0, "06:00:00"},
  };
  for (const Cas& c : cas) {
    int h = -1, m = -1, s = -1, ms = -1;
    DecoderHeure(c.Date, h, m, s, ms);
    EXPECT_EQ((std::vector<int>{h, m, s, ms}), (std::vector<int>{c.H, c.M, c.S, c.Ms})) << c.Date;
    EXPECT_EQ(HeureEnChaineLongue(c.Date), c.Longue);
  }
}

TEST(DateHeure, FrenchPatterns) {
  const TDateTime d = EncoderDate(2011, 9, 5);
  struct Cas {
    const char* motif;
    const char* texte;
  };
  for (const Cas& c : {Cas{"dddd d mmmm yyyy", "lundi 5 septembre 2011"},
                       {"dd/mm/yy", "05/09/11"},
                       {"ddd d mmm", "lun. 5 sept."},
                       {"ddddd", "05/09/2011"},
                       {"dddddd", "lundi 5 septembre 2011"},
                       {"'le' d", "le 5"},
                       {"\"de\" m", "de 9"},
                       {"DD/MM/YYYY", "05/09/2011"},
                       {"", ""}})
    EXPECT_EQ(FormaterDate(c.motif, d), c.texte) << c.motif;
  EXPECT_EQ(FormaterDate("d mmmm", EncoderDate(2012, 8, 15)), "15 août");
  EXPECT_EQ(FormaterDate("mmm", EncoderDate(2012, 12, 15)), "déc.");
  EXPECT_EQ(DateEnChaineCourte(EncoderDate(2012, 1, 2)), "02/01/2012");
}

TEST(DateHeure, ReadsShortDatesOnly) {
  struct Cas {
    const char* texte;
    double date;  // -1 when refused
  };
  for (const Cas& c : {Cas{"5/9/2011", 40791},
                       {" 05/09/2011 ", 40791},
                       {"31/02/2011", -1},
                       {"05/09/11", -1},
                       {"5-9-2011", -1},
                       {"", -1},
                       {"5/9/2011/1", -1},
                       {"005/9/2011", -1},
                       {"a/9/2011", -1}}) {
    TDateTime d = -1;
    EXPECT_EQ(TryChaineEnDate(c.texte, d), c.date >= 0) << c.texte;
    EXPECT_EQ(d, c.date) << c.texte;  // untouched when refused
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
