// The application-state controller: verifiers before putting a base in service, and the state events
// of a failed automatic archive or save turned into supervisor messages (kept in the parameters file
// across a restart) or journal entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controleur_etat_application.h"
#include "app/gestion_base_utilisateurs.h"
#include "app/support/parametres_applicatif_fichier.h"
#include "app/support/utilisateurs_doubles.h"
#include "core/document_xml.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv {
namespace NV_FICHIER {

class TVerificateurFixe : public TObjetInterfacable, public virtual IVerificateurAvantMiseEnService {
  NV_CLASSE(TVerificateurFixe, TObjetInterfacable)
 public:
  explicit TVerificateurFixe(IPtr<IResultat> AReponse) : TObjetInterfacable(true), FReponse(std::move(AReponse)) {}
  IPtr<IResultat> Verifier() override { return FReponse; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IVerificateurAvantMiseEnService>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IResultat> FReponse;
};

IPtr<IResultat> Conseil(const std::string& ATexte) {
  auto* r = Creer<TMessageAvecInfo>(ATexte);
  return IPtr<IResultat>(r);
}

TEST(ControleurEtatApplication, VerificationAvantMiseEnService) {
  struct Cas {
    const char* Nom;
    std::vector<IPtr<IResultat>> Reponses;
    const char* Message;  // nullptr: no result
    bool Erreur;
    int Fils;
  };
  const std::vector<Cas> cas = {
      {"aucun vérificateur", {}, nullptr, false, 0},
      {"tous muets", {nullptr, nullptr}, nullptr, false, 0},
      {"conseil puis erreur",
       {Conseil("a"), IPtr<IResultat>(Creer<TErrSauvegardeLectureSeule>())},
       "Conseil",
       false,
       2},
      {"erreur puis conseil",
       {IPtr<IResultat>(Creer<TErrArchivageLectureSeule>()), nullptr, Conseil("b")},
       "Mise en service impossible",
       true,
       2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    IPtr<TControleurEtatApplication> controleur(Creer<TControleurEtatApplication>(false));
    for (size_t i = 0; i < c.Reponses.size(); ++i)
      EXPECT_EQ(controleur->AjouterVerificateur(Creer<TVerificateurFixe>(c.Reponses[i])), static_cast<int32_t>(i));
    IPtr<IResultat> r = controleur->VerifierAvantMiseEnService();
    if (!c.Message) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), c.Message);
    EXPECT_EQ(r->GetEstUneErreur(), c.Erreur);
    EXPECT_EQ(r->NombreFils(), c.Fils);
  }
}

TEST(ControleurEtatApplication, RetraitDUnVerificateur) {
  IPtr<TControleurEtatApplication> controleur(Creer<TControleurEtatApplication>(false));
  IPtr<IVerificateurAvantMiseEnService> v(
      Creer<TVerificateurFixe>(IPtr<IResultat>(Creer<TErrArchivageLectureSeule>())));
  controleur->AjouterVerificateur(v.get());
  EXPECT_TRUE(controleur->EnleverVerificateur(v.get()));
  EXPECT_FALSE(controleur->EnleverVerificateur(v.get()));
  EXPECT_EQ(controleur->VerifierAvantMiseEnService(), nullptr);
}

class EvenementsEtatApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FChiffrementPrecedent = InstallerChiffrementIdentifiants(Creer<test::TChiffrementTest>());
    FGestion = IPtr<TGestionBaseUtilisateurs>(
        Creer<TGestionBaseUtilisateurs>(Creer<test::TInstanciateurBaseUtilisateursTest>(), FDossier / "Profils.uti"));
    FGestion->InstancierBases();
    ASSERT_TRUE(FGestion->OuvrirBase(true));  // a new file holds the supervisor account
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, FGestion.get());
    FJournaux = IPtr<TJournauxEspion>(Creer<TJournauxEspion>());
    FJournauxPrecedents = TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FJournaux.get());
    FParametres = FDossier / "Parametres.xml";
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FJournauxPrecedents)
      TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FJournauxPrecedents.get());
    FGestion = nullptr;
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }

  // A controller bound to a store over the parameters file, subscribed to the publisher.
  IPtr<TControleurEtatApplication> Controleur(bool AHebergee, IPtr<test::TParametresApplicatifFichier>& AStore) {
    IPtr<TControleurEtatApplication> c(Creer<TControleurEtatApplication>(AHebergee));
    c->SetFournisseurIdentifiantBase([] { return std::string("{BASE-1}"); });
    AStore = IPtr<test::TParametresApplicatifFichier>(Creer<test::TParametresApplicatifFichier>(FParametres));
    c->SetPersistanceParametresApplicatif(AStore.get());
    c->Abonner(&FPublisher);
    return c;
  }
  uint32_t IdentSuperviseur() {
    // varies: the management made its base through the instanciator it was given, the test's
    return dynamic_cast<test::TBaseXiUtilisateursTest*>(FGestion->GetBaseXiUTI())->Table().Utilisateurs[0].Ident;
  }

  test::DossierTemporaire FDossier;
  std::string FParametres;
  TPublisher FPublisher;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  IPtr<TGestionBaseUtilisateurs> FGestion;
  IPtr<TJournauxEspion> FJournaux;
  IPtr<IInterface> FJournauxPrecedents;
};

TEST_F(EvenementsEtatApplication, EchecDeSauvegardeQueueUnMessageQuiSurvitAuRedemarrage) {
  const std::string info = "Base|Lycée \\ 2026";
  {
    IPtr<test::TParametresApplicatifFichier> store;
    auto c = Controleur(false, store);
    NotifierEvenementEtatApplication(&FPublisher, ECA_EchecSauvegarde, info);
    EXPECT_EQ(store->NombreEcritures, 1);
    NotifierEvenementEtatApplication(&FPublisher, ECA_EchecSauvegarde, info);  // same text: nothing added
    const TListeMessagesParDestinataire* liste =
        c->ListeMessagesAEnvoyer().Liste("{BASE-1}_" + std::to_string(IdentSuperviseur()));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->NombreElements(), 1);
    EXPECT_TRUE(FJournaux->Evenements.empty());
    c->Desabonner(&FPublisher);
  }
  // Restart: a new controller reads the parameters file again.
  IPtr<test::TParametresApplicatifFichier> store;
  auto c = Controleur(false, store);
  UniqueObjet<TListeMessagesParDestinataire> messages(c->GetMessages("{BASE-1}", IdentSuperviseur()));
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->NombreElements(), 1);
  EXPECT_EQ(messages->Message(0)->GetMessage(), "Echec de la sauvegarde de " + info);
  EXPECT_EQ(store->NombreEcritures, 1);
  EXPECT_EQ(c->GetMessages("{BASE-1}", IdentSuperviseur()), nullptr);
  c->Desabonner(&FPublisher);
}

TEST_F(EvenementsEtatApplication, InstallationHebergeeJournalise) {
  IPtr<test::TParametresApplicatifFichier> store;
  auto c = Controleur(true, store);
  NotifierEvenementEtatApplication(&FPublisher, ECA_EchecArchivage, "2026-12-13");
  ASSERT_EQ(FJournaux->Evenements.size(), 1u);
  const TEvenementEspion& e = FJournaux->Evenements[0];
  EXPECT_EQ(e.Categorie, "Base");
  EXPECT_EQ(e.Priorite, "Anomalie");
  EXPECT_EQ(e.Description, "Echec de l'archivage ou sauvegarde de la base");
  EXPECT_EQ(e.Detail, "-Echec de l'archivage du 2026-12-13");
  EXPECT_EQ(e.Niveau, 1u);
  EXPECT_EQ(c->ListeMessagesAEnvoyer().NombreCles(), 0);
  EXPECT_EQ(store->NombreEcritures, 0);
  c->Desabonner(&FPublisher);
}

TEST_F(EvenementsEtatApplication, EvenementsSansEffet) {
  IPtr<test::TParametresApplicatifFichier> store;
  auto c = Controleur(false, store);
  std::string info = "x";
  FPublisher.Notifier({MotEtatApplication}, &info);
  FPublisher.Notifier({MotEtatApplication, "ECA_Inconnu"}, &info);
  FPublisher.Notifier({MotEtatApplication, "ECA_Tous"}, &info);
  EXPECT_EQ(c->ListeMessagesAEnvoyer().NombreCles(), 0);
  EXPECT_EQ(store->NombreEcritures, 0);

  // Without a supervisor account the event is dropped quietly.
  // varies: the management made its base through the instanciator it was given, the test's
  dynamic_cast<test::TBaseXiUtilisateursTest*>(FGestion->GetBaseXiUTI())->Table().NumeroSuperviseur = 0;
  EXPECT_THROW(TControleurEtatApplication::IdentifiantSuperviseur(), Exception);
  EXPECT_NO_THROW(NotifierEvenementEtatApplication(&FPublisher, ECA_EchecSauvegarde, "x"));
  EXPECT_NO_THROW(c->AjouterMessagePourSuperviseur("{BASE-1}", IPtr<IResultat>(Creer<TMessageEchecSauvegarde>("y"))));
  EXPECT_EQ(c->ListeMessagesAEnvoyer().NombreCles(), 0);
  c->Desabonner(&FPublisher);
}

TEST_F(EvenementsEtatApplication, MessagesIllisiblesDetachentLeStockage) {
  const std::string illisible =
      "<PARAMETRES><AUTRE>garde</AUTRE><MESSAGES>"
      "<MESSAGE><CLE>{BASE-1}_7</CLE><LISTE>false|1</LISTE></MESSAGE>"
      "</MESSAGES></PARAMETRES>";
  {
    TDocumentXML doc;
    doc.ChargerTexte(illisible);
    doc.SauverFichier(FParametres);
  }
  const std::string avant = test::LireFichier(FParametres);
  IPtr<test::TParametresApplicatifFichier> store;
  auto c = Controleur(false, store);
  EXPECT_EQ(c->PersistanceParametresApplicatif(), nullptr);
  NotifierEvenementEtatApplication(&FPublisher, ECA_EchecSauvegarde, "x");
  // Queued in memory only: neither the file nor the stored messages are touched.
  EXPECT_EQ(c->ListeMessagesAEnvoyer().NombreCles(), 1);
  EXPECT_EQ(store->NombreEcritures, 0);
  EXPECT_EQ(test::LireFichier(FParametres), avant);
  EXPECT_NE(store->Document().Texte().find("false|1"), std::string::npos);
  c->Desabonner(&FPublisher);
}

TEST(ControleurEtatApplication, CheminsDesEvenements) {
  EXPECT_EQ(CheminEvenementEtatApplication(ECA_Tous), TypeCheminEvenement{"ETATAPPLICATION"});
  EXPECT_EQ(CheminEvenementEtatApplication(ECA_EchecSauvegarde),
            (TypeCheminEvenement{"ETATAPPLICATION", "ECA_EchecSauvegarde"}));
  EXPECT_EQ(CheminEvenementEtatApplication(ECA_EchecArchivage),
            (TypeCheminEvenement{"ETATAPPLICATION", "ECA_EchecArchivage"}));
}

}  // namespace NV_FICHIER
}  // namespace nv
