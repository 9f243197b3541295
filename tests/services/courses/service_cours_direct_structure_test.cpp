// The restructurings of the direct course service: the permutability of a father, code by code; a father's
// three children made simple at their true places and the father deleted; an unplaced father made a simple
// course, its children deleted; the split of an array refused whole when one course is of another calendar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {
namespace {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using G = TypeGenreRessource;
using P = TypeParenteCours;

class StructureCours : public ::testing::Test, public TCoursDirectEssai {
 protected:
  TypeCours Lu(uint32_t ACours) { return F.B->FCours->Get(ACours); }
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = Lu(ACours);
    AChanger(c);
    F.B->FCours->ModifierCS(ACours, c);
  }
  // A father of the weeks with two children, each with a teacher of its own and the father both.
  uint32_t Pere(const TypeDomaine& ASemaines = SemainesEssai(1, 20)) {
    const uint32_t pere = Nouveau(E::APoser, ASemaines, P::CoursPere);
    for (int k = 0; k < 2; ++k) {
      const uint32_t prof = F.Prof("P" + std::to_string(++Profs));
      Relation(pere, G::Professeur, prof, ASemaines);
      Relation(Nouveau(E::APoser, ASemaines, P::CoursFils, pere), G::Professeur, prof, ASemaines);
    }
    Changer(pere, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Simple; });
    return pere;
  }
  int Profs = 0;
};

TEST_F(StructureCours, ThePermutabilityOfAFatherCodeByCode) {
  const TypeDomaine semaines = SemainesEssai(1, 20);
  EXPECT_EQ(Direct->TesterPermutabilite(Pere(), semaines), 0);
  EXPECT_EQ(Direct->TesterPermutabilite(Nouveau(), semaines), 1);
  const uint32_t seul = Nouveau(E::APoser, semaines, P::CoursPere);
  Relation(seul, G::Professeur, F.Prof("Seul"), semaines);
  EXPECT_EQ(Direct->TesterPermutabilite(seul, semaines), 2);
  const uint32_t reparti = Pere();
  Changer(reparti, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Alterne; });
  EXPECT_EQ(Direct->TesterPermutabilite(reparti, semaines), 3);
  EXPECT_EQ(Direct->TesterPermutabilite(Pere(), SemainesEssai(1, 10)), 4);
  EXPECT_EQ(MessageErreur([&] { Direct->DupliquerPermuter(reparti, semaines.EnDomaineHebdomadaire()); }),
            MsgCoursNonPermutable);
}

TEST_F(StructureCours, AFathersChildrenBecomeSimpleCoursesAtTheirTruePlacesAndTheFatherGoes) {
  const uint32_t pere = Nouveau(E::Pose, SemainesEssai(1, 20), P::CoursPere);
  Changer(pere, [&](TypeCours& c) {
    c.Place = F.Place(2, 1);
    c.Duree = 3;
  });
  std::vector<uint32_t> fils;
  for (uint32_t relative : {0u, 1u, 2u}) {
    const uint32_t f = Nouveau(E::Pose, SemainesEssai(1, 20), P::CoursFils, pere);
    Changer(f, [&](TypeCours& c) { c.Place = relative; });
    fils.push_back(f);
  }
  TCardinalDynArray simples;
  EXPECT_TRUE(Direct->CoursFilsEnSimples({pere, 999, fils[0]}, simples) ==
              (TypeRefusMultiple{{C::CODE_REFUS_COURS_INEXISTANT, 1}, {C::CODE_REFUS_COURS_NON_PERE, 1}}));
  EXPECT_EQ(simples, TCardinalDynArray(fils.begin(), fils.end()));
  EXPECT_FALSE(Existe(pere));
  for (uint32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Lu(fils[k]).Parente, P::CoursSimple);
    EXPECT_EQ(Lu(fils[k]).Place, F.Place(2, 1) + k);
    EXPECT_EQ(Lu(fils[k]).NumeroCoursPere, fils[k]);
  }
  EXPECT_EQ(Direct->Verrous, 0);
}

TEST_F(StructureCours, AnUnplacedFatherBecomesASimpleCourseItsChildrenDeleted) {
  const uint32_t pere = Pere();
  const TCardinalDynArray fils = F.B->FCours->ListeFils(pere);
  EXPECT_EQ(Direct->CoursPeresEnSimples({pere, Nouveau()}, false),
            (TypeRefusMultiple{{C::CODE_REFUS_COURS_NON_PERE, 1}}));
  EXPECT_EQ(Lu(pere).Parente, P::CoursSimple);
  EXPECT_EQ(Lu(pere).ModeRepartitionReel, TypeModeRepartition::Aucun);
  for (uint32_t f : fils) EXPECT_FALSE(Existe(f));
}

TEST_F(StructureCours, TheSplitOfAnArrayIsRefusedWholeWhenACourseIsOfAnotherCalendar) {
  const uint32_t periode = F.B->FPeriodeCalendrier->NumerosArticles().front();
  const uint32_t k = Nouveau();
  const size_t avant = NombreCours();
  EXPECT_EQ(MessageErreur([&] { Direct->FractionnerCoursDuTableau({k}, periode); }), MsgFractionnementIncompatible);
  EXPECT_EQ(NombreCours(), avant);
  Direct->FractionnerCoursDuTableau({}, periode);
}

}  // namespace
}  // namespace nv::test
