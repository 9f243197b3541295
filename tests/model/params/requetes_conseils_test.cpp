// The council queries of a timetable base: the session-place rule and formula with two places per
// sequence; the translation of a timetable place into the council day (cut at its start and end); the
// session places of a Monday course in a session running from a Wednesday over a weekend; the councils
// left outside new session dates with and without the lock check; past and coming councils and
// convocations under a fixed clock; resources taken by a compulsory council, the weeks a course loses
// to them and the council courses still to place.
#include "model/params/requetes_conseils.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using S = TypeStatutCours;

// Both bounds are included: Sem(3, 3) is week 3 alone, Sem(2, 3) is the two weeks touched by a
// session over a weekend.
TypeDomaine Sem(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Maps a month to the school year 2024-2025: September to December fall in 2024, the other months
// in 2025, so Jour(9, 9) is Monday 9 September 2024, the first day of week 2.
TDateTime Jour(int AMois, int AJour) { return JourEssai(AMois >= 9 ? 2024 : 2025, AMois, AJour); }

// Fixture shared by the tests below. GoogleTest builds a new instance for each TEST_F, so each
// test starts from its own base, and the grid, clock and articles it changes do not reach the next
// one. The two query objects are fetched from that base, which the tests fill through the helpers
// before they ask anything.
class RequetesConseils : public ::testing::Test {
 protected:
  RequetesConseils() : FSessions(B->FRequetesSessionsConseil), FConseils(B->FRequetesConseils) {}

  // Creates a class council course and returns its course number, not a council number; B.Conseil
  // then ties it to a session. APlace is counted in session places, not grid places: session day
  // times places per council day, plus the place in that day. With three places a day, 4 * 3 + 1 =
  // 13 is the second place of the fifth session day.
  uint32_t CoursConseil(E AEtat, uint32_t APlace, uint32_t ADuree = 1) {
    return B.CoursPlace(S::ConseilDeClasse, AEtat, APlace, ADuree, Sem(1, 44));
  }
  // Ties a resource to a course for the given weeks. AObligatoire is what the council queries
  // filter on when asked for compulsory participants, so it has to be spelled out at each call,
  // while the weeks default to 1 to 44.
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire,
                    const TypeDomaine& ASemaines = Sem(1, 44)) {
    TypeRelationCoursRessource r = B.NouvelleRelation(ACours, AGenre, ARessource);
    r.DomaineRelation = ASemaines;
    r.RessourceObligatoire = AObligatoire;
    return B.CreerRelation(r);
  }

  // Has to stay declared before the two pointers: members are initialised in declaration order,
  // and the pointer initialisers in the constructor read B.
  TBaseZyvEssai B;
  TRequetesSessionsConseil* FSessions;
  TRequetesConseils* FConseils;
};

TEST_F(RequetesConseils, RegisteredAndSessionPlaceRule) {
  // ASSERT rather than EXPECT, because a null pointer would be dereferenced by the calls that
  // follow.
  ASSERT_NE(FSessions, nullptr);
  ASSERT_NE(FConseils, nullptr);
  // The other tests keep the fixture's grid, with one place per sequence. Here the grid is set up
  // again with two, since with a single place per sequence the multiple rule could not tell 2 from
  // 3.
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.JoursOuvres = GrilleLundiVendredi.Ouvres;
  valeurs.PremierJourSemaine = Lundi;
  valeurs.SequencesParJour = 5;
  valeurs.PlacesParSequence = 2;
  B.Grille->InitialiserParametresGrille(valeurs);
  // The values expected below hold for two places per sequence only, so the test stops here if the
  // grid did not take the setting.
  ASSERT_EQ(B.Grille->PlacesParSequence(), 2u);
  // Accepted values are the non-zero multiples of the two places per sequence. Zero is refused
  // although it divides evenly.
  const struct {
    uint32_t Valeur;
    bool Respectee;
  } regles[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}, {6, true}};
  for (const auto& r : regles)
    EXPECT_EQ(FSessions->ReglePasSessionSousMultipleDePasZyVRespectee(r.Valeur), r.Respectee) << r.Valeur;
  // The numbers work out with the last argument, 1, taken as one sequence, which is two grid
  // places. Place 10 is then 8 places after the start: with 4 session places per sequence that is
  // 8 * (4 div 2) = 16; with 3 it is (8 div 2) * 3 = 12.
  EXPECT_EQ(FSessions->PlaceSession(10, 4, 1), 16) << "a multiple: 4 div 2 session places per grid place";
  EXPECT_EQ(FSessions->PlaceSession(10, 3, 1), 12) << "not a multiple: whole sequences only";
  // Place 1 lies one grid place before the start at place 2, giving -1 * 2 = -2. The result must
  // stay signed, or a place before the council day would turn into a huge positive one.
  EXPECT_EQ(FSessions->PlaceSession(1, 4, 1), -2) << "signed";
}

TEST_F(RequetesConseils, TranslationIntoTheCouncilDay) {
  // The council day starts at place 4 and counts two session places per grid place, six in all.
  const uint32_t session = B.Session(Jour(9, 9), Jour(9, 13), 4, 2, 6);
  // Six session places at two per grid place make the council day cover grid places 4 to 6. The
  // row {5, 3} starts at (5 - 4) * 2 = 2 and would last 6, but only 6 - 2 = 4 session places
  // remain. The row {2, 3} keeps grid place 4 alone, hence place 0 and duration 2.
  const struct {
    uint32_t Place, Duree;
    bool Resultat;
    uint32_t PlaceAttendue, DureeAttendue;
    const char* Cas;
  } cas[] = {
      {2, 3, true, 0, 2, "starts two places before the council day: one grid place left"},
      {0, 3, false, 0, 0, "ends before the council day"},
      {4, 1, true, 0, 2, "at the start"},
      {5, 3, true, 2, 4, "cut at the end of the council day"},
      {7, 1, false, 6, 0, "beyond the council day"},
  };
  for (const auto& c : cas) {
    // The place and the duration are both input and output of the translation, so the row's values
    // are copied first.
    uint32_t p = c.Place, d = c.Duree;
    EXPECT_EQ(FSessions->TraductionEnPlaceDansJourConseil(session, p, d), c.Resultat) << c.Cas;
    // The place is compared only for an accepted row. The duration is compared in both cases: a
    // refusal must bring it down to 0.
    if (c.Resultat) {
      EXPECT_EQ(p, c.PlaceAttendue) << c.Cas;
    }
    EXPECT_EQ(d, c.DureeAttendue) << c.Cas;
  }
  uint32_t p = 4, d = 1;
  EXPECT_FALSE(FSessions->TraductionEnPlaceDansJourConseil(session + 100, p, d)) << "missing session";
}

TEST_F(RequetesConseils, SessionOverAWeekend) {
  // Wednesday 11 September (week 2) to Tuesday 17 September (week 3).
  const uint32_t session = B.Session(Jour(9, 11), Jour(9, 17), 4, 1, 3);
  // A session that touches a week on two days still takes that whole week number, and an unknown
  // session number gives an empty domain instead of an error.
  EXPECT_EQ(FSessions->DomaineDeSession(session), Sem(2, 3));
  EXPECT_TRUE(FSessions->DomaineDeSession(session + 1).EstVide());
  // A Monday course at place 5: Wednesday, Thursday, Friday, then Monday is the fourth session day.
  const TypePlaceEtDuree lundi = TypePlaceEtDuree::Create(5, 1, TypeGenrePeriode::SemaineAB, Sem(1, 44));
  const TPlaceEtDureeDynArray places = FSessions->TableauPlaceEtDureeZyvDansSession(session, lundi);
  ASSERT_EQ(places.size(), 1u);
  // Session day index 3 times three places a day, plus 5 - 4 = 1 place after the start of the
  // council day, gives 10. Saturday and Sunday are not counted; counting them would make that
  // Monday index 5.
  EXPECT_EQ(places[0].Place, 3u * 3u + 1u);
  EXPECT_EQ(places[0].Duree, 1u);
  EXPECT_EQ(places[0].Domaine, Sem(3, 3)) << "the week of that Monday";
  // Same place and duration, but the course now starts in week 4, while the session's one Monday
  // falls in week 3.
  TypePlaceEtDuree horsSemaine = lundi;
  horsSemaine.Domaine = Sem(4, 44);
  EXPECT_TRUE(FSessions->TableauPlaceEtDureeZyvDansSession(session, horsSemaine).empty()) << "week 3 not taken";
  // A session stored with dates far outside the year: only the year's Mondays are walked.
  const uint32_t immense = B.Session(JourEssai(1900, 1, 3), JourEssai(9999, 12, 31), 4, 1, 3);
  // One entry per Monday of the course's weeks 1 to 44, however many Mondays lie between the two
  // stored dates.
  EXPECT_EQ(FSessions->TableauPlaceEtDureeZyvDansSession(immense, lundi).size(), 44u);
  // A Wednesday course (day 2): the first session day.
  const TypePlaceEtDuree mercredi = TypePlaceEtDuree::Create(2 * 10 + 4, 2, TypeGenrePeriode::SemaineAB, Sem(1, 44));
  const TPlaceEtDureeDynArray placesMercredi = FSessions->TableauPlaceEtDureeZyvDansSession(session, mercredi);
  // A single entry, because the following Wednesday, 18 September, comes after the session's last
  // day.
  ASSERT_EQ(placesMercredi.size(), 1u);
  EXPECT_EQ(placesMercredi[0].Place, 0u);
  EXPECT_EQ(placesMercredi[0].Duree, 2u);
}

TEST_F(RequetesConseils, CouncilsOutsideNewSessionDates) {
  // Monday 9 to Friday 13 September, three session places a day.
  const uint32_t session = B.Session(Jour(9, 9), Jour(9, 13), 4, 1, 3);
  const uint32_t lundiImpose = B.Conseil(session, CoursConseil(E::Impose, 0));
  // Session place 12 is 12 div 3 = day 4, Friday 13 September, which falls out when the session is
  // shortened to end on Thursday 12.
  const uint32_t vendrediPose = B.Conseil(session, CoursConseil(E::Pose, 4 * 3));
  const uint32_t vendrediImpose = B.Conseil(session, CoursConseil(E::Impose, 4 * 3 + 1));
  B.Conseil(session, CoursConseil(E::APoser, 4 * 3 + 2));
  TypeInfosModificationDatesSession infos;
  infos.Debut = Jour(9, 9);
  infos.Fin = Jour(9, 12);
  // A leftover value, to show that the lists are emptied before they are filled: 99 must not
  // survive the call.
  infos.ConseilsVerrouilles = {99};
  // With false as last argument, an imposed council outside the new dates is reported as locked
  // instead of being listed for removal. The Monday council stays within the dates and the
  // unplaced one has no place to lose, so neither appears.
  FSessions->RepartirLesSessionsSurModificationPlageDates(infos, session, false);
  EXPECT_EQ(infos.ConseilsADepositionner, TCardinalDynArray{vendrediPose});
  EXPECT_EQ(infos.ConseilsVerrouilles, TCardinalDynArray{vendrediImpose});
  // With true, the lock is ignored and the imposed council joins the placed one. The same record
  // is passed again, so this also checks that the first results are not added twice.
  FSessions->RepartirLesSessionsSurModificationPlageDates(infos, session, true);
  EXPECT_EQ(infos.ConseilsADepositionner, (TCardinalDynArray{vendrediPose, vendrediImpose}));
  EXPECT_TRUE(infos.ConseilsVerrouilles.empty());
  (void)lundiImpose;
}

TEST_F(RequetesConseils, PastAndComingCouncilsUnderAFixedClock) {
  // Now: Wednesday 11 September 2024, 10:00.
  FConseils->SetHorloge([] { return Jour(9, 11) + 10.0 / 24; });
  const uint32_t classe = B.Classe();
  const uint32_t prof = B.Professeur();
  const uint32_t finie = B.Session(Jour(9, 2), Jour(9, 10), 4, 1, 3);
  const uint32_t enCours = B.Session(Jour(9, 11), Jour(9, 20), 4, 1, 3);
  // Start times per place of the running session: place 0 at 9:00 and place 1 at 11:00, on either
  // side of the clock's 10:00. A TDateTime counts days, so an hour is written as a fraction of 24.
  B.Article(B->FHoraireSession, [&](TypeHoraireSession& h) {
    h.NumeroSession = enCours;
    h.PlaceDansJour = 0;
    h.PositionPlage = TypePositionPlage::H_Debut;
    h.Horaire = 9.0 / 24;
  });
  B.Article(B->FHoraireSession, [&](TypeHoraireSession& h) {
    h.NumeroSession = enCours;
    h.PlaceDansJour = 1;
    h.PositionPlage = TypePositionPlage::H_Debut;
    h.Horaire = 11.0 / 24;
  });
  // Returns the council number. The class is related to the council's course, and that relation is
  // what ties the council to the class in the queries by class below.
  const auto conseil = [&](uint32_t ASession, E AEtat, uint32_t APlace) {
    const uint32_t cours = CoursConseil(AEtat, APlace);
    Relation(cours, G::Classe, classe, true);
    return B.Conseil(ASession, cours);
  };
  const uint32_t hier = conseil(finie, E::Pose, 0);
  const uint32_t commence = conseil(enCours, E::Pose, 0);
  const uint32_t dansUneHeure = conseil(enCours, E::Pose, 1);
  // Its place 0 would mean 9:00 today, but the state says it is not placed, so the session's end
  // date, 20 September, decides instead.
  const uint32_t nonPlace = conseil(enCours, E::APoser, 0);
  EXPECT_TRUE(FConseils->LeConseilNumeroEstPasse(hier)) << "session ended yesterday";
  EXPECT_TRUE(FConseils->LeConseilNumeroEstPasse(commence)) << "started at 9:00";
  EXPECT_FALSE(FConseils->LeConseilNumeroEstPasse(dansUneHeure)) << "starts at 11:00";
  EXPECT_FALSE(FConseils->LeConseilNumeroEstPasse(nonPlace)) << "not placed, session running";
  // An unknown council counts as past, so a caller cannot read false as proof that the council was
  // not found.
  EXPECT_TRUE(FConseils->LeConseilNumeroEstPasse(nonPlace + 100)) << "missing";
  EXPECT_EQ(FConseils->NumerosConseilsDeClasseDeClasseNumero(classe),
            (TCardinalDynArray{hier, commence, dansUneHeure, nonPlace}));
  EXPECT_EQ(FConseils->NumerosConseilsDeClasseAVenirDeClasseNumero(classe),
            (TCardinalDynArray{dansUneHeure, nonPlace}));
  // Returns the number of the convocation, which is what the query on coming councils gives back,
  // not the council number.
  const auto convocation = [&](uint32_t AConseil) {
    return B.Article(B->FConvocationConseil, [&](TypeConvocationConseil& c) {
      c.NumeroConseil = AConseil;
      c.GenreConvoque = TypeGenreParticipantConseil::pcProfesseur;
      c.NumeroConvoque = prof;
      c.EstObligatoire = true;
    });
  };
  convocation(hier);
  const uint32_t aVenir = convocation(nonPlace);
  EXPECT_EQ(FConseils->NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
                TypeGenreParticipantConseil::pcProfesseur, prof),
            TCardinalDynArray{aVenir});
  // One day later the running session's council at 11:00 is past as well.
  FConseils->SetHorloge([] { return Jour(9, 12) + 8.0 / 24; });
  // The clock now reads 8:00, earlier than 11:00, but on the next day: the date of the council
  // counts along with its time. The unplaced council stays, since its session runs until 20
  // September.
  EXPECT_EQ(FConseils->NumerosConseilsDeClasseAVenirDeClasseNumero(classe), TCardinalDynArray{nonPlace});
}

TEST_F(RequetesConseils, CompulsoryCouncilsUnderACourse) {
  // Monday 9 to Friday 13 September (week 2); the council day starts at place 4, one place a sequence.
  const uint32_t session = B.Session(Jour(9, 9), Jour(9, 13), 4, 1, 3);
  const uint32_t prof = B.Professeur(), autre = B.Professeur(), salle = B.Salle();
  // A council on Tuesday (session day 1), first council place.
  const uint32_t coursConseil = CoursConseil(E::Pose, 1 * 3 + 0);
  Relation(coursConseil, G::Professeur, prof, true);
  Relation(coursConseil, G::Salle, salle, false);
  const uint32_t conseil = B.Conseil(session, coursConseil);
  // The teacher's Tuesday lesson at place 4, weeks 1 to 10.
  const uint32_t cours = B.CoursPlace(S::EnseignementNormal, E::Pose, 10 + 4, 1, Sem(1, 10));
  // The lesson's own relations are not compulsory. The queries below still find the teacher taken,
  // so the compulsory flag that counts is the one on the council's course.
  Relation(cours, G::Professeur, prof, false, Sem(1, 10));
  Relation(cours, G::Salle, salle, false, Sem(1, 10));
  const TypePlaceEtDuree pd = B->FCours->PlaceVraieEtDuree(cours);

  EXPECT_EQ(
      FConseils->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(session, G::Professeur, prof, true),
      TCardinalDynArray{conseil});
  EXPECT_TRUE(FConseils->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(session, G::Salle, salle, true)
                  .empty());
  EXPECT_EQ(FConseils->ListeSessionsCandidatesSurPlaceEtDuree(pd), TCardinalDynArray{session});
  // Tuesday's grid place 14 becomes session day 1, place 4 - 4 = 0, so session place 3, exactly
  // where the council sits.
  EXPECT_TRUE(FConseils->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Professeur, prof, pd, true));
  EXPECT_FALSE(FConseils->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Professeur, autre, pd, true));
  EXPECT_FALSE(FConseils->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Salle, salle, pd, true))
      << "the room is not compulsory";
  EXPECT_TRUE(FConseils->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Salle, salle, pd, false));
  EXPECT_TRUE(FConseils->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cours, session));
  // The council's own course does not count as lying under its council, although its teacher is
  // compulsory there.
  EXPECT_FALSE(FConseils->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(coursConseil, session));
  TypeDomaine semaine2;
  semaine2.Inclure(2);
  // The lesson runs over weeks 1 to 10, but the session touches week 2 alone, so that is the week
  // lost. Asking about weeks 3 to 10 leaves that week out and gives nothing.
  EXPECT_EQ(FConseils->DomaineAnnulationSurConseilDeClasseCoursNumero(cours, TypeDomaine::DomainePlein()), semaine2);
  EXPECT_TRUE(FConseils->DomaineAnnulationSurConseilDeClasseCoursNumero(cours, Sem(3, 10)).EstVide());
  // A lesson ending before the council day starts (places 1-2) loses nothing.
  const uint32_t matin = B.CoursPlace(S::EnseignementNormal, E::Pose, 10 + 1, 2, Sem(1, 10));
  Relation(matin, G::Professeur, prof, false, Sem(1, 10));
  EXPECT_TRUE(FConseils->DomaineAnnulationSurConseilDeClasseCoursNumero(matin, TypeDomaine::DomainePlein()).EstVide());

  // The session's council courses to place and its failures.
  const uint32_t enEchec = CoursConseil(E::EnEchec, 0);
  const uint32_t conseilEnEchec = B.Conseil(session, enEchec, true);
  const uint32_t aPoser = CoursConseil(E::APoser, 0);
  B.Conseil(session, aPoser);
  // The result holds course numbers. True keeps the failed course alone; false adds the one still
  // to place. Tuesday's placed council is in neither list.
  EXPECT_EQ(FConseils->NumerosCoursConseilsAPlacerPourSession(session, true), TCardinalDynArray{enEchec});
  TCardinalDynArray aPlacer = FConseils->NumerosCoursConseilsAPlacerPourSession(session, false);
  // Sorted first, so that the check does not depend on the order in which the query returns the
  // courses.
  std::sort(aPlacer.begin(), aPlacer.end());
  EXPECT_EQ(aPlacer, (TCardinalDynArray{enEchec, aPoser}));
  EXPECT_EQ(FConseils->ListeDesEchecsDeConseilPourSession(session).ToArray(), TCardinalDynArray{enEchec});
  (void)conseilEnEchec;
}

TEST_F(RequetesConseils, CoursesHinderingASession) {
  // Monday 9 to Friday 13 September (week 2).
  const uint32_t session = B.Session(Jour(9, 9), Jour(9, 13), 4, 1, 3);
  const uint32_t prof = B.Professeur(), autre = B.Professeur();
  const uint32_t coursConseil = CoursConseil(E::Pose, 3);
  Relation(coursConseil, G::Professeur, prof, true);
  B.Conseil(session, coursConseil);
  // Creates a lesson on Tuesday at grid place 4, right under the council at session place 3, and
  // records it as hindering the session. The lessons made here differ only in teacher and
  // priority, so a different answer comes from one of those two.
  const auto genant = [&](uint32_t AProf, TypePrioriteCoursGenant APriorite) {
    const uint32_t cours = B.CoursPlace(S::EnseignementNormal, E::Pose, 10 + 4, 1, Sem(1, 10));
    Relation(cours, G::Professeur, AProf, false, Sem(1, 10));
    B.Article(B->FCoursGenantSession, [&](TypeCoursGenantSession& g) {
      g.NumeroSession = session;
      g.NumeroCours = cours;
      g.Priorite = APriorite;
    });
    return cours;
  };
  const uint32_t annule = genant(prof, TypePrioriteCoursGenant::pcgAnnule);
  const uint32_t obligatoire = genant(prof, TypePrioriteCoursGenant::pcgObligatoire);
  const uint32_t sansConseil = genant(autre, TypePrioriteCoursGenant::pcgAnnule);
  TPlaceEtDureeDynArray places;
  EXPECT_TRUE(FSessions->LeCoursNumeroEstGenantPotentielPourLaSession(annule, session, places));
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].Place, 3u);
  // Recorded as hindering and at the same place, yet refused: its teacher has no council in this
  // session.
  EXPECT_FALSE(FSessions->LeCoursNumeroEstGenantPotentielPourLaSession(sansConseil, session, places));
  TypeDomaine semaine2;
  semaine2.Inclure(2);
  EXPECT_EQ(FSessions->DomaineAnnulationSurSessionConseilCoursNumero(annule), semaine2);
  // Same teacher and place as the cancelled lesson; the priority alone keeps its weeks. The last
  // check is the reverse: the priority is cancelled, but without a council for its teacher no week
  // is lost.
  EXPECT_TRUE(FSessions->DomaineAnnulationSurSessionConseilCoursNumero(obligatoire).EstVide())
      << "only the hindrances of priority cancelled";
  EXPECT_TRUE(FSessions->DomaineAnnulationSurSessionConseilCoursNumero(sansConseil).EstVide());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
