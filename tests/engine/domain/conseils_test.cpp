// The council routines on the current base: the council's record, its course and positioning; the
// hindering-course articles found, created compulsory through the session's service (noted, raised,
// missing service); the weekly occurrences of a course inside a session (a Thursday course in a session
// starting on a Friday, weeks the course lacks, a cancellation filter, a council course, an unplaced
// course); the availability of a resource absent from a council's course, which leaves no relation
// behind, and of a convened pupil; the councils of a session in course order, placed ones only; whether
// one of a list of councils holds a resource compulsorily; whether the current resource is taken while the
// current council sits, by another council of its session or by a teaching course falling there.
#include "engine/domain/conseils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/domain/occupation_conseils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "engine/domain/supports_selection.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenreParticipantConseil;
using E = TypeEtatCours;
using PCG = TypePrioriteCoursGenant;

// Creates the hindering article asked (noting the call) unless told to only note it or to raise.
class TCoursGenantsEssai : public TObjetInterfacable,
                           public TEnregistreurServices,
                           public virtual TNonAttendu<IServiceCoursGenantSession> {
  // The first argument names this class and the second the base whose interface lookup
  // ObtenirInterface falls back on.
  NV_CLASSE(TCoursGenantsEssai, TObjetInterfacable)
 public:
  // The base is held by reference, so it must outlive the service. The tests meet this by making
  // the service a local while the base is a member of the fixture.
  explicit TCoursGenantsEssai(TBaseZyvEssai& ABase) : TObjetInterfacable(false), FBase(ABase) {}
  // The registration is undone here because the base was given a pointer to this object, which is
  // a local of one test.
  ~TCoursGenantsEssai() override { Desinscrire(); }
  void Enregistrer() {
    // The pointer is cast to the interface before it is handed over. With several base classes the
    // address of the interface part can differ from that of the whole object.
    Inscrire(&*FBase, {{IServiceCoursGenantSession::IID, static_cast<IServiceCoursGenantSession*>(this)}});
  }
  // The call is noted first, as "Creer session course priority" with the priority as a number.
  // When Entrer answers false no article is made and ANumeroCree keeps the value the caller gave
  // it.
  void Creer(uint32_t ASession, uint32_t ACours, PCG APriorite, uint32_t& ANumeroCree) override {
    if (Entrer("Creer " + N(ASession) + " " + N(ACours) + " " + N(static_cast<uint32_t>(APriorite))))
      ANumeroCree = FBase.Article(FBase->FCoursGenantSession, [&](TypeCoursGenantSession& g) {
        g.NumeroSession = ASession;
        g.NumeroCours = ACours;
        g.Priorite = APriorite;
      });
  }
  // This only notes the call. A test that counts on articles for a whole session must make them
  // with Genant.
  void CreerPourSession(uint32_t ASession) override { Entrer("CreerPourSession " + N(ASession)); }

 protected:
  // The service interface is tried first, then whatever the base class knows, so the object still
  // answers for its inherited interfaces.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursGenantSession>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseZyvEssai& FBase;
};

// The helpers write straight into the tables of B, without any service, so a test registers a
// service only when the routine under test needs one. Those that return a number give that of the
// article made, which the routines then take as argument.
class ConseilsDeClasse : public ::testing::Test {
 protected:
  // Monday 9 to Friday 13 September 2024, the council day from place 4, three places a day.
  uint32_t NouvelleSession(TDateTime ADebut, TDateTime AFin, uint32_t AJours) {
    // AFin and AJours are given separately and must agree in working days: 13 to 26 September is
    // one Friday, five days and four days, hence 10. A session place is the day's rank times 3
    // plus the place in the day. Five days thus hold places 0 to 14, and place 4 is the second
    // place of the second day. Place 4 of a day in the week grid is the session day's first place.
    return B.Article(B->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "Session " + std::to_string(B.FIdent + 1);
      s.DateDebut = ADebut;
      s.DateFin = AFin;
      s.PlaceRelativeAZyV = 4;
      s.PlacesParSequence = 1;
      s.DureeParJour = 3;
      s.JoursDansSession = AJours;
      s.PlacesDansSession = 3 * AJours;
    });
  }
  // The course is made first because the council refers to it. The number returned is the
  // council's, so CoursDe is needed to reach the course. APlace counts in session places, not in
  // places of the week grid.
  uint32_t Conseil(uint32_t ASession, E AEtat, uint32_t APlace, uint32_t ADuree) {
    const uint32_t cours = B.CoursPlace(TypeStatutCours::ConseilDeClasse, AEtat, APlace, ADuree, SemainesEssai(1, 44));
    return B.Conseil(ASession, cours);
  }
  uint32_t CoursDe(uint32_t AConseil) { return B->FConseilDeClasse->Get(AConseil).NumeroCours; }
  // The resource is attached to the council's course through a course-resource relation. Its
  // weeks, 1 to 44, are the same as the course's, so the relation covers the course in full.
  void Ressource(uint32_t AConseil, G AGenre, uint32_t ARessource, bool AObligatoire) {
    TypeRelationCoursRessource r = B.NouvelleRelation(CoursDe(AConseil), AGenre, ARessource);
    r.DomaineRelation = SemainesEssai(1, 44);
    r.RessourceObligatoire = AObligatoire;
    B.CreerRelation(r);
  }
  // A convocation hangs on the council itself, whereas Ressource writes a relation on its course.
  // The two tables are separate, so counting the relations does not count the convocations.
  void Convoquer(uint32_t AConseil, P AGenre, uint32_t ANumero, bool AObligatoire) {
    B.Article(B->FConvocationConseil, [&](TypeConvocationConseil& c) {
      c.NumeroConseil = AConseil;
      c.GenreConvoque = AGenre;
      c.NumeroConvoque = ANumero;
      c.EstObligatoire = AObligatoire;
    });
  }
  // The article is written directly with the priority wanted. With it in place, the routines find
  // what they look for and have no creation to ask of a service.
  uint32_t Genant(uint32_t ASession, uint32_t ACours, PCG APriorite) {
    return B.Article(B->FCoursGenantSession, [&](TypeCoursGenantSession& g) {
      g.NumeroSession = ASession;
      g.NumeroCours = ACours;
      g.Priorite = APriorite;
    });
  }
  // The occurrences of the course in the session, as (place, duration).
  std::vector<std::pair<uint32_t, uint32_t>> Occurrences(uint32_t ACours, uint32_t ASession,
                                                         const TypeCausesAnnulationCours* AFiltre = nullptr) {
    // The traversal takes no course or session argument: it works on the current articles of both
    // tables, which must therefore be set just before it. The callback returns false so that the
    // traversal goes on to the next occurrence. A null filter means that cancellations are not
    // looked at.
    std::vector<std::pair<uint32_t, uint32_t>> vues;
    B->FCours->AccederParNumero(ACours);
    B->FSessionConseil->AccederParNumero(ASession);
    ParcoursOccurrencesCoursDansSession(
        [&](uint32_t APlace, uint32_t ADuree) {
          vues.emplace_back(APlace, ADuree);
          return false;
        },
        AFiltre);
    return vues;
  }

  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
  // This initialiser writes into B, so it has to stay declared after B. Members are built in the
  // order of their declaration.
  uint32_t Session = NouvelleSession(JourEssai(2024, 9, 9), JourEssai(2024, 9, 13), 5);
};

// Looking up a council has three outcomes here: the record, an emptied record when the number is
// unknown, and 0 when a course has no council. Positioning is stricter, since it also needs the
// session to exist.
TEST_F(ConseilsDeClasse, RecordCourseAndPositioning) {
  const uint32_t conseil = Conseil(Session, E::Pose, 1, 1);
  const uint32_t normal = B.Cours();
  TypeConseilDeClasse lu;
  EXPECT_TRUE(TConseilsDeClasse::Get(conseil, lu));
  EXPECT_EQ(lu.NumeroSession, Session);
  EXPECT_TRUE(TConseilsDeClasse::Existe(conseil));
  // The same variable was filled by the successful read above, so the zero checked next shows that
  // a failed read clears it and does not leave the previous council in it.
  EXPECT_FALSE(TConseilsDeClasse::Get(conseil + 50, lu));
  EXPECT_EQ(lu.NumeroCours, 0u) << "emptied";
  EXPECT_EQ(TConseilsDeClasse::Get(conseil + 50).NumeroSession, 0u);
  EXPECT_EQ(TConseilsDeClasse::DuCours(CoursDe(conseil)), conseil);
  EXPECT_EQ(TConseilsDeClasse::DuCours(normal), 0u) << "a course that is not a council";

  // One call moves three tables: the council, its course and its session all become current.
  // Routines that work on the current council rely on the three agreeing.
  ASSERT_TRUE(AccederConseilDeClasse(conseil));
  EXPECT_EQ(B->FConseilDeClasse->NumArticleCourant(), conseil);
  EXPECT_EQ(B->FCours->NumArticleCourant(), CoursDe(conseil));
  EXPECT_EQ(B->FSessionConseil->NumArticleCourant(), Session);
  // The council and its course exist, but no session has the number Session + 40. Positioning must
  // then fail, as it does for council number 0.
  const uint32_t sansSession = B.Conseil(Session + 40, B.Cours(TypeStatutCours::ConseilDeClasse));
  EXPECT_FALSE(AccederConseilDeClasse(sansSession));
  EXPECT_FALSE(AccederConseilDeClasse(0));
}

// A priority is asked for a course that has no hindering article yet. The lookup then asks the
// service to create one, and the answer depends on whether a service is there, applies the
// creation or raises.
TEST_F(ConseilsDeClasse, HinderingArticlesCreatedCompulsory) {
  const uint32_t cours = B.Cours(), autre = B.Cours();
  TypeCoursGenantSession lu;
  EXPECT_EQ(PrioriteCoursGenantSession(cours, Session), PCG::pcgAnnule) << "no service: nothing obtained";
  EXPECT_FALSE(CoursGenantSessionDeCours(cours, Session, lu));

  TCoursGenantsEssai service(B);
  service.Enregistrer();
  EXPECT_EQ(PrioriteCoursGenantSession(cours, Session), PCG::pcgObligatoire);
  // The second request finds the article made by the first one. If it did not, a second "Creer"
  // line would appear in the calls compared below.
  EXPECT_EQ(PrioriteCoursGenantSession(cours, Session), PCG::pcgObligatoire);
  EXPECT_EQ(service.Appels,
            (std::vector<std::string>{"Creer " + std::to_string(Session) + " " + std::to_string(cours) + " 0"}))
      << "created once, compulsory";
  ASSERT_TRUE(CoursGenantSessionDeCours(cours, Session, lu));
  EXPECT_EQ(lu.Priorite, PCG::pcgObligatoire);

  Genant(Session, autre, PCG::pcgNonObligatoire);
  // The state is 1 when the course's article carries the priority asked and 0 when it carries
  // another. The article was written by hand as not compulsory, so asking for the cancelled
  // priority gives 0.
  EXPECT_EQ(EtatCoursGenantSession(Session, PCG::pcgNonObligatoire, autre), 1);
  EXPECT_EQ(EtatCoursGenantSession(Session, PCG::pcgAnnule, autre), 0);
  EXPECT_TRUE(AccederCoursGenantSessionParPriorite(Session, PCG::pcgNonObligatoire, autre));
  EXPECT_FALSE(AccederCoursGenantSessionParPriorite(Session, PCG::pcgAnnule, autre));

  // The calls are cleared so that the count of four below starts from here.
  service.Appels.clear();
  service.Reponse = TypeReponseDouble::Lever;
  const uint32_t troisieme = B.Cours();
  // The service raises, and the routine turns that into the answer 0 without letting the exception
  // out. Nothing was created, so the next line tries again, which makes two calls.
  EXPECT_EQ(EtatCoursGenantSession(Session, PCG::pcgObligatoire, troisieme), 0) << "the creation raised";
  EXPECT_EQ(PrioriteCoursGenantSession(troisieme, Session), PCG::pcgAnnule);
  const uint32_t seconde = NouvelleSession(JourEssai(2024, 10, 7), JourEssai(2024, 10, 11), 5);
  // The first session raises as well, yet the second is still asked. The calls are then 2 + 2 = 4,
  // and the overall answer is false.
  EXPECT_FALSE(CreerCoursGenantsPourToutesSessions());
  EXPECT_EQ(service.Appels.size(), 4u) << "two creations, then both sessions despite the failure";
  service.Reponse = TypeReponseDouble::Appliquer;
  // The routine tested next works on the current session, so the second one is made current. The
  // last call noted proves that its number was used.
  B->FSessionConseil->AccederParNumero(seconde);
  EXPECT_TRUE(CreerCoursGenantsPourSessionCourante());
  EXPECT_EQ(service.Appels.back(), "CreerPourSession " + std::to_string(seconde));
}

TEST_F(ConseilsDeClasse, OccurrencesOfACourseInsideASession) {
  // Friday 13 to Thursday 26 September: Friday is the first session day, Thursday 19 the fifth.
  const uint32_t session = NouvelleSession(JourEssai(2024, 9, 13), JourEssai(2024, 9, 26), 10);
  // Place 3 * 10 + 4 = 34 is Thursday's place 4 in a grid of ten places a day. That is the first
  // place of a session day, so the occurrence falls on the day's offset 0.
  const uint32_t jeudi =
      B.CoursPlace(TypeStatutCours::EnseignementNormal, E::Pose, 3 * 10 + 4, 2, SemainesEssai(1, 44));
  EXPECT_TRUE(Occurrences(jeudi, session).empty()) << "no hindering article and no service to create it";
  Genant(session, jeudi, PCG::pcgObligatoire);
  using V = std::vector<std::pair<uint32_t, uint32_t>>;
  // Counting from Friday as day 0, Thursday 19 is day 4, giving place 4 * 3 = 12, and Thursday 26
  // is day 9, giving place 27. The weekend days do not count. The duration of 2 is carried over
  // unchanged.
  EXPECT_EQ(Occurrences(jeudi, session), (V{{4 * 3, 2}, {9 * 3, 2}})) << "Thursday 19, then Thursday 26";

  TypeCours c = B->FCours->Get(jeudi);
  // With weeks 1 to 3 only, Thursday 19 stays, being in week 3, and Thursday 26, in week 4, drops
  // out. The article must be read, changed and written back for the traversal to see it.
  c.DomaineCours = SemainesEssai(1, 3);
  B->FCours->ModifierArticle(jeudi, c);
  EXPECT_EQ(Occurrences(jeudi, session), (V{{12, 2}})) << "week 4 is not one of the course's";

  // The cancellation covers week 3 alone, the one week left to this course inside the session. A
  // filter that includes its cause therefore leaves nothing, while the absence filter and no
  // filter at all keep place 12.
  B.Annulation(jeudi, TypeGenreCauseAnnulation::gcaManuelle, 0, SemainesEssai(3, 3));
  const TypeCausesAnnulationCours manuelle{TypeCauseAnnulationCours::cacManuelle};
  const TypeCausesAnnulationCours absence{TypeCauseAnnulationCours::cacAbsence};
  EXPECT_TRUE(Occurrences(jeudi, session, &manuelle).empty()) << "cancelled by hand that week";
  EXPECT_EQ(Occurrences(jeudi, session, &absence), (V{{12, 2}}));
  EXPECT_EQ(Occurrences(jeudi, session), (V{{12, 2}})) << "no filter";

  // A council course needs no hindering article: its place is already a session place and comes
  // back as it is, 7 and not a converted value. Its link to the session is checked instead, so
  // another session gives no occurrence.
  const uint32_t conseil = Conseil(session, E::Pose, 7, 2);
  EXPECT_EQ(Occurrences(CoursDe(conseil), session), (V{{7, 2}})) << "a council course: its own place";
  EXPECT_TRUE(Occurrences(CoursDe(conseil), Session).empty()) << "a council of another session";
  // Place 34 is one that gave occurrences above and the hindering article is present. The state of
  // the course is thus the one thing that can empty the result.
  const uint32_t aPoser = B.CoursPlace(TypeStatutCours::EnseignementNormal, E::APoser, 34, 1, SemainesEssai(1, 44));
  Genant(session, aPoser, PCG::pcgObligatoire);
  EXPECT_TRUE(Occurrences(aPoser, session).empty()) << "an unplaced course";
}

// The routine has to find out what would happen if the teacher were added to a council that does
// not have him. It needs a temporary relation for that, and the counts below check that the table
// ends as it began.
TEST_F(ConseilsDeClasse, AvailabilityAtACouncilLeavesNoRelation) {
  const uint32_t prof = B.Professeur();
  const uint32_t eleve = B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "Eleve"; });
  // This council covers places 4 and 5, and the next one place 5, so they overlap on place 5. The
  // teacher is attached to the second alone, while the pupil is convened to both and compulsory
  // only in the second.
  const uint32_t conseil = Conseil(Session, E::Pose, 4, 2);
  Convoquer(conseil, P::pcEleve, eleve, false);
  const uint32_t autre = Conseil(Session, E::Pose, 5, 1);
  Ressource(autre, G::Professeur, prof, true);
  Convoquer(autre, P::pcEleve, eleve, true);
  const size_t relations = B->FRelationCoursRessource->NumerosArticles().size();

  // The mask 0xFF lets both marks through: another placed council at that time, and compulsory
  // there. The same request with a single mark in the mask returns that mark alone.
  EXPECT_EQ(DisponibiliteRessourcePourConseil(G::Professeur, prof, true, 0xFF, conseil),
            MarqueAutreConseilPose | MarqueObligatoire);
  EXPECT_EQ(DisponibiliteRessourcePourConseil(G::Professeur, prof, true, MarqueAutreConseilPose, conseil),
            MarqueAutreConseilPose);
  EXPECT_EQ(B->FRelationCoursRessource->NumerosArticles().size(), relations) << "the temporary relation is gone";
  EXPECT_TRUE(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(CoursDe(conseil)).empty());
  EXPECT_EQ(DisponibiliteParticipantPourConseil(P::pcEleve, eleve, conseil, 0xFF),
            MarqueAutreConseilPose | MarqueObligatoire);
  EXPECT_EQ(DisponibiliteParticipantPourConseil(P::pcEleve, eleve + 9, conseil, 0xFF), 0) << "not convened";
  EXPECT_EQ(DisponibiliteRessourcePourConseil(G::Professeur, prof, true, 0xFF, conseil + 40), 0) << "no council";

  // Place 5 would clash with the teacher's other council if this one were placed. The answer is 0
  // because an unplaced council occupies no time.
  const uint32_t nonPlace = Conseil(Session, E::APoser, 5, 1);
  EXPECT_EQ(DisponibiliteRessourcePourConseil(G::Professeur, prof, true, 0xFF, nonPlace), 0);
  EXPECT_EQ(B->FRelationCoursRessource->NumerosArticles().size(), relations);
}

// A teacher obligatory in another council at the place gives the obligatory diagnostic when it is made
// obligatory here; the diagnostics asked filter the answer; the course, the relations and the current
// records stay as they were; an unplaced council has none.
TEST_F(ConseilsDeClasse, DiagnosticsOfAParticipantAtTheCouncilsPlace) {
  using D = TypeDiagnosticConseil;
  const uint32_t prof = B.Professeur();
  const uint32_t conseil = Conseil(Session, E::Pose, 4, 2);
  const uint32_t autre = Conseil(Session, E::Pose, 5, 1);
  Ressource(autre, G::Professeur, prof, true);
  const uint32_t eleve = B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "Eleve"; });
  Convoquer(conseil, P::pcEleve, eleve, false);
  Convoquer(autre, P::pcEleve, eleve, true);
  // This copy is compared after the calls, including the date of last change, which would betray a
  // temporary write that was later put back.
  const TypeCours avant = B->FCours->Get(CoursDe(conseil));
  const size_t relations = B->FRelationCoursRessource->NumerosArticles().size();
  // The current articles are set on the other council on purpose. If the diagnostics moved to the
  // council asked and did not come back, the checks at the end would see it.
  B->FCours->AccederParNumero(CoursDe(autre));
  B->FConseilDeClasse->AccederParNumero(autre);
  B->FSessionConseil->AccederParNumero(Session);
  B->FRelationCoursRessource->AccederParNumero(B->FRelationCoursRessource->NumerosArticles().front());
  const uint32_t relationCourante = B->FRelationCoursRessource->NumArticleCourant();

  const TypeDiagnosticsConseil tous{D::DConseil,     D::DConseilVerrouille, D::DConseilObligatoire, D::DIndisponible,
                                    D::DConseilProf, D::DCoursGenant,       D::DConseilAutre};
  EXPECT_EQ(DiagnosticsConseilAvecRessource(*B, G::Professeur, prof, true, {D::DConseilObligatoire}, conseil),
            (TypeDiagnosticsConseil{D::DConseilObligatoire}));
  // With every listed diagnostic asked, two come back: a council at that place, and one where the
  // teacher is compulsory. The teacher is given as compulsory here too, by the argument true.
  EXPECT_EQ(DiagnosticsConseilAvecRessource(*B, G::Professeur, prof, true, tous, conseil),
            (TypeDiagnosticsConseil{D::DConseil, D::DConseilObligatoire}));
  EXPECT_TRUE(DiagnosticsConseilAvecRessource(*B, G::Professeur, prof, true, {D::DIndisponible}, conseil).EstVide());
  EXPECT_EQ(DiagnosticsConseilAvecParticipant(*B, P::pcEleve, eleve, conseil, tous),
            (TypeDiagnosticsConseil{D::DConseil, D::DConseilObligatoire}));

  const TypeCours apres = B->FCours->Get(CoursDe(conseil));
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.DerniereModif, avant.DerniereModif);
  EXPECT_EQ(B->FRelationCoursRessource->NumerosArticles().size(), relations) << "the course holds the teacher no more";
  EXPECT_EQ(B->FCours->NumArticleCourant(), CoursDe(autre));
  EXPECT_EQ(B->FConseilDeClasse->NumArticleCourant(), autre);
  EXPECT_EQ(B->FSessionConseil->NumArticleCourant(), Session);
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), relationCourante);

  // Place 5 again coincides with the other council, so the empty answers come from the state and
  // not from a free place.
  const uint32_t nonPlace = Conseil(Session, E::APoser, 5, 1);
  EXPECT_TRUE(DiagnosticsConseilAvecRessource(*B, G::Professeur, prof, true, tous, nonPlace).EstVide());
  EXPECT_TRUE(DiagnosticsConseilAvecParticipant(*B, P::pcEleve, eleve, nonPlace, tous).EstVide());
}

TEST_F(ConseilsDeClasse, CouncilsOfASessionAndCompulsoryResources) {
  // The courses are made in the order A, B, C and the councils in the order C, A, B. A traversal
  // in order of council number would give C first, so the expected A, B, C can come only from the
  // order of the courses.
  const uint32_t coursA = B.CoursPlace(TypeStatutCours::ConseilDeClasse, E::Pose, 1, 1, SemainesEssai(1, 44));
  const uint32_t coursB = B.CoursPlace(TypeStatutCours::ConseilDeClasse, E::APoser, 1, 1, SemainesEssai(1, 44));
  const uint32_t coursC = B.CoursPlace(TypeStatutCours::ConseilDeClasse, E::Impose, 1, 1, SemainesEssai(1, 44));
  const uint32_t surC = B.Conseil(Session, coursC), surA = B.Conseil(Session, coursA),
                 surB = B.Conseil(Session, coursB);
  // This council belongs to a session number that is not the one asked, so it must stay out of
  // both traversals.
  B.Conseil(Session + 30, B.Cours(TypeStatutCours::ConseilDeClasse));
  const uint32_t prof = B.Professeur();
  Ressource(surA, G::Professeur, prof, false);
  Ressource(surC, G::Professeur, prof, true);

  // The current council is set to B, which is neither the first nor the last visited. Finding it
  // current again afterwards shows a real restoration.
  B->FConseilDeClasse->AccederParNumero(surB);
  TCardinalDynArray vus;
  // At each visit the council's course must be current as well, because callbacks read both.
  // Returning false asks for the next council.
  const auto noter = [&] {
    EXPECT_EQ(B->FCours->NumArticleCourant(), B->FConseilDeClasse->ArticleCourant().NumeroCours);
    vus.push_back(B->FConseilDeClasse->NumArticleCourant());
    return false;
  };
  EXPECT_FALSE(ParcoursConseilsDeSession(Session, noter));
  EXPECT_EQ(vus, (TCardinalDynArray{surA, surB, surC})) << "by course";
  vus.clear();
  EXPECT_FALSE(ParcoursConseilsPlacesDeSession(Session, noter));
  EXPECT_EQ(vus, (TCardinalDynArray{surA, surC}));
  // A callback that returns true stops the traversal, which then returns true. The position must
  // be restored on this early exit too.
  EXPECT_TRUE(ParcoursConseilsDeSession(Session, [] { return true; }));
  EXPECT_EQ(B->FConseilDeClasse->NumArticleCourant(), surB) << "position restored";

  // A and B do not hold the teacher compulsorily and 999 is no council here, so the answer is
  // false. C holds him compulsorily, which turns the next answer to true.
  EXPECT_FALSE(UnConseilConvoqueLaRessource(G::Professeur, prof, {surA, surB, 999}));
  EXPECT_TRUE(UnConseilConvoqueLaRessource(G::Professeur, prof, {surA, surC}));
  EXPECT_EQ(B->FConseilDeClasse->NumArticleCourant(), surB);

  // The current teacher's councils: in this session, compulsory only, and in every session.
  const uint32_t autreSession = NouvelleSession(JourEssai(2025, 1, 6), JourEssai(2025, 1, 10), 5);
  Ressource(
      B.Conseil(autreSession, B.CoursPlace(TypeStatutCours::ConseilDeClasse, E::Pose, 1, 1, SemainesEssai(1, 44))),
      G::Professeur, prof, true);
  // Council B is given a different teacher, compulsory. He must not enter the counts, which
  // concern the current teacher.
  Ressource(surB, G::Professeur, B.Professeur(), true);
  B->FProfesseur->AccederParNumero(prof);
  // The current teacher has A, not compulsory, and C, compulsory, in this session, plus one
  // compulsory council in the other. Hence 2 and 1 here, 1 there, and 3 and 2 for session 0, which
  // stands for every session.
  EXPECT_EQ(NombreConseilsProfesseurCourant(Session, false), 2u);
  EXPECT_EQ(NombreConseilsProfesseurCourant(Session, true), 1u);
  EXPECT_EQ(NombreConseilsProfesseurCourant(autreSession, false), 1u);
  EXPECT_EQ(NombreConseilsProfesseurCourant(0, false), 3u);
  EXPECT_EQ(NombreConseilsProfesseurCourant(0, true), 2u);
}

TEST_F(ConseilsDeClasse, CouncilsOfTheCurrentResourceAndItsLastChange) {
  const uint32_t prof = B.Professeur();
  const uint32_t ici = Conseil(Session, E::Pose, 1, 1);
  const uint32_t ailleurs = Conseil(NouvelleSession(JourEssai(2024, 10, 7), JourEssai(2024, 10, 11), 5), E::Pose, 1, 1);
  Ressource(ici, G::Professeur, prof, false);
  Ressource(ailleurs, G::Professeur, prof, false);
  // The teacher also has an ordinary course, so the traversal must tell councils from other
  // courses among his relations. It must also leave out the council of October's session.
  B.Relation(B.Cours(), G::Professeur, prof, SemainesEssai(1, 44));
  B->FProfesseur->AccederParNumero(prof);
  B->FSessionConseil->AccederParNumero(Session);
  TCardinalDynArray vus;
  EXPECT_FALSE(ParcoursConseilsDeRessourceCourante(G::Professeur, [&] {
    vus.push_back(B->FConseilDeClasse->NumArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, (TCardinalDynArray{ici})) << "only the councils of the current session";

  EXPECT_EQ(StrDerniereModificationRessource(TypeGenreRessourceEx::greProfesseur, SemainesEssai(1, 52)), "");
  B.Article(B->FModificationRessource, [&](TypeModificationRessource& m) {
    m.GenreRessource = TypeGenreRessourceEx::greProfesseur;
    m.NumeroRessource = prof;
    m.GenreModification = TypeGenreModificationRessource::gmrEdt;
    // The fraction is the time of day: 0.75 is 18:00. Entry 0 holds a date of week 1, entry 1 of
    // week 2 and entry 20 of week 21.
    m.DatesModification[1] = JourEssai(2024, 9, 10) + 0.75;
    m.DatesModification[0] = JourEssai(2024, 9, 3) + 0.5;
    m.DatesModification[20] = JourEssai(2025, 1, 22) + 0.5;
  });
  // Weeks 1 to 3 cover the changes of 3 and 10 September, and the later one is returned as year,
  // month, day and time. January's change is more recent but lies outside the weeks asked, and
  // weeks 30 to 40 hold none.
  EXPECT_EQ(StrDerniereModificationRessource(TypeGenreRessourceEx::greProfesseur, SemainesEssai(1, 3)),
            "20240910180000");
  EXPECT_EQ(StrDerniereModificationRessource(TypeGenreRessourceEx::greProfesseur, SemainesEssai(30, 40)), "");
}

TEST_F(ConseilsDeClasse, UneRessourceOccupeePendantLeConseilCourant) {
  using S = TypeStatutCours;
  // The masks are bits that can be joined with |, so one call can ask about councils, teaching
  // courses or both.
  const uint8_t conseils = MasqueStatut(S::ConseilDeClasse), enseignement = MasqueStatut(S::EnseignementNormal);
  const uint32_t prof = B.Professeur();
  // The council on Tuesday's second and third places of the session (4 and 5).
  const uint32_t conseil = Conseil(Session, E::Pose, 4, 2);
  Ressource(conseil, G::Professeur, prof, true);
  // The council and the teacher are made current before each request, since the routine reads them
  // from the base and the helpers called in between may move them.
  auto occupee = [&](uint8_t AStatuts) {
    B->FConseilDeClasse->AccederParNumero(conseil);
    B->FProfesseur->AccederParNumero(prof);
    return RessourceOccupeePendantConseil(*B.operator->(), G::Professeur, AStatuts);
  };
  EXPECT_FALSE(occupee(conseils | enseignement)) << "its own council only";
  // The current council ends before place 4 + 2 = 6, so one that starts at 6 touches it without
  // overlapping. The next one has place 5, which would overlap, but in another session.
  const uint32_t touche = Conseil(Session, E::Pose, 6, 1);
  Ressource(touche, G::Professeur, prof, true);
  const uint32_t ailleurs = Conseil(NouvelleSession(JourEssai(2024, 10, 7), JourEssai(2024, 10, 11), 5), E::Pose, 5, 1);
  Ressource(ailleurs, G::Professeur, prof, true);
  EXPECT_FALSE(occupee(conseils)) << "a council just after it, another in another session";
  const uint32_t chevauche = Conseil(Session, E::Pose, 5, 1);
  Ressource(chevauche, G::Professeur, prof, true);
  EXPECT_TRUE(occupee(conseils));
  EXPECT_FALSE(occupee(enseignement)) << "the councils are not asked";

  // Tuesday place 5 of the week grid falls on the session's place 4.
  TypeCours c = B->FCours->Get(CoursDe(chevauche));
  // The overlapping council is moved to place 9, clear of places 4 and 5. From here on a positive
  // answer can come from the teaching course alone.
  c.Place = 9;
  B->FCours->ModifierArticle(CoursDe(chevauche), c);
  // Place 15 is Tuesday's place 5. Tuesday is day 1 of the session and the session day starts at
  // place 4, so it falls on 1 * 3 + (5 - 4) = 4, the council's first place.
  const uint32_t mardi = B.CoursPlace(S::EnseignementNormal, E::Pose, 10 + 5, 1, SemainesEssai(1, 44));
  Genant(Session, mardi, PCG::pcgObligatoire);
  TypeRelationCoursRessource r = B.NouvelleRelation(mardi, G::Professeur, prof);
  r.DomaineRelation = SemainesEssai(1, 44);
  B.CreerRelation(r);
  EXPECT_TRUE(occupee(enseignement));
  EXPECT_FALSE(occupee(conseils));
  // The routine has to visit other courses to answer, so the current course is noted to check that
  // it comes back.
  const uint32_t coursCourant = B->FCours->NumArticleCourant();
  EXPECT_TRUE(occupee(conseils | enseignement));
  EXPECT_EQ(B->FCours->NumArticleCourant(), coursCourant) << "the courses' current article kept";

  TypeCours m = B->FCours->Get(mardi);
  // Tuesday's place 7 lies three places after the start of the session day, which holds three
  // places, 0 to 2. The course is thus past the council and past the day.
  m.Place = 10 + 7;
  B->FCours->ModifierArticle(mardi, m);
  EXPECT_FALSE(occupee(enseignement)) << "after the council";
  TypeCours k = B->FCours->Get(CoursDe(conseil));
  k.Etat = E::APoser;
  B->FCours->ModifierArticle(CoursDe(conseil), k);
  EXPECT_FALSE(occupee(conseils | enseignement)) << "a council not placed";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
