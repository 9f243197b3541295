// Work across bases: the stack of current bases (push, switch, pop; a pop on an empty stack; the scoped
// form putting the previous base back after an exception), the rounding of minutes and durations to a
// base's place duration (30 minutes; a grid without place duration leaves them as they are; a rank
// without base), the conversion of place counts between bases of 20- and 30-minute places, and the
// school years considered, kept per base.
#include "engine/domain/multi_bases.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/domain/support/base_zyv_courante.h"

namespace nv::test {
namespace NV_FICHIER {

// A current base whose places last AMinutesPlace (one place per sequence).
void DefinirPlaces(TBaseZyvCourante& ABase, uint32_t AMinutesPlace) {
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.PlacesParSequence = 1;
  valeurs.DureeSequence = TypeDuree::Create(AMinutesPlace / 1440.0);
  ABase.Grille()->InitialiserParametresGrille(valeurs);
}

TEST(MultiBases, TheStackPutsThePreviousBaseBack) {
  TBaseZyvCourante premiere(21);
  TBaseZyvCourante seconde(22);
  const uint32_t profondeur = NombreBasesEmpilees();
  SetRangBaseCourante(21);
  EmpilerBaseCourante();
  SetRangBaseCourante(22);
  DepilerBaseCourante();
  EXPECT_EQ(RangBaseCourante(), 21u);
  EXPECT_EQ(NombreBasesEmpilees(), profondeur);

  while (NombreBasesEmpilees() > 0) DepilerBaseCourante();
  SetRangBaseCourante(22);
  DepilerBaseCourante();
  EXPECT_EQ(RangBaseCourante(), 22u) << "a pop on an empty stack changes nothing";

  try {
    TBaseCouranteTemporaire temporaire(21);
    EXPECT_EQ(RangBaseCourante(), 21u);
    // varies: the oracle: a rank holds a base of any product
    EXPECT_EQ(BaseZyvCourante(), dynamic_cast<TBaseXiZYV*>(BaseXiDeRang(21)));
    throw std::runtime_error("échec dans l'autre base");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(RangBaseCourante(), 22u);
  EXPECT_EQ(NombreBasesEmpilees(), 0u);
}

TEST(MultiBases, RoundingToThePlaceDurationOfABase) {
  TBaseZyvCourante base(23);
  DefinirPlaces(base, 30);
  struct TCas {
    uint32_t Minutes;
    bool AuMoinsUne;
    uint32_t Attendu;
    bool Change;
  };
  for (const TCas& c : {TCas{70, false, 60, true}, TCas{60, false, 60, false}, TCas{20, false, 0, true},
                        TCas{20, true, 30, true}, TCas{0, false, 0, false}, TCas{95, true, 90, true}}) {
    SCOPED_TRACE(c.Minutes);
    uint32_t minutes = c.Minutes;
    EXPECT_EQ(ArrondirMinutesAuPasDeLaBase(minutes, 23, c.AuMoinsUne), c.Change);
    EXPECT_EQ(minutes, c.Attendu);
  }
  TypeDuree duree = TypeDuree::Create(70.2 / 1440);
  EXPECT_TRUE(ArrondirDureeAuPasDeLaBase(duree, 23, false));
  EXPECT_DOUBLE_EQ(duree.FValeur, 60.0 / 1440);
  duree = TypeDuree::Create(59.9 / 1440);
  EXPECT_FALSE(ArrondirDureeAuPasDeLaBase(duree, 23, false)) << "60 minutes once taken whole";
  EXPECT_DOUBLE_EQ(duree.FValeur, 60.0 / 1440);

  uint32_t minutes = 70;
  EXPECT_FALSE(ArrondirMinutesAuPasDeLaBase(minutes, 99, true)) << "no base at that rank";
  EXPECT_EQ(minutes, 70u);
  DefinirPlaces(base, 0);
  ASSERT_EQ(base.Grille()->DureePlaceEnMinutes(), 0u);
  EXPECT_FALSE(ArrondirMinutesAuPasDeLaBase(minutes, 23, true)) << "no place duration, nothing to round to";
  EXPECT_EQ(minutes, 70u);
  duree = TypeDuree::Create(70.0 / 1440);
  EXPECT_FALSE(ArrondirDureeAuPasDeLaBase(duree, 23, true));
  EXPECT_DOUBLE_EQ(duree.FValeur, 70.0 / 1440);
}

TEST(MultiBases, PlacesConvertedBetweenBases) {
  TBaseZyvCourante vingt(24);
  TBaseZyvCourante trente(25);
  DefinirPlaces(vingt, 20);
  DefinirPlaces(trente, 30);
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(3, 24, 25), 2u);
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(2, 25, 24), 3u);
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(3, 24, 99), 0u);
}

TEST(MultiBases, TheSchoolYearsConsideredLiveWithTheirBase) {
  TBaseZyvCourante premiere(26);
  TBaseZyvCourante seconde(27);
  TypeGenresAnnees& annees = seconde->AnneesEleveConsiderees();
  EXPECT_EQ(annees, TypeGenresAnnees{TypeGenreAnnee::IA_EnCours});
  annees.Inclure(TypeGenreAnnee::IA_Precedente);
  {
    TBaseCouranteTemporaire autre(26);
    EXPECT_EQ(BaseZyvCourante()->AnneesEleveConsiderees(), TypeGenresAnnees{TypeGenreAnnee::IA_EnCours});
  }
  EXPECT_TRUE(BaseZyvCourante()->AnneesEleveConsiderees().Contient(TypeGenreAnnee::IA_Precedente));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
