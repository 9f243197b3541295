// The public-holiday weeks and the fortnights: the alternation tables (no holiday alternates from week 1,
// a holiday week takes the fortnight after it and is in no frequency, the stored fortnights read back, a
// week that stops being a holiday inside a run inverting only to the run's end without realignment, every
// week after a change with it); the academies by name, case and accents aside; and a base's update
// through its year-parameters service: unchanged holidays do nothing and ask nothing, a new holiday week
// stored with or without realignment as the operator answers.
#include "schoolyear/semaines_feriees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/jours_feries.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine S(int a, int b) { return SemainesEssai(a, b); }
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}
// The weeks whose element is AQuinzaine.
TypeDomaine Quinzaine(const TypeTableAlternance& ATable, int32_t AQuinzaine) {
  TypeDomaine d;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ATable[static_cast<size_t>(w - 1)] == AQuinzaine) d.Inclure(w);
  return d;
}

TEST(SemainesFeriees, TheAlternationTables) {
  TypeDomaine impairs, pairs;
  for (int w = 1; w <= 52; ++w) (w % 2 == 1 ? impairs : pairs).Inclure(w);

  // No holiday: 1, 2, 1, 2... from week 1; the weeks after the year's end out of H.
  const TypeTableAlternance sans = CalculerAlternance(TypeDomaine());
  EXPECT_EQ(Quinzaine(sans, 1), impairs);
  EXPECT_EQ(Quinzaine(sans, 2), pairs);
  const TypeDomainesFrequences annee36 = DomainesFrequencesDeAlternance(sans, S(37, 52));
  EXPECT_EQ(annee36[0], S(1, 36));
  EXPECT_EQ(annee36[1], impairs * S(1, 36));
  EXPECT_EQ(annee36[2], pairs * S(1, 36));

  // Holiday week 8: weeks 8 and 9 of fortnight 2, week 8 in no frequency.
  const TypeTableAlternance semaine8 = CalculerAlternance(Semaines({8}));
  EXPECT_EQ(semaine8[7], 2);
  EXPECT_EQ(semaine8[8], 2);
  EXPECT_EQ(semaine8[9], 1);
  const TypeDomainesFrequences f8 = DomainesFrequencesDeAlternance(semaine8, Semaines({8}));
  for (const TypeDomaine& d : f8) EXPECT_FALSE(d.Contient(8));
  EXPECT_TRUE(f8[2].Contient(9));
  EXPECT_TRUE(f8[1].Contient(7)) << "week 7 keeps the odd fortnight";

  // The stored fortnights read back; a week in neither takes the fortnight opposite to the last one met.
  TypeDomainesFrequences stockes{S(1, 52), Semaines({1, 3}), Semaines({2, 5})};
  const TypeTableAlternance lue = ChargerAlternance(stockes);
  EXPECT_EQ((std::vector<int32_t>(lue.begin(), lue.begin() + 6)), (std::vector<int32_t>{1, 2, 1, 2, 2, 1}));

  // Shifting: nothing when the range is empty; weeks ADe + 1 to AA only.
  TypeTableAlternance t = sans;
  InverserAlternance(t, 5, 5, 2, 1);
  EXPECT_EQ(t, sans);
  InverserAlternance(t, 5, 7, 2, 1);
  EXPECT_EQ(Quinzaine(t, 1), (impairs - S(6, 7)) + Semaines({6}));

  struct TCas {
    const char* Quoi;
    TypeDomaine Anciennes, Nouvelles;
    bool Realigner;
    TypeDomaine Inversees;  // the weeks whose fortnight changes
  };
  const TCas cas[] = {
      {"no change", Semaines({8}), Semaines({8}), true, TypeDomaine()},
      {"a week leaves a run, without realignment", S(8, 10), Semaines({8, 10}), false, Semaines({10})},
      {"the first week of a run leaves it, without realignment", S(8, 10), S(9, 10), false, S(9, 10)},
      {"a new holiday week, without realignment", TypeDomaine(), Semaines({8}), false, TypeDomaine()},
      {"a new holiday week, realigned", TypeDomaine(), Semaines({8}), true, S(9, 52)},
      {"a week leaves a run, realigned", S(8, 10), Semaines({8, 10}), true, S(10, 52)},
      {"two changes realigned", Semaines({8}), Semaines({20}), true, S(9, 20)},
  };
  for (const TCas& c : cas) {
    const TypeTableAlternance avant = CalculerAlternance(c.Anciennes);
    TypeTableAlternance apres = avant;
    AjusterAlternance(apres, c.Anciennes, c.Nouvelles, c.Realigner);
    TypeDomaine inversees;
    for (int w = 1; w <= 52; ++w)
      if (avant[static_cast<size_t>(w - 1)] != apres[static_cast<size_t>(w - 1)]) inversees.Inclure(w);
    EXPECT_EQ(inversees.ToString(), c.Inversees.ToString()) << c.Quoi;
  }
}

TEST(SemainesFeriees, TheAcademies) {
  ASSERT_EQ(Academies().size(), 35u);
  EXPECT_EQ(Academies().front().Nom, "Aix-Marseille");
  EXPECT_EQ(Academies().back().Nom, "Wallis et Futuna");
  TypeAcademie a;
  ASSERT_TRUE(ChercherAcademie("CRETEIL", a));
  EXPECT_EQ(a.Nom, "Créteil");
  EXPECT_EQ(a.Zone, TypeZoneDeVacances::ZoneC);
  EXPECT_EQ(a.Departements[0], 77);
  EXPECT_EQ(a.Departements[2], 94);
  EXPECT_EQ(a.Departements[3], 0);
  ASSERT_TRUE(ChercherAcademie("reunion", a));
  EXPECT_EQ(a.Zone, TypeZoneDeVacances::ZoneReunion);
  EXPECT_FALSE(ChercherAcademie("Atlantide", a));
}

class TDialoguesEssai : public IDialoguesQuinzaines {
 public:
  bool Realigner() override {
    ++Questions;
    return Reponse;
  }
  void DebutTraitementCours() override { ++Traitements; }
  void FinTraitementCours() override {}
  void CoursDeposes(const TCardinalDynArray& ACours) override { Deposes = ACours; }
  bool Reponse = false;
  int Questions = 0, Traitements = 0;
  TCardinalDynArray Deposes;
};

// The test school's year (44 weeks from Monday 2 September 2024) with its local services and fortnights
// computed from its holiday weeks.
class SemainesFerieesBase : public ::testing::Test {
 protected:
  SemainesFerieesBase() : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)) {
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    DefinirSemaineEtAnneeEssai(B);
    MettreAJourSemainesCompletesFeriees(*B.operator->());
    const TypeDomaine feriees = B->FParametresAnnee->SemainesCompletesFeriees();
    const TypeDomainesFrequences f = DomainesFrequencesDeAlternance(CalculerAlternance(feriees), feriees);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, f[0]);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, f[1]);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, f[2]);
  }
  // A holiday from Monday to Sunday of week w.
  void Ferie(int ASemaine) {
    B.Article(*B->FJourFerie, [&](TypeJourFerie& j) {
      j.DateDebut = TEcoleEssai::PremierJour + 7.0 * (ASemaine - 1);
      j.DateFin = j.DateDebut + 6.999;
    });
  }
  ~SemainesFerieesBase() override { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TDialoguesEssai Dialogues;
};

TEST_F(SemainesFerieesBase, UnchangedHolidaysDoNothing) {
  const TypeDomainesFrequences avant = B->FParametresAnnee->DomainesFrequences();
  TSemainesFeriees semaines(*B.operator->(), &Dialogues);
  EXPECT_FALSE(semaines.MettreAJourSemainesFeriees(true, true, true, true));
  EXPECT_EQ(Dialogues.Questions, 0);
  EXPECT_EQ(Dialogues.Traitements, 0);
  EXPECT_EQ(B->FParametresAnnee->DomainesFrequences(), avant);
}

TEST_F(SemainesFerieesBase, ANewHolidayWeekStoredAsTheOperatorAnswers) {
  for (bool realigner : {false, true}) {
    SCOPED_TRACE(realigner ? "realigned" : "not realigned");
    const TypeDomainesFrequences avant = B->FParametresAnnee->DomainesFrequences();
    ASSERT_TRUE(avant[1].Contient(9));
    Ferie(8);
    Dialogues.Reponse = realigner;
    Dialogues.Questions = 0;
    TSemainesFeriees semaines(*B.operator->(), &Dialogues);
    EXPECT_TRUE(semaines.MettreAJourSemainesFeriees(true, false, false, true));
    EXPECT_EQ(Dialogues.Questions, 1);
    const TypeDomainesFrequences apres = B->FParametresAnnee->DomainesFrequences();
    for (const TypeDomaine& d : apres) EXPECT_FALSE(d.Contient(8));
    EXPECT_EQ(apres[0], avant[0] - Semaines({8}));
    if (realigner) {
      EXPECT_EQ(apres[2] * S(9, 44), avant[1] * S(9, 44)) << "every week after week 8 changed fortnight";
    } else {
      EXPECT_EQ(apres[1], avant[1]);
      EXPECT_EQ(apres[2], avant[2] - Semaines({8}));
    }
    // The holiday removed again: back as the stored fortnights were, whatever the answer.
    for (uint32_t n : B->FJourFerie->NumerosArticles()) B->FJourFerie->DetruireArticle(n);
    Dialogues.Reponse = false;
    semaines.RecalculerFrequences(false, false);
    EXPECT_EQ(B->FParametresAnnee->DomainesFrequences()[1] * S(1, 44), avant[1] * S(1, 44));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
