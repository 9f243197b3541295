// The parents' meetings: the minutes of an availability record, the wishes and priorities of a
// meeting, the straddle and outside-session tests, the defaults of sessions, meetings and room records,
// the orders of the meeting look-ups, availabilities of one number in two genres, and the links of
// classes, responsibles and rooms to sessions and meetings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/support/parametres_sessions_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using V = TypeVoeuRencontre;
using PR = TypePrioriteRencontre;
using EC = TypeEtatCours;
using GR = TypeGenreRencontre;

// --- Minutes ---

struct CasMinute {
  uint32_t minute, mot, bit;
};

TEST(MinutesIndisponibles, MinuteMIsBitMMod32OfWordMDiv32) {
  for (const CasMinute c : {CasMinute{0, 0, 0}, {31, 0, 31}, {32, 1, 0}, {1075, 33, 19}, {1439, 44, 31}}) {
    SCOPED_TRACE(c.minute);
    TypeIndisponibiliteRencontre indisponibilites{};
    AffecterMinuteIndisponible(indisponibilites, c.minute, true);
    for (uint32_t mot = 0; mot < MotsIndisponibiliteRencontre; ++mot)
      EXPECT_EQ(indisponibilites[mot].Bits, mot == c.mot ? 1u << c.bit : 0u) << "word " << mot;
    EXPECT_TRUE(MinuteIndisponible(indisponibilites, c.minute));
    AffecterMinuteIndisponible(indisponibilites, c.minute, false);
    EXPECT_FALSE(MinuteIndisponible(indisponibilites, c.minute));
  }
}

TEST(MinutesIndisponibles, AMinuteBeyondTheDayIsNeitherSetNorRead) {
  TypeIndisponibiliteRencontre indisponibilites{};
  AffecterMinuteIndisponible(indisponibilites, MinutesParJour, true);
  for (const BitSet mot : indisponibilites) EXPECT_TRUE(mot.EstVide());
  for (BitSet& mot : indisponibilites) mot = BitSet::DeMot(0xFFFFFFFFu);
  EXPECT_TRUE(MinuteIndisponible(indisponibilites, 1439));
  EXPECT_FALSE(MinuteIndisponible(indisponibilites, 1440));
  EXPECT_FALSE(MinuteIndisponible(indisponibilites, 0xFFFFFFFFu));
}

// --- Meetings over a base ---

class Rencontres : public ::testing::Test {
 protected:
  Rencontres()
      : A(EnregistrerArticlesReserves(*B.BaseXi)),
        F(*B.BaseXi, JeuZYV()),
        R(EnregistrerStructureReservee(*B.BaseXi, F)),
        Session(F.Creer("TXiSessionRencontre")),
        Eleve(F.Creer("TXiEleve")) {}

  uint32_t Rencontre(uint32_t AEleve, uint32_t AProfesseur, const std::function<void(TypeRencontre&)>& AAjuster = {},
                     uint32_t ASession = 0) {
    TypeRencontre r;
    B->FRencontre->InitialiserArticle(r);
    r.NumeroSessionRencontre = ASession ? ASession : Session;
    r.NumeroEleve = AEleve;
    r.NumeroProfesseur = AProfesseur;
    if (AAjuster) AAjuster(r);
    return B->FRencontre->CreerCS(r);
  }
  uint32_t Placee(EC AEtat, uint32_t APlace, uint32_t ADuree) {
    return Rencontre(Eleve, R.ProfesseurVide, [&](TypeRencontre& r) {
      r.Etat = AEtat;
      r.Place = APlace;
      r.Duree = ADuree;
    });
  }
  // A teacher (or another table's article) of number ANumero at least.
  uint32_t ArticleNumero(const char* ATable, uint32_t ANumero) {
    while (F.Table(ATable).NumeroMax() < ANumero) F.Creer(ATable);
    return ANumero;
  }

  TBaseEssai<TBaseXiZYV> B;
  TArticlesReserves A;
  TFabriqueArticles F;
  TStructureReservee R;
  uint32_t Session, Eleve;
};

struct CasVoeux {
  V professeur, eleve;
  V voeu;
  PR priorite;
  bool facultative;
};

// Every pair of wishes, written from the rules: PasRencontre from either side wins, both optional is
// optional, an indispensable side makes it indispensable; the priority table, PR8 for what it leaves.
const CasVoeux TousLesVoeux[] = {
    {V::Facultatif, V::Facultatif, V::Facultatif, PR::PR8, true},
    {V::Facultatif, V::Souhaite, V::Souhaite, PR::PR8, false},
    {V::Facultatif, V::Indispensable, V::Indispensable, PR::PR5, false},
    {V::Facultatif, V::PasRencontre, V::PasRencontre, PR::PR8, true},
    {V::Souhaite, V::Facultatif, V::Souhaite, PR::PR7, false},
    {V::Souhaite, V::Souhaite, V::Souhaite, PR::PR6, false},
    {V::Souhaite, V::Indispensable, V::Indispensable, PR::PR3, false},
    {V::Souhaite, V::PasRencontre, V::PasRencontre, PR::PR8, true},
    {V::Indispensable, V::Facultatif, V::Indispensable, PR::PR4, false},
    {V::Indispensable, V::Souhaite, V::Indispensable, PR::PR2, false},
    {V::Indispensable, V::Indispensable, V::Indispensable, PR::PR1, false},
    {V::Indispensable, V::PasRencontre, V::PasRencontre, PR::PR8, true},
    {V::PasRencontre, V::Facultatif, V::PasRencontre, PR::PR8, true},
    {V::PasRencontre, V::Souhaite, V::PasRencontre, PR::PR8, true},
    {V::PasRencontre, V::Indispensable, V::PasRencontre, PR::PR8, true},
    {V::PasRencontre, V::PasRencontre, V::PasRencontre, PR::PR8, true},
};

TEST_F(Rencontres, WishAndPriorityOfEveryPairOfWishes) {
  const uint32_t numero = Rencontre(Eleve, R.ProfesseurVide);
  auto* table = B->FRencontre;
  for (const CasVoeux& c : TousLesVoeux) {
    SCOPED_TRACE(testing::Message() << "teacher " << static_cast<int>(c.professeur) << ", pupil "
                                    << static_cast<int>(c.eleve));
    TypeRencontre r = table->Get(numero);
    r.VoeuProfesseur = c.professeur;
    r.VoeuEleve = c.eleve;
    table->ModifierCS(numero, r);
    EXPECT_EQ(table->VoeuDe(numero), c.voeu);
    EXPECT_EQ(table->Priorite(numero), c.priorite);
    EXPECT_EQ(table->EstFacultative(numero), c.facultative);
  }
}

TEST_F(Rencontres, WishesOfAMissingMeetingRaise) {
  const uint32_t absente = Rencontre(Eleve, R.ProfesseurVide) + 1;
  EXPECT_THROW(B->FRencontre->Priorite(absente), EExceptionArticleInexistant);
  EXPECT_THROW(B->FRencontre->VoeuDe(absente), EExceptionArticleInexistant);
  EXPECT_THROW(B->FRencontre->EstFacultative(absente), EExceptionArticleInexistant);
  EXPECT_FALSE(B->FRencontre->RencontreNumeroHorsSession(absente, 1020, 1140));
  EXPECT_FALSE(B->FRencontre->LaRencontreNumeroEstAChevalSur2HeuresPleines(absente));
}

struct CasCheval {
  uint32_t place, duree;
  bool aCheval;
};

TEST_F(Rencontres, StraddlingTwoFullHours) {
  for (const CasCheval c : {CasCheval{1075, 10, true},
                            {1070, 10, false},
                            {1080, 60, false},
                            {1080, 61, true},
                            {1439, 2, true},
                            {PlaceRencontreAucune, 10, false},
                            // Without a place nothing straddles, however long the meeting.
                            {PlaceRencontreAucune, 120, false}}) {
    SCOPED_TRACE(testing::Message() << c.place << " lasting " << c.duree);
    EXPECT_EQ(B->FRencontre->LaRencontreNumeroEstAChevalSur2HeuresPleines(Placee(EC::Pose, c.place, c.duree)),
              c.aCheval);
  }
}

struct CasHorsSession {
  EC etat;
  uint32_t place, duree;
  bool dehors;
};

TEST_F(Rencontres, OutsideASessionFrom1020To1140) {
  for (const CasHorsSession c : {CasHorsSession{EC::Pose, 1135, 5, false},
                                 {EC::Pose, 1135, 10, true},
                                 {EC::Impose, 1020, 120, false},
                                 {EC::Impose, 1019, 5, true},
                                 {EC::APoser, PlaceRencontreAucune, 5, false},
                                 {EC::APoser, 1000, 5, false},
                                 {EC::EnEchec, 1135, 10, false},
                                 // An end beyond the 32-bit range does not wrap back inside.
                                 {EC::Pose, 1100, 0xFFFFFFFFu, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.etat) << " at " << c.place << " lasting " << c.duree);
    EXPECT_EQ(B->FRencontre->RencontreNumeroHorsSession(Placee(c.etat, c.place, c.duree), 1020, 1140), c.dehors);
  }
}

TEST_F(Rencontres, ANewMeetingNeedsItsSessionAndPupil) {
  TypeRencontre r;
  B->FRencontre->InitialiserArticle(r);
  EXPECT_EQ(r.Place, 1440u);
  EXPECT_EQ(r.MeilleurePlace, 1440u);
  EXPECT_EQ(r.Etat, EC::APoser);
  EXPECT_EQ(r.Duree, 5u);
  EXPECT_EQ(r.NumeroClasse, R.ClasseVide);
  EXPECT_EQ(r.NumeroProfesseur, R.ProfesseurVide);
  EXPECT_EQ(r.NumeroMatiere, A.MatiereVide);
  EXPECT_TRUE(r.EstExtraite && r.EstIndispensable);
  EXPECT_FALSE(r.CreationManuelle || r.MatiereModifieeParUtilisateur);
  EXPECT_EQ(r.VoeuProfesseur, V::Souhaite);
  EXPECT_EQ(r.VoeuEleve, V::Souhaite);
  EXPECT_THROW(B->FRencontre->CreerCS(r), EExceptionReferencementInvalide);
  r.NumeroSessionRencontre = Session;
  EXPECT_THROW(B->FRencontre->CreerCS(r), EExceptionReferencementInvalide);
  r.NumeroEleve = Eleve;
  EXPECT_NE(B->FRencontre->CreerCS(r), 0u);
  EXPECT_EQ(B->FRencontre->NombreVoulues(), 1u);
}

TEST_F(Rencontres, OrdersOfASessionsMeetings) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  auto etat = [](EC AEtat, bool AExtraite, int32_t ANonUrgence) {
    return [=](TypeRencontre& r) {
      r.Etat = AEtat;
      r.EstExtraite = AExtraite;
      r.NonUrgence = ANonUrgence;
      r.EstIndispensable = AExtraite;
    };
  };
  const uint32_t aPoser = Rencontre(Eleve, prof, etat(EC::APoser, true, 0));
  const uint32_t echecNonExtrait = Rencontre(Eleve, prof, etat(EC::EnEchec, false, -50));
  const uint32_t echec5 = Rencontre(Eleve, prof, etat(EC::EnEchec, true, 5));
  const uint32_t pose = Rencontre(Eleve, prof, etat(EC::Pose, true, 0));
  const uint32_t echecMoins3 = Rencontre(Eleve, prof, etat(EC::EnEchec, true, -3));
  const uint32_t ailleurs = Rencontre(Eleve, prof, etat(EC::EnEchec, true, -9), F.Creer("TXiSessionRencontre"));
  auto* table = B->FRencontre;

  EXPECT_EQ(table->NumerosArticlesEnEchecAResoudrePourSession(Session), (TCardinalDynArray{echecMoins3, echec5}));
  EXPECT_EQ(table->NumerosArticlesDeSessionRencontreNumero(Session),
            (TCardinalDynArray{echecMoins3, echec5, pose, aPoser, echecNonExtrait}));
  EXPECT_EQ(table->NumerosArticlesAPlacerPourSession(Session, false),
            (TCardinalDynArray{aPoser, echecNonExtrait, echec5, echecMoins3}));
  EXPECT_EQ(table->NumerosArticlesAPlacerPourSession(Session, true), (TCardinalDynArray{aPoser, echec5, echecMoins3}));
  EXPECT_EQ(table->NombreVoulues(), 5u);
  EXPECT_EQ(table->NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(prof, Session).size(), 5u);
  EXPECT_EQ(table->NumerosArticlesDeProfesseurNumero(prof).back(), ailleurs);
}

TEST_F(Rencontres, MeetingsOfAPupilInASessionWithOrWithoutTheTeacher) {
  const uint32_t prof2 = ArticleNumero("TXiProfesseur", 6), prof1 = F.Creer("TXiProfesseur");
  const uint32_t avec1 = Rencontre(Eleve, prof1), avec2 = Rencontre(Eleve, prof2), encore1 = Rencontre(Eleve, prof1);
  Rencontre(F.Creer("TXiEleve"), prof1);
  auto* table = B->FRencontre;
  EXPECT_EQ(table->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(Session, Eleve, prof1),
            (TCardinalDynArray{avec1, encore1}));
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroDeSessionNumero(Eleve, Session),
            (TCardinalDynArray{avec2, avec1, encore1}));
}

// --- Sessions ---

struct CasJour {
  const char* cas;
  TDateTime maintenant, premiere, derniere, jour;
};

TEST_F(Rencontres, ANewSessionsDayIsTodayBroughtWithinTheYear) {
  const TDateTime sept = EncoderDate(2026, 9, 1), juin = EncoderDate(2027, 6, 30);
  const TDateTime dec = EncoderDate(2026, 12, 14), aout = EncoderDate(2026, 8, 20), juil = EncoderDate(2027, 7, 14);
  const CasJour cas[] = {
      {"inside, time of day dropped", dec + 0.75, sept, juin, dec},
      {"before the year", aout + 0.25, sept, juin, sept},
      {"after the year", juil, sept, juin, juin},
      // The last-date test comes first: with the first date after the last one, the first date wins.
      {"first date after last date", dec, juin, sept, juin},
  };
  const uint32_t periode = F.Creer("TXiPeriodeCalendrier");
  B->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(periode);
  for (const CasJour& c : cas) {
    SCOPED_TRACE(c.cas);
    TParametresAnneeEssai annee(c.premiere, c.derniere);
    B->FSessionRencontre->FParametresAnnee = &annee;
    B->FSessionRencontre->SetHorloge([&] { return c.maintenant; });
    TypeSessionRencontre s;
    B->FSessionRencontre->InitialiserArticle(s);
    EXPECT_EQ(s.Jour, c.jour);
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 120u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
    EXPECT_EQ(s.NumeroPeriodeCalendrier, periode);
    EXPECT_EQ(s.DureeInterRencontresProfesseurs + s.DureeInterRencontresResponsables, 0u);
    EXPECT_FALSE(s.DoublerDureeRencontreParDefaut);
    B->FSessionRencontre->FParametresAnnee = nullptr;
  }
}

// --- Availabilities ---

TEST_F(Rencontres, AvailabilitiesOfOneNumberInTwoGenres) {
  const uint32_t sept = ArticleNumero("TXiProfesseur", 7);
  ArticleNumero("TXiResponsable", 7);
  const uint32_t autreSession = F.Creer("TXiSessionRencontre");
  auto dispo = [&](uint32_t ASession, GR AGenre, uint32_t AElement) {
    TypeDisponibiliteRencontre d;
    B->FDisponibiliteRencontre->InitialiserArticle(d);
    d.NumeroSessionRencontre = ASession;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    AffecterMinuteIndisponible(d.Indisponibilites, 1030, true);
    return B->FDisponibiliteRencontre->CreerCS(d);
  };
  auto* table = B->FDisponibiliteRencontre;
  const uint32_t prof = dispo(autreSession, GR::GR_Professeur, sept);
  const uint32_t resp = dispo(Session, GR::GR_Responsable, sept);
  const uint32_t profIci = dispo(Session, GR::GR_Professeur, sept);
  EXPECT_EQ(dispo(Session, GR::GR_Professeur, sept), 0u);  // once per session, genre and element
  // GR_Aucun has no table: its element is not checked.
  EXPECT_NE(dispo(Session, GR::GR_Aucun, 999), 0u);

  EXPECT_EQ(table->NumerosArticlesDElementNumero(sept), (TCardinalDynArray{prof, resp, profIci}));
  // By session: the later session's record last, though made first.
  EXPECT_EQ(table->NumerosArticlesDElementNumeroEtGenre(sept, GR::GR_Professeur), (TCardinalDynArray{profIci, prof}));
  EXPECT_EQ(table->NumerosArticlesDElementNumeroEtGenre(sept, GR::GR_Responsable), (TCardinalDynArray{resp}));
  EXPECT_EQ(table->NumeroArticleParSessionEtElement(Session, GR::GR_Responsable, sept), resp);
  EXPECT_EQ(table->NumeroArticleParSessionEtElement(autreSession, GR::GR_Responsable, sept), 0u);
  EXPECT_TRUE(MinuteIndisponible(table->Get(resp).Indisponibilites, 1030));
}

// --- Links ---

TEST_F(Rencontres, ClassesInvitedToSessions) {
  const uint32_t classe = F.Creer("TXiClasse"), autreSession = F.Creer("TXiSessionRencontre");
  auto inviter = [&](uint32_t AClasse, uint32_t ASession) {
    TypeRelationClasseSessionRencontre r{};
    r.NumeroClasse = AClasse;
    r.NumeroSession = ASession;
    return B->FRelationClasseSessionRencontre->CreerCS(r);
  };
  auto* table = B->FRelationClasseSessionRencontre;
  EXPECT_NE(inviter(classe, autreSession), 0u);
  EXPECT_EQ(inviter(classe, autreSession), 0u);
  EXPECT_FALSE(table->LaClasseNumeroEstLieeALaSessionNumero(classe, Session));
  EXPECT_TRUE(table->LaClasseNumeroEstLieeALaSessionNumero(classe, autreSession));
  inviter(R.ClasseVide, autreSession);
  EXPECT_EQ(table->NumerosClassesDeSessionNumero(autreSession),
            (TCardinalDynArray{std::min(classe, R.ClasseVide), std::max(classe, R.ClasseVide)}));
  EXPECT_EQ(table->NumerosSessionsDeClasseNumero(classe), (TCardinalDynArray{autreSession}));
}

class RencontresEtResponsables : public Rencontres {
 protected:
  uint32_t Assister(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable r;
    B->FRelationRencontreResponsable->InitialiserArticle(r);
    r.NumeroRencontre = ARencontre;
    r.NumeroResponsable = AResponsable;
    return B->FRelationRencontreResponsable->CreerCS(r);
  }
};

TEST_F(RencontresEtResponsables, ResponsiblesOfAMeeting) {
  const uint32_t r12 = ArticleNumero("TXiResponsable", 12), r4 = 4, r5 = 5;
  const uint32_t rencontre = Rencontre(Eleve, R.ProfesseurVide);
  Assister(rencontre, r12);
  Assister(rencontre, r4);
  EXPECT_EQ(Assister(rencontre, r4), 0u);  // once per meeting
  auto* table = B->FRelationRencontreResponsable;
  EXPECT_EQ(table->NumerosResponsablesDeRencontreNumero(rencontre), (TCardinalDynArray{r4, r12}));
  EXPECT_TRUE(table->LaRencontreNumeroALeResponsableNumero(rencontre, r4));
  EXPECT_FALSE(table->LaRencontreNumeroALeResponsableNumero(rencontre, r5));
  EXPECT_NE(table->NumeroArticleDeRencontreEtResponsable(rencontre, r12), 0u);
}

TEST_F(RencontresEtResponsables, TheResponsiblesMeetingForAPupilAndATeacher) {
  const uint32_t parent = F.Creer("TXiResponsable");
  const uint32_t profBas = F.Creer("TXiProfesseur"), profHaut = F.Creer("TXiProfesseur");
  const uint32_t frere = F.Creer("TXiEleve"), autreSession = F.Creer("TXiSessionRencontre");
  // The meeting with the higher-numbered teacher is made first: the order is the teacher's, not the
  // meeting's.
  const uint32_t avecHaut = Rencontre(Eleve, profHaut), avecBas = Rencontre(Eleve, profBas);
  const uint32_t duFrere = Rencontre(frere, profBas), ailleurs = Rencontre(Eleve, profBas, {}, autreSession);
  auto* table = B->FRelationRencontreResponsable;

  // The pupil has meetings with the teacher, but the responsible attends none of them.
  Assister(duFrere, parent);
  EXPECT_EQ(table->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(Session, parent, profBas, Eleve), 0u);
  EXPECT_EQ(table->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(Session, parent, 0, Eleve), 0u);
  EXPECT_FALSE(
      table->LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(Session, parent, profBas, Eleve));

  // Teacher 0: every teacher, the lowest-numbered one that the responsible attends first.
  Assister(avecHaut, parent);
  EXPECT_EQ(table->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(Session, parent, 0, Eleve), avecHaut);
  Assister(avecBas, parent);
  EXPECT_EQ(table->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(Session, parent, 0, Eleve), avecBas);
  EXPECT_EQ(table->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(Session, parent, profHaut, Eleve),
            avecHaut);
  EXPECT_TRUE(
      table->LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(Session, parent, profBas, Eleve));

  Assister(ailleurs, parent);
  EXPECT_EQ(table->NumerosRencontresDeResponsableEtSessionRencontre(parent, Session),
            (TCardinalDynArray{avecHaut, avecBas, duFrere}));
  EXPECT_EQ(table->NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(parent, Eleve, Session),
            (TCardinalDynArray{avecHaut, avecBas}));
  EXPECT_TRUE(table->IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(profBas, parent, autreSession));
  EXPECT_FALSE(table->IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(profHaut, parent, autreSession));
  EXPECT_EQ(table->NumerosRencontresDeResponsableNumero(parent),
            (TCardinalDynArray{avecHaut, avecBas, duFrere, ailleurs}));
}

TEST_F(Rencontres, RoomsOfTeachersInASession) {
  const uint32_t salleVide = F.Creer("TXiSalle");
  B->FSalle->SetNumeroArticleVide(salleVide);
  auto* table = B->FRelationSessionRencontreProfSalle;
  TypeRelationSessionRencontreProfSalle r;
  table->InitialiserArticle(r);
  EXPECT_EQ(r.NumeroProfesseur, R.ProfesseurVide);
  EXPECT_EQ(r.NumeroSalle, salleVide);
  EXPECT_THROW(table->CreerCS(r), EExceptionReferencementInvalide);  // no session
  r.NumeroSessionRencontre = Session;
  const uint32_t vide = table->CreerCS(r);
  EXPECT_NE(vide, 0u);

  const uint32_t prof = F.Creer("TXiProfesseur"), salle2 = F.Creer("TXiSalle");
  r.NumeroProfesseur = prof;
  r.NumeroSalle = salle2;
  const uint32_t deuxieme = table->CreerCS(r);
  r.NumeroSalle = salleVide;
  const uint32_t premiere = table->CreerCS(r);
  EXPECT_NE(premiere, 0u);
  EXPECT_NE(deuxieme, 0u);
  EXPECT_EQ(table->CreerCS(r), 0u);  // the same teacher, session and room twice
  EXPECT_EQ(table->NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(Session, prof),
            (TCardinalDynArray{premiere, deuxieme}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
