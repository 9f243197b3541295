// The alternation queries of a timetable base: the alternation chosen for a course (an exact match, the
// fewest frequencies among those sharing the most, one not linked to the course's calendar never chosen,
// the empty alternation by default, a non-full domain), the numerators of a domain in a calendar and of
// the full year, and which alternation codes may change with and without a term calendar.
#include "model/params/requetes_alternance.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using F = TypeFrequencePlace;
using O = TypeOrigineCreationAlternance;
using P = TypeGenrePeriode;

// Calendar K links, on the full year, the alternations B {H, QZ1}, C {QZ1}, D {QZ2} and E {H} (numerator
// 1); A {H} (numerator 7) and X {QZ1, QZ2} are in no calendar; calendar L links nothing. Codes give the
// order: A, B, C, D, E, X.
class RequetesAlternance : public ::testing::Test {
 protected:
  RequetesAlternance() : FAlternances(B->FRequetesAlternance) {
    Vide = Alternance("", {}, 0, O::OCA_Vide, TypeDomaine::DomaineVide());
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Vide, Vide);
    const uint32_t annee = B.AnneeComplete();
    K = B.Calendrier(1);
    L = B.Calendrier(2);
    A = Alternance("A", {F::H}, 7);
    AB = Alternance("B", {F::H, F::QZ1}, 2);
    AC = Alternance("C", {F::QZ1}, 1);
    AD = Alternance("D", {F::QZ2}, 2);
    AE = Alternance("E", {F::H}, 1);
    AX = Alternance("X", {F::QZ1, F::QZ2}, 1);
    for (uint32_t a : {AB, AC, AD, AE}) B.Lien(a, K, annee);
  }

  uint32_t Alternance(const std::string& ACode, TypeChoixFrequencePlace AFrequences, uint32_t ANumerateur,
                      O AOrigine = O::OCA_Utilisateur, TypeDomaine ADomaine = TypeDomaine::DomainePlein()) {
    TypeAlternance a;
    B->FAlternance->InitialiserArticle(a);
    a.Code = ACode;
    a.ChoixFrequence = AFrequences;
    a.Numerateur = ANumerateur;
    a.OrigineCreation = AOrigine;
    a.DomaineAlternance = ADomaine;
    return B->FAlternance->CreerCS(a);
  }
  static TypeCours Cours(P APeriode, TypeEtatCours AEtat, TypeChoixSemaine AChoix, uint32_t ACalendrier) {
    TypeCours c{};
    c.Periode = APeriode;
    c.Etat = AEtat;
    c.ChoixSemaine = AChoix;
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = TypeDomaine::DomainePlein();
    return c;
  }

  TBaseZyvEssai B;
  TRequetesAlternance* FAlternances;
  uint32_t Vide = 0, K = 0, L = 0, A = 0, AB = 0, AC = 0, AD = 0, AE = 0, AX = 0;
};

TEST_F(RequetesAlternance, TheAlternationOfACourse) {
  ASSERT_NE(FAlternances, nullptr);
  ASSERT_NE(AX, 0u);
  using S = TypeSemaineFrequence;
  using E = TypeEtatCours;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  struct TCas {
    const char* Nom;
    TypeCours Cours;
    TypeDomaine Domaine;
    uint32_t Attendue;
  };
  const TCas cas[] = {
      {"both fortnights: the fewest frequencies among those sharing one",
       Cours(P::SemaineQ, E::APoser, {S::S1, S::S2}, K), plein, AC},
      {"placed in week A: exactly QZ1", Cours(P::SemaineA, E::Pose, {}, K), plein, AC},
      {"weekly: exactly H, the linked one", Cours(P::SemaineAB, E::APoser, {}, K), plein, AE},
      {"the second fortnight, not placed", Cours(P::SemaineB, E::APoser, {}, K), plein, AD},
      {"no week wanted", Cours(P::SemaineQ, E::APoser, {}, K), plein, Vide},
      {"a calendar that links nothing", Cours(P::SemaineQ, E::APoser, {S::S1, S::S2}, L), plein, Vide},
      {"a fortnightly course on part of the year", Cours(P::SemaineA, E::Pose, {}, K), SemainesEssai(1, 10), Vide},
      {"a weekly course on a domain without alternation", Cours(P::SemaineAB, E::APoser, {}, K), SemainesEssai(1, 10),
       Vide},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FAlternances->DeterminerNumeroAlternanceDuCoursSurLeDomaine(c.Cours, c.Domaine), c.Attendue);
  }
  EXPECT_EQ(FAlternances->DeterminerNumeroAlternanceDuCours(Cours(P::SemaineAB, E::APoser, {}, K)), AE);
}

TEST_F(RequetesAlternance, Numerators) {
  EXPECT_EQ(FAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(TypeDomaine::DomainePlein(), K), 1u);
  EXPECT_EQ(FAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(TypeDomaine::DomainePlein(), L), 0u);
  EXPECT_EQ(FAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(SemainesEssai(1, 10), K), 0u);
  EXPECT_EQ(FAlternances->NumerateurAlternanceAnnuelleDeFrequence(F::H), 7u) << "the first by code, any calendar";
  EXPECT_EQ(FAlternances->NumerateurAlternanceAnnuelleDeFrequence(F::QZ2), 2u);
}

TEST_F(RequetesAlternance, WhichCodesMayChange) {
  const uint32_t t1 = Alternance("T1", {F::H}, 1, O::OCA_PreSiTrim_T1);
  const uint32_t s2 = Alternance("S2", {F::H}, 1, O::OCA_PreSiSem_S2);
  const uint32_t h = Alternance("H", {F::H}, 1, O::OCA_Pre_H);
  struct TCas {
    const char* Nom;
    uint32_t Alternance;
    bool Avant, AvecTrimestres;
  };
  const TCas cas[] = {
      {"a user's", AB, true, true},
      {"a term one", t1, true, false},
      {"a semester one", s2, true, true},
      {"the weekly one", h, false, false},
      {"the registered empty one", Vide, false, false},
      {"a missing one", 999, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FAlternances->CodeDeLAlternanceModifiable(c.Alternance), c.Avant);
  }
  B.Calendrier(3, TypeModeleCalendrier::Trimestriel);
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Nom) + ", with a term calendar");
    EXPECT_EQ(FAlternances->CodeDeLAlternanceModifiable(c.Alternance), c.AvecTrimestres);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
