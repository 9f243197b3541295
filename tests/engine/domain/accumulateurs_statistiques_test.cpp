// The statistics record's gap counter (a table of lengths against places per sequence: the half-hour
// bound P div 2 and one more, exactly P and one more, a grid without sequences), the texts per week
// (truncated, the decimal left out when 0, no week: empty for both), the mapping of reals and the running
// mean and deviation.
#include "engine/domain/accumulateurs_statistiques.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nv {
namespace NV_FICHIER {

TEST(AccumulateursStatistiques, EachGapLengthFillsItsFields) {
  struct Cas {
    uint32_t longueur, p;
    uint32_t demiHeure, uneHeure, nh, auMoins1h, pleines, reliquats, resultat;
  };
  for (const Cas& c : {
           Cas{0, 4, 0, 0, 0, 0, 0, 0, 0}, Cas{1, 4, 1, 0, 0, 0, 0, 1, 0},
           Cas{2, 4, 1, 0, 0, 0, 0, 2, 0},  // P div 2: a half-hour gap
           Cas{3, 4, 0, 1, 0, 1, 0, 3, 0},  // one more: a one-hour gap
           Cas{4, 4, 0, 1, 0, 1, 4, 0, 1},  // exactly P
           Cas{5, 4, 0, 0, 1, 1, 4, 1, 1},  // P + 1: a longer one
           Cas{9, 4, 0, 0, 1, 1, 8, 1, 2}, Cas{1, 2, 1, 0, 0, 0, 0, 1, 0}, Cas{2, 2, 0, 1, 0, 1, 2, 0, 1},
           Cas{1, 1, 0, 1, 0, 1, 1, 0, 1},  // P div 2 is 0: every gap is at least an hour
           Cas{3, 0, 0, 0, 1, 1, 0, 3, 0},  // no sequence: never divided by zero
       }) {
    SCOPED_TRACE(testing::Message() << "length " << c.longueur << ", P " << c.p);
    TypeStatistique s;
    EXPECT_EQ(CompterTrou(s, c.longueur, c.p), c.resultat);
    EXPECT_EQ(s.FTrousDemiHeure, c.demiHeure);
    EXPECT_EQ(s.FTrous1h, c.uneHeure);
    EXPECT_EQ(s.FTrousNh, c.nh);
    EXPECT_EQ(s.FNbTrousAuMoins1h, c.auMoins1h);
    EXPECT_EQ(s.FTrousGlobal, c.longueur == 0 ? 0u : 1u);
    EXPECT_EQ(s.FDureeTrousHeuresPleines, c.pleines);
    EXPECT_EQ(s.FDureeTrousReliquats, c.reliquats);
    EXPECT_EQ(DureeTotaleTrous(s), c.longueur);
  }
}

TEST(AccumulateursStatistiques, GapsAddUpAndARecordIsEmptied) {
  TypeStatistique s;
  for (uint32_t l : {1u, 3u, 7u, 2u}) CompterTrou(s, l, 2);
  EXPECT_EQ(s.FTrousGlobal, 4u);
  EXPECT_EQ(s.FTrousGlobal, s.FTrousDemiHeure + s.FTrous1h + s.FTrousNh);
  EXPECT_EQ(s.FNbTrousAuMoins1h, s.FTrous1h + s.FTrousNh);
  EXPECT_EQ(DureeTotaleTrous(s), 13u);
  s.NBSemaines = 3;
  s.MoyDureeJournee = 2.5;
  ViderStatistique(s);
  EXPECT_EQ(s, TypeStatistique{});
}

TEST(AccumulateursStatistiques, TextsPerWeek) {
  TypeStatistique s;
  s.NBSemaines = 10;
  EXPECT_EQ(StrMoyenneParSemaine(s, 25), "2,5");
  EXPECT_EQ(StrMoyenneParSemaine(s, 20), "2");
  EXPECT_EQ(StrMoyenneParSemaine(s, 29), "2,9") << "truncated, not rounded";
  EXPECT_EQ(StrMoyenneParSemaine(s, 3), "0,3");
  EXPECT_EQ(StrEcartParSemaine(s, 7, 7), "-");
  EXPECT_EQ(StrEcartParSemaine(s, 12, 37), "-2,5");
  EXPECT_EQ(StrEcartParSemaine(s, 37, 17), "+2");
  s.NBSemaines = 3;
  EXPECT_EQ(StrMoyenneParSemaine(s, 4), "1,3");
  EXPECT_EQ(StrMoyenneParSemaine(s, 0xFFFFFFFFu), "1431655765");
  s.NBSemaines = 0;
  EXPECT_EQ(StrMoyenneParSemaine(s, 25), "");
  EXPECT_EQ(StrEcartParSemaine(s, 25, 5), "") << "no week analysed: empty, never a division by zero";
  EXPECT_EQ(StrEcartParSemaine(s, 5, 5), "");
}

TEST(AccumulateursStatistiques, TheMappingOfReals) {
  MappingCardinalReel m;
  m.Initialiser(true);
  EXPECT_EQ(m.GetValeur(4), 0.0);
  m.SetValeur(4, 2.5);
  m.SetValeur(1, 7.0);
  m.SetValeur(9, 0.5);
  m.SetValeur(4, 9.5);  // moves in the value index
  EXPECT_EQ(m.GetValeur(4), 9.5);
  std::vector<uint32_t> parValeur;
  for (uint32_t k : m.Clefs(true, false)) parValeur.push_back(k);
  EXPECT_EQ(parValeur, (std::vector<uint32_t>{9, 1, 4}));
  EXPECT_TRUE(m.ValeurEstPresente(9.5));
  EXPECT_FALSE(m.ValeurEstPresente(2.5));
}

TEST(AccumulateursStatistiques, RunningMeanAndDeviation) {
  TypeCumul c;
  EXPECT_EQ(MoyenneCumul(c), 0.0);
  EXPECT_EQ(EcartTypeCumul(c), 0.0);
  for (double x : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) AjouterAuCumul(c, x);
  EXPECT_DOUBLE_EQ(MoyenneCumul(c), 5.0);
  EXPECT_DOUBLE_EQ(EcartTypeCumul(c), 2.0);
  TypeCumul parNombre;
  AjouterAuCumul(parNombre, 2.0);
  AjouterAuCumul(parNombre, 4.0, 3);
  AjouterAuCumul(parNombre, 5.0, 2);
  AjouterAuCumul(parNombre, 7.0, 1);
  AjouterAuCumul(parNombre, 9.0, 1);
  AjouterAuCumul(parNombre, 1.0, 0);
  EXPECT_EQ(parNombre.Nombre, c.Nombre);
  EXPECT_DOUBLE_EQ(MoyenneCumul(parNombre), 5.0);
  EXPECT_DOUBLE_EQ(EcartTypeCumul(parNombre), 2.0);
  InitialiserCumul(c);
  for (int i = 0; i < 3; ++i) AjouterAuCumul(c, 0.1);
  EXPECT_FALSE(std::isnan(EcartTypeCumul(c))) << "a variance rounded below 0 gives 0";
  EXPECT_EQ(c.Nombre, 3);
}

}  // namespace NV_FICHIER
}  // namespace nv
