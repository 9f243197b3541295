// The tree of verifiers of a product base: its 190 table verifiers in their order and under their keys,
// two tables in error under one result, the stop at the first error once the tree takes it, the idle
// run giving way to waiting input, the switch-off after a run that found something; and every reference
// a table declares, broken in a base of its own: one exact line without correction and nothing changed,
// the reference put to 0 or the article deleted with it, the other tables untouched.
#include "verify/verificateurs_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

#include "core/erreur.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "serveur/reseau_programme.h"
#include "serveur/support/serveur_essai.h"
#include "storage/timetable/net_base_serveur.h"
#include "verify/verifications_declarees.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// The tables of the second and third generations, in the order of their verifiers.
const std::vector<std::string> TablesDrv = {"ActeMedical",
                                            "ActeurDossier",
                                            "AHE",
                                            "Alternance",
                                            "AlternanceGEP",
                                            "Authentifiant",
                                            "AutorisationPersonnel",
                                            "AutorisationProfesseur",
                                            "AvisOrientation",
                                            "Calendrier",
                                            "Civilite",
                                            "ClasseHistorique",
                                            "ClassePrev",
                                            "Competence",
                                            "ConstanteGEP",
                                            "ContraintesClasse",
                                            "ContraintesProfesseur",
                                            "Contrat",
                                            "ControleDemiPension",
                                            "Coordonnees",
                                            "Departement",
                                            "Discipline",
                                            "DisciplineGEP",
                                            "DivisionGEP",
                                            "DomaineProfessionnel",
                                            "DossierMedical",
                                            "ElementPilierDeCompetence",
                                            "EleveHistorique",
                                            "Etablissement",
                                            "EtablissementBase",
                                            "EtiquetteCours",
                                            "ExamenScolaire",
                                            "FonctionEntreprise",
                                            "FonctionPersonnel",
                                            "FonctionProf",
                                            "GenreEtablissement",
                                            "Grade",
                                            "GroupeGEP",
                                            "InfoMedicale",
                                            "InspecteurPedagogique",
                                            "InternetAliment",
                                            "InternetEnumere",
                                            "InternetEvenement",
                                            "InternetListeReponse",
                                            "InternetRelationRepasAliment",
                                            "InternetRepas",
                                            "LienParente",
                                            "LieuDossier",
                                            "LV1",
                                            "Matiere",
                                            "MatiereGEP",
                                            "MEFGEP",
                                            "MEFStat4GEP",
                                            "MetaMatiere",
                                            "ModaliteAffectation",
                                            "ModaliteGEP",
                                            "ModaliteService",
                                            "MotifDeSortie",
                                            "NatureSupport",
                                            "Niveau",
                                            "ObjetDossier",
                                            "Option",
                                            "Orientation",
                                            "Palier",
                                            "Pays",
                                            "PeriodeCalendrier",
                                            "Personnel",
                                            "PilierDeCompetence",
                                            "Professeur",
                                            "ProfesseurGEP",
                                            "ProfesseurHistorique",
                                            "Profession",
                                            "Provenance",
                                            "RegimeEleve",
                                            "RegimeSortie",
                                            "RelationAlternancePeriodeCalendrierCalendrier",
                                            "RelationDossierInfoMedical",
                                            "RelationMatiereMatiereGEP",
                                            "RelationPalierPilierDeCompetence",
                                            "RelationProfessionSituation",
                                            "RelationSalles",
                                            "Responsable",
                                            "ResponsableGEP",
                                            "Salle",
                                            "SalleGEP",
                                            "Sequence",
                                            "SequenceGrille",
                                            "Site",
                                            "Situation",
                                            "SousItem",
                                            "StatsPageInternet",
                                            "Statut",
                                            "StatutEleve",
                                            "StructureClassePrev",
                                            "SujetDeStage",
                                            "SurMatiere",
                                            "TrajetSite",
                                            "Ville",
                                            "Zone"};
// The 99 names of TablesDrv, the 87 here and the four class names written out in the first test
// make the 190 verifiers. The prefix "TVerificateur" is put in front of each name and the result
// is compared as a sequence, so a new table has to be entered at the rank of its verifier, not at
// the end.
const std::vector<std::string> TablesZyv = {"AbsenceRessource",
                                            "AlignementMatierePrevisionnel",
                                            "AlignementPrevisionnel",
                                            "AnnulationCours",
                                            "AutreParticipantConseil",
                                            "Classe",
                                            "ConseilDeClasse",
                                            "ContrainteMatiereClasse",
                                            "ConvocationConseil",
                                            "Cours",
                                            "CoursGenantSession",
                                            "CoursPrevisionnel",
                                            "Disponibilite",
                                            "DisponibiliteRencontre",
                                            "Eleve",
                                            "EleveGEP",
                                            "Famille",
                                            "Groupe",
                                            "HoraireSession",
                                            "IndisponibiliteConseil",
                                            "IndisponibiliteParticipantConseil",
                                            "JourFerie",
                                            "LibelleCours",
                                            "MEF",
                                            "Modalite",
                                            "ModificationRessource",
                                            "MotifAbsenceRessource",
                                            "PartieDeClasse",
                                            "Partition",
                                            "PeriodeNotation",
                                            "PoleDisciplinaire",
                                            "Ponderation",
                                            "PrefsOptim",
                                            "PresidentConseil",
                                            "PrioriteRessourceGroupeDeSalles",
                                            "ProfesseurPrevisionnel",
                                            "Publication",
                                            "RelationAbsenceProf",
                                            "RelationAssouplissementMatiereRessource",
                                            "RelationClasseMatiere",
                                            "RelationClasseMEF",
                                            "RelationClassePrevMef",
                                            "RelationClasseSessionRencontre",
                                            "RelationCours",
                                            "RelationCoursEtiquette",
                                            "RelationCoursRessource",
                                            "RelationCoursServiceGEP",
                                            "RelationCoursSubstitut",
                                            "RelationDisciplineStructurePRV",
                                            "RelationDivisionMEFGEP",
                                            "RelationFamille",
                                            "RelationGroupeComposante",
                                            "RelationGroupeDivisionGEP",
                                            "RelationGroupeEleveGEP",
                                            "RelationMatiereEleve",
                                            "RelationMatiereEleveGEP",
                                            "RelationMatiereMEF",
                                            "RelationMatiereMEFGEP",
                                            "RelationPartiesDeClasse",
                                            "RelationProfAHE",
                                            "RelationProfesseurPrevisionnel",
                                            "RelationProfesseurProfesseurGEP",
                                            "RelationProfMatiere",
                                            "RelationProfNiveau",
                                            "RelationProfPoleDisciplinaire",
                                            "RelationProfsIncompatibles",
                                            "RelationRelationsMatiereMEF",
                                            "RelationRemplacantMatiere",
                                            "RelationRencontreResponsable",
                                            "RelationRessourceEleve",
                                            "RelationServicePrevisionnelMatiereMEF",
                                            "RelationServicesPrevisionnels",
                                            "RelationSessionRencontreProfSalle",
                                            "RelationStructureMatiereMEF",
                                            "RelationStructureServiceClassePrev",
                                            "RelationViolationCours",
                                            "Rencontre",
                                            "ResponsablesEleve",
                                            "ResponsablesEleveGEP",
                                            "SaisiePrecision",
                                            "ServiceGEP",
                                            "ServicePrevisionnel",
                                            "SessionConseil",
                                            "SessionRencontre",
                                            "SousFamille",
                                            "StructurePRV",
                                            "Violation"};

// Base and tree are built anew for each test, so the switch-off after a run and the options
// activated in the tree do not reach the next test. Base is declared before Tree because the tree
// is created on it; destruction goes the other way, so the tree is gone before its base.
struct Arbre : ::testing::Test {
  TBaseZyvCourante Base;
  UniqueObjet<TVerificateurBaseZYV> Tree{Creer<TVerificateurBaseZYV>(Base.operator->())};

  // Wraps the flags in an options object that lives for this one run and hands back the root of
  // the report. A null result means that nothing was reported: the run found no error, gave way to
  // waiting input, or the tree was switched off. The tests tell these cases apart with
  // GetVerificationActive.
  IPtr<IErreur> Verifier(TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return Tree->Verifier(options.get());
  }
  // Two tables in error: a room's national room and a town's department, both beyond their tables.
  std::pair<uint32_t, uint32_t> DeuxTablesEnErreur() {
    // The reference has to be a number that leads nowhere. A 0 would not do, since a room is
    // allowed to have no national room.
    const uint32_t salle = Base.Article(*Base->FSalle, [](TypeSalle& s) {
      s.Nom = "S";
      s.NumeroSalleGEP = 4000;
    });
    // The second error sits in another table, so that the number of children in the report tells
    // how many tables in error the run got through.
    const uint32_t ville = Base.Article(*Base->FVille, [](TypeVille& v) {
      v.Libelle = "V";
      v.NumeroDepartement = 5000;
    });
    return {salle, ville};
  }
  // Rank of the table in the base, found by comparing addresses. An unknown table gives -1, so a
  // test that asks for a rank above 0 refuses a missing table as well as the first one.
  int PositionDe(TXiClientServeur_* ATable) {
    for (int32_t i = 0; i < Base->NombreTables(); ++i)
      if (Base->TableDIndice(i) == ATable) return i;
    return -1;
  }
};

TEST_F(Arbre, CentQuatreVingtDixVerificateursDansLOrdreSousLeursCles) {
  // The four verifiers of the first generation head the sequence; the two lists follow in the
  // order they are written.
  std::vector<std::string> attendu = {"TVerificateurLettreEnvoyee", "TVerificateurLettreType", "TVerificateurSMSEnvoye",
                                      "TVerificateurSMSType"};
  for (const std::string& t : TablesDrv) attendu.push_back("TVerificateur" + t);
  for (const std::string& t : TablesZyv) attendu.push_back("TVerificateur" + t);
  // 4 + 99 + 87 = 190. The expected names are counted before the tree is looked at, so a name lost
  // from a list shows here and not as a long difference between two vectors.
  ASSERT_EQ(attendu.size(), 190u);
  std::vector<std::string> classes;
  // A set drops duplicates, so its size after the loop tells whether two verifiers share a table.
  std::set<const TXiClientServeur_*> tables;
  for (TObject* enfant : Tree->Elements()) {
    // The cast has no runtime check: it relies on the direct children of the tree being table
    // verifiers.
    auto* verificateur = static_cast<TVerificateurTable*>(enfant);
    classes.push_back(verificateur->ClassName());
    tables.insert(verificateur->XiObj());
    // Stored under the class name of its table.
    EXPECT_EQ(Tree->GetVerificateurTable(verificateur->XiObj()), verificateur) << verificateur->ClassName();
    EXPECT_TRUE(verificateur->GetVerificationActive());
  }
  // Names and order are compared at once: two verifiers swapped would fail here although the count
  // and the set of tables stay right.
  EXPECT_EQ(classes, attendu);
  EXPECT_EQ(tables.size(), 190u);
  // The first generation's tables are the last ones of their class or a derived one.
  EXPECT_EQ(Tree->GetVerificateurTable(Base->FLettreEnvoyee)->ClassName(), std::string("TVerificateurLettreEnvoyee"));
  EXPECT_EQ(Tree->GetVerificateurTable(Base->FSMSType)->ClassName(), std::string("TVerificateurSMSType"));
  EXPECT_EQ(Tree->GetVerificateurTable(Base->FCours)->ClassName(), std::string("TVerificateurCours"));
  EXPECT_EQ(Tree->GetVerificateurTable(Base->FSalle)->ClassName(), std::string("TVerificateurSalle"));
  // A table verifier without rows holds the checks of its declared references, in order.
  const TVerificateurTable* sansLignes = Tree->GetVerificateurTable(Base->FRelationAbsenceProf);
  // With fewer than two references, the comparison of order below would prove nothing.
  ASSERT_GE(Base->FRelationAbsenceProf->Referencements().size(), 2u);
  // The loop reads both lists at the same index, so equal sizes are required first.
  ASSERT_EQ(sansLignes->VerificationsArticles().size(), Base->FRelationAbsenceProf->Referencements().size());
  for (size_t i = 0; i < sansLignes->VerificationsArticles().size(); ++i) {
    const TDescriptionReference* d = DescriptionDeVerification(sansLignes->VerificationsArticles()[i]);
    // A check that does not stand on a reference has no description; the test stops here before d
    // is read.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Reference, Base->FRelationAbsenceProf->Referencements()[i]);
  }
}

// Every reference check of the tree stands on a reference its table declares, to the same target.
TEST_F(Arbre, ChaqueVerificationDeReferenceContreLesReferencesDeclarees) {
  // Counts the checks really compared. Without it the test would pass on a tree whose checks all
  // lack a description, as the loop would then skip everything.
  size_t references = 0;
  for (TObject* enfant : Tree->Elements()) {
    auto* verificateur = static_cast<TVerificateurTable*>(enfant);
    for (TVerificationArticle* check : verificateur->VerificationsArticles()) {
      const TDescriptionReference* d = DescriptionDeVerification(check);
      // Checks of another kind, such as those on names, have no reference description and are left
      // out.
      if (!d) continue;
      ++references;
      // The trace adds the verifier's class and the field to a failure below; without it, a
      // failure among so many checks would not say which one it concerns.
      SCOPED_TRACE(verificateur->ClassName() + std::string(" ") + d->Champ);
      ASSERT_TRUE(d->Reference);
      // The owner is compared by address with the table being verified, so a reference declared by
      // another table of the base does not pass.
      EXPECT_EQ(d->Reference->FOwner, verificateur->XiObj());
      // The check reads the field at its own offset; were it to differ from the declared field's,
      // the check would test one field and name another.
      EXPECT_EQ(d->Offset, d->Reference->FChamp->Offset());
      // The target class is optional in a description. When there is one, the declared target
      // table may be of that class or of one derived from it.
      if (d->Cible) {
        const TXiClientServeur_* cible = d->Reference->TableDest(nullptr);
        EXPECT_TRUE(cible && cible->ClassType().HeriteDe(*d->Cible));
      }
    }
  }
  // A floor, not the exact number: references can be added or removed without touching this test,
  // yet a tree that lost its reference checks fails.
  EXPECT_GT(references, 100u);
}

TEST_F(Arbre, DeuxTablesEnErreurSousUnResultat) {
  DeuxTablesEnErreur();
  // The run asks for correction and is the operator's call, so it goes through the whole tree;
  // each of the two tables in error then gives one child under a common root.
  const IPtr<IErreur> erreur =
      Verifier(TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), MsgBaseErreurVerification);
  ASSERT_EQ(erreur->NombreFils(), 2);
  // The texts are joined before the search, so the test does not depend on which of the two tables
  // is reported first.
  std::string textes;
  for (const IPtr<IResultat>& fils : erreur->Fils()) textes += fils->GetMessage() + "|";
  EXPECT_NE(textes.find("NumeroSalleGEP incorrect (Table TXiSalle"), std::string::npos) << textes;
  EXPECT_NE(textes.find("NumeroDepartement incorrect (Table TXiVille"), std::string::npos) << textes;
  // The tree switches itself off; a second run does nothing.
  EXPECT_FALSE(Tree->GetVerificationActive());
  // The first run also corrected the two articles, so an empty result alone would not show the
  // switch-off; the flag tested just above does.
  EXPECT_FALSE(Verifier(TypeOptionsVerification{OV_AvecCorrection, OV_InvocationManuelle}));
}

TEST_F(Arbre, ArretSurErreurUneFoisActiveDansLArbre) {
  DeuxTablesEnErreur();
  // There is no OV_AvecCorrection here, so the two broken articles stay as they are and the second
  // run meets the same errors as the first.
  const TypeOptionsVerification arret{OV_AvecMessage, OV_ArretSurErreur, OV_InvocationManuelle};
  // Not among the tree's own options: both tables are reported.
  IPtr<IErreur> erreur = Verifier(arret);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->NombreFils(), 2);
  // The first run found something and so switched the tree off; without this line the second run
  // would return null for that reason alone.
  Tree->SetVerificationActive(true);
  // The options of the call stay the same between the two runs. What changes is the tree's own
  // set: the stop works when the flag is in both, and the report then ends with 1 child where it
  // had 2.
  Tree->ActiverOptionsVerification(TypeOptionsVerification{OV_ArretSurErreur});
  erreur = Verifier(arret);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->NombreFils(), 1);
}

TEST_F(Arbre, EntreeEnAttenteArreteLeTourDeRepos) {
  DeuxTablesEnErreur();
  // The first table of the base is neither of them.
  ASSERT_GT(PositionDe(Base->FSalle), 0);
  ASSERT_GT(PositionDe(Base->FVille), 0);
  // The probe is shared by the whole program, so it is put back by the destructor, which also runs
  // when an ASSERT leaves the test early. DefinirSondeMessagesEnAttente installs the given probe
  // and returns the one it replaces. The lambda claims that input is waiting at every question.
  struct Sonde {
    TSondeMessagesEnAttente Precedente = DefinirSondeMessagesEnAttente([] { return true; });
    ~Sonde() { DefinirSondeMessagesEnAttente(Precedente); }
  };
  {
    Sonde sonde;
    // An idle run (neither correction nor the operator's call) gives way after the first table.
    EXPECT_FALSE(Verifier(TypeOptionsVerification{OV_AvecMessage}));
    // The run was cut short without finding anything, so the tree stays on and a later idle run
    // can start again. This is also what tells a run that gave way from one refused by a
    // switched-off tree.
    EXPECT_TRUE(Tree->GetVerificationActive());
    // The operator's correction does not give way; nor does a run once the tree takes the operator's call.
    const IPtr<IErreur> erreur =
        Verifier(TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->NombreFils(), 2);
    // The correction just above mended the first two articles, so two new ones are broken for the
    // runs that follow.
    DeuxTablesEnErreur();
    // The correcting run found errors and switched the tree off.
    Tree->SetVerificationActive(true);
    // OV_InvocationManuelle in the options of the call is not enough without correction: the tree
    // does not have the flag itself yet, so the run still gives way and returns null.
    EXPECT_FALSE(Verifier(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle}));
    // Same call as before, with the flag now in the tree's own options too; the probe still says
    // that input is waiting, yet both tables are reported.
    Tree->ActiverOptionsVerification(TypeOptionsVerification{OV_InvocationManuelle});
    const IPtr<IErreur> manuelle = Verifier(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle});
    ASSERT_TRUE(manuelle);
    EXPECT_EQ(manuelle->NombreFils(), 2);
  }
}

// The server program's probe: a client's request waiting to be read stops an idle run after the first
// table; once the loop has read it, the next run starts again from the first table.
TEST_F(Arbre, UneRequeteEnAttenteArreteLeTourDeReposDuServeur) {
  // The sockets and processEvents below need a Qt application object.
  test::AssurerApplicationQt("verify_tests");
  DeuxTablesEnErreur();
  // The probe can be read just by replacing it, so it is taken out with nullptr and put back at
  // once. The value is kept to be compared after the server has stopped.
  const TSondeMessagesEnAttente avant = DefinirSondeMessagesEnAttente(nullptr);
  DefinirSondeMessagesEnAttente(avant);
  UniqueObjet<TReseauServeurProgramme> reseau(Creer<TReseauServeurProgramme>());
  // Demarrer returns the port the client connects to below, so 0 counts as a failed start.
  const uint16_t port = reseau->Demarrer("0", "", false);
  ASSERT_NE(port, 0);
  // Runs the loop until ACondition holds (5 s at most).
  const auto attendre = [](const std::function<bool()>& ACondition, bool ATournerBoucle) {
    // The condition is tested before the time limit, so one that already holds returns true
    // without any wait; a limit reached gives false and lets the ASSERT of the caller fail instead
    // of hanging the test.
    QDeadlineTimer limite(5000);
    while (!ACondition()) {
      if (limite.hasExpired()) return false;
      // With the loop running, pending events are handled for up to 20 ms a turn, and the server
      // may accept or read. Without it the thread merely sleeps 5 ms, so bytes that arrive stay
      // unread in the server's socket.
      if (ATournerBoucle)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      else
        QThread::msleep(5);
    }
    return true;
  };
  QTcpSocket client;
  client.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  // connectToHost returns before the connection is made. The loop has to run here for the server
  // to accept it, and the client counts as connected when the server's list holds one article.
  ASSERT_TRUE(attendre([&] { return reseau->Serveur()->Tcp().ClientsConnectes()->NombreArticles() == 1; }, true));
  // A connection with nothing to read is not waiting input. This also sets the starting point: the
  // probe turns true later because of the bytes, not because of the connection.
  EXPECT_FALSE(MessagesEnAttente());

  // The bytes reach the server's socket while its loop is busy.
  client.write("\x01\x02\x03", 3);
  // Pushes the bytes out without going through the event loop, which would let the server read
  // them too early.
  ASSERT_TRUE(client.waitForBytesWritten(5000));
  // The loop must not run during this wait: it would read the bytes, and the probe would never be
  // seen to hold.
  ASSERT_TRUE(attendre([] { return MessagesEnAttente(); }, false));
  EXPECT_EQ(reseau->Serveur()->Tcp().NombreConnexionsEnAttente(), 1);
  // Null because the run gave way; the next line rules out a switched-off tree.
  EXPECT_FALSE(Verifier(TypeOptionsVerification{OV_AvecMessage}));
  EXPECT_TRUE(Tree->GetVerificationActive());

  // This time the loop runs, so that the server reads the three bytes and the probe falls back to
  // false.
  ASSERT_TRUE(attendre([] { return !MessagesEnAttente(); }, true));
  // The same idle options as in the run that gave way: with no input waiting, the run reaches both
  // tables.
  const IPtr<IErreur> erreur = Verifier(TypeOptionsVerification{OV_AvecMessage});
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->NombreFils(), 2);

  // Stopped, the server puts the previous probe back.
  const TSondeMessagesEnAttente installee = DefinirSondeMessagesEnAttente(nullptr);
  // Put back at once, since the server is still running and expects its own probe when it stops.
  DefinirSondeMessagesEnAttente(installee);
  EXPECT_NE(installee, avant);
  reseau->Arreter();
  // Two things in one call: the returned value is the probe in force after the stop, and avant is
  // installed whatever that value was, so the next test finds the probe this one started with.
  EXPECT_EQ(DefinirSondeMessagesEnAttente(avant), avant);
}

TEST_F(Arbre, ArticleCourantRestaure) {
  DeuxTablesEnErreur();
  // A room of its own, distinct from the broken one, is made current. The verification has to walk
  // through the rooms to find the broken one, and so moves away from this article.
  const uint32_t courante = Base.Article(*Base->FSalle, [](TypeSalle& s) { s.Nom = "Courante"; });
  ASSERT_TRUE(Base->FSalle->AccederParNumero(courante));
  Verifier(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle});
  // Code that runs between two idle verifications relies on this: its current article is the same
  // after the run as before.
  EXPECT_EQ(Base->FSalle->NumArticleCourant(), courante);
}

// The server bases get this tree, switched off.
TEST_F(Arbre, LesBasesServeurRecoiventLArbre) {
  // The factory must give the same kind of tree as the one the fixture creates directly, with the
  // same 190 table verifiers; the caller owns it.
  UniqueObjet<TVerificateurBase> arbre(NouveauVerificateurBase(Base.operator->()));
  EXPECT_STREQ(arbre->ClassName().c_str(), "TVerificateurBaseZYV");
  EXPECT_EQ(arbre->Elements().size(), 190u);
}

}  // namespace NV_FICHIER
}  // namespace nv
