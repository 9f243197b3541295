// Evaluation domains: twin weeks of a year of alternating weeks in one and in two periods, a block
// without a week B, the fortnights without twins of a period of weeks A only, the calendar domains for
// three calendars (rank 3 ignored), the current period reset with and without a base, DansDomaine of a
// placed course by its potential weeks and of a parent course by its children, the frequency changes
// sent to the year service, the period kinds, and two open bases keeping their own domains.
#include "engine/domain/domaines_evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_annee_absences_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine Semaines(std::initializer_list<int> AS) {
  TypeDomaine d;
  for (int s : AS) d.Inclure(s);
  return d;
}
TypeDomaine Impaires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int s = ADebut; s <= AFin; ++s)
    if (s % 2 == 1) d.Inclure(s);
  return d;
}
TypeDomaine Paires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int s = ADebut; s <= AFin; ++s)
    if (s % 2 == 0) d.Inclure(s);
  return d;
}

// Every week 1..13; weeks A odd and weeks B even in 1..10, weeks 11..13 all A.
void Frequences(TBaseZyvEssai& ABase) {
  ABase.Annee->SetDomainesFrequences(TypeFrequencePlace::H, SemainesEssai(1, 13));
  ABase.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, Impaires(1, 10) + SemainesEssai(11, 13));
  ABase.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Paires(1, 10));
}

std::vector<uint32_t> Jumelles(TBaseZyvEssai& ABase, int AJusqua) {
  std::vector<uint32_t> j;
  for (int s = 1; s <= AJusqua; ++s) j.push_back(DomainesEvaluation(*ABase).SemaineJumelle(s));
  return j;
}

TEST(DomainesEvaluation, TwinWeeksOfOneAndOfSeveralPeriods) {
  {
    TBaseZyvEssai base;
    base.AnneeComplete();
    Frequences(base);
    CalculerSemainesJumelles(*base);
    // One block: its first A (1) and first B (2) only.
    EXPECT_EQ(Jumelles(base, 4), (std::vector<uint32_t>{2, 1, 0, 0}));
    EXPECT_EQ(DomainesEvaluation(*base).DomaineSemainesJumelees, Semaines({1, 2}));
  }
  TBaseZyvEssai base;
  base.AnneeComplete();
  base.Periode("P1", SemainesEssai(1, 5));
  base.Periode("P2", SemainesEssai(6, 10));
  const uint32_t p3 = base.Periode("P3", SemainesEssai(11, 13));
  Frequences(base);
  const uint32_t calendrier = base.Calendrier(1);
  base.Lien(base.Alternance("ALT"), calendrier, p3);
  CalculerSemainesJumelles(*base);
  // P2 starts with a week B: 6 and 7 pair. P3 has no week B: its first week is its own twin.
  EXPECT_EQ(Jumelles(base, 13), (std::vector<uint32_t>{2, 1, 0, 0, 0, 7, 6, 0, 0, 0, 11, 0, 0}));
  EXPECT_EQ(DomainesEvaluation(*base).DomaineSemainesJumelees, Semaines({1, 2, 6, 7, 11}));
  // P3's twinned weeks are weeks A only: they are fortnights without twins of its calendar.
  uint32_t article = 9;
  TypeDomaine domaine;
  DomaineQuinzainesSansJumellesDuCalendrier(*base, calendrier, article, domaine);
  EXPECT_EQ(article, 1u);
  EXPECT_EQ(domaine, Semaines({11}));
  DomaineQuinzainesSansJumellesDuCalendrier(*base, calendrier + 1, article, domaine);
  EXPECT_EQ(article, 0u);
  EXPECT_TRUE(domaine.EstVide());
  EXPECT_EQ(DomainesEvaluation(*base).SemaineJumelle(53), 0u);
}

TEST(DomainesEvaluation, CalendarDomainsAndTheCurrentPeriod) {
  // No base: nothing changes and the readers answer full domains.
  ReinitialiserPeriodeCalendrier(nullptr);
  EXPECT_EQ(DomaineCalendrierRessource(nullptr, TypeGenreRessource::Professeur, 1), TypeDomaine::DomainePlein());
  EXPECT_EQ(DomainePeriodeChoisie(nullptr), TypeDomaine::DomainePlein());

  TBaseZyvEssai base;
  const uint32_t annee = base.AnneeComplete();
  const uint32_t p1 = base.Periode("P1", SemainesEssai(1, 20));
  const uint32_t p2 = base.Periode("P2", SemainesEssai(21, 44));
  const uint32_t c1 = base.Calendrier(1), c2 = base.Calendrier(2), c3 = base.Calendrier(3);
  const uint32_t alternance = base.Alternance("ALT");
  for (uint32_t c : {c1, c2, c3})
    for (uint32_t p : {p1, p2}) base.Lien(alternance, c, p);
  EXPECT_EQ(DomainesEvaluation(*base).DomainePeriodeCourante, TypeDomaine::DomainePlein());
  DefinirPeriodeCourante(*base, p1);
  CalculerDomainesCalendriers(*base);
  const TDomainesEvaluation& etat = DomainesEvaluation(*base);
  EXPECT_EQ(etat.DomainesTraitementParCalendrier[1], SemainesEssai(1, 20));
  EXPECT_EQ(etat.DomainesTraitementParCalendrier[2], SemainesEssai(1, 20));
  EXPECT_EQ(etat.DomainesTraitementParCalendrier[0], SemainesEssai(1, 20));
  // A class of the third calendar reads the domain of rank 0.
  const uint32_t classe = base.Classe();
  TypeClasse c = base->FClasse->Get(classe);
  c.NumeroCalendrier = c3;
  base->FClasse->ModifierArticle(classe, c);
  EXPECT_EQ(DomaineCalendrierRessource(&*base, TypeGenreRessource::Classe, classe), SemainesEssai(1, 20));

  ReinitialiserPeriodeCalendrier(&*base);
  EXPECT_EQ(etat.NumeroPeriodeCourante, annee);
  EXPECT_EQ(etat.DomainePeriodeCourante, TypeDomaine::DomainePlein());
  for (const TypeDomaine& d : etat.DomainesTraitementParCalendrier) EXPECT_EQ(d, TypeDomaine::DomainePlein());
}

TEST(DomainesEvaluation, DansDomaineOfPlacedAndParentCourses) {
  TBaseZyvEssai base;
  base.AnneeComplete();
  const uint32_t p2 = base.Periode("P2", SemainesEssai(21, 30));
  const uint32_t calendrier = base.Calendrier(1);
  base.Lien(base.Alternance("ALT"), calendrier, p2);
  auto cours = [&](TypeEtatCours AEtat, const TypeDomaine& ACours, const TypeDomaine& APotentiel,
                   uint32_t ACalendrier) {
    TypeCours c = base.NouveauCours();
    c.Etat = AEtat;
    c.DomaineCours = ACours;
    c.DomainePotentiel = APotentiel;
    c.NumeroCalendrier = ACalendrier;
    return base.CreerCours(c);
  };
  const uint32_t parPotentiel = cours(TypeEtatCours::Pose, SemainesEssai(1, 10), SemainesEssai(1, 25), calendrier);
  const uint32_t horsPotentiel = cours(TypeEtatCours::Pose, SemainesEssai(1, 10), SemainesEssai(1, 10), calendrier);
  const uint32_t placeDedans = cours(TypeEtatCours::Pose, SemainesEssai(22, 23), SemainesEssai(40, 41), calendrier);
  const uint32_t autreCalendrier = cours(TypeEtatCours::APoser, {}, SemainesEssai(1, 52), 0);
  DefinirPeriodeCourante(*base, p2);
  RecalculerCoursDansDomaine(*base);
  auto dans = [&](uint32_t ACours) { return base->FCours->Get(ACours).DansDomaine; };
  EXPECT_TRUE(dans(parPotentiel));
  EXPECT_FALSE(dans(horsPotentiel));
  EXPECT_TRUE(dans(placeDedans));
  EXPECT_FALSE(dans(autreCalendrier));

  // A placed parent takes the OR of its children.
  TypeCours pere = base.NouveauCours();
  pere.Etat = TypeEtatCours::Pose;
  pere.Parente = TypeParenteCours::CoursPere;
  pere.NumeroCalendrier = calendrier;
  const uint32_t numeroPere = base.CreerCours(pere);
  TypeCours fils = base.NouveauCours();
  fils.Parente = TypeParenteCours::CoursFils;
  fils.NumeroCoursPere = numeroPere;
  fils.Etat = TypeEtatCours::Pose;
  fils.NumeroCalendrier = calendrier;
  fils.DomaineCours = SemainesEssai(21, 21);
  const uint32_t numeroFils = base.CreerCours(fils);
  fils.DomaineCours = SemainesEssai(1, 2);
  fils.DomainePotentiel = SemainesEssai(1, 2);
  const uint32_t fils2 = base.CreerCours(fils);
  MettreAJourDansDomaineDuCours(*base, fils2);  // a child stands for its parent
  EXPECT_TRUE(dans(numeroPere));
  EXPECT_TRUE(dans(numeroFils));
  EXPECT_FALSE(dans(fils2));
  // A period that does not exist: no course concerns it.
  RecalculerCoursDansDomaineDePeriode(*base, 999);
  EXPECT_FALSE(dans(parPotentiel));
}

TEST(DomainesEvaluation, FrequencyChangesGoToTheYearService) {
  TBaseZyvEssai base;
  base.AnneeComplete();
  Frequences(base);
  TServicesAnneeAbsencesEssai service;
  service.Enregistrer(&*base);
  ModifierDomainesFrequences(*base, SemainesEssai(1, 13), Impaires(1, 13), Paires(1, 10));
  EXPECT_EQ(service.Appels,
            (std::vector<std::string>{"Annee.ModifierDomainesFrequences 1 " + Impaires(1, 13).ToString() + " 0"}));
  // Without a service nothing is sent and the twins are still computed.
  TBaseZyvEssai seule;
  seule.AnneeComplete();
  Frequences(seule);
  ModifierDomainesFrequences(*seule, {}, {}, {});
  EXPECT_EQ(DomainesEvaluation(*seule).DomaineSemainesJumelees, Semaines({1, 2}));
}

TEST(DomainesEvaluation, PeriodKindsAndTwoBasesKeepTheirOwn) {
  TBaseZyvEssai base, autre;
  Frequences(base);
  EXPECT_EQ(GenrePeriodeDeSemaine(*base, 3), TypeGenrePeriode::SemaineA);
  EXPECT_EQ(GenrePeriodeDeSemaine(*base, 4), TypeGenrePeriode::SemaineB);
  EXPECT_EQ(GenrePeriodeDeSemaine(*base, 30), TypeGenrePeriode::SemaineQ);
  EXPECT_EQ(GenrePeriodeDeSemaine(*base, 56), TypeGenrePeriode::SemaineQ);
  TypeDomaine d = Semaines({40});
  DomaineDuGenrePeriode(*base, TypeGenrePeriode::SemaineB, d);
  EXPECT_EQ(d, Paires(1, 10));
  DomaineDuGenrePeriode(*base, TypeGenrePeriode::SemaineQ, d);
  EXPECT_TRUE(d.EstVide());
  DomaineDuGenrePeriode(*base, static_cast<TypeGenrePeriode>(7), d = Semaines({40}));
  EXPECT_EQ(d, Semaines({40}));
  EXPECT_EQ(LibelleGenrePeriode(TypeGenrePeriode::SemaineA) + LibelleGenrePeriode(TypeGenrePeriode::SemaineB) +
                LibelleGenrePeriode(TypeGenrePeriode::SemaineAB) + LibelleGenrePeriode(TypeGenrePeriode::SemaineQ),
            "Q1Q2HQ");

  DefinirPeriodeChoisie(*base, SemainesEssai(1, 5), {SemainesEssai(1, 5), SemainesEssai(2, 5), SemainesEssai(3, 5)});
  EXPECT_EQ(DomainePeriodeChoisie(&*base), SemainesEssai(1, 5));
  EXPECT_EQ(DomainePeriodeChoisieParCalendrier(&*base, 2), SemainesEssai(3, 5));
  EXPECT_EQ(DomainePeriodeChoisieParCalendrier(&*base, 3), SemainesEssai(1, 5));  // rank above 2: rank 0
  EXPECT_EQ(DomainePeriodeChoisie(&*autre), TypeDomaine::DomainePlein());
  DefinirDomainesTravail(*base, SemainesEssai(3, 9), SemainesEssai(1, 40));
  EXPECT_EQ(DomaineTravailCourant(&*base), SemainesEssai(3, 9));
  EXPECT_EQ(DomaineSemainesUtilisables(&*base), SemainesEssai(1, 40));
  EXPECT_EQ(DomaineTravailCourant(&*autre), TypeDomaine::DomainePlein()) << "each base keeps its own";
  EXPECT_EQ(DomaineSemainesUtilisables(nullptr), TypeDomaine::DomainePlein());
  base.AnneeComplete();
  CalculerSemainesJumelles(*base);
  EXPECT_FALSE(DomainesEvaluation(*base).DomaineSemainesJumelees.EstVide());
  EXPECT_TRUE(DomainesEvaluation(*autre).DomaineSemainesJumelees.EstVide());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
