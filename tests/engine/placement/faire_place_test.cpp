// Making room for a course on a small base (Monday to Friday, 10 places a day, odd weeks A, a calendar of
// two periods, weeks 1-20 and 21-52), with a double of the course services that applies its removals: a
// blocking course removed by hand (marked, whole periods, not extracted) or in automatic mode (extracted),
// a red-locked one stopping only the automatic mode, a blocking child removed at father level, substitutes
// losing the weeks or the course cancelled there, a refused removal journaled and stopping with the blocker
// named, the fortnight not chosen and a missing course making no room, a father with volatile children
// taken off and rearranged first, a child's zone counted from its placed father, and the removal of a
// child handed to the state change.
#include "engine/placement/faire_place.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/support/journaux_espion.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/marques_cours.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using O = TypeObstacleSuperposition;
using P = TypeGenrePeriode;
using D = TypeDrapeauEtape;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Builds by hand the weeks a week-A request should come down to, both ends included: Impaires(1,
// 6) gives weeks 1, 3 and 5. It matches the alternation the fixture sets up, where odd weeks are
// A.
TypeDomaine Impaires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w)
    if (w % 2 == 1) d.Inclure(w);
  return d;
}

// The course services, recording each call in the shared log and applying the removals to the table.
class ServicesFairePlace : public TServicesCoursEssai {
  NV_CLASSE(ServicesFairePlace, TServicesCoursEssai)
 public:
  ServicesFairePlace(TBaseXiZYV& ABase, std::vector<std::string>& AJournal) : FBase(ABase), FJournal(AJournal) {
    // FairePlace receives the base and the operations but no services object, so the double has to
    // be registered on the base for its calls to land here.
    Enregistrer(&ABase);
  }
  // The call is logged before the refusal test, so a refused removal still leaves its line in the
  // log. The suffixes show the options received: " V" when locked courses may be removed, " X"
  // when the removed course is to be extracted.
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptions) override {
    FJournal.push_back("Deposer " + std::to_string(ACours) + " " + ADomaine.ToString() +
                       (AOptions.Contient(TypeOptionDeposeCours::cAutoriserDeposeVerrouilles) ? " V" : "") +
                       (AOptions.Contient(TypeOptionDeposeCours::cExtraireCoursDepose) ? " X" : ""));
    if (ACours == Refuse) return {TypeCodeRefus::CODE_REFUS_COURS_CLOTURE};
    TypeCours k = FBase.FCours->Get(ACours);
    // Only the weeks given are withdrawn, and the state falls back to APoser once none is left. A
    // course on weeks 1 to 20 losing 3 and 4 stays placed on the others; losing 1 to 20 makes it
    // unplaced, which is what the state checks of the tests rely on.
    k.DomaineCours = k.DomaineCours - ADomaine;
    if (k.DomaineCours.EstVide()) k.Etat = E::APoser;
    FBase.FCours->ModifierArticle(ACours, k);
    return {};
  }
  // Cuts the weeks of the substitute but leaves its state alone, unlike Deposer, even if no week
  // remains. The last number logged is the course in whose favour the substitute gives way.
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    FJournal.push_back("Enlever " + std::to_string(ASubstitut) + " " + ADomaine.ToString() + " " +
                       std::to_string(ACours));
    TypeCours k = FBase.FCours->Get(ASubstitut);
    k.DomaineCours = k.DomaineCours - ADomaine;
    FBase.FCours->ModifierArticle(ASubstitut, k);
  }
  // Logs the call and writes nothing to the table, so tests of a cancellation can judge the
  // arguments alone. A cause other than making room would show as " ?" and fail the comparison
  // with the expected line.
  void AnnulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                    bool ACreer) override {
    FJournal.push_back("Annuler " + std::to_string(ACours) + " " + ADomaine.ToString() +
                       (AGenre == TypeGenreCauseAnnulation::gcaPourFairePlace ? " PourFairePlace" : " ?") + " " +
                       std::to_string(ACause) + (ACreer ? " 1" : " 0"));
  }
  // Number of the one course whose removal is refused. Left at 0 it matches none of the courses
  // the tests create.
  uint32_t Refuse = 0;

 private:
  TBaseXiZYV& FBase;
  std::vector<std::string>& FJournal;
};

// Each test builds its courses in the table, calls FairePlace through Faire and then reads three
// things: the log of calls, the result, and the courses as the double left them. Resultat and
// Journal live as long as the test, so a test calling Faire more than once resets them itself
// where it needs a fresh start.
class FairePlaceCours : public ::testing::Test {
 protected:
  FairePlaceCours() : Services(*M.B, Journal) {
    M.B.AlternerSemaines();
    M.B.AnneeComplete();
    Calendrier = M.B.Calendrier(1);
    // The two periods join without a gap (1-20, then 21-52) under one alternation. Courses made by
    // Cours sit on weeks 1 to 20, exactly the first period, so a removal widened to whole periods
    // shows as 1 to 20.
    const uint32_t alternance = M.B.Alternance("A");
    M.B.Lien(alternance, Calendrier, M.B.Periode("T1", W(1, 20)));
    M.B.Lien(alternance, Calendrier, M.B.Periode("T2", W(21, 52)));
    T = M.B.Professeur();
    T2 = M.B.Professeur();
    C = M.B.Classe();
    // The two operations write to the same log as the services, so the order between a service
    // call and an operation can be checked. Neither changes the table.
    Operations.ReorganiserFilsVolatiles = [this](uint32_t APere, P APeriode, uint32_t APlace,
                                                 const TypeDomaine& ADomaine) {
      Journal.push_back("Reorganiser " + std::to_string(APere) + " " + std::to_string(static_cast<int>(APeriode)) +
                        " " + std::to_string(APlace) + " " + ADomaine.ToString());
    };
    // Answers with an empty refusal, so the removal of a child counts as accepted.
    Operations.DeposerFils = [this](uint32_t AFils, const TypeDomaine& ADomaine, uint32_t APlace, P APeriode,
                                    bool AExtrait) {
      Journal.push_back("DeposerFils " + std::to_string(AFils) + " " + ADomaine.ToString() + " " +
                        std::to_string(APlace) + " " + std::to_string(static_cast<int>(APeriode)) +
                        (AExtrait ? " X" : ""));
      return TypeRefus{};
    };
  }
  TBaseXiZYV& Base() { return *M.B; }

  // A course on the calendar, on weeks 1 to 20.
  uint32_t Cours(std::vector<std::pair<G, uint32_t>> ARessources, E AEtat = E::APoser, uint32_t APlace = 0,
                 S AStatut = S::EnseignementNormal, uint32_t ADuree = 1) {
    return M.CreerCours({.Etat = AEtat,
                         .Place = APlace,
                         .Duree = ADuree,
                         .Semaines = W(1, 20),
                         .Statut = AStatut,
                         .Ressources = std::move(ARessources),
                         .Completer = [this](TypeCours& k) { k.NumeroCalendrier = Calendrier; }});
  }
  // By default asks for weeks 3 and 4, both fortnights and one place. These weeks are narrower
  // than those of the courses on purpose of comparison: a log line with 1 to 20 proves that the
  // removal was widened, one with 3 and 4 that it was not.
  bool Faire(uint32_t ACours, uint32_t APlace, DrapeauxEtape ADrapeaux, const TypeDomaine& ADomaine = W(3, 4),
             P APeriode = P::SemaineAB, uint32_t ADuree = 1) {
    return FairePlace(Base(), Operations, ACours, APlace, ADuree, Resultat, ADrapeaux, ADomaine, APeriode);
  }
  std::string N(uint32_t ANumero) const { return std::to_string(ANumero); }
  bool Marque(uint32_t ACours) const { return M.B->FCours->Get(ACours).Familles.Contient(FamilleCoursRetireALaMain); }

  // M must stay declared before Services, whose constructor dereferences M.B: members are built in
  // the order of declaration. Services also keeps a reference to Journal, which therefore has to
  // outlive it.
  TMoteurEssai M;
  std::vector<std::string> Journal;
  ServicesFairePlace Services;
  TOperationsPlacement Operations;
  TypeResultatPlacement Resultat;
  uint32_t Calendrier = 0, T = 0, T2 = 0, C = 0;
};

// Removal by hand has no flag of its own: it is the absence of deModeAutomatique.
const DrapeauxEtape Manuel{};
const DrapeauxEtape Automatique{D::deModeAutomatique};

TEST_F(FairePlaceCours, ABlockerRemovedByHandIsMarkedAndLosesWholePeriodsInAutomaticModeItIsExtracted) {
  struct Cas {
    const char* Nom;
    DrapeauxEtape Drapeaux;
    std::string Options;
    bool Marque;
  };
  for (const Cas& c : {Cas{"by hand", Manuel, " V", true}, Cas{"automatic", Automatique, " V X", false}}) {
    SCOPED_TRACE(c.Nom);
    // The log and the result persist between the two passes. The courses do too, but the first
    // blocker has been unplaced by then, so it cannot block the second pass.
    Journal.clear();
    Resultat = {};
    const uint32_t k = Cours({{G::Professeur, T}});
    // With ten places a day counted from 0, place 5 lies on Monday. The blocker shares teacher T
    // with the course to place, while the next course sits at the same place with another teacher
    // and must not be touched.
    const uint32_t genant = Cours({{G::Professeur, T}}, E::Pose, 5);
    const uint32_t autre = Cours({{G::Professeur, T2}}, E::Pose, 5);
    EXPECT_TRUE(Faire(k, 5, c.Drapeaux));
    // Weeks 3 and 4 were asked for, yet the blocker loses 1 to 20, all its weeks in the period
    // they belong to. The option for locked courses is passed in both modes; extraction only in
    // automatic mode.
    EXPECT_EQ(Journal, std::vector<std::string>{"Deposer " + N(genant) + " " + W(1, 20).ToString() + c.Options});
    EXPECT_EQ(Marque(genant), c.Marque);
    EXPECT_FALSE(Marque(autre));
    EXPECT_EQ(Resultat.CousinsGenants, TCardinalDynArray{genant}) << "removed, it still exists";
    EXPECT_TRUE(Resultat.ConditionsBloquantes.Contient(O::rasGenantsSimples));
    EXPECT_TRUE(Resultat.Refus.EstVide());
    EXPECT_EQ(M.B->FCours->Get(genant).Etat, E::APoser);
    EXPECT_EQ(M.B->FCours->Get(autre).Etat, E::Pose);
    EXPECT_EQ(M.B->FCours->Get(k).Etat, E::APoser) << "the course itself is not placed here";
  }
}

TEST_F(FairePlaceCours, ARedLockedBlockerStopsOnlyTheAutomaticMode) {
  const uint32_t k = Cours({{G::Professeur, T}});
  // Impose is the state read as a red lock. The same course and the same place serve both halves
  // of the test, so the mode alone makes the difference.
  const uint32_t verrouille = Cours({{G::Professeur, T}}, E::Impose, 5);
  EXPECT_FALSE(Faire(k, 5, Automatique));
  EXPECT_TRUE(Journal.empty()) << "nothing removed";
  EXPECT_TRUE(Resultat.ConditionsBloquantes.Contient(O::rasGenantsVerrouillesRouges));
  // A locked blocker is reported through the blocking condition, not through the list of courses
  // in the way.
  EXPECT_TRUE(Resultat.CousinsGenants.empty());
  EXPECT_TRUE(PlacementRefuse(Resultat));
  EXPECT_EQ(M.B->FCours->Get(verrouille).Etat, E::Impose);

  // The first call left a refusal in the result. Without this reset, the second call would start
  // from a refused result, which handles its list of blockers differently.
  Resultat = {};
  EXPECT_TRUE(Faire(k, 5, Manuel));
  EXPECT_EQ(Journal, std::vector<std::string>{"Deposer " + N(verrouille) + " " + W(1, 20).ToString() + " V"});
  EXPECT_EQ(Resultat.CousinsGenants, TCardinalDynArray{verrouille});
  EXPECT_FALSE(PlacementRefuse(Resultat));
}

TEST_F(FairePlaceCours, NoRoomIsMadeForTheFortnightNotChosenNorForAMissingCourse) {
  const uint32_t k = Cours({{G::Professeur, T}});
  // A real blocker stands at place 5, so an empty log means that no removal was tried, not that
  // nobody was in the way.
  Cours({{G::Professeur, T}}, E::Pose, 5);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    P Periode;
  };
  for (const Cas& c : {Cas{"fortnight not chosen", k, P::SemaineQ}, Cas{"missing course", 9999, P::SemaineAB}}) {
    SCOPED_TRACE(c.Nom);
    // Both cases answer true: no room to make is not a failure. The result has to stay equal to a
    // default one, which also lets the second case run without a reset.
    EXPECT_TRUE(Faire(c.Cours, 5, Manuel, W(3, 4), c.Periode));
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(Resultat, TypeResultatPlacement{});
  }
}

TEST_F(FairePlaceCours, ABlockingChildIsRemovedAtFatherLevel) {
  const uint32_t k = Cours({{G::Professeur, T}});
  const uint32_t pere = Cours({}, E::Pose, 4, S::EnseignementNormal, 3);
  // A child's place is relative to its father: the father starts at 4 and the child at 1, so the
  // child holds place 5, the one asked for. The father has no resource, which leaves the child as
  // the sole cause of the clash.
  const uint32_t fils = M.CreerCours({.Etat = E::Pose,
                                      .Place = 1,
                                      .Semaines = W(1, 20),
                                      .Parente = TypeParenteCours::CoursFils,
                                      .Pere = pere,
                                      .Ressources = {{G::Professeur, T}}});
  // Cours has no parameter for parentage, so the father is turned into one afterwards, by copying
  // the record, changing it and writing it back.
  TypeCours p = M.B->FCours->Get(pere);
  p.Parente = TypeParenteCours::CoursPere;
  M.B->FCours->ModifierArticle(pere, p);
  EXPECT_TRUE(Faire(k, 5, Manuel));
  EXPECT_EQ(Journal, std::vector<std::string>{"Deposer " + N(pere) + " " + W(1, 20).ToString() + " V"});
  // Two levels are at work: the child that clashes is the one named in the result, whereas the
  // removal and the mark go to its father.
  EXPECT_EQ(Resultat.CousinsGenants, TCardinalDynArray{fils});
  EXPECT_TRUE(Marque(pere));
}

TEST_F(FairePlaceCours, ASubstituteLosesTheZoneWeeksOrKeepsThemAndTheCourseIsCancelledThere) {
  struct Cas {
    const char* Nom;
    DrapeauxEtape Drapeaux;
    bool Conserve;
  };
  for (const Cas& c : {Cas{"arrangements dropped", Automatique, false},
                       Cas{"arrangements kept", {D::deModeAutomatique, D::deConserverAmenagements}, true}}) {
    SCOPED_TRACE(c.Nom);
    Journal.clear();
    const uint32_t k = Cours({{G::Professeur, T}});
    // In the second pass, the first substitute is still at place 7, but it kept weeks 4 and 6 to
    // 20 only. It misses weeks 1, 3 and 5, so the new substitute is the only one in the way.
    const uint32_t substitut = Cours({{G::Professeur, T}}, E::Pose, 7, S::EnseignementRemplacement);
    TypeCours s = M.B->FCours->Get(substitut);
    s.DomaineCours = W(4, 20);
    M.B->FCours->ModifierArticle(substitut, s);
    // Week A only: the odd weeks of those asked.
    EXPECT_TRUE(Faire(k, 7, c.Drapeaux, W(1, 6), P::SemaineA));
    // Weeks 1 to 6 in week A give 1, 3 and 5. The substitute is told to give up these three as
    // they stand, although it is on 4 to 20. The cancellation is cut to the weeks both share: 1, 3
    // and 5 against 4 to 20 leave week 5.
    const std::string attendu = c.Conserve ? "Annuler " + N(k) + " " + W(5, 5).ToString() + " PourFairePlace 0 0"
                                           : "Enlever " + N(substitut) + " " + Impaires(1, 6).ToString() + " " + N(k);
    EXPECT_EQ(Journal, std::vector<std::string>{attendu});
  }
}

TEST_F(FairePlaceCours, ARefusedRemovalIsJournaledAndStopsWithTheBlockerNamed) {
  // The spy must be in place before FairePlace runs, as the refusal is journaled during the call.
  TJournauxEspionEnregistre journaux;
  // The course needs both the teacher and the class, each held at place 5 by a different course,
  // which gives two blockers and makes the stop after the first visible.
  const uint32_t k = Cours({{G::Professeur, T}, {G::Classe, C}});
  const uint32_t premier = Cours({{G::Professeur, T}}, E::Pose, 5);
  const uint32_t second = Cours({{G::Classe, C}}, E::Pose, 5);
  Services.Refuse = premier;
  EXPECT_FALSE(Faire(k, 5, Manuel));
  EXPECT_EQ(Journal, std::vector<std::string>{"Deposer " + N(premier) + " " + W(1, 20).ToString() + " V"})
      << "the second blocker is left alone";
  // Both blockers are named although the sequence stopped at the first, so the list is not a
  // record of what was removed.
  EXPECT_EQ(Resultat.CousinsGenants, (TCardinalDynArray{premier, second}));
  EXPECT_TRUE(Resultat.ConditionsBloquantes.Contient(O::rasGenantsSimples));
  // The result itself carries no refusal here. A caller learns of the failure from the false
  // returned, and testing the result alone would miss it.
  EXPECT_FALSE(PlacementRefuse(Resultat));

  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(journaux->Evenements[0].Description, "Opération de dépose refusée");
  EXPECT_NE(journaux->Evenements[0].Detail.find(N(premier)), std::string::npos);
  EXPECT_EQ(M.B->FCours->Get(second).Etat, E::Pose);

  // A result refused before keeps its own list, the refused blocker added.
  Journal.clear();
  Resultat = {};
  Resultat.Refus.Inclure(TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
  EXPECT_FALSE(Faire(k, 5, Manuel));
  EXPECT_EQ(Resultat.CousinsGenants, TCardinalDynArray{premier});
}

TEST_F(FairePlaceCours, AnAlreadyRefusedResultKeepsItsBlockers) {
  const uint32_t k = Cours({{G::Professeur, T}});
  const uint32_t genant = Cours({{G::Professeur, T}}, E::Pose, 5);
  Resultat.Refus.Inclure(TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
  // A number that matches no course, planted to show that the list kept from an earlier refusal is
  // still filtered down to courses that exist. The blocker removed during this call is not added
  // to it.
  Resultat.CousinsGenants = {4242};
  EXPECT_TRUE(Faire(k, 5, Manuel));
  EXPECT_EQ(Journal.size(), 1u) << "the blocker is removed all the same: " << N(genant);
  EXPECT_TRUE(Resultat.CousinsGenants.empty()) << "4242 does not exist";
}

TEST_F(FairePlaceCours, AFatherWithVolatileChildrenIsTakenOffAndRearrangedFirst) {
  const uint32_t k = Cours({}, E::Pose, 20, S::EnseignementNormal, 2);
  M.CreerCours({.Semaines = W(1, 20), .Parente = TypeParenteCours::CoursFils, .Pere = k});
  TypeCours p = M.B->FCours->Get(k);
  p.Parente = TypeParenteCours::CoursPere;
  p.CoursFilsVolatiles = true;
  M.B->FCours->ModifierArticle(k, p);
  EXPECT_TRUE(Faire(k, 30, {D::deReorganiserFils}, W(3, 4), P::SemaineB, 2));
  // The father is taken off before its children are rearranged, and the order of the two lines is
  // part of the check. Place 30 and fortnight B (logged as 1) are passed on as asked, while weeks
  // 3 and 4 become 1 to 20 in both calls.
  EXPECT_EQ(Journal, (std::vector<std::string>{"Deposer " + N(k) + " " + W(1, 20).ToString() + " V",
                                               "Reorganiser " + N(k) + " 1 30 " + W(1, 20).ToString()}));
  Journal.clear();
  EXPECT_TRUE(Faire(k, 30, Manuel, W(3, 4), P::SemaineB, 2));
  EXPECT_TRUE(Journal.empty()) << "without the flag";
}

TEST_F(FairePlaceCours, AChildsZoneCountsFromItsPlacedFather) {
  const uint32_t pere = Cours({}, E::Pose, 10, S::EnseignementNormal, 3);
  const uint32_t fils = M.CreerCours({.Place = 2,
                                      .Semaines = W(1, 20),
                                      .Parente = TypeParenteCours::CoursFils,
                                      .Pere = pere,
                                      .Ressources = {{G::Professeur, T}}});
  TypeCours p = M.B->FCours->Get(pere);
  p.Parente = TypeParenteCours::CoursPere;
  M.B->FCours->ModifierArticle(pere, p);
  const uint32_t genant = Cours({{G::Professeur, T}}, E::Pose, 12);
  // Place 2 is relative: with the father placed at 10, the zone examined is place 12, where the
  // blocker stands.
  EXPECT_TRUE(Faire(fils, 2, Automatique));
  EXPECT_EQ(Resultat.CousinsGenants, TCardinalDynArray{genant});
  EXPECT_EQ(Journal.size(), 1u);

  Resultat = {};
  Journal.clear();
  // The copy p still holds place 10 and the parentage, so the state is the only thing that changes
  // for the father.
  p.Etat = E::APoser;
  M.B->FCours->ModifierArticle(pere, p);
  // The first call emptied the blocker's weeks and unplaced it. It has to be put back at place 12,
  // otherwise finding no blocker in the second call would prove nothing.
  TypeCours g = M.B->FCours->Get(genant);
  g.Etat = E::Pose;
  g.DomaineCours = W(1, 20);
  M.B->FCours->ModifierArticle(genant, g);
  EXPECT_TRUE(Faire(fils, 2, Automatique));
  EXPECT_TRUE(Resultat.CousinsGenants.empty()) << "an unplaced father: the relative place alone";
  EXPECT_TRUE(Journal.empty());
}

TEST_F(FairePlaceCours, RemovingAChildGoesThroughTheStateChangeRemovingAnyOtherThroughTheService) {
  const uint32_t pere = Cours({}, E::Pose, 10, S::EnseignementNormal, 3);
  const uint32_t fils = M.CreerCours({.Place = 2,
                                      .Semaines = W(1, 20),
                                      .Periode = P::SemaineA,
                                      .Parente = TypeParenteCours::CoursFils,
                                      .Pere = pere,
                                      .Completer = [](TypeCours& k) { k.EstExtrait = true; }});
  // The child's own place and fortnight are handed on (2, and 0 for week A). The last argument is
  // false and yet " X" is expected, since the child itself is marked as extracted.
  EXPECT_TRUE(DeposerCoursNumero(Base(), Operations, fils, W(3, 4), false).EstVide());
  EXPECT_TRUE(DeposerCoursNumero(Base(), Operations, pere, W(3, 4), true).EstVide());
  // A missing course gives an empty refusal and no line in the log, so the caller cannot tell it
  // from a removal that succeeded.
  EXPECT_TRUE(DeposerCoursNumero(Base(), Operations, 9999, W(3, 4), true).EstVide());
  EXPECT_EQ(Journal, (std::vector<std::string>{"DeposerFils " + N(fils) + " " + W(3, 4).ToString() + " 2 0 X",
                                               "Deposer " + N(pere) + " " + W(3, 4).ToString() + " V X"}));
  Journal.clear();
  // A blocker that is a child, unplaced or missing is no business of DeposerCoursGenant.
  for (uint32_t numero : {fils, Cours({}), uint32_t{9999}})
    EXPECT_TRUE(DeposerCoursGenant(Base(), Operations, numero, W(3, 4), false).EstVide());
  EXPECT_TRUE(Journal.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
