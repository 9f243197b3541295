// The move of the boundary between two periods of a calendar: the requests refused or left without effect
// (unbalanced weeks, a closed week, an absent calendar, the first period unchanged) and the failed steps
// rolled back; the week transformation as a table; the courses of one period following it (their placed
// weeks and relations too, a course left without a week of its frequency taken off the grid first),
// those of both periods and of another calendar left alone, the substitutes asked to make room on the
// weeks that changed period; the courses of a first period left empty deleted with their children.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using G = TypeGenreRessource;
using P = TypeParenteCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaineHebdomadaire H(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }
// The fixture's A weeks.
TypeDomaine Impaires() {
  TypeDomaine d;
  for (int w = 1; w <= TypeDomaine::SemaineMax; w += 2) d.Inclure(w);
  return d;
}

class PeriodesCours : public ::testing::Test, public TCoursDirectEssai {
 protected:
  PeriodesCours() {
    Calendrier = NouveauCalendrier();
    Modele.NumeroCalendrier = Calendrier;
    Modele.Periode = TypeGenrePeriode::SemaineAB;
  }
  TypeCours Lu(uint32_t ACours) { return F.B->FCours->Get(ACours); }
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = Lu(ACours);
    AChanger(c);
    F.B->FCours->ModifierCS(ACours, c);
  }
  TypeDomaine SemainesRelation(uint32_t ARelation) {
    return F.B->FRelationCoursRessource->Get(ARelation).DomaineRelation;
  }
  // The move from periods 1-10 and 11-20 to 1-14 and 15-20.
  void Deplacer() {
    Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), H(W(1, 14)), H(W(11, 20)),
                                                       H(W(15, 20)));
  }

  uint32_t Calendrier = 0;
};

TEST_F(PeriodesCours, RequestsRefusedOrWithoutEffectChangeNothingAndFailedStepsAreRolledBack) {
  const uint32_t k = Nouveau(E::Pose, W(1, 10));
  struct Cas {
    const char* Nom;
    std::function<void()> Preparer;
    std::function<void()> Appeler;
    std::string Message;
  };
  const auto deplacer = [&] { Deplacer(); };
  const std::vector<Cas> cas = {
      {"the sums before and after differ", [] {},
       [&] {
         Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), H(W(1, 14)), H(W(11, 20)),
                                                            H(W(15, 21)));
       },
       MsgPeriodesNonEquilibrees},
      {"an absent calendar", [] {},
       [&] {
         Direct->MajDomainesTousCoursSurModificationPeriode(999, H(W(1, 10)), H(W(1, 14)), H(W(11, 20)), H(W(15, 20)));
       },
       "?"},
      {"the first period keeps its weeks", [] {},
       [&] {
         Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), H(W(1, 10)), H(W(11, 20)),
                                                            H(W(11, 20)));
       },
       ""},
      {"a course that cannot be taken off the grid",
       [&] {
         Changer(k, [](TypeCours& c) { c.Periode = TypeGenrePeriode::SemaineB; });
         Api.RefusDepose[k] = TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
       },
       [&] {
         Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), H(W(1, 1)), H(W(11, 20)),
                                                            H(W(2, 20)));
       },
       MsgPeriodesDeposeRefusee},
      {"the substitutes cannot make room", [&] { Api.FairePlaceLevee = true; }, deplacer,
       MsgPeriodesAnnulationsRefusees},
      // Last: the closed week stays.
      {"a closed week in the two periods", [&] { Cloturer(Calendrier, W(19, 19)); }, deplacer, MsgPeriodesCloturees},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Preparer();
    const TypeCours avant = Lu(k);
    const std::string message = MessageErreur(c.Appeler);
    if (c.Message == "?")
      EXPECT_FALSE(message.empty());
    else
      EXPECT_EQ(message, c.Message);
    EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(avant, Lu(k)).EstVide());
    EXPECT_EQ(Lu(k).DomainePotentiel, W(1, 10));
    EXPECT_EQ(Direct->Verrous, 0);
    Api.RefusDepose.clear();
    Api.FairePlaceLevee = false;
  }
}

TEST_F(PeriodesCours, TheWeeksOfEachPeriodBecomeTheWholeOfItsNewWeeksTheOthersStay) {
  const TypeDomaine annee = F.B->FParametresAnnee->DomaineAnneeScolaire();
  ASSERT_FALSE(annee == TypeDomaine::DomainePlein());
  struct Cas {
    const char* Nom;
    TypeDomaine Semaines, Attendu;
  };
  const std::vector<Cas> cas = {
      {"none", TypeDomaine(), TypeDomaine()},
      {"weeks of the first", W(3, 4), W(1, 14)},
      {"weeks of the second", W(11, 12), W(15, 20)},
      {"weeks of both", W(9, 12), W(1, 20)},
      {"weeks outside", W(25, 30), W(25, 30)},
      {"weeks of the first and outside", W(3, 3) + W(30, 30), W(1, 14) + W(30, 30)},
      {"the school year gives the whole year", annee, TypeDomaine::DomainePlein()},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Direct->TransformerSemainesPeriodes(c.Semaines, W(1, 10), W(1, 14), W(11, 20), W(15, 20)), c.Attendu)
        << c.Nom;
}

TEST_F(PeriodesCours, TheCoursesOfOnePeriodFollowItWithTheirPlacedWeeksAndRelations) {
  const uint32_t prof = F.Prof();
  const uint32_t premier = Nouveau(E::Pose, W(1, 10));
  const uint32_t relationPremier = Relation(premier, G::Professeur, prof, W(1, 10));
  const uint32_t second = Nouveau(E::APoser, W(11, 20));
  const uint32_t relationSecond = Relation(second, G::Professeur, prof, W(11, 12));
  const uint32_t impaires = Nouveau(E::Pose, W(1, 10));
  Changer(impaires, [](TypeCours& c) {
    c.Periode = TypeGenrePeriode::SemaineA;
    c.DomaineCours = W(1, 10) * Impaires();
  });
  const uint32_t deux = Nouveau(E::Pose, W(5, 20));
  const uint32_t relationDeux = Relation(deux, G::Professeur, prof, W(5, 20));
  Modele.NumeroCalendrier = 0;
  const uint32_t autre = Nouveau(E::Pose, W(1, 10));
  Api.Appels.clear();
  Deplacer();
  EXPECT_EQ(Lu(premier).DomainePotentiel, W(1, 14));
  EXPECT_EQ(Lu(premier).DomaineCours, W(1, 14));
  EXPECT_EQ(SemainesRelation(relationPremier), W(1, 14));
  EXPECT_EQ(Lu(second).DomainePotentiel, W(15, 20));
  EXPECT_TRUE(Lu(second).DomaineCours.EstVide()) << "an unplaced course gets no placed weeks";
  EXPECT_EQ(SemainesRelation(relationSecond), W(15, 20));
  EXPECT_EQ(Lu(impaires).DomaineCours, W(1, 14) * Impaires()) << "its placed weeks keep its frequency";
  EXPECT_EQ(Lu(deux).DomainePotentiel, W(5, 20)) << "a course of both periods keeps its weeks";
  EXPECT_EQ(SemainesRelation(relationDeux), W(5, 20));
  EXPECT_EQ(Lu(autre).DomainePotentiel, W(1, 10)) << "a course of another calendar";
  EXPECT_EQ(Api.Appels, (std::vector<std::string>{"Substitut.FairePlaceATousSubstitutsSurDomaine [11,12,13,14]"}));
  EXPECT_EQ(Direct->Verrous, 0);
}

TEST_F(PeriodesCours, ACourseLeftWithoutAWeekOfItsFrequencyIsTakenOffWithItsFather) {
  const uint32_t pere = Nouveau(E::Pose, W(1, 10), P::CoursPere);
  const uint32_t fils = Nouveau(E::Pose, W(1, 10), P::CoursFils, pere);
  Changer(fils, [](TypeCours& c) { c.Periode = TypeGenrePeriode::SemaineB; });
  const uint32_t simple = Nouveau(E::Pose, W(1, 10));
  Api.Appels.clear();
  // The first period keeps week 1 alone, an A week.
  Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), H(W(1, 1)), H(W(11, 20)), H(W(2, 20)));
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{"Cours.Deposer " + std::to_string(pere) + " 1",
                                      "Substitut.FairePlaceATousSubstitutsSurDomaine [2,3,4,5,6,7,8,9,10]"}));
  EXPECT_EQ(Lu(fils).DomainePotentiel, W(1, 1));
  EXPECT_EQ(Lu(pere).Etat, E::APoser);
  EXPECT_EQ(Lu(simple).DomaineCours, W(1, 1)) << "a course of every week stays placed";
}

TEST_F(PeriodesCours, TheCoursesOfAFirstPeriodLeftEmptyAreDeletedWithTheirChildren) {
  const uint32_t pere = Nouveau(E::APoser, W(1, 10), P::CoursPere);
  const uint32_t fils = Nouveau(E::APoser, W(1, 10), P::CoursFils, pere);
  const uint32_t simple = Nouveau(E::APoser, W(1, 10));
  const uint32_t partiel = Nouveau(E::APoser, W(3, 4));
  const uint32_t second = Nouveau(E::APoser, W(11, 20));
  Direct->MajDomainesTousCoursSurModificationPeriode(Calendrier, H(W(1, 10)), TypeDomaineHebdomadaire{}, H(W(11, 20)),
                                                     H(W(1, 20)));
  for (uint32_t k : {pere, fils, simple}) EXPECT_FALSE(Existe(k)) << k;
  EXPECT_TRUE(Lu(partiel).DomainePotentiel.EstVide()) << "a course of part of the period follows it";
  EXPECT_EQ(Lu(second).DomainePotentiel, W(1, 20));
  EXPECT_EQ(Direct->Verrous, 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
