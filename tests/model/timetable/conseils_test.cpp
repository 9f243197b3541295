// The class councils: the dates and grid of a new council session, the marking period it needs, the
// council defaults and orders, the session times, the standard marking periods' protection and
// rollback, convocations per session and genre, unavailability ranges, participant unavailabilities
// and the candidates for hindering courses.
#include <gtest/gtest.h>

#include <cmath>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/support/parametres_sessions_essai.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using PC = TypeGenreParticipantConseil;
using S = TypeStatutCours;
using P = TypeParenteCours;

// Fixture for the council tables. Its helpers create one article each and return the number given
// by CreerCS, which is 0 when a unique key is already taken; a bad reference raises instead. Tests
// therefore compare with 0 for duplicates and expect an exception for references.
class Conseils : public ::testing::Test {
 protected:
  // The reserved articles are registered before the factory creates anything, and the marking
  // period comes last because the factory must exist to create it.
  Conseils()
      : A(EnregistrerArticlesReserves(*B.BaseXi)),
        F(*B.BaseXi, JeuZYV()),
        R(EnregistrerStructureReservee(*B.BaseXi, F)),
        Periode(F.Creer("TXiPeriodeNotation")) {}

  // The marking period is set by hand because InitialiserArticle leaves it at 0 as long as no
  // continuous assessment period is registered, and a session refuses 0. Sessions made here keep
  // the default dates, so they share one end date; their labels must differ by more than letter
  // case.
  uint32_t Session(const char* ALibelle) {
    TypeSessionConseil s;
    B->FSessionConseil->InitialiserArticle(s);
    s.Libelle = ALibelle;
    s.NumeroPeriodeNotation = Periode;
    return B->FSessionConseil->CreerCS(s);
  }
  // The defaults give a course fit to carry a council; the tests on hindering courses pass other
  // statuses and parentages.
  uint32_t Cours(S AStatut = S::ConseilDeClasse, P AParente = P::CoursSimple) {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    c.StatutCours = AStatut;
    c.Parente = AParente;
    return B->FCours->CreerCS(c);
  }
  // Each council gets a new course of its own, because a second council on the same course would
  // be refused.
  uint32_t Conseil(uint32_t ASession, bool AExtrait = true) {
    TypeConseilDeClasse c;
    B->FConseilDeClasse->InitialiserArticle(c);
    c.NumeroSession = ASession;
    c.NumeroCours = Cours();
    c.EstExtrait = AExtrait;
    return B->FConseilDeClasse->CreerCS(c);
  }
  // Fills the table until ANumero is reached, so that a test can use the same number in two
  // tables. With a highest number of 1 and a request for 3, two articles are created; a table
  // already at 3 or beyond is left as it is.
  uint32_t ArticleNumero(const char* ATable, uint32_t ANumero) {
    while (F.Table(ATable).NumeroMax() < ANumero) F.Creer(ATable);
    return ANumero;
  }

  // Members are initialised in the order of these declarations, whatever the constructor's list
  // says. B must stay first, F before R and Periode: moving one up would use an object not yet
  // built.
  TBaseEssai<TBaseXiZYV> B;
  TArticlesReserves A;
  TFabriqueArticles F;
  TStructureReservee R;
  uint32_t Periode;
};

// --- Sessions ---

struct CasDates {
  // The clock and the year's first date go in; the start and end dates are what the new session
  // must hold. The year's last date is the same for every row.
  const char* cas;
  TDateTime maintenant, premiere, debut, fin;
};

TEST_F(Conseils, ANewSessionsDates) {
  // Dates count in days with the time of day as the fraction, so dec + 0.6 is 14 December at 14:24
  // and dec + 7 is 21 December at midnight.
  const TDateTime sept = EncoderDate(2026, 9, 1), juin = EncoderDate(2027, 6, 30), dec = EncoderDate(2026, 12, 14);
  const CasDates cas[] = {
      {"today inside the year, its time of day dropped", dec + 0.6, sept, dec, dec + 7},
      {"today after the last date", EncoderDate(2027, 7, 2), sept, sept, sept + 7},
      {"today before the first date", EncoderDate(2026, 8, 2), sept, sept, sept + 7},
      // The start keeps the first date's time of day; the end drops it before adding seven days.
      {"a first date with a time of day", EncoderDate(2026, 8, 2), sept + 0.5, sept + 0.5, sept + 7},
  };
  for (const CasDates& c : cas) {
    SCOPED_TRACE(c.cas);
    // The year's parameters live for one turn of the loop while the table outlives them, hence the
    // pointer set back to null at the end of the turn. Without that, the table would keep the
    // address of a destroyed object.
    TParametresAnneeEssai annee(c.premiere, juin);
    B->FSessionConseil->FParametresAnnee = &annee;
    // The clock is replaced before InitialiserArticle reads it, so the result does not depend on
    // the day the test runs.
    B->FSessionConseil->SetHorloge([&] { return c.maintenant; });
    TypeSessionConseil s;
    B->FSessionConseil->InitialiserArticle(s);
    EXPECT_EQ(s.DateDebut, c.debut);
    EXPECT_EQ(s.DateFin, c.fin);
    B->FSessionConseil->FParametresAnnee = nullptr;
  }
}

// A session's grid is derived from two figures of the timetable grid. With 4 places per sequence,
// the expected 8 places per day and per session amount to two sequences, and the default duration
// to one.
TEST_F(Conseils, ANewSessionsGridComesFromTheTimetableGrid) {
  TParametresGrilleEssai grille(/*places per day*/ 36, /*per sequence*/ 4);
  B->FSessionConseil->FParametresGrille = &grille;
  TypeSessionConseil s;
  B->FSessionConseil->InitialiserArticle(s);
  EXPECT_EQ(s.PlaceRelativeAZyV, 36u);  // the end of the timetable day
  EXPECT_EQ(s.PlacesParSequence, 4u);
  EXPECT_EQ(s.DureeParJour, 8u);
  EXPECT_EQ(s.PlacesDansSession, 8u);
  EXPECT_EQ(s.DureeParDefaut, 4u);
  // Both counts are unsigned, so one sum at 0 checks that both start at 0.
  EXPECT_EQ(s.JoursDansSession + s.NbMaxConseils, 0u);
  EXPECT_TRUE(s.Libelle.EgalChaine(""));
  // The parameters are local to the test and are destroyed before the fixture's base, so the table
  // must let go of them first.
  B->FSessionConseil->FParametresGrille = nullptr;
}

TEST_F(Conseils, ANewSessionNeedsTheContinuousAssessmentPeriodRegistered) {
  TypeSessionConseil s;
  B->FSessionConseil->InitialiserArticle(s);
  EXPECT_EQ(s.NumeroPeriodeNotation, 0u);
  // A missing required reference raises; it is not reported by a returned 0 as a duplicate key is.
  EXPECT_THROW(B->FSessionConseil->CreerCS(s), EExceptionReferencementInvalide);
  B->FPeriodeNotation->_AffecterPeriodeControleContinu(Periode);
  // The registered period is copied into the record by InitialiserArticle, so the record made
  // before the registration still holds 0 and has to be initialised again.
  B->FSessionConseil->InitialiserArticle(s);
  EXPECT_EQ(s.NumeroPeriodeNotation, Periode);
  EXPECT_NE(B->FSessionConseil->CreerCS(s), 0u);
}

// The index by end date must accept equal dates. A and B keep the same default end and stay in
// creation order, while C, moved 30 days later, comes to the front.
TEST_F(Conseils, SessionsOfOneEndDateAreBothKeptLatestEndFirst) {
  const uint32_t a = Session("A"), b = Session("B"), c = Session("C");
  TypeSessionConseil plusTard = B->FSessionConseil->Get(c);
  plusTard.DateFin += 30;
  B->FSessionConseil->ModifierCS(c, plusTard);
  EXPECT_EQ(Session("a"), 0u);  // the label, letter case aside
  TCardinalDynArray ordre;
  TypeIter<TypeSessionConseil> iter = B->FSessionConseil->FIndexParDateFin->FromStart();
  while (iter.Suivant()) ordre.push_back(iter.Numero());
  EXPECT_EQ(ordre, (TCardinalDynArray{c, a, b}));
  // Read by marking period, the sessions come out as a, b, c: the later end date does not bring c
  // forward here.
  EXPECT_EQ(B->FSessionConseil->NumerosArticlesDePeriodeNotationNumero(Periode), (TCardinalDynArray{a, b, c}));
}

// --- Councils and times ---

TEST_F(Conseils, CouncilDefaultsOrdersAndSessions) {
  TypeConseilDeClasse nouveau;
  B->FConseilDeClasse->InitialiserArticle(nouveau);
  EXPECT_TRUE(nouveau.EstExtrait);
  EXPECT_EQ(static_cast<uint32_t>(nouveau.CouleurConseil), 0xFF00000Fu);
  EXPECT_EQ(nouveau.ClotureNotes, 0.0);

  const uint32_t session = Session("S"), autre = Session("T");
  // The council that is not extracted is created first on purpose: the look-up by session must put
  // it after the two extracted ones, which creation order alone would not do.
  const uint32_t nonExtrait = Conseil(session, false), extrait1 = Conseil(session), extrait2 = Conseil(session);
  const uint32_t ailleurs = Conseil(autre);
  auto* table = B->FConseilDeClasse;
  EXPECT_EQ(table->NumerosArticlesDeSessionNumero(session), (TCardinalDynArray{extrait1, extrait2, nonExtrait}));

  // One council per course.
  TypeConseilDeClasse double_ = table->Get(extrait1);
  // The session is changed so that the course is what the copy still shares with the existing
  // council; the refusal thus shows that the course alone makes the key.
  double_.NumeroSession = autre;
  EXPECT_EQ(table->CreerCS(double_), 0u);
  EXPECT_EQ(table->NumerosArticlesDeCoursNumero(double_.NumeroCours), (TCardinalDynArray{extrait1}));
  EXPECT_EQ(table->NumeroArticleDeCoursNumero(double_.NumeroCours), extrait1);

  EXPECT_EQ(table->NumeroSessionDeConseilNumero(ailleurs), autre);
  // An unknown council, whether 0 or a deleted number, gives session 0 and raises nothing, so
  // callers have to test for 0.
  EXPECT_EQ(table->NumeroSessionDeConseilNumero(0), 0u);
  table->DetruireCS(ailleurs);
  EXPECT_EQ(table->NumeroSessionDeConseilNumero(ailleurs), 0u);
}

TEST_F(Conseils, ATimeWithAStartAndNoEnd) {
  const uint32_t session = Session("S");
  TypeHoraireSession h;
  B->FHoraireSession->InitialiserArticle(h);
  EXPECT_TRUE(h.AffichageHeure[TypeSortie::Ecran] && h.AffichageHeure[TypeSortie::Imprimante]);
  h.NumeroSession = session;
  h.PlaceDansJour = 3;
  h.PositionPlage = TypePositionPlage::H_Debut;
  // Times are fractions of a day: 17.5 / 24 is 17:30.
  h.Horaire = 17.5 / 24;
  const uint32_t debut = B->FHoraireSession->CreerCS(h);
  EXPECT_EQ(B->FHoraireSession->CreerCS(h), 0u);  // once per session, place and end
  auto* table = B->FHoraireSession;
  EXPECT_EQ(table->HoraireDeSessionPlaceEtPosition(session, 3, TypePositionPlage::H_Debut), 17.5 / 24);
  // A missing entry reads as 0.0, the case both for the other end of a known place and for a place
  // with no entry.
  EXPECT_EQ(table->HoraireDeSessionPlaceEtPosition(session, 3, TypePositionPlage::H_Fin), 0.0);
  EXPECT_EQ(table->HoraireDeSessionPlaceEtPosition(session, 4, TypePositionPlage::H_Debut), 0.0);
  h.PositionPlage = TypePositionPlage::H_Fin;
  const uint32_t fin = table->CreerCS(h);
  // The entry at place 1 is created last and must be listed first: the place decides, and at place
  // 3 the start comes before the end.
  h.PlaceDansJour = 1;
  const uint32_t avant = table->CreerCS(h);
  EXPECT_EQ(table->NumerosArticlesDeSessionNumero(session), (TCardinalDynArray{avant, debut, fin}));
}

// --- Standard marking periods ---

TEST_F(Conseils, StandardMarkingPeriodsAreProtectedOnceAndFollowRollbacks) {
  // Protection rests on registration, not on the article itself: a period made like the others can
  // be changed and deleted until it is registered as standard.
  auto* table = B->FPeriodeNotation;
  const uint32_t semestre = F.Creer("TXiPeriodeNotation"), libre = F.Creer("TXiPeriodeNotation");
  table->_AffecterPeriodeControleContinu(Periode);
  table->_AjouterPeriodeStd(semestre);
  // The second registration of the same period must add nothing: with Periode, the protected set
  // holds 2 numbers, not 3.
  table->_AjouterPeriodeStd(semestre);
  EXPECT_EQ(table->FArticlesPreExistants.Count(), 2);
  EXPECT_EQ(table->NumeroPeriodeControleContinu(), Periode);
  for (uint32_t n : {Periode, semestre}) {
    EXPECT_TRUE(table->EstUnePeriodeNotationStd(n));
    EXPECT_FALSE(table->EstModifiable(n));
    EXPECT_FALSE(table->EstSupprimable(n));
  }
  EXPECT_TRUE(table->EstModifiable(libre) && table->EstSupprimable(libre));

  // Registrations inside a rolled-back level are undone; the earlier ones stay.
  table->InitTransaction();
  // Within the transaction level, libre takes the place of Periode as continuous assessment period
  // and is protected at once, before any commit.
  table->_AffecterPeriodeControleContinu(libre);
  EXPECT_FALSE(table->EstSupprimable(libre));
  table->Rollback();
  // The rollback has to restore two things together: the remembered period number, back to
  // Periode, and the protected set, without libre. The period semestre, registered before the
  // level opened, stays protected.
  EXPECT_EQ(table->NumeroPeriodeControleContinu(), Periode);
  EXPECT_TRUE(table->EstSupprimable(libre));
  EXPECT_FALSE(table->EstSupprimable(semestre));

  table->Vider();
  EXPECT_EQ(table->NumeroPeriodeControleContinu(), 0u);
  EXPECT_FALSE(table->EstUnePeriodeNotationStd(Periode));
  // Emptying the table drops the registrations too, so the old number is no longer held as
  // protected.
  EXPECT_TRUE(table->EstModifiable(Periode));
}

// --- Convocations, unavailabilities, hindering courses ---

TEST_F(Conseils, ConvocationsPerSessionAndGenre) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  const uint32_t c1 = Conseil(s1), c2 = Conseil(s2), c1b = Conseil(s1);
  // Teacher 3 and pupil 3 share a number, so a look-up that forgot the genre would mix their
  // convocations.
  const uint32_t trois = ArticleNumero("TXiProfesseur", 3);
  ArticleNumero("TXiEleve", 3);
  const uint32_t seulAilleurs = F.Creer("TXiProfesseur");
  // The defaults are checked on each call before being overwritten. The result is 0 when the same
  // person is already convoked to the same council.
  auto convoquer = [&](PC AGenre, uint32_t ANumero, uint32_t AConseil) {
    TypeConvocationConseil c;
    B->FConvocationConseil->InitialiserArticle(c);
    EXPECT_EQ(c.GenreConvoque, PC::pcProfesseur);
    EXPECT_FALSE(c.EstObligatoire);
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = ANumero;
    c.NumeroConseil = AConseil;
    return B->FConvocationConseil->CreerCS(c);
  };
  // Convocations are created in the order c1b, c2, c1, while the councils were created as c1, c2,
  // c1b. The look-ups below must follow the councils, so creation order would give a wrong list.
  const uint32_t prof1b = convoquer(PC::pcProfesseur, trois, c1b);
  const uint32_t prof2 = convoquer(PC::pcProfesseur, trois, c2);
  const uint32_t prof1 = convoquer(PC::pcProfesseur, trois, c1);
  const uint32_t eleve1 = convoquer(PC::pcEleve, trois, c1);
  convoquer(PC::pcProfesseur, seulAilleurs, c2);
  EXPECT_EQ(convoquer(PC::pcEleve, trois, c1), 0u);  // once per council

  auto* table = B->FConvocationConseil;
  EXPECT_EQ(table->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s1, trois, PC::pcProfesseur),
            (TCardinalDynArray{prof1, prof1b}));
  EXPECT_EQ(table->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s1, trois, PC::pcEleve),
            (TCardinalDynArray{eleve1}));
  EXPECT_TRUE(table->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s1, seulAilleurs, PC::pcProfesseur).empty());
  EXPECT_EQ(table->NumerosArticlesDeConvoqueNumeroEtGenre(trois, PC::pcProfesseur),
            (TCardinalDynArray{prof1, prof2, prof1b}));
  // Starting from 99 shows that Existe writes its output in both cases: the number found, or 0 on
  // failure.
  uint32_t trouvee = 99;
  EXPECT_TRUE(table->Existe(PC::pcEleve, trois, c1, trouvee));
  EXPECT_EQ(trouvee, eleve1);
  EXPECT_FALSE(table->Existe(PC::pcEleve, trois, c2, trouvee));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_EQ(table->NumerosArticlesDeConseilNumero(c1), (TCardinalDynArray{prof1, eleve1}));
}

// Both bounds belong to the range: [5, 8] covers 5 and 8 but neither 4 nor 9. A reversed range
// such as [8, 5] covers nothing, since no place is both at least 8 and at most 5.
struct CasPlage {
  uint32_t debut, fin, place;
  bool indisponible;
};

TEST_F(Conseils, CouncilUnavailabilityRanges) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  const uint32_t conseil = Conseil(s1), sansPlage = Conseil(s1), ailleurs = Conseil(s2);
  auto* table = B->FIndisponibiliteConseil;
  auto plage = [&](uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil i{};
    i.NumeroConseil = AConseil;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    return table->CreerCS(i);
  };
  // The first row names its type because the bare braces that follow have none from which the
  // list's element type could be deduced.
  for (const CasPlage c : {CasPlage{5, 8, 5, true},
                           {5, 8, 8, true},
                           {5, 8, 4, false},
                           {5, 8, 9, false},
                           {6, 6, 6, true},
                           {8, 5, 6, false},
                           {8, 5, 8, false},
                           {8, 5, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.debut << ", " << c.fin << "] at " << c.place);
    const uint32_t numero = plage(conseil, c.debut, c.fin);
    EXPECT_EQ(table->ConseilNumeroAUneIndisponibiliteALaPlace(conseil, c.place), c.indisponible);
    // The range is removed before the next row, otherwise [5, 8] would still answer for place 6
    // when [8, 5] is tried.
    table->DetruireCS(numero);
  }
  EXPECT_FALSE(table->ConseilNumeroAUneIndisponibiliteALaPlace(sansPlage, 0));
  const uint32_t a = plage(ailleurs, 1, 2), b = plage(conseil, 3, 4), c = plage(conseil, 0, 1);
  // The session is reached through the council: ranges b and c belong to a council of s1, range a
  // to one of s2.
  EXPECT_EQ(table->NumerosArticlesDeSessionConseilNumero(s1), (TCardinalDynArray{b, c}));
  EXPECT_EQ(table->NumerosArticlesDeSessionConseilNumero(s2), (TCardinalDynArray{a}));
  EXPECT_EQ(table->NumerosArticlesDeConseilNumero(conseil), (TCardinalDynArray{c, b}));  // by end place
}

TEST_F(Conseils, ParticipantUnavailabilitiesInOneOrEverySession) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  // Number 2 exists as a teacher and as a pupil, so the genre has to tell their unavailabilities
  // apart.
  const uint32_t deux = ArticleNumero("TXiProfesseur", 2);
  ArticleNumero("TXiEleve", 2);
  auto* table = B->FIndisponibiliteParticipantConseil;
  auto plage = [&](uint32_t ASession, PC AGenre) {
    TypeIndisponibiliteParticipantConseil i{};
    i.NumeroSession = ASession;
    i.GenreParticipant = AGenre;
    i.NumeroParticipant = deux;
    return table->CreerCS(i);
  };
  const uint32_t p2 = plage(s2, PC::pcProfesseur), e1 = plage(s1, PC::pcEleve), p1 = plage(s1, PC::pcProfesseur);
  // Session 0 stands for every session, which brings back both of the teacher's rows; a real
  // session number narrows the result to its own.
  EXPECT_EQ(table->NumerosArticlesDeParticipantNumeroEtGenrePourSession(deux, PC::pcProfesseur, 0),
            (TCardinalDynArray{p2, p1}));
  EXPECT_EQ(table->NumerosArticlesDeParticipantNumeroEtGenrePourSession(deux, PC::pcProfesseur, s1),
            (TCardinalDynArray{p1}));
  EXPECT_EQ(table->NumerosArticlesDeParticipantNumeroEtGenre(deux, PC::pcEleve), (TCardinalDynArray{e1}));
}

TEST_F(Conseils, HinderingCourses) {
  EXPECT_EQ(B->FCoursGenantSession->GetListeCoursPourCoursGenantSession().Count(), 0);
  const uint32_t normal = Cours(S::EnseignementNormal), conseil = Cours(S::ConseilDeClasse);
  const uint32_t pere = Cours(S::EnseignementNormal, P::CoursPere), fils = Cours(S::EnseignementNormal, P::CoursFils);
  const uint32_t remplacement = Cours(S::EnseignementRemplacement), annule = Cours(S::EnseignementAnnule);
  const uint32_t permanence = Cours(S::EnseignementPermanence);
  (void)conseil;
  (void)pere;
  // The council course and the father course are left out, while the child course stays. A
  // cancelled course is still a candidate.
  EXPECT_EQ(B->FCoursGenantSession->GetListeCoursPourCoursGenantSession().ToArray(),
            (TCardinalDynArray{normal, fils, remplacement, annule, permanence}));

  const uint32_t session = Session("S");
  auto* table = B->FCoursGenantSession;
  auto lier = [&](uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    TypeCoursGenantSession l;
    table->InitialiserArticle(l);
    EXPECT_EQ(l.Priorite, TypePrioriteCoursGenant::pcgObligatoire);
    l.NumeroSession = session;
    l.NumeroCours = ACours;
    l.Priorite = APriorite;
    return table->CreerCS(l);
  };
  // The links are created from the cancelled priority to the obligatory one, the reverse of the
  // order expected from the look-up by session.
  const uint32_t annuleLien = lier(normal, TypePrioriteCoursGenant::pcgAnnule);
  const uint32_t nonOblig = lier(fils, TypePrioriteCoursGenant::pcgNonObligatoire);
  const uint32_t oblig = lier(permanence, TypePrioriteCoursGenant::pcgObligatoire);
  // The priority is not part of the key: the same course and session with another priority are
  // refused.
  EXPECT_EQ(lier(normal, TypePrioriteCoursGenant::pcgObligatoire), 0u);  // once per session
  EXPECT_EQ(table->NumerosArticlesDeSessionNumero(session), (TCardinalDynArray{oblig, nonOblig, annuleLien}));
  // The courses are not listed by priority: normal comes first here although its link is the last
  // of the session's links.
  EXPECT_EQ(table->NumerosCoursDeSessionNumero(session), (TCardinalDynArray{normal, fils, permanence}));
  EXPECT_EQ(table->NumerosSessionsDeCoursNumero(fils), (TCardinalDynArray{session}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
