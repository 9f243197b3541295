// The checks of the timetable tables from the council participants' unavailabilities to the room group
// priorities: their lists in the tree's verifiers, every reference row broken in one article, the genre
// tables (pupils and guardians among the resources, the council participants, values beyond their
// enumerations), the participants' places and duplicates, the holidays' dates and the manual cancellations
// under them, the absence reasons' class status, the class parts' default class, partition, generation and
// generation value, the placement preferences' genres, the room group priorities' groups, and the single
// checks run by the load's steps.
#include "verify/catalogue_horaires_i_p.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;
using GP = TypeGenreParticipantConseil;
using GA = TypeGenreGenerationAutomatiquePartie;

// Fixture shared by the tests below. GoogleTest builds a new instance for each TEST_F, so the
// session, the teacher and the class start afresh each time. The members are initialised in the
// order they are written, once the base class is ready. The helpers below use them as default
// references, so that a row under test is wrong only where its test makes it wrong.
struct CatalogueHorairesIP : test::BaseHorairesEssai {
  // A session of 8 places.
  uint32_t Session = Article(*B().FSessionConseil, [](TypeSessionConseil& s) { s.PlacesDansSession = 8; });
  // Default participant of Indispo, and the valid number given to resource rows whose genre is the
  // teacher's.
  uint32_t Prof = F.Creer("TXiProfesseur");
  // Inserts one unavailability and returns its number. A 0 for the participant or the session
  // means the fixture's own teacher or session, so this helper can't build a row holding 0 in
  // those fields. Both places belong to the range: with the session of 8 places, the valid ones
  // run from 0 to 7.
  uint32_t Indispo(uint32_t ADebut, uint32_t AFin, uint32_t AParticipant = 0, GP AGenre = GP::pcProfesseur,
                   uint32_t ASession = 0) {
    return Article(*B().FIndisponibiliteParticipantConseil, [&](TypeIndisponibiliteParticipantConseil& i) {
      i.NumeroSession = ASession ? ASession : Session;
      i.GenreParticipant = AGenre;
      i.NumeroParticipant = AParticipant ? AParticipant : Prof;
      i.PlaceDebut = ADebut;
      i.PlaceFin = AFin;
    });
  }
  // Gives the whole outcome for one row as a single string, such as "2-7", or "absent" once it is
  // deleted. Existence is tested before Get, so the helper can be called on a row that a
  // correction may have removed.
  std::string Places(uint32_t ANumero) {
    if (!B().FIndisponibiliteParticipantConseil->Existe(ANumero)) return "absent";
    const TypeIndisponibiliteParticipantConseil i = B().FIndisponibiliteParticipantConseil->Get(ANumero);
    return std::to_string(i.PlaceDebut) + "-" + std::to_string(i.PlaceFin);
  }
  TDateTime Premiere() { return B().FParametresAnnee->PremiereDate(); }
  // Takes both dates as given, without checking them, so that holidays outside the year or with
  // their dates reversed can be stored. Callers write them as offsets in days from Premiere(),
  // since one unit of a TDateTime is one day.
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    return Article(*B().FJourFerie, [&](TypeJourFerie& f) {
      f.DateDebut = ADebut;
      f.DateFin = AFin;
    });
  }
  uint32_t Classe = F.Creer("TXiClasse");
  // Inserts a part that is valid by default: on the fixture's class, without partition, with
  // generation GAPAucun and value 0. AModifier runs last and can therefore override any of these
  // fields. The name is built from the table's counter, so that tests creating several parts need
  // not choose names.
  uint32_t Partie(const std::function<void(TypePartieDeClasse&)>& AModifier) {
    return Article(*B().FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = TypeChaineCourte16("P" + std::to_string(B().FPartieDeClasse->CompteurIdent() + 1));
      p.NumeroClasse = Classe;
      p.NumeroPartition = 0;
      p.NumeroDivisionGEP = 0;
      p.GenerationAutomatique = GA::GAPAucun;
      p.ValeurGeneration = 0;
      AModifier(p);
    });
  }
  // The lines of one check alone on one article, and whether the article is still there.
  template <class C>
  L Un(TXiClientServeur_* ATable, uint32_t ANumero, TypeOptionsVerification AOptions) {
    // The check is built on its own rather than taken from the table's list, so the lines of the
    // table's other checks can't mix with the result. Other rows of the table are not tested
    // either, unlike with Tous.
    return Seul(Creer<C>(nullptr), ATable, ANumero, AOptions);
  }
};

// Compares the names and the order of the checks of each table. The order counts because a check
// that deletes a row keeps the following ones from seeing it, as the holiday cases further down
// show. An empty list states that the table has no check at all.
TEST_F(CatalogueHorairesIP, ListesDansLOrdreDesVerifications) {
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FIndisponibiliteParticipantConseil,
       {"NumeroSession", "TVerificateurParticipantDIndisponibiliteParticipantConseil",
        "TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil",
        "TVerificateurPlacesDeIndisponibiliteParticipantConseil",
        "TVerificateurDoublonIndisponibiliteParticipantConseil"}},
      {B().FJourFerie,
       {"TVerificateurDateDebutDeJourFerie", "TVerificateurDateFinDeJourFerie",
        "TVerificateurDateDebutEtFinDeJourFerie", "TVerificateurPasDAmenagementsALaSemaineSousJourFerie"}},
      {B().FLibelleCours, {}},
      {B().FMEF, {"NumeroNiveau", "NumeroMEFGEP"}},
      {B().FModalite, {"NumeroModaliteGEP"}},
      {B().FModificationRessource, {"TVerificateurRessourceDeModificationRessource"}},
      {B().FMotifAbsenceRessource, {"TVerificateurStatutMotifDeMotifAbsence"}},
      {B().FPartieDeClasse,
       {"NumeroClasse", "NumeroPartition", "NumeroDivisionGEP", "TVerificateurClasseParDefautDePartieDeClasse",
        "TVerificateurClasseDePartitionDePartieDeClasse", "TVerificateurGenerationAutomatiqueDePartieDeClasse",
        "TVerificateurLiensSiEleveCommunDePartieDeClasse", "TVerificateurValeurGenerationDePartieDeClasse_Specifique"}},
      {B().FPartition, {"NumeroClasse"}},
      {B().FPeriodeNotation, {}},
      {B().FPoleDisciplinaire, {"NumeroCoordinateur"}},
      {B().FPonderation, {}},
      {B().FPrefsOptim, {"TVerificateurRessourceDePrefsOptim"}},
      {B().FPresidentConseil, {"NumeroCivilite", "NumeroCoordonnees"}},
      {B().FPrioriteRessourceGroupeDeSalles,
       {"NumeroGroupeDeSalles", "TVerificateurRessourceDePrioriteRessourceGroupeDeSalles",
        "TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles"}},
  };
  // The map is keyed by table pointer, so the tables come in address order, which changes nothing
  // as each is compared alone. A null table stops the test here, before ClassName() is called on
  // it.
  for (const auto& [table, checks] : attendus) {
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

// The expected 12 matches the plain reference fields in the lists of the test above: 1 for the
// unavailabilities, 2 for the MEF, 1 for the modality, 3 for the class parts, 1 for the partition,
// 1 for the pole, 2 for the chair and 1 for the priorities. The resource modifications add none,
// their resource being checked by a verifier of its own. Adding a reference to one of these tables
// changes this total.
TEST_F(CatalogueHorairesIP, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  EXPECT_EQ(
      EssayerReferencesCassees({B().FIndisponibiliteParticipantConseil, B().FMEF, B().FModalite,
                                B().FModificationRessource, B().FPartieDeClasse, B().FPartition, B().FPoleDisciplinaire,
                                B().FPresidentConseil, B().FPrioriteRessourceGroupeDeSalles}),
      12);
}

// The genre table of each value: a number of that table passes, another fails; a value beyond the enumeration
// has no table and fails whatever the number.
TEST_F(CatalogueHorairesIP, TablesDesGenres) {
  const uint32_t eleve = F.Creer("TXiEleve"), responsable = F.Creer("TXiResponsable");
  const uint32_t president = F.Creer("TXiPresidentConseil"), autre = F.Creer("TXiAutreParticipantConseil");
  const uint32_t salle = F.Creer("TXiSalle");
  struct Cas {
    const char* Nom;
    // Kept as a plain byte so that the same structure serves both genre enumerations, and so that
    // a value outside them, such as 9, can be written in the table of cases.
    uint8_t Genre;
    uint32_t Numero;
    bool Passe;
  };
  using GRX = TypeGenreRessourceEx;
  const Cas modifications[] = {
      {"pupil", static_cast<uint8_t>(GRX::greEleve), eleve, true},
      {"guardian", static_cast<uint8_t>(GRX::greResponsable), responsable, true},
      {"a pupil taken for a guardian", static_cast<uint8_t>(GRX::greResponsable), ValeurCassee, false},
      {"room", static_cast<uint8_t>(GRX::greSalle), salle, true},
      {"teacher", static_cast<uint8_t>(GRX::greProfesseur), Prof, true},
      {"beyond the enumeration", 9, Prof, false},
  };
  for (const Cas& c : modifications) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Article(*B().FModificationRessource, [&](TypeModificationRessource& m) {
      m.GenreRessource = static_cast<GRX>(c.Genre);
      m.NumeroRessource = c.Numero;
    });
    // Runs the table's whole list of checks, so a passing case proves that none of them speaks,
    // and a failing one that a single line is produced.
    EXPECT_EQ(Verifier(B().FModificationRessource, Sans),
              c.Passe ? L{} : L{Std("NumeroRessource incorrect", "TXiModificationRessource", n)});
    // Without correction a failing row stays in the table. Left there, it would add its line to
    // the result of each following case.
    B().FModificationRessource->DetruireArticle(n);
  }
  const Cas participants[] = {
      {"teacher", static_cast<uint8_t>(GP::pcProfesseur), Prof, true},
      {"chair", static_cast<uint8_t>(GP::pcPresident), president, true},
      {"pupil", static_cast<uint8_t>(GP::pcEleve), eleve, true},
      {"parent", static_cast<uint8_t>(GP::pcParentDEleve), responsable, true},
      {"other", static_cast<uint8_t>(GP::pcAutre), autre, true},
      {"a teacher taken for a pupil", static_cast<uint8_t>(GP::pcEleve), ValeurCassee, false},
  };
  for (const Cas& c : participants) {
    SCOPED_TRACE(c.Nom);
    // Places 1 to 2 fit in the session and the previous row has been deleted, so the places and
    // duplicate checks stay silent and the line can come only from the participant. The number
    // must not be 0, which Indispo would replace by the fixture's teacher.
    const uint32_t n = Indispo(1, 2, c.Numero, static_cast<GP>(c.Genre));
    EXPECT_EQ(Verifier(B().FIndisponibiliteParticipantConseil, Sans),
              c.Passe ? L{} : L{Std("NumeroParticipant incorrect", "TXiIndisponibiliteParticipantConseil", n)});
    B().FIndisponibiliteParticipantConseil->DetruireArticle(n);
  }
  // Beyond the enumeration: no table for the participant, the genre reported too; the correction deletes it.
  const uint32_t n = Indispo(1, 2, Prof, static_cast<GP>(5));
  // The snapshot is taken while row n exists and compared after its deletion, and it must still be
  // equal. It therefore tells nothing about the table named in the call: it shows that the
  // correction changed nothing elsewhere. The other tests use Images in the same way.
  const L autres = Images({B().FIndisponibiliteParticipantConseil});
  // The teacher's number is valid, but without a table for genre 5 it can't be found, hence two
  // lines for one cause, in the order of the list of checks. No correction is asked, so the row is
  // still there for the next call.
  EXPECT_EQ(Verifier(B().FIndisponibiliteParticipantConseil, Sans),
            (L{Std("NumeroParticipant incorrect", "TXiIndisponibiliteParticipantConseil", n),
               Num("GenreParticipant incorrect pour le IndisponibiliteParticipantConseil ", n)}));
  // Run alone, the genre check reports and deletes by itself. In the full list the participant
  // check comes before it.
  EXPECT_EQ(Un<TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil,
                                                                                 n, Avec),
            (L{Num("GenreParticipant incorrect pour le IndisponibiliteParticipantConseil ", n),
               Std(MsgSuppressionArticleEffectuee, "TXiIndisponibiliteParticipantConseil", n)}));
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(n));
  EXPECT_EQ(Images({B().FIndisponibiliteParticipantConseil}), autres);

  // Placement preferences: only teachers and classes are looked at.
  const uint32_t salleCassee = Article(*B().FPrefsOptim, [&](TypePrefsOptim& p) {
    p.GenreRessource = TypeGenreRessource::Salle;
    p.NumeroRessource = ValeurCassee;
  });
  const uint32_t profCasse = Article(*B().FPrefsOptim, [&](TypePrefsOptim& p) {
    p.GenreRessource = TypeGenreRessource::Professeur;
    p.NumeroRessource = ValeurCassee;
  });
  const uint32_t classeCassee = Article(*B().FPrefsOptim, [&](TypePrefsOptim& p) {
    p.GenreRessource = TypeGenreRessource::Classe;
    p.NumeroRessource = ValeurCassee;
  });
  // Rows are handled one after the other: the report of the teacher's row is followed by its
  // deletion before the class's row is tested. The room's row, though created first, gives no
  // line.
  EXPECT_EQ(Verifier(B().FPrefsOptim, Avec), (L{Std("NumeroRessource incorrect", "TXiPrefsOptim", profCasse),
                                                Std(MsgSuppressionArticleEffectuee, "TXiPrefsOptim", profCasse),
                                                Std("NumeroRessource incorrect", "TXiPrefsOptim", classeCassee),
                                                Std(MsgSuppressionArticleEffectuee, "TXiPrefsOptim", classeCassee)}));
  EXPECT_TRUE(B().FPrefsOptim->Existe(salleCassee));
}

// --- participants' unavailabilities ---

TEST_F(CatalogueHorairesIP, DebordementDeSession) {
  // The session has 8 places, numbered from 0, so the last one is 7 and an end at 9 overflows by
  // two.
  const uint32_t coupee = Indispo(2, 9);
  const L autres = Images({B().FIndisponibiliteParticipantConseil});
  const L debordement = {Num("Débordement de session dans IndisponibiliteParticipantConseil ", coupee)};
  EXPECT_EQ(Tous<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, Sans),
            debordement);
  EXPECT_EQ(Places(coupee), "2-9") << "no correction asked";
  // The correction brings the end back to the last place, 8 - 1 = 7, and keeps the start at 2. The
  // row then passes when tested again, which is why no second report follows.
  EXPECT_EQ(Tous<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, Avec),
            (L{debordement[0], Num("Correction PlaceFin pour IndisponibiliteParticipantConseil ", coupee)}));
  EXPECT_EQ(Places(coupee), "2-7");
  EXPECT_EQ(Images({B().FIndisponibiliteParticipantConseil}), autres);

  // Starting beyond the session: deleted at the first correction.
  const uint32_t audela = Indispo(9, 12);
  EXPECT_EQ(Tous<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, Avec),
            (L{Num("Débordement de session dans IndisponibiliteParticipantConseil ", audela),
               Num("Correction PlaceFin pour IndisponibiliteParticipantConseil ", audela)}));
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(audela));

  // A start after the end: left by the first correction, deleted by the second.
  const uint32_t inverse = Indispo(6, 3);
  EXPECT_EQ(Tous<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, Avec),
            (L{Num("Débordement de session dans IndisponibiliteParticipantConseil ", inverse),
               Num("Correction PlaceFin pour IndisponibiliteParticipantConseil ", inverse),
               Num("Débordement de session dans IndisponibiliteParticipantConseil ", inverse),
               "Suppression du IndisponibiliteParticipantConseil numero " + std::to_string(inverse)}));
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(inverse));
  EXPECT_EQ(Places(coupee), "2-7");
  EXPECT_EQ(Images({B().FIndisponibiliteParticipantConseil}), autres);
}

TEST_F(CatalogueHorairesIP, DoublonsFusionnesDepuisLArticleTeste) {
  // Ranges a and b share place 3, so they merge into [1, 5]. That result ends at 5 and c begins at
  // 6: two consecutive places without a shared one are not enough to merge.
  const uint32_t a = Indispo(1, 3), b = Indispo(3, 5), c = Indispo(6, 7);
  // Overlapping, but of another participant, genre or session.
  const uint32_t autreProf = Indispo(2, 4, F.Creer("TXiProfesseur"));
  const uint32_t autreGenre = Indispo(2, 4, F.Creer("TXiPresidentConseil"), GP::pcPresident);
  const uint32_t session = Article(*B().FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = TypeChaineCourte20("S2");
    s.PlacesDansSession = 8;
  });
  // Were both numbers the same, the row created next would belong to the fixture's session and
  // would be a true duplicate, so the test stops here rather than give a misleading result.
  ASSERT_NE(session, Session);
  // The 0 stands for the fixture's teacher, so this row differs from a and b by its session and
  // not by its participant.
  const uint32_t autreSession = Indispo(2, 4, 0, GP::pcProfesseur, session);
  const L autres = Images({B().FIndisponibiliteParticipantConseil});
  // The check runs from row a, so the line carries the number of a, although b is equally part of
  // the overlap.
  EXPECT_EQ(Un<TVerificateurDoublonIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, a, Sans),
            L{Num("Il existe des doublons pour la disponibilite de participant de session conseil ", a)});
  EXPECT_EQ(Un<TVerificateurDoublonIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, a, Avec),
            (L{Num("Il existe des doublons pour la disponibilite de participant de session conseil ", a),
               Num("Correction pour doublons dans IndisponibiliteParticipantConseil ", a)}));
  EXPECT_EQ(Places(a), "1-5");
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(b));
  EXPECT_EQ(Places(c), "6-7") << "neither overlapping nor touching";
  for (uint32_t n : {autreProf, autreGenre, autreSession}) EXPECT_EQ(Places(n), "2-4");
  EXPECT_EQ(Images({B().FIndisponibiliteParticipantConseil}), autres);

  // A merge that reaches one passed over before: [6, 7] then [4, 6] from [1, 5].
  const uint32_t d = Indispo(4, 6);
  EXPECT_EQ(Un<TVerificateurDoublonIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, a, Avec),
            (L{Num("Il existe des doublons pour la disponibilite de participant de session conseil ", a),
               Num("Correction pour doublons dans IndisponibiliteParticipantConseil ", a)}));
  EXPECT_EQ(Places(a), "1-7");
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(c));
  EXPECT_FALSE(B().FIndisponibiliteParticipantConseil->Existe(d));
}

TEST_F(CatalogueHorairesIP, DoublonsSansServiceSupprimesEnSecondePasse) {
  const uint32_t a = Indispo(1, 3);
  Indispo(2, 5);
  L lignes;
  // The lines are stored in a variable declared outside, since the check has to run inside the
  // callback, while the services are withdrawn.
  SansServices([&] {
    lignes = Un<TVerificateurDoublonIndisponibiliteParticipantConseil>(B().FIndisponibiliteParticipantConseil, a, Avec);
  });
  // The correction is announced but changes nothing, so the second test finds the same overlap and
  // tries to delete the row. That fails too without the service, hence the last line, and a keeps
  // its places.
  EXPECT_EQ(lignes,
            (L{Num("Il existe des doublons pour la disponibilite de participant de session conseil ", a),
               Num("Correction pour doublons dans IndisponibiliteParticipantConseil ", a),
               Num("Il existe des doublons pour la disponibilite de participant de session conseil ", a),
               "Suppression impossible pour le IndisponibiliteParticipantConseil numero " + std::to_string(a)}));
  EXPECT_EQ(Places(a), "1-3");
}

// --- holidays ---

TEST_F(CatalogueHorairesIP, JoursFeriesDansLAnneeScolaire) {
  // Debut and Fin are offsets in days from the first date of the year: 0 is the first day, 364 the
  // 365th and 365 the first one outside. Lignes is a function because the expected lines contain
  // the row's number, which is known only once the row is created.
  struct Cas {
    const char* Nom;
    double Debut, Fin;
    L (*Lignes)(uint32_t);
  };
  // In the second case start and end are both outside the year, yet only the start is reported:
  // the row is deleted at once, so the later checks have nothing left to test. The last case, 40
  // and 39, stays inside the year so that the order of the dates alone is wrong.
  const Cas cas[] = {
      {"first and last days of the 365", 0, 364, [](uint32_t) { return L{}; }},
      {"starting on the 366th day", 365, 365,
       [](uint32_t n) {
         return L{Num("DateDebut incorrect pour le JourFerie ", n),
                  Std(MsgSuppressionArticleEffectuee, "TXiJourFerie", n)};
       }},
      {"starting before the year", -1, 3,
       [](uint32_t n) {
         return L{Num("DateDebut incorrect pour le JourFerie ", n),
                  Std(MsgSuppressionArticleEffectuee, "TXiJourFerie", n)};
       }},
      {"ending on the 366th day", 300, 365,
       [](uint32_t n) {
         return L{Num("DateFin incorrect pour le JourFerie ", n),
                  Std(MsgSuppressionArticleEffectuee, "TXiJourFerie", n)};
       }},
      {"start after end", 40, 39,
       [](uint32_t n) {
         return L{Num("DateDebut > DateFin incorrect pour le JourFerie ", n),
                  Std(MsgSuppressionArticleEffectuee, "TXiJourFerie", n)};
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Ferie(Premiere() + c.Debut, Premiere() + c.Fin);
    const L autres = Images({B().FJourFerie});
    EXPECT_EQ(Verifier(B().FJourFerie, Avec), c.Lignes(n));
    // A case without lines expects its holiday to stay, and a case with lines expects it to be
    // deleted, so the table of cases needs no separate column for it.
    EXPECT_EQ(B().FJourFerie->Existe(n), c.Lignes(n).empty());
    EXPECT_EQ(Images({B().FJourFerie}), autres);
    // Removes the holiday that passed, so that each case is tested with its own row alone in the
    // table.
    if (B().FJourFerie->Existe(n)) B().FJourFerie->DetruireArticle(n);
  }
}

TEST_F(CatalogueHorairesIP, JoursFeriesUnitaireSArreteAuPremierEchec) {
  // The first row fails on its start, the second only on its end, since day 10 is inside the year
  // and day 400 is not. The third is right and must survive the three calls.
  const uint32_t debut = Ferie(Premiere() + 365, Premiere() + 400);
  const uint32_t fin = Ferie(Premiere() + 10, Premiere() + 400);
  const uint32_t juste = Ferie(Premiere() + 20, Premiere() + 22);
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  // A call returns false as soon as it has found a fault, even when it has corrected it, and a
  // check that failed keeps the next ones from running. The same call is therefore needed three
  // times: the first deletes debut, the second deletes fin, and the third finds nothing and
  // returns true.
  EXPECT_FALSE(VerifierJoursFeriesDansAnneeScolaire(B(), options.get()));
  EXPECT_FALSE(B().FJourFerie->Existe(debut));
  EXPECT_TRUE(B().FJourFerie->Existe(fin)) << "the end check does not run after a start that failed";
  EXPECT_FALSE(VerifierJoursFeriesDansAnneeScolaire(B(), options.get()));
  EXPECT_FALSE(B().FJourFerie->Existe(fin));
  EXPECT_TRUE(VerifierJoursFeriesDansAnneeScolaire(B(), options.get()));
  EXPECT_TRUE(B().FJourFerie->Existe(juste));
}

// The substitute service's double: a lifted cancellation taken out of its table (as the service does),
// each call noted.
class TSubstitutsEssai : public test::TServicesCoursEssai {
 public:
  // Building the object registers it as the service of this base, so it must be created before the
  // correction runs and kept alive until then.
  explicit TSubstitutsEssai(TBaseXiZYV& ABase) : FBase(ABase) { Enregistrer(&ABase); }
  void VerrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Deverrouiller"); }
  bool DesannulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                       bool ASupprimerSubstituts) override {
    // The note holds the course, the weeks, the genre of the cause as a number, the number of the
    // cause, and 1 or 0 for the removal of the substitutes. The expected "[11] 2 0 1" reads as
    // week 11, manual cause, cause number 0, substitutes removed.
    Appels.push_back("DesannulerCours " + std::to_string(ACours) + " " + ADomaine.ToString() + " " +
                     std::to_string(static_cast<uint32_t>(AGenre)) + " " + std::to_string(ACause) + " " +
                     (ASupprimerSubstituts ? "1" : "0"));
    // Rows are matched on the course and the cause alone. The weeks are noted but not applied, so
    // lifting week 11 of a cancellation running from 10 to 12 takes out the whole row.
    for (uint32_t n : FBase.FAnnulationCours->NumerosArticlesDeCoursNumero(ACours)) {
      const TypeAnnulationCours a = FBase.FAnnulationCours->Get(n);
      if (a.GenreCauseAnnulation == AGenre && a.NumeroCauseAnnulation == ACause)
        FBase.FAnnulationCours->DetruireArticle(n);
    }
    return true;
  }

 private:
  TBaseXiZYV& FBase;
};

TEST_F(CatalogueHorairesIP, AnnulationsManuellesSousUnJourFerieLevees) {
  // Week 11 (Monday 11 November), a holiday of two days.
  const uint32_t ferie = Ferie(test::TEcoleEssai::JourFerie, test::TEcoleEssai::JourFerie + 1);
  auto cours = [&] {
    // Courses running from week 1 to 30, so that the cancellations below, in weeks 10 to 21, all
    // fall on weeks where their course takes place.
    return Article(*B().FCours, [](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.DomaineCours = Semaines(1, 30);
    });
  };
  auto annulation = [&](uint32_t ACours, TypeGenreCauseAnnulation ACause, const TypeDomaine& ASemaines) {
    return Article(*B().FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = ACause;
      a.DomaineAnnulation = ASemaines;
    });
  };
  const uint32_t c1 = cours(), c2 = cours(), c3 = cours();
  // One course for each case: a manual cancellation covering week 11, another cause in week 11,
  // and a manual one in weeks that don't include it. Only the first meets both conditions, so a
  // check that forgot the cause or the week would show in the noted calls.
  const uint32_t manuelle = annulation(c1, TypeGenreCauseAnnulation::gcaManuelle, Semaines(10, 12));
  const uint32_t faitePlace = annulation(c2, TypeGenreCauseAnnulation::gcaPourFairePlace, Semaines(11, 11));
  const uint32_t ailleurs = annulation(c3, TypeGenreCauseAnnulation::gcaManuelle, Semaines(20, 21));
  TSubstitutsEssai substituts(B());
  const std::string texte = Num("Amenagements à la semaine sous le jour férié ", ferie);
  // Without correction the arrangement is reported, and the next line checks that the service was
  // not called at all.
  EXPECT_EQ(Tous<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>(B().FJourFerie, Sans), L{texte});
  EXPECT_TRUE(substituts.Appels.empty());
  const L autres = Images({B().FAnnulationCours});
  EXPECT_EQ(Tous<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>(B().FJourFerie, Avec),
            (L{texte, Num("Supression cours de subsitution et annulations sous le jour férié  ", ferie)}));
  // The cancellation runs from week 10 to 12, but the call asks for week 11 only. The lock and the
  // unlock must surround it, which the order of the notes proves.
  EXPECT_EQ(substituts.Appels,
            (L{"Verrouiller", "DesannulerCours " + std::to_string(c1) + " [11] 2 0 1", "Deverrouiller"}))
      << "the holiday's week only, other causes not looked at";
  EXPECT_FALSE(B().FAnnulationCours->Existe(manuelle));
  EXPECT_TRUE(B().FAnnulationCours->Existe(faitePlace));
  EXPECT_TRUE(B().FAnnulationCours->Existe(ailleurs));
  // Unlike the checks on its dates, this one corrects the cancellations and keeps the holiday.
  EXPECT_TRUE(B().FJourFerie->Existe(ferie));
  EXPECT_EQ(Images({B().FAnnulationCours}), autres);
}

// --- absence reasons ---

TEST_F(CatalogueHorairesIP, StatutDeClasseDonneAuxGroupesEtAuxParties) {
  using S = TypeStatutMotif;
  using G = TypeGenreRessource;
  auto motif = [&](S AClasse, S AGroupe, S APartie) {
    return Article(*B().FMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) {
      m.Libelle = TypeChaineCourte25("M" + std::to_string(B().FMotifAbsenceRessource->CompteurIdent() + 1));
      m.StatutMotif[G::Classe] = AClasse;
      m.StatutMotif[G::Groupe] = AGroupe;
      m.StatutMotif[G::PartieDivision] = APartie;
    });
  };
  // Without a status for the class, nothing is asked of groups and parts. The next reason passes
  // as well, with three different statuses: what counts is that the group and the part have one,
  // not that it equals the class's.
  motif(S::SMAucun, S::SMAucun, S::SMAucun);
  motif(S::Personnel, S::Administratif, S::Accompagnateur);
  const uint32_t sansGroupe = motif(S::Administratif, S::SMAucun, S::Administratif);
  const std::string texte = "StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource ";
  const L autres = Images({B().FMotifAbsenceRessource});
  EXPECT_EQ(Verifier(B().FMotifAbsenceRessource, Sans), L{texte + std::to_string(sansGroupe)});
  // The correction copies the class's status to the group and to the part, and the reason then
  // passes, so no second report follows.
  EXPECT_EQ(Verifier(B().FMotifAbsenceRessource, Avec),
            (L{texte + std::to_string(sansGroupe),
               "Affectation aux parties et groupes du StatutMotif de Classe " + std::to_string(sansGroupe)}));
  const TypeMotifAbsenceRessource corrige = B().FMotifAbsenceRessource->Get(sansGroupe);
  EXPECT_EQ(corrige.StatutMotif[G::Groupe], S::Administratif);
  EXPECT_EQ(corrige.StatutMotif[G::PartieDivision], S::Administratif);
  EXPECT_EQ(Images({B().FMotifAbsenceRessource}), autres);

  // The service refusing: the second pass stops without deleting the reason.
  const uint32_t refuse = motif(S::Personnel, S::Personnel, S::SMAucun);
  L lignes;
  SansServices([&] { lignes = Verifier(B().FMotifAbsenceRessource, Avec); });
  EXPECT_EQ(lignes, (L{texte + std::to_string(refuse),
                       "Affectation aux parties et groupes du StatutMotif de Classe " + std::to_string(refuse),
                       texte + std::to_string(refuse)}));
  EXPECT_TRUE(B().FMotifAbsenceRessource->Existe(refuse));
}

// --- class parts ---

TEST_F(CatalogueHorairesIP, RegleDeGeneration) {
  const uint32_t matiere = F.Creer("TXiMatiere");
  struct Cas {
    GA Genre;
    uint32_t Valeur;
    bool Passe;
  };
  // GAPAucun and GAPAutre go with the value 0 only, and GAPMatiere needs the number of an existing
  // subject. For GAPDedoublement the values 1 and 2 pass while 0 and 3 fail. A generation outside
  // the enumeration fails even with the value 0.
  const Cas cas[] = {
      {GA::GAPAucun, 0, true},         {GA::GAPAucun, 1, false},         {GA::GAPAutre, 0, true},
      {GA::GAPAutre, 2, false},        {GA::GAPMatiere, matiere, true},  {GA::GAPMatiere, ValeurCassee, false},
      {GA::GAPMatiere, 0, false},      {GA::GAPDedoublement, 1, true},   {GA::GAPDedoublement, 2, true},
      {GA::GAPDedoublement, 3, false}, {GA::GAPDedoublement, 0, false},  {GA::GAPUnTiersDeuxTiers, 2, true},
      {GA::GAPFillesGarcons, 1, true}, {GA::GAPFillesGarcons, 3, false}, {static_cast<GA>(6), 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Genre)) + " " + std::to_string(c.Valeur));
    const uint32_t n = Partie([&](TypePartieDeClasse& p) {
      p.GenerationAutomatique = c.Genre;
      p.ValeurGeneration = c.Valeur;
    });
    EXPECT_EQ(Un<TVerificateurGenerationAutomatiqueDePartieDeClasse>(B().FPartieDeClasse, n, Sans),
              c.Passe ? L{} : L{Num("GenerationAutomatique incorrect pour la PartieDeClasse ", n)});
    // Each case removes its part, so the snapshot taken later and the corrected part are not mixed
    // with leftovers of the loop.
    B().FPartieDeClasse->DetruireArticle(n);
  }
  // A split part of value 3: the default generation through the service.
  const uint32_t n = Partie([](TypePartieDeClasse& p) {
    p.GenerationAutomatique = GA::GAPDedoublement;
    p.ValeurGeneration = 3;
  });
  const L autres = Images({B().FPartieDeClasse});
  // Both fields have to be reset together: GAPAucun with the old value 3 would break the rule
  // again, as the case of GAPAucun with 1 shows. The part itself is kept.
  EXPECT_EQ(Un<TVerificateurGenerationAutomatiqueDePartieDeClasse>(B().FPartieDeClasse, n, Avec),
            (L{Num("GenerationAutomatique incorrect pour la PartieDeClasse ", n),
               Num("Affectation generationAutomatique par defaut pour la PartieDeClasse ", n)}));
  const TypePartieDeClasse p = B().FPartieDeClasse->Get(n);
  EXPECT_EQ(p.GenerationAutomatique, GA::GAPAucun);
  EXPECT_EQ(p.ValeurGeneration, 0u);
  EXPECT_EQ(Images({B().FPartieDeClasse}), autres);
}

TEST_F(CatalogueHorairesIP, ValeurDeGenerationParMatiere) {
  const uint32_t matiere = F.Creer("TXiMatiere");
  const uint32_t bonne = Partie([&](TypePartieDeClasse& p) {
    p.GenerationAutomatique = GA::GAPMatiere;
    p.ValeurGeneration = matiere;
  });
  const uint32_t cassee = Partie([&](TypePartieDeClasse& p) {
    p.GenerationAutomatique = GA::GAPMatiere;
    p.ValeurGeneration = ValeurCassee;
  });
  // Another generation is not looked at by this check.
  Partie([](TypePartieDeClasse& p) {
    // This value would fail the generation rule of the test above. Its silence here shows that the
    // present check reads the value as a subject number for GAPMatiere alone.
    p.GenerationAutomatique = GA::GAPDedoublement;
    p.ValeurGeneration = ValeurCassee;
  });
  // The faulty part is modified, not deleted: it loses its broken subject and becomes GAPAucun
  // with 0, a pair that the generation rule accepts.
  EXPECT_EQ(Tous<TVerificateurValeurGenerationDePartieDeClasse_Specifique>(B().FPartieDeClasse, Avec),
            (L{Std("ValeurGeneration incorrect", "TXiPartieDeClasse", cassee),
               Std(MsgModificationArticleEffectuee, "TXiPartieDeClasse", cassee)}));
  EXPECT_EQ(B().FPartieDeClasse->Get(cassee).GenerationAutomatique, GA::GAPAucun);
  EXPECT_EQ(B().FPartieDeClasse->Get(cassee).ValeurGeneration, 0u);
  EXPECT_EQ(B().FPartieDeClasse->Get(bonne).ValeurGeneration, matiere);
}

TEST_F(CatalogueHorairesIP, ClasseParDefautEtClasseDeLaPartition) {
  const uint32_t vide = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16(""); });
  // Declares this class as the table's empty article, the one the check compares a part's class
  // with. Both parts below refer to it: nommee, which keeps the name generated by the helper, is
  // deleted, while sansNom, whose name is overwritten, stays.
  B().FClasse->SetNumeroArticleVide(vide);
  const uint32_t sansNom = Partie([&](TypePartieDeClasse& p) {
    p.NumeroClasse = vide;
    p.Nom = TypeChaineCourte16("");
  });
  const uint32_t nommee = Partie([&](TypePartieDeClasse& p) { p.NumeroClasse = vide; });
  EXPECT_EQ(Tous<TVerificateurClasseParDefautDePartieDeClasse>(B().FPartieDeClasse, Avec),
            (L{Num("NumeroClasse incorrect pour la PartieDeClasse ", nommee),
               Std(MsgSuppressionArticleEffectuee, "TXiPartieDeClasse", nommee)}));
  EXPECT_TRUE(B().FPartieDeClasse->Existe(sansNom));
  EXPECT_FALSE(B().FPartieDeClasse->Existe(nommee));

  const uint32_t autreClasse = F.Creer("TXiClasse");
  const uint32_t partition = Article(*B().FPartition, [&](TypePartition& p) { p.NumeroClasse = autreClasse; });
  // The part belongs to the fixture's class and its partition to another one. The reference itself
  // is valid; it is the two classes that disagree.
  const uint32_t mal = Partie([&](TypePartieDeClasse& p) { p.NumeroPartition = partition; });
  const L autres = Images({B().FPartieDeClasse});
  EXPECT_EQ(Un<TVerificateurClasseDePartitionDePartieDeClasse>(B().FPartieDeClasse, mal, Avec),
            (L{Num("NumeroPartition incorrect pour la PartieDeClasse ", mal),
               Num("Affectation classe de la partition pour la PartieDeClasse ", mal)}));
  // The partition decides: the part takes its class, and the snapshot compared next shows that the
  // partition was left as it was.
  EXPECT_EQ(B().FPartieDeClasse->Get(mal).NumeroClasse, autreClasse);
  EXPECT_EQ(Images({B().FPartieDeClasse}), autres);
}

// Two sister parts N and P sharing a pupil, a third Q sharing none; the parts' links as the test gives them.
struct LiensSiEleveCommun : CatalogueHorairesIP {
  uint32_t X = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("X"); });
  // These initialisers call Nommee, which reads X, so X must stay declared before them. All three
  // parts are in that one class, and the numbers follow the order of creation, which the tests on
  // the order of the lines rely on.
  uint32_t N = Nommee("N"), P = Nommee("P"), Q = Nommee("Q");
  // Inside this fixture the member Seul hides the function of the same name. Un still works,
  // because it is defined in the parent structure, where the name means the function.
  uint32_t Commun = F.Creer("TXiEleve"), Seul = F.Creer("TXiEleve");
  LiensSiEleveCommun() {
    Inscrire(N, Commun);
    Inscrire(P, Commun);
    Inscrire(Q, Seul);
    // The check speaks only while this setting is on. The test that turns it off again expects no
    // line, although N and P still share a pupil.
    B().FParametresConfiguration->SetGestionParEleves(true);
  }
  uint32_t Nommee(const std::string& ANom) {
    return Partie([&](TypePartieDeClasse& p) {
      p.Nom = TypeChaineCourte16(ANom);
      p.NumeroClasse = X;
    });
  }
  void Inscrire(uint32_t APartie, uint32_t AEleve) {
    Article(*B().FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::PartieDivision;
      r.NumeroRessource = APartie;
      r.NumeroEleve = AEleve;
    });
  }
  // "obligatory" or "free" for a link, "none" without one.
  std::string Lien(uint32_t A1, uint32_t A2) {
    // The search has a direction: the link from A1 to A2 and the one from A2 to A1 are two
    // different rows, and 0 means that there is none in the direction asked.
    const uint32_t l = B().FRelationPartiesDeClasse->NumeroDePartie1Et2(A1, A2);
    if (l == 0) return "none";
    return B().FRelationPartiesDeClasse->Get(l).Obligatoire ? "obligatory" : "free";
  }
  static std::string Ligne(const char* A1, const char* A2) {
    return std::string("Les parties ") + A1 + " et " + A2 + " n'ont pas de lien obligatoire et des élèves en communs";
  }
};

TEST_F(LiensSiEleveCommun, SeulementDansLeSensDeLaPartieTestee) {
  // Gives P its obligatory link to N and leaves N without one towards P, so of the two parts
  // sharing a pupil only N is at fault.
  LienParties(P, N, true, true);
  EXPECT_EQ(Tous<TVerificateurLiensSiEleveCommunDePartieDeClasse>(B().FPartieDeClasse, Sans), L{Ligne("N", "P")})
      << "the link P to N does not count for N; P is linked to N";
  const L autres = Images({B().FRelationPartiesDeClasse});
  TCardinalDynArray concernees;
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  // Returns false although the fault has been corrected, and adds the parts at fault to the array.
  // P is not in it, since its own link was already right.
  EXPECT_FALSE(VerifierLiensSiEleveCommunEntreParties(B(), options.get(), &concernees));
  EXPECT_EQ(concernees, TCardinalDynArray{N});
  EXPECT_EQ(Lien(N, P), "obligatory");
  EXPECT_EQ(Lien(P, N), "obligatory");
  // Q is in the same class but shares no pupil with N, so the correction must not create a link
  // between them.
  EXPECT_EQ(Lien(N, Q), "none");
  EXPECT_EQ(Images({B().FRelationPartiesDeClasse}), autres);
  EXPECT_TRUE(Tous<TVerificateurLiensSiEleveCommunDePartieDeClasse>(B().FPartieDeClasse, Sans).empty());
}

TEST_F(LiensSiEleveCommun, LienLibreRendusObligatoiresDansLesDeuxSens) {
  // A link that exists without being obligatory is reported with the same line as a missing one.
  LienParties(N, P, false);
  EXPECT_EQ(Tous<TVerificateurLiensSiEleveCommunDePartieDeClasse>(B().FPartieDeClasse, Avec),
            (L{Ligne("N", "P"), "Correction des liens de parties pour la partie N"}))
      << "P, linked both ways by the correction of N, passes";
  EXPECT_EQ(Lien(N, P), "obligatory");
  EXPECT_EQ(Lien(P, N), "obligatory");
}

TEST_F(LiensSiEleveCommun, SansGestionParElevesJamaisSignale) {
  B().FParametresConfiguration->SetGestionParEleves(false);
  EXPECT_TRUE(Tous<TVerificateurLiensSiEleveCommunDePartieDeClasse>(B().FPartieDeClasse, Avec).empty());
  EXPECT_EQ(Lien(N, P), "none");
}

TEST_F(LiensSiEleveCommun, SansServiceSupprimeeEnSecondePasse) {
  L lignes;
  // Without the service the links can't be written, so the second test repeats the report and the
  // check turns to deleting the part. That is refused as well, and N stays in its table.
  SansServices([&] { lignes = Un<TVerificateurLiensSiEleveCommunDePartieDeClasse>(B().FPartieDeClasse, N, Avec); });
  EXPECT_EQ(lignes, (L{Ligne("N", "P"), "Correction des liens de parties pour la partie N", Ligne("N", "P"),
                       "Suppression impossible pour la PartieDeClasse numero " + std::to_string(N)}));
  EXPECT_TRUE(B().FPartieDeClasse->Existe(N));
}

// --- room group priorities ---

TEST_F(CatalogueHorairesIP, GroupeDeSallesDePlusieursOccurrences) {
  auto salle = [&](uint32_t AOccurrences) {
    const uint32_t s = F.Creer("TXiSalle");
    // A copy of the row: changing the count has no effect on the table until ModifierArticle
    // writes it back.
    TypeSalle r = B().FSalle->Get(s);
    r.NombreDOccurences = AOccurrences;
    B().FSalle->ModifierArticle(s, r);
    return s;
  };
  auto priorite = [&](uint32_t ASalle) {
    return Article(*B().FPrioriteRessourceGroupeDeSalles, [&](TypePrioriteRessourceGroupeDeSalles& p) {
      p.NumeroGroupeDeSalles = ASalle;
      p.GenreRessource = TypeGenreRessource::Professeur;
      p.NumeroRessource = Prof;
    });
  };
  // Two priorities alike except for the room: with 2 occurrences it counts as a group and the
  // priority stays, with 1 it doesn't and the priority is deleted. The teacher is valid in both,
  // so nothing else can explain the difference.
  const uint32_t groupe = priorite(salle(2)), simple = priorite(salle(1));
  EXPECT_EQ(Tous<TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles>(
                B().FPrioriteRessourceGroupeDeSalles, Avec),
            (L{Num("NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles ", simple),
               Std(MsgSuppressionArticleEffectuee, "TXiPrioriteRessourceGroupeDeSalles", simple)}));
  EXPECT_TRUE(B().FPrioriteRessourceGroupeDeSalles->Existe(groupe));
  EXPECT_FALSE(B().FPrioriteRessourceGroupeDeSalles->Existe(simple));
}

// --- the load's steps ---

TEST_F(CatalogueHorairesIP, EtapesDuChargement) {
  IPtr<IEtapesApresChargementExternes> etapes{
      Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)};
  using S = TypeStatutMotif;
  // One fault is prepared for each of the two steps: a reason with a status for the class only,
  // and a holiday that starts on the 366th day.
  const uint32_t motif = Article(*B().FMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) {
    m.Libelle = TypeChaineCourte25("M");
    m.StatutMotif[TypeGenreRessource::Classe] = S::Personnel;
  });
  const uint32_t ferie = Ferie(Premiere() + 365, Premiere() + 366);
  // A step runs its own checks alone. After L22 the group has received the class's status, but the
  // faulty holiday is still there, and it disappears only with L26.
  etapes->Executer(TypeEtapeApresChargement::L22_StatutMotifClasse, B(), true);
  EXPECT_EQ(B().FMotifAbsenceRessource->Get(motif).StatutMotif[TypeGenreRessource::Groupe], S::Personnel);
  EXPECT_TRUE(B().FJourFerie->Existe(ferie));
  etapes->Executer(TypeEtapeApresChargement::L26_JoursFeries, B(), true);
  EXPECT_FALSE(B().FJourFerie->Existe(ferie));
}

}  // namespace NV_FICHIER
}  // namespace nv
