// The restructurings of the direct course service: the permutability of a father, code by code (a closed
// potential week too); the copies of a permuted father, each moving its children's groups on by one
// teacher; a father's three children made simple at their true places and the father deleted; an unplaced
// father made a simple course, its children deleted; the trial of a placed father as a simple course,
// refused for an overlap, leaving no trace, and the father taken off when allowed; the split of an array
// refused whole when one course is of another calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {
namespace NV_FICHIER {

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
  // A week closed in the calendars: a father on it is not permutable, one beside it is.
  Cloturer(NouveauCalendrier(), SemainesEssai(5, 5));
  EXPECT_EQ(Direct->TesterPermutabilite(Pere(), semaines), 5);
  EXPECT_EQ(Direct->TesterPermutabilite(Pere(SemainesEssai(6, 20)), SemainesEssai(6, 20)), 0);
}

TEST_F(StructureCours, EachCopyOfAPermutedFatherMovesTheGroupsOfItsChildrenOnByOneTeacher) {
  const TypeDomaine semaines = SemainesEssai(1, 20);
  const uint32_t pere = Nouveau(E::APoser, semaines, P::CoursPere);
  std::vector<uint32_t> profs, groupes;
  for (int k = 0; k < 3; ++k) {
    profs.push_back(F.Prof("P" + std::to_string(k)));
    groupes.push_back(F.B.Article(*F.B->FGroupe, [&](TypeGroupe& g) { g.Nom = "G" + std::to_string(k); }));
    Relation(pere, G::Professeur, profs[k], semaines);
    const uint32_t fils = Nouveau(E::APoser, semaines, P::CoursFils, pere);
    Relation(fils, G::Professeur, profs[k], semaines);
    Relation(fils, G::Groupe, groupes[k], semaines);
  }
  Changer(pere, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Simple; });
  // The group of each teacher's child, in the teachers' order.
  auto groupesParProf = [&](uint32_t APere) {
    std::vector<uint32_t> resultat(profs.size(), 0);
    for (uint32_t f : F.B->FCours->ListeFils(APere)) {
      uint32_t prof = 0, groupe = 0;
      for (uint32_t r : F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(f)) {
        const TypeRelationCoursRessource relation = F.B->FRelationCoursRessource->Get(r);
        (relation.GenreRessource == G::Professeur ? prof : groupe) = relation.NumeroRessource;
      }
      for (size_t k = 0; k < profs.size(); ++k)
        if (profs[k] == prof) resultat[k] = groupe;
    }
    return resultat;
  };
  const TCardinalDynArray copies = Direct->DupliquerPermuter(pere, semaines.EnDomaineHebdomadaire());
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0], pere);
  const std::vector<std::vector<uint32_t>> attendus = {
      {groupes[0], groupes[1], groupes[2]},
      {groupes[2], groupes[0], groupes[1]},
      {groupes[1], groupes[2], groupes[0]},
  };
  for (size_t j = 0; j < copies.size(); ++j) EXPECT_EQ(groupesParProf(copies[j]), attendus[j]) << j;
  EXPECT_EQ(Direct->Verrous, 0);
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

TEST_F(StructureCours, TheTrialOfAPlacedFatherAsASimpleCourseLeavesNoTrace) {
  // The father's teacher already teaches another course at its place.
  const TypeDomaine semaines = SemainesEssai(1, 20);
  const uint32_t prof = F.Prof("Occupe");
  const uint32_t pere = Nouveau(E::Pose, semaines, P::CoursPere);
  Relation(pere, G::Professeur, prof, semaines);
  const uint32_t fils = Nouveau(E::Pose, semaines, P::CoursFils, pere);
  Changer(fils, [](TypeCours& c) { c.Place = 0; });
  Relation(Nouveau(E::Pose, semaines), G::Professeur, prof, semaines);
  const size_t cours = NombreCours();
  const size_t relations = F.B->FRelationCoursRessource->NombreArticles();
  const TypeCours avant = Lu(pere);
  EXPECT_EQ(Direct->CoursPeresEnSimples({pere}, false), (TypeRefusMultiple{{C::CODE_REFUS_SUPERPOSITION, 1}}));
  // The trial took it off the grid and duplicated it: none of that is left.
  EXPECT_NE(std::find(Api.Appels.begin(), Api.Appels.end(),
                      "Cours.DupliquerCoursEnSimple " + std::to_string(pere) + " " + TexteSemaines(semaines)),
            Api.Appels.end());
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(F.B->FRelationCoursRessource->NombreArticles(), relations);
  EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(avant, Lu(pere)).EstVide());
  EXPECT_TRUE(Existe(fils));
  // Allowed to take it off: it becomes a simple course off the grid, its child gone, no duplicate left.
  EXPECT_TRUE(Direct->CoursPeresEnSimples({pere}, true).empty());
  EXPECT_EQ(Lu(pere).Parente, P::CoursSimple);
  EXPECT_EQ(Lu(pere).Etat, E::APoser);
  EXPECT_FALSE(Existe(fils));
  EXPECT_EQ(NombreCours(), cours - 1);
  EXPECT_EQ(Direct->Verrous, 0);
}

TEST_F(StructureCours, TheSplitOfAnArrayIsRefusedWholeWhenACourseIsOfAnotherCalendar) {
  const uint32_t periode = F.B->FPeriodeCalendrier->NumerosArticles().front();
  const uint32_t k = Nouveau();
  const size_t avant = NombreCours();
  EXPECT_EQ(MessageErreur([&] { Direct->FractionnerCoursDuTableau({k}, periode); }), MsgFractionnementIncompatible);
  EXPECT_EQ(NombreCours(), avant);
  Direct->FractionnerCoursDuTableau({}, periode);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
