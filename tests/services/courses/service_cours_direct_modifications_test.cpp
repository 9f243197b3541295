// The changes of the direct course service: one row per change over weeks (the field each sets, whether a
// child is rewritten, a refused filter), the changes without weeks sharing one check and change (an absent
// course, the refusal each makes, the children of an accepted father), the lock, yellow lock and failure
// reason rules, the distribution mode only for a father, the anchoring of a father released only while
// its children admit at most 120 arrangements (121 refused), the replacement of every course's calendar,
// a rewrite on a model keeping the ident.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "engine/placement/cousinage.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"
#include "services/courses/compactage_cours.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/service_placement_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using P = TypeParenteCours;

TypeRefusMultiple Refus(std::initializer_list<TypeRefusCompte> AComptes) { return TypeRefusMultiple(AComptes); }

class ModificationsCours : public ::testing::Test, public TCoursDirectEssai {
 protected:
  TypeCours Lu(uint32_t ACours) { return F.B->FCours->Get(ACours); }
  TypeDomaineHebdomadaire Annee() { return SemainesEssai(1, 52).EnDomaineHebdomadaire(); }
  TServiceCoursDirect& S() { return *Direct; }
};

TEST_F(ModificationsCours, EachChangeOverWeeksSetsItsFieldOnTheCourseAndItsChildrenWhereItSays) {
  const uint32_t site = F.B.Article(*F.B->FSite, [](TypeSite& s) { s.Nom = "S2"; });
  const uint32_t ponderation = F.B.Article(*F.B->FPonderation, [](TypePonderation& p) { p.Numerateur = 3; });
  const uint32_t modalite = F.B.Article(*F.B->FModalite, [](TypeModalite& m) { m.Code = "M2"; });
  const uint32_t libelle = F.B.Article(*F.B->FLibelleCours, [](TypeLibelleCours& l) { l.Libelle = "L2"; });
  struct Cas {
    const char* Nom;
    std::function<TypeRefusMultiple(uint32_t)> Changer;
    std::function<bool(const TypeCours&)> Change;
  };
  const TypeDomaineHebdomadaire annee = Annee();
  const std::vector<Cas> cas = {
      {"inter-class", [&](uint32_t k) { return S().ModifierAvecInterClasse({k}, annee, true); },
       [](const TypeCours& c) { return c.AvecInterClasse; }},
      {"export status",
       [&](uint32_t k) {
         return S().ModifierStatutExportationSTS({k}, TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter, annee);
       },
       [](const TypeCours& c) {
         return c.StatutExportationSTSWEB == TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter;
       }},
      {"site", [&](uint32_t k) { return S().ModifierSite({k}, annee, site); },
       [&](const TypeCours& c) { return c.NumeroSite == site; }},
      {"weighting", [&](uint32_t k) { return S().ModifierPonderation({k}, annee, ponderation); },
       [&](const TypeCours& c) { return c.NumeroPonderation == ponderation; }},
      {"modality", [&](uint32_t k) { return S().TServiceCoursDirect::ModifierModalite({k}, annee, modalite); },
       [&](const TypeCours& c) { return c.NumeroModalite == modalite; }},
      {"label", [&](uint32_t k) { return S().ModifierLibelle({k}, annee, libelle); },
       [&](const TypeCours& c) { return c.NumeroLibelle == libelle; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 52), P::CoursPere);
    const uint32_t fils = Nouveau(E::APoser, SemainesEssai(1, 52), P::CoursFils, pere);
    EXPECT_TRUE(c.Changer(pere).empty());
    EXPECT_TRUE(c.Change(Lu(pere)));
    EXPECT_TRUE(c.Change(Lu(fils))) << "a child whose value changed is rewritten";
    EXPECT_EQ(c.Changer(999), Refus({{C::CODE_REFUS_COURS_INEXISTANT, 1}}));
  }
  // A value that names nothing is refused before anything.
  EXPECT_FALSE(MessageErreur([&] { S().ModifierSite({999}, annee, 12345); }).empty());
}

TEST_F(ModificationsCours, CoTeachingIsAskedOfTheCourseAndTheWeekChoiceOfAnUnplacedOneRecomputesItsAlternation) {
  const uint32_t k = Nouveau();
  Relation(k, TypeGenreRessource::Professeur, F.Prof());
  // One teacher: no co-teaching.
  EXPECT_EQ(S().TServiceCoursDirect::ModifierCoEnseignement({k}, Annee(), true),
            Refus({{C::CODE_REFUS_CONDITIONS_SPECIFIQUES, 1}}));
  EXPECT_FALSE(Lu(k).CoEnseignement);
  EXPECT_TRUE(S().TServiceCoursDirect::ModifierCoEnseignement({k}, Annee(), false).empty());
  EXPECT_TRUE(S().ModifierChoixSemaine({k}, TypeChoixSemaine{TypeSemaineFrequence::S1}, Annee()).empty());
  EXPECT_EQ(Lu(k).ChoixSemaine, TypeChoixSemaine{TypeSemaineFrequence::S1});
}

TEST_F(ModificationsCours, TheLocksTheYellowLockAndTheFailureReasonFollowTheCoursesState) {
  const uint32_t libre = Nouveau();
  const uint32_t pose = Nouveau(E::Pose);
  const uint32_t impose = Nouveau(E::Impose);
  EXPECT_EQ(S().ModifierVerrou({libre, pose}, TypeVerrou::VerrouilleMemePlace),
            Refus({{C::CODE_REFUS_COURS_NON_PLACE, 1}}));
  EXPECT_EQ(Lu(pose).Etat, E::Impose);
  EXPECT_EQ(S().SetVerrouJaune({libre, impose, pose}, true),
            Refus({{C::CODE_REFUS_COURS_NON_PLACE, 1}, {C::CODE_REFUS_COURS_VERROUILLE, 2}}));
  EXPECT_TRUE(S().ModifierVerrou({pose}, TypeVerrou::NonVerrouille).empty());
  EXPECT_TRUE(S().SetVerrouJaune({pose}, true).empty());
  EXPECT_TRUE(Lu(pose).VerrouJaune);
  // Locking again clears the yellow lock, over weeks too.
  EXPECT_TRUE(S().ModifierVerrouSurDomaine({pose}, Annee(), TypeVerrou::VerrouilleMemePlace).empty());
  EXPECT_EQ(Lu(pose).Etat, E::Impose);
  EXPECT_FALSE(Lu(pose).VerrouJaune);
  EXPECT_EQ(S().ModifierRaisonEchec({pose, libre}, TypeRaisonEchec::PasDePlace),
            Refus({{C::CODE_REFUS_COURS_PLACE, 1}}));
  EXPECT_EQ(Lu(libre).Etat, E::EnEchec);
  EXPECT_EQ(Lu(libre).RaisonEchec, TypeRaisonEchec::PasDePlace);
  EXPECT_TRUE(S().ModifierRaisonEchec({libre}, TypeRaisonEchec::PasEnEchec).empty());
  EXPECT_EQ(Lu(libre).Etat, E::APoser);
  EXPECT_EQ(Lu(libre).RaisonEchec, TypeRaisonEchec::Indetermine);
}

TEST_F(ModificationsCours, TheChangesWithoutWeeksRefuseTheirCoursesAndReachTheChildrenOfAcceptedFathers) {
  const uint32_t simple = Nouveau();
  const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursPere);
  const uint32_t fils = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursFils, pere);
  EXPECT_TRUE(S().ModifierModeRepartitionReel({simple}, TypeModeRepartition::Aucun).empty());
  EXPECT_EQ(S().ModifierModeRepartitionReel({simple, pere}, TypeModeRepartition::Alterne),
            Refus({{C::CODE_REFUS_COURS_NON_PERE, 1}}));
  EXPECT_EQ(Lu(pere).ModeRepartitionReel, TypeModeRepartition::Alterne);
  const uint32_t calendrier = F.B.Article(*F.B->FCalendrier, [](TypeCalendrier& c) { c.Libelle = "C2"; });
  EXPECT_EQ(S().ModifierCalendrier({pere, fils, 999}, calendrier),
            Refus({{C::CODE_REFUS_COURS_FILS, 1}, {C::CODE_REFUS_COURS_INEXISTANT, 1}}));
  EXPECT_EQ(Lu(fils).NumeroCalendrier, calendrier) << "the child goes with its father";
  EXPECT_EQ(S().ModifierFractionnabilite({fils}, false), Refus({{C::CODE_REFUS_COURS_FILS, 1}}));
  EXPECT_TRUE(S().ModifierFractionnabilite({pere}, !Lu(pere).Fractionnable).empty());
  EXPECT_EQ(Lu(fils).Fractionnable, Lu(pere).Fractionnable);
  EXPECT_TRUE(S().ModifierImpressionSeancesProfs({pere}, TypeImpSeancesProfs::TISP_Classes).empty());
  EXPECT_EQ(Lu(pere).ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Classes);
  EXPECT_NE(Lu(fils).ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Classes) << "children are not touched";
  EXPECT_TRUE(S().ModifierStatutExportationTamBrix({pere}, TypeStatusExportationTamBrix{}).empty());
  // Anchoring a father: a simple course is refused.
  EXPECT_EQ(S().AncrerSeancesPere(simple, true), Refus({{C::CODE_REFUS_COURS_NON_PERE, 1}}));
  EXPECT_TRUE(S().AncrerSeancesPere(pere, true).empty());
  EXPECT_FALSE(Lu(pere).CoursFilsVolatiles);
  EXPECT_TRUE(S().AncrerSeancesPere(pere, false).empty());
  EXPECT_TRUE(Lu(pere).CoursFilsVolatiles);
}

TEST_F(ModificationsCours, ReleasingAFathersSessionsIsRefusedBeyond120ArrangementsOfItsChildren) {
  // Children of every week of durations d in a father of duration D, with no resource in common, each
  // take D - d + 1 relative places.
  struct Cas {
    const char* Nom;
    uint32_t DureePere;
    std::vector<uint32_t> DureesFils;
    uint32_t Arrangements;
    TypeRefusMultiple Refus;
  };
  const std::vector<Cas> cas = {
      {"5 x 4 x 3 x 2", 5, {1, 2, 3, 4}, 120, {}},
      {"11 x 11", 11, {1, 1}, 121, Refus({{C::CODE_REFUS_TROP_AGENCEMENTS, 1}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursPere);
    auto duree = [&](uint32_t ACours, uint32_t ADuree) {
      TypeCours k = Lu(ACours);
      k.Duree = ADuree;
      k.Periode = TypeGenrePeriode::SemaineAB;
      F.B->FCours->ModifierCS(ACours, k);
    };
    duree(pere, c.DureePere);
    for (uint32_t d : c.DureesFils) duree(Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursFils, pere), d);
    ASSERT_EQ(NombreDispositionsFils(*F.B.operator->(), pere), c.Arrangements);
    ASSERT_TRUE(S().AncrerSeancesPere(pere, true).empty());
    EXPECT_EQ(S().AncrerSeancesPere(pere, false), c.Refus);
    EXPECT_EQ(Lu(pere).CoursFilsVolatiles, c.Refus.empty()) << "released only when accepted";
  }
}

TEST_F(ModificationsCours, EveryCourseTakesTheReplacementCalendarTheChildrenListedCountedAsChildren) {
  const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursPere);
  const uint32_t fils = Nouveau(E::APoser, SemainesEssai(1, 20), P::CoursFils, pere);
  const uint32_t simple = Nouveau();
  const uint32_t calendrier = F.B.Article(*F.B->FCalendrier, [](TypeCalendrier& c) { c.Libelle = "C3"; });
  EXPECT_EQ(S().RemplacerCalendrier(0xFFFFFFFF, calendrier), Refus({{C::CODE_REFUS_COURS_FILS, 1}}));
  for (uint32_t k : {pere, fils, simple}) EXPECT_EQ(Lu(k).NumeroCalendrier, calendrier);
}

TEST_F(ModificationsCours, ARewriteOnAModelKeepsTheIdentOfTheCourse) {
  const uint32_t k = Nouveau();
  TypeCours modele = Lu(k);
  const uint32_t ident = modele.Ident;
  modele.Ident = 4242;
  modele.Duree = 3;
  S().ModifierCoursSurModele(k, modele);
  EXPECT_EQ(Lu(k).Ident, ident);
  EXPECT_EQ(Lu(k).Duree, 3u);
  EXPECT_FALSE(MessageErreur([&] { S().ModifierCoursSurModele(999, modele); }).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

TEST_F(ModificationsCours, ASiteOnOneOfTwoPeriodsSplitsTheCourseAndResettingItLetsThePiecesMergeBack) {
  Creer<TServicePlacementCoursDirect>(F.Liste.get(), nullptr, static_cast<TBaseXi*>(F.B.operator->()));
  const uint32_t site = F.B.Article(*F.B->FSite, [](TypeSite& s) { s.Nom = "S2"; });
  const uint32_t k = Nouveau(E::APoser, SemainesEssai(1, 20));
  const size_t avant = NombreCours();
  // Weeks 3 and 4 touch the first period, weeks 1 to 10: the course keeps it, a new one takes 11 to 20.
  EXPECT_TRUE(S().ModifierSite({k}, SemainesEssai(3, 4).EnDomaineHebdomadaire(), site).empty()) << Api.Appels.size();
  ASSERT_EQ(NombreCours(), avant + 1);
  EXPECT_EQ(Lu(k).DomainePotentiel, SemainesEssai(1, 10));
  EXPECT_EQ(Lu(k).NumeroSite, site);
  const uint32_t autre = F.B->FCours->NumerosArticles().back();
  // The split's copy takes the whole of the periods its weeks touch.
  EXPECT_EQ(Lu(autre).DomainePotentiel, SemainesEssai(11, 52));
  EXPECT_EQ(Lu(autre).NumeroSite, 0u);
  // The site given back: the pieces are compatible again and merge.
  EXPECT_TRUE(S().ModifierSite({k}, SemainesEssai(3, 4).EnDomaineHebdomadaire(), 0).empty());
  EXPECT_TRUE(CoursCompatiblesPourCompactage(*F.B.operator->(), k, autre, MasqueCompactage));
  // The changed course is offered to compaction (the fixture's double of the lock takes the offer), which
  // merges the pieces.
  S().TServiceCoursDirect::VerrouillerCompactage(0, {k}, 0);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(Lu(k).DomainePotentiel, SemainesEssai(1, 52));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
