// The half-day occupation constraints, each alone in a course set, run through the evaluation of a
// course on a grid of five days of ten places (the morning before slot 4, the meal window on slots 4 and
// 5, the afternoon from slot 6): who each class judges; the guaranteed free days and half-days (exactly
// as many free as guaranteed, one more, a day not counted, a closed half-day); the worked half-days (the
// meal window taken or not by a cousin ending on its first slot, a maximum reached, work by half-days, a
// place a cousin blocks under permutations); a substitute's presence; the guaranteed shortened days
// (limits reached or not, weeks without a breaking cousin, early and late); under relaxed values, the
// relaxations reading each delta and the violation spread over the days. Then the three limits against
// their naive reference on the placed base of 300 courses.
#include "engine/placement/contraintes_demi_journees.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/demi_journees_naive.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_placee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using M = TypeModeEvaluationCours;
using S = TypeStatutCours;
using E = TypeEtatCours;

// Both ends are included: W(1, 2) covers weeks 1 and 2, and W(1, 4) the four weeks on which every
// evaluation of the DemiJournees tests runs.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Semaines14 = W(1, 4);

// A placed cousin of the resource: its place in the week, its duration, its weeks.
struct Cousin {
  // Counted over the whole week, day times ten plus slot, with Monday as day 0: 34 is slot 4 of
  // Thursday, the first slot of its meal window.
  uint32_t Place;
  uint32_t Duree = 1;
  // Fewer weeks than the evaluated course's four let a case read one week where the cousin weighs
  // and another where it does not.
  TypeDomaine Semaines = Semaines14;
};

// The usual order in a test is: set the teacher's limits, build the set with one of the four
// builders below, create the course and its cousins with Preparer, evaluate, then read the refused
// places. The base B lives through all the cases of a test, so whatever a case leaves in it is
// still there for the next one.
class DemiJournees : public ::testing::Test, protected TJeuContraintesEssai {
 protected:
  DemiJournees() {
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FDebutDemiPension = 4;
    // The end is exclusive: the window holds slots 4 and 5, and slot 6 is already afternoon. The
    // expected strings of the tests depend on these two bounds.
    dp.FFinDemiPension = 6;
    B.Grille->InitialiserDemiPension(dp);
  }
  // A set of that constraint alone, in stage 3.
  template <class C>
  C* Seule(const TypeDiagnostics& ADiagnostics, D AViolation) {
    // Each call creates a new constraint and a new set around it, so the next evaluation sees no
    // constraint of an earlier call. Use the returned pointer before building another set.
    auto* contrainte = Creer<C>(&*B, ADiagnostics, AViolation, nullptr);
    NouveauJeu({{3, contrainte}});
    return contrainte;
  }
  TContraintePlagesHorairesGaranties* Plages() {
    return Seule<TContraintePlagesHorairesGaranties>({D::DiagPlageHoraireGarantie}, D::DiagPlageHoraireGarantie);
  }
  TContrainteMaxDemiJourneesTravaillees* Travaillees() {
    return Seule<TContrainteMaxDemiJourneesTravaillees>({D::DiagDemiJourneeTravaillee}, D::DiagDemiJourneeTravaillee);
  }
  // This constraint reports under two diagnostics, one for the day and one for the half-day, so
  // the single violation diagnostic that the other builders pass is DiagAucun here.
  TContrainteRemplacementOuDejaPresent* Presence() {
    return Seule<TContrainteRemplacementOuDejaPresent>(
        {D::DiagRemplacementHorsJourneePresence, D::DiagRemplacementHorsDemiJourneePresence}, D::DiagAucun);
  }
  TContrainteJoursEcourtesGarantis* Ecourtes() {
    return Seule<TContrainteJoursEcourtesGarantis>({D::DiagJoursEcourtesGarantis}, D::DiagJoursEcourtesGarantis);
  }

  // The course evaluated, of the teacher on weeks 1 to 4, and its cousins.
  uint32_t Preparer(const std::vector<Cousin>& ACousins, uint32_t ADuree = 1) {
    // The course is still to be placed, while its cousins below are already placed. It is tied to
    // whatever teacher Prof holds at the time of the call, so a case that wants its own teacher
    // must change Prof first.
    const uint32_t k = B.CoursPlace(S::EnseignementNormal, E::APoser, 0, ADuree, Semaines14);
    B.Relation(k, G::Professeur, Prof, Semaines14);
    // A cousin weighs on the evaluated course through the teacher they share; its relation carries
    // the cousin's own weeks, not the course's.
    for (const Cousin& c : ACousins)
      B.Relation(B.CoursPlace(S::EnseignementNormal, E::Pose, c.Place, c.Duree, c.Semaines), G::Professeur, Prof,
                 c.Semaines);
    return k;
  }
  void Evaluer(uint32_t ACours, TValeursPlaces& AValeurs, bool AAvecDiagnostic = true,
               M AMode = M::meEvaluerCoursPlacesPossibles, const TypeDiagnostics& AInactifs = {}) {
    EvaluerDans(AValeurs, ACours, Semaines14, AAvecDiagnostic, AInactifs, AMode);
  }
  // Whether the constraint takes part for the resource.
  bool ApplicablePour(TContrainte& AContrainte, G AGenre, uint32_t ANumero) {
    // The resource is put in the context of the current set, from which Applicable must learn whom
    // to judge. The constraint passed therefore has to belong to the set built last; in calls such
    // as ApplicablePour(*Plages(), ...) the argument is evaluated first, so that holds.
    Jeu->ContexteCours().RessourceAEvaluer = {AGenre, ANumero};
    return AContrainte.Applicable(Semaines14);
  }

  // Tests that loop over cases replace it with a new teacher each time. The cousins of earlier
  // cases stay in the base but belong to earlier teachers, so they do not count in the current
  // case.
  uint32_t Prof = B.Professeur();
};

// --- who each class judges ------------------------------------------------------------------------------

TEST_F(DemiJournees, EachClassJudgesItsKindsOfResourceWithTheirLimitsSet) {
  const uint32_t classe = B.Classe(), partie = B.Partie(classe), salle = B.Salle();
  // Each case changes a few limits of a new teacher and tells which of three constraints must then
  // take part. The fourth, the substitute's presence, depends on no limit and is expected in every
  // case.
  struct Cas {
    const char* Nom;
    void (*Limites)(TypeContraintesProfesseur&);
    bool Plages, Travaillees, Ecourtes;
  };
  // A maximum of 8 counts as no limit, while 7 makes the constraint apply even though the grid has
  // five afternoons: the value decides, not what the week can hold. A shortened-day guarantee
  // needs both a number of days and a number of hours; with either at zero it is off.
  const Cas cas[] = {
      {"the defaults", [](auto&) {}, false, false, false},
      {"maxima 8 and 8 without work by half-days",
       [](auto& c) { c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8; }, false, false, false},
      {"work by half-days", [](auto& c) { c.TravailEnDemiJournee = true; }, false, true, false},
      {"seven afternoons", [](auto& c) { c.MaxApresMidisTravailles = 7; }, false, true, false},
      {"a guaranteed free half-day", [](auto& c) { c.DemiJoursLibresGarantis = 1; }, true, false, false},
      {"a guaranteed free day", [](auto& c) { c.JoursLibresGarantis = 1; }, true, false, false},
      {"early shortened days without hours",
       [](auto& c) {
         c.JoursEcourtesAuPlusTotGarantis = 2;
         c.NombreHeuresEcourteesAuPlusTot = 0;
       },
       false, false, false},
      {"late shortened hours without days", [](auto& c) { c.NombreHeuresEcourteesAuPlusTard = 3; }, false, false,
       false},
      {"late shortened days",
       [](auto& c) {
         c.JoursEcourtesAuPlusTardGarantis = 1;
         c.NombreHeuresEcourteesAuPlusTard = 1;
       },
       false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t prof = B.Professeur();
    PoserContraintesProfesseur(*B, prof, c.Limites);
    // Each builder replaces the current set, so the four checks are independent and their order
    // does not matter.
    EXPECT_EQ(ApplicablePour(*Plages(), G::Professeur, prof), c.Plages);
    EXPECT_EQ(ApplicablePour(*Travaillees(), G::Professeur, prof), c.Travaillees);
    EXPECT_EQ(ApplicablePour(*Ecourtes(), G::Professeur, prof), c.Ecourtes);
    EXPECT_TRUE(ApplicablePour(*Presence(), G::Professeur, prof)) << "a substitute is any teacher";
  }
  // The limits are set on the class alone; the part created from it is given none of its own, and
  // the loop below expects it to be judged all the same.
  PoserContraintesClasse(*B, classe, [](auto& c) {
    c.MaxMatinsTravailles = 3;
    c.JoursEcourtesAuPlusTotGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTot = 2;
  });
  for (G genre : {G::Classe, G::PartieDivision}) {
    const uint32_t numero = genre == G::Classe ? classe : partie;
    SCOPED_TRACE(static_cast<int>(genre));
    EXPECT_TRUE(ApplicablePour(*Travaillees(), genre, numero)) << "a part has its class's limits";
    EXPECT_TRUE(ApplicablePour(*Ecourtes(), genre, numero));
    EXPECT_FALSE(ApplicablePour(*Plages(), genre, numero)) << "free time is guaranteed to teachers only";
    EXPECT_FALSE(ApplicablePour(*Presence(), genre, numero));
  }
  EXPECT_FALSE(ApplicablePour(*Travaillees(), G::Salle, salle));
  EXPECT_FALSE(ApplicablePour(*Ecourtes(), G::Salle, salle));
  // Switched off with its diagnostic.
  const uint32_t prof = B.Professeur();
  // Work by half-days is enough to make the constraint apply, as the table above shows, so the
  // refusal below can come from the inactive diagnostic alone.
  PoserContraintesProfesseur(*B, prof, [](auto& c) { c.TravailEnDemiJournee = true; });
  auto* travaillees = Travaillees();
  // The inactive diagnostics are stored in the context of the current set, hence after
  // Travaillees(), which builds a new one.
  Jeu->ContexteCours().SetDiagnosticsInactifs({D::DiagDemiJourneeTravaillee});
  EXPECT_FALSE(ApplicablePour(*travaillees, G::Professeur, prof));
}

// --- guaranteed free days and half-days -----------------------------------------------------------------

TEST_F(DemiJournees, GuaranteedFreeTimeRefusesThePlacesThatWouldLeaveTooLittle) {
  // Attendu lists the refused places as day:slots, days separated by spaces and counted from
  // Monday as 0. A day without a refused place is left out, and an empty string means nothing is
  // refused.
  struct Cas {
    const char* Nom;
    uint32_t Jours, DemiJours;
    std::vector<Cousin> Cousins;
    TypeJoursSemaine AIgnorer;
    bool MercrediApresMidiFerme;
    const char* Attendu;
  };
  // With cousins at 0, 10 and 20, Thursday and Friday are the two free days; a course on either
  // would leave one where two are guaranteed, so both are refused whole. Without the cousin at 20
  // three days are free, and taking one still leaves two. For half-days, the seven cousins of the
  // fourth case leave Thursday afternoon and both halves of Friday: exactly three, so each is
  // refused, but slots 4 and 5 belong to neither half and stay open.
  const Cas cas[] = {
      {"two free days guaranteed, exactly two free: every place of either",
       2,
       0,
       {{0}, {10}, {20}},
       {},
       false,
       "3:0123456789 4:0123456789"},
      {"two free days guaranteed, three free: none", 2, 0, {{0}, {10}}, {}, false, ""},
      {"a day not counted as a free day", 1, 0, {{0}, {10}, {20}}, TypeJoursSemaine{4}, false, "3:0123456789"},
      {"three free half-days guaranteed, exactly three: each of them, not the meal window",
       0,
       3,
       {{0}, {8}, {10}, {18}, {20}, {28}, {30}},
       {},
       false,
       "3:6789 4:01236789"},
      {"a closed half-day is never a free one",
       0,
       2,
       {{0}, {8}, {10}, {18}, {30}, {38}, {40}, {48}},
       {},
       true,
       "2:0123"},
      {"the same open: both halves of the day",
       0,
       2,
       {{0}, {8}, {10}, {18}, {30}, {38}, {40}, {48}},
       {},
       false,
       "2:01236789"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseZyvEssai& b = B;
    // The days to ignore and the closed half-days belong to the shared base, not to the teacher,
    // so every case writes both again, even when empty; otherwise the settings of the case before
    // would remain.
    b->FParametresCalculateur->SetJourneesAIgnorer(c.AIgnorer);
    TypeDemiJoursLibres libres{};
    // Index 2 is Wednesday, the day that the cousins of the last two cases leave entirely free.
    // Closed, its afternoon is not counted and its places are not refused by this constraint; its
    // morning still is.
    libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = c.MercrediApresMidiFerme;
    b.Grille->InitialiserJoursLibres(libres);
    Prof = b.Professeur();
    PoserContraintesProfesseur(*B, Prof, [&](auto& l) {
      l.JoursLibresGarantis = c.Jours;
      l.DemiJoursLibresGarantis = c.DemiJours;
    });
    Plages();
    Evaluer(Preparer(c.Cousins), V);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagPlageHoraireGarantie), c.Attendu);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagPlageHoraireGarantie, 4), c.Attendu) << "every week alike";
  }
}

// --- worked half-days -----------------------------------------------------------------------------------

TEST_F(DemiJournees, WorkedHalfDaysRefuseANewHalfDayBeyondTheMaxima) {
  // MaxSoirs is the maximum of afternoons, and 8 stands for no maximum, as in the table of
  // applicability. Duree is the length of the evaluated course; the cousins carry their own.
  struct Cas {
    const char* Nom;
    bool ParDemiJournees;
    uint32_t MaxMatins, MaxSoirs;
    std::vector<Cousin> Cousins;
    uint32_t Duree;
    M Mode;
    const char* Attendu;
  };
  // The first two cases differ only in the cousin at 34: one slot long, it refuses nothing; two
  // slots long, it covers 34 and 35 and Friday's meal window becomes refused. A four-place course
  // started at slot 3 covers slots 3 to 6, the one start that touches both morning and afternoon.
  // Under permutations, a start at 13 would cover 13 to 16 and meet the cousin at 16, so it is
  // left out, whereas a start at 12 ends on 15 and stays refused.
  const Cas cas[] = {
      {"a cousin ending on the meal window's first slot does not take it",
       false,
       2,
       2,
       {{0}, {17}, {25}, {34}},
       1,
       M::meEvaluerCoursPlacesPossibles,
       ""},
      {"one ending a place later does: a fourth half-day is refused",
       false,
       2,
       2,
       {{0}, {17}, {25}, {34, 2}},
       1,
       M::meEvaluerCoursPlacesPossibles,
       "4:45"},
      {"mornings at their maximum: every free morning",
       false,
       2,
       8,
       {{0}, {10}},
       1,
       M::meEvaluerCoursPlacesPossibles,
       "2:0123 3:0123 4:0123"},
      {"work by half-days: the afternoon of a worked morning, under the maxima",
       true,
       8,
       8,
       {{1}},
       1,
       M::meEvaluerCoursPlacesPossibles,
       "0:6789"},
      {"work by half-days: a course over both halves of a free day",
       true,
       8,
       8,
       {},
       4,
       M::meEvaluerCoursPlacesPossibles,
       "0:3 1:3 2:3 3:3 4:3"},
      {"a morning at the maximum",
       false,
       1,
       8,
       {{0}, {16}},
       4,
       M::meEvaluerCoursPlacesPossibles,
       "1:0123 2:0123 3:0123 4:0123"},
      {"the same under permutations: the place the cousin blocks is left",
       false,
       1,
       8,
       {{0}, {16}},
       4,
       M::meEvaluerCoursPermutations,
       "1:012 2:0123 3:0123 4:0123"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    // Days whose morning is already worked cost nothing more: with a maximum of two mornings and
    // cousins at 0 and 10, Monday and Tuesday mornings stay open and the other three are refused.
    PoserContraintesProfesseur(*B, Prof, [&](auto& l) {
      l.TravailEnDemiJournee = c.ParDemiJournees;
      l.MaxMatinsTravailles = c.MaxMatins;
      l.MaxApresMidisTravailles = c.MaxSoirs;
    });
    Travaillees();
    Evaluer(Preparer(c.Cousins, c.Duree), V, true, c.Mode);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagDemiJourneeTravaillee), c.Attendu);
  }
}

// --- a substitute's presence ----------------------------------------------------------------------------

TEST_F(DemiJournees, ASubstituteIsKeptToTheDaysAndHalfDaysItIsAlreadyThere) {
  // Journee and DemiJournee are the places refused under each of the two diagnostics, read on the
  // week Semaine. No limit is set on the teacher: the cousins alone tell where the substitute is
  // present.
  struct Cas {
    const char* Nom;
    std::vector<Cousin> Cousins;
    bool DemiJourneeInactive;
    int Semaine;
    std::string Journee, DemiJournee;
  };
  const std::string jour = "0123456789";
  // Every day but Monday, whole. The cousins of all the cases are on Monday, so these four days
  // are refused each time.
  const std::string autres = "1:" + jour + " 2:" + jour + " 3:" + jour + " 4:" + jour;
  // Presence is judged week by week: a cousin on weeks 1 and 2 does not make the substitute
  // present on week 3, where Monday is refused like the rest. A day without presence is reported
  // under both diagnostics; on a day of presence, the half-day diagnostic alone covers what lies
  // outside the half-day worked, meal window included.
  const Cas cas[] = {
      {"present on Monday morning only: the other days whole, Monday from the meal window on",
       {{1}},
       false,
       1,
       autres,
       "0:456789 " + autres},
      {"present on Monday afternoon only: its morning and meal window", {{7}}, false, 1, autres, "0:012345 " + autres},
      {"present on Monday on weeks 1 and 2: on week 3 the whole of Monday too",
       {{1, 1, W(1, 2)}},
       false,
       3,
       "0:" + jour + " " + autres,
       "0:" + jour + " " + autres},
      {"half-day presence switched off", {{1}}, true, 1, autres, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    Presence();
    // Switching off the half-day diagnostic must empty its own list and leave the day's list as it
    // was.
    const TypeDiagnostics inactifs =
        c.DemiJourneeInactive ? TypeDiagnostics({D::DiagRemplacementHorsDemiJourneePresence}) : TypeDiagnostics();
    Evaluer(Preparer(c.Cousins), V, true, M::meEvaluerCoursPlacesPossibles, inactifs);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagRemplacementHorsJourneePresence, c.Semaine), c.Journee);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagRemplacementHorsDemiJourneePresence, c.Semaine), c.DemiJournee);
  }
}

// --- guaranteed shortened days --------------------------------------------------------------------------

TEST_F(DemiJournees, ShortenedDaysRefuseTheLimitOnTheDaysStillKeepingIt) {
  // The early limit concerns the first HeuresTot places of a day and the late one its last
  // HeuresTard places; a course touching them breaks the limit for that day. Out of five days, as
  // many may break it as are not guaranteed: three guaranteed leave two.
  struct Cas {
    const char* Nom;
    uint32_t JoursTot, HeuresTot, JoursTard, HeuresTard;
    std::vector<Cousin> Cousins;
    uint32_t Duree;
    int Semaine;
    const char* Attendu;
  };
  // Cousins at 9 and 19 break the late limit on two days, all that three guaranteed days allow, so
  // slot 9 of the three other days is refused. Monday and Tuesday stay open, being lost already.
  // In the last case the early limit is broken on Monday and Tuesday, the late one on Tuesday and
  // Wednesday: Monday keeps slot 9 refused, Wednesday slot 0, Thursday and Friday both, Tuesday
  // neither.
  const Cas cas[] = {
      {"late limit broken on as many days as allowed: the last place of the others",
       0,
       0,
       3,
       1,
       {{9}, {19}},
       1,
       1,
       "2:9 3:9 4:9"},
      {"one day fewer: nothing", 0, 0, 3, 1, {{9}}, 1, 1, ""},
      {"a two-place course breaks the late zone from the place before it",
       0,
       0,
       3,
       1,
       {{9}, {19}},
       2,
       1,
       "2:89 3:89 4:89"},
      {"every day guaranteed: on a week with a breaking cousin, all others",
       0,
       0,
       5,
       1,
       {{9, 1, W(1, 2)}, {20}},
       1,
       1,
       "1:9 2:9 3:9 4:9"},
      {"and none on a week without one", 0, 0, 5, 1, {{9, 1, W(1, 2)}, {20}}, 1, 3, ""},
      {"early limit of two places broken on as many days as allowed", 2, 2, 0, 0, {{0}, {11}, {21}}, 1, 1, "3:01 4:01"},
      {"a day that already breaks one limit is judged on the other only",
       3,
       1,
       3,
       1,
       {{0}, {10}, {19}, {29}},
       1,
       1,
       "0:9 2:0 3:09 4:09"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    PoserContraintesProfesseur(*B, Prof, [&](auto& l) {
      l.JoursEcourtesAuPlusTotGarantis = c.JoursTot;
      l.NombreHeuresEcourteesAuPlusTot = c.HeuresTot;
      l.JoursEcourtesAuPlusTardGarantis = c.JoursTard;
      l.NombreHeuresEcourteesAuPlusTard = c.HeuresTard;
    });
    Ecourtes();
    Evaluer(Preparer(c.Cousins, c.Duree), V);
    EXPECT_EQ(ImpossiblesParJour(V, D::DiagJoursEcourtesGarantis, c.Semaine), c.Attendu);
  }
}

// --- relaxed values -------------------------------------------------------------------------------------

class DemiJourneesAssouplies : public DemiJournees {
 protected:
  DemiJourneesAssouplies() { Gestion.Installer(*B); }
  // One entry of the table is replaced and the table written back, so entries set by earlier cases
  // stay as they were. A case is not disturbed by them, since its set holds a single constraint,
  // weighed by the relaxation it has just set.
  void Regler(TypeGenreAssouplissement AGenre, int8_t ASeuil1, int8_t ASeuil2 = 0) {
    TypeTableauAssouplissements tableau = B->FParametresCalculateur->Assouplissements();
    tableau[AGenre] = {true, 1, ASeuil1, ASeuil2};
    B->FParametresCalculateur->SetAssouplissements(tableau);
  }
  // Declared before R, which receives its pointer: members are initialised in order of
  // declaration. It is built before any call to Regler, so the thresholds of each case have to
  // reach it through the base.
  UniqueObjet<TJeuDAssouplissements> Assouplissements{ConstruireJeuDAssouplissements(*B)};
  TValeursPlacesAssouplies R{Grille(), EtatMoteur(*B).Reserves(), Assouplissements.get(), &*B};
  TGestionViolationsDouble Gestion;
};

TEST_F(DemiJourneesAssouplies, EachRelaxationWeighsTheDeltaItsConstraintWrites) {
  using A = TypeGenreAssouplissement;
  // Suspecte tells the expected outcome at Place: true when the margin covers the excess and the
  // place is relaxed, false when it stays refused.
  struct Cas {
    const char* Nom;
    A Genre;
    int8_t Seuil1, Seuil2;
    uint32_t Place;  // a place the constraint refuses
    bool Suspecte;
    D Cause;
  };
  // Every excess here is one unit, so a margin of one is enough when it is of the right kind. For
  // worked half-days the first threshold is the margin of mornings and the second that of
  // afternoons; the fifth case gives the wrong one and the place stays refused.
  const Cas cas[] = {
      {"a free day missing, no half-day traded", A::aspPlageLibreGarantie, 0, 0, 30, false,
       D::DiagPlageHoraireGarantie},
      {"a free day missing, traded for a half-day within the threshold", A::aspPlageLibreGarantie, 2, 0, 30, true,
       D::DiagPlageHoraireGarantie},
      {"a morning beyond the maximum, no margin", A::aspDemiJourneesTravailleesProf, 0, 0, 20, false,
       D::DiagDemiJourneeTravaillee},
      {"a morning beyond the maximum, one morning of margin", A::aspDemiJourneesTravailleesProf, 1, 0, 20, true,
       D::DiagDemiJourneeTravaillee},
      {"an afternoon of margin does not cover a morning", A::aspDemiJourneesTravailleesProf, 0, 1, 20, false,
       D::DiagDemiJourneeTravaillee},
      {"a late shortened day missing, no margin", A::aspJoursEcourtesGarantisProf, 0, 0, 29, false,
       D::DiagJoursEcourtesGarantis},
      {"a late shortened day missing, one of margin", A::aspJoursEcourtesGarantisProf, 1, 0, 29, true,
       D::DiagJoursEcourtesGarantis},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Prof = B.Professeur();
    Regler(c.Genre, c.Seuil1, c.Seuil2);
    uint32_t k = 0;
    switch (c.Genre) {
      case A::aspPlageLibreGarantie:
        // Exactly two free days for two guaranteed: the delta is one free day.
        PoserContraintesProfesseur(*B, Prof, [](auto& l) { l.JoursLibresGarantis = 2; });
        Plages();
        k = Preparer({{0}, {10}, {20}});
        break;
      case A::aspDemiJourneesTravailleesProf:
        // Mondays and Tuesdays fill the two mornings, so place 20, on Wednesday morning, would be
        // the third: one beyond the maximum.
        PoserContraintesProfesseur(*B, Prof, [](auto& l) { l.MaxMatinsTravailles = 2; });
        Travaillees();
        k = Preparer({{0}, {10}});
        break;
      default:
        // Three days are guaranteed and the cousins at 9 and 19 break two. Place 29 would break a
        // third and leave two: one day missing.
        PoserContraintesProfesseur(*B, Prof, [](auto& l) {
          l.JoursEcourtesAuPlusTardGarantis = 3;
          l.NombreHeuresEcourteesAuPlusTard = 1;
        });
        Ecourtes();
        k = Preparer({{9}, {19}});
        break;
    }
    Evaluer(k, R, false);
    // The four weeks must go whole to one of the two domains, with the other empty; checking both
    // catches a place that is refused and relaxed at once.
    EXPECT_EQ(R.DomaineImpossible(c.Place), c.Suspecte ? TypeDomaine() : Semaines14);
    EXPECT_EQ(R.DomaineAssoupli(c.Place), c.Suspecte ? Semaines14 : TypeDomaine());
    // A violation is expected whether the place is refused or relaxed. The assertion on the
    // pointer stops the test before it is dereferenced.
    const TViolationPotentielle* violation = R.PremiereViolationALaPlace(c.Place);
    ASSERT_NE(violation, nullptr);
    EXPECT_EQ(violation->Identite().FDiagnostic, c.Cause);
    EXPECT_EQ(violation->Domaine(), Semaines14) << "the violation kept at the place is the constraint's";
  }
}

TEST_F(DemiJourneesAssouplies, AShortenedDayAlreadyMissingIsNotedOverTheStartsReachingTheLateZone) {
  // Five days guaranteed leave none to lose, and the cousin at 9 has already taken Monday: the
  // guarantee is missed before the course is placed anywhere.
  PoserContraintesProfesseur(*B, Prof, [](auto& l) {
    l.JoursEcourtesAuPlusTardGarantis = 5;
    l.NombreHeuresEcourteesAuPlusTard = 1;
  });
  Ecourtes();
  Evaluer(Preparer({{9}}, 2), R, false);
  for (uint32_t jour = 0; jour < 5; ++jour) {
    SCOPED_TRACE(jour);
    const TViolationPotentielle* v = R.PremiereViolationALaPlace(jour * 10 + 8);
    ASSERT_NE(v, nullptr) << "a two-place course started there ends on the last place";
    EXPECT_EQ(v->Identite().FDiagnostic, D::DiagJoursEcourtesGarantis);
    EXPECT_EQ(v->Domaine(), Semaines14);
    // Started at slot 7, the two-place course ends on slot 8, short of the one-place late zone, so
    // nothing is noted there.
    EXPECT_EQ(R.PremiereViolationALaPlace(jour * 10 + 7), nullptr);
  }
  EXPECT_TRUE(R.Possible(Semaines14, 8)) << "Monday already breaks the limit: noted, not refused";
  EXPECT_FALSE(R.Possible(1, 18)) << "Tuesday would be a second day past the guarantee";
}

TEST_F(DemiJourneesAssouplies, WithoutManagementTheRelaxedValuesRefuseAsThePlainOnes) {
  // The margins of three set below would cover the one morning in excess if the management were
  // active; with it off they must have no effect.
  Gestion.Active = false;
  PoserContraintesProfesseur(*B, Prof, [](auto& l) { l.MaxMatinsTravailles = 2; });
  Travaillees();
  Regler(TypeGenreAssouplissement::aspDemiJourneesTravailleesProf, 3, 3);
  // The same course is evaluated into both sets of values, so a difference at one of the fifty
  // places can come only from the kind of values.
  const uint32_t k = Preparer({{0}, {10}});
  Evaluer(k, R, false);
  Evaluer(k, V, false);
  for (uint32_t p = 0; p < 50; ++p) {
    EXPECT_EQ(R.DomaineImpossible(p), V.DomaineImpossible(p)) << p;
    EXPECT_EQ(R.PremiereViolationALaPlace(p), nullptr) << p;
  }
}

// --- against the naive reference on the placed base -----------------------------------------------------

class DemiJourneesBasePlacee : public ::testing::Test {
 protected:
  DemiJourneesBasePlacee() {
    // The limits are set on the base before the constraints are added and before any course is
    // evaluated, so engine and naive reference read the same ones.
    PoserLimitesDemiJournees(*Base.B);
    Grille = GrilleDeBase(*Base.B);
    Jeu->AjouterContraintes(
        3, {Creer<TContraintePlagesHorairesGaranties>(Base.B.get(), TypeDiagnostics({D::DiagPlageHoraireGarantie}),
                                                      D::DiagPlageHoraireGarantie, nullptr),
            Creer<TContrainteJoursEcourtesGarantis>(Base.B.get(), TypeDiagnostics({D::DiagJoursEcourtesGarantis}),
                                                    D::DiagJoursEcourtesGarantis, nullptr),
            Creer<TContrainteMaxDemiJourneesTravaillees>(Base.B.get(), TypeDiagnostics({D::DiagDemiJourneeTravaillee}),
                                                         D::DiagDemiJourneeTravaillee, nullptr)});
  }
  // Every course (parents only with diagnostics), engine against naive; the causes found, counted.
  void Comparer(bool AAvecDiagnostic) {
    TBaseXiZYV& b = *Base.B;
    TTravailDemiJourneesNaif travail;
    TDemiJourneesEvaluees naif;
    uint32_t evalues = 0;
    for (uint32_t k = 1; k <= b.FCours->NumeroMax(); ++k) {
      const auto* article = b.FCours->GetArticle(k);
      // Numbers without an article are skipped, so the loop may run to the highest number even
      // where the numbering has gaps.
      if (!article || (!AAvecDiagnostic && article->FContenu.Parente == TypeParenteCours::CoursPere)) continue;
      Jeu->AppliquerContraintesCoursNumero(k, TypeDomaine::DomainePlein(), M::meEvaluerCoursPlacesPossibles,
                                           AAvecDiagnostic, {}, Valeurs);
      EvaluerDemiJourneesNaivement(b, k, TypeDomaine::DomainePlein(), Grille, travail, naif);
      // The engine's values are read into the same structure as the naive result, so refused weeks
      // and causes can be compared place by place.
      const TDemiJourneesEvaluees moteur = LireDemiJournees(Valeurs);
      ++evalues;
      for (uint32_t p = 0; p < Grille.PlacesParSemaine; ++p) {
        ASSERT_EQ(moteur.Impossibles[p], naif.Impossibles[p]) << "course " << k << " place " << p;
        for (size_t c = 0; c < 3; ++c) {
          ASSERT_EQ(moteur.Causes[p][c], naif.Causes[p][c]) << "course " << k << " place " << p << " cause " << c;
          // It counts pairs of course and place where the cause is present on at least one week,
          // not courses; one course can add many.
          if (!naif.Causes[p][c].EstVide()) ++Trouvees[c];
        }
      }
    }
    // Guards against a loop that skips nearly everything and would then succeed without comparing
    // much.
    EXPECT_GT(evalues, 250u);
  }

  base_placee::BasePlacee Base{base_placee::TailleDifferentielle};
  TypeInfoGrilleCalcul Grille{};
  // Member initialisers run before the constructor's body, when Grille is still empty, so this one
  // and the next read the grid from the base themselves.
  UniqueObjet<TJeuDeContraintesCours> Jeu{Creer<TJeuDeContraintesCours>(
      *Base.B, Creer<TContexteContraintesCours>(*Base.B, GrilleDeBase(*Base.B)), TypeDiagnostics(), false)};
  TValeursPlaces Valeurs{GrilleDeBase(*Base.B), EtatMoteur(*Base.B).Reserves()};
  uint32_t Trouvees[3] = {};
};

TEST_F(DemiJourneesBasePlacee, EveryCourseWithDiagnosticsGivesTheNaiveReferencesPlacesAndCauses) {
  Comparer(true);
  // Two empty results would also agree; requiring each cause more than twenty times shows that the
  // comparison met real refusals of all three kinds.
  for (size_t c = 0; c < 3; ++c) EXPECT_GT(Trouvees[c], 20u) << "cause " << c << " found somewhere";
}

TEST_F(DemiJourneesBasePlacee, EveryCourseButTheParentsWithoutDiagnosticsToo) { Comparer(false); }

}  // namespace NV_FICHIER
}  // namespace nv::test
