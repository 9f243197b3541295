// An export launched by the operator holds the base in exclusive mode for as long as it runs: the server
// program's network side listens on 127.0.0.1 with a users base in memory, the server application is
// registered with the server's commit mode, and a scripted client logged in as a modifying user calls a
// deleting service while the export writes its files (the export's own environment over the
// application, its reads and its writer the test's). The call is refused then, the service never
// reached, and the same call is taken once the export has given the base back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/application_serveur_graphique.h"
#include "core/date_heure.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "engine/domain/etablissements.h"
#include "exchange/transfert/exportation.h"
#include "exchange/transfert/exportation_base.h"
#include "net/services/droits_services.h"
#include "net/services/support/services_essai.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/reseau_programme.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"
#include "serveur/support/utilisateurs_droits_essai.h"
#include "users/mode_commit_serveur.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {
namespace {

// "ok", "refusé" (the insufficient-rights result) or the message of another error.
std::string Reponse(const std::function<void()>& AAppel) {
  try {
    AAppel();
    return "ok";
  } catch (const EResultat& e) {
    return dynamic_cast<TResultatBaseDroitsInsuffisants*>(e.GetResultat().get()) ? "refusé" : e.what();
  } catch (const std::exception& e) {
    return e.what();
  }
}

// The export's environment over the application (exclusive mode, hold of the automatic tasks), with
// a school year, an establishment and a grid of its own; its GEP writer runs APendant.
class TEnvironnementPendantExport : public TEnvironnementExportationBase {
 public:
  explicit TEnvironnementPendantExport(std::function<void()> APendant)
      : TEnvironnementExportationBase(FVueSansOperateur, "/programme"), FPendant(std::move(APendant)) {}
  TDateTime Maintenant() override { return EncoderDate(2025, 1, 15) + 0.5; }
  bool DebloquerTamBrixPourSortie() override { return false; }
  TDateTime PremiereDateAnnee() override { return EncoderDate(2024, 9, 2); }
  TDateTime DerniereDateAnnee() override { return EncoderDate(2025, 7, 5); }
  std::vector<TypeEtablissementExportation> Etablissements() override {
    return {{1, "LYCEE", "0350001A", "", EncoderDate(2024, 9, 1), "H1"}};
  }
  uint32_t EtablissementPrincipal() override { return 1; }
  uint32_t SequencesParJour() override { return 10; }
  uint32_t DureePlaceMinutes() override { return 60; }
  TypeVersionImportGEP VersionImportGEP() override { return VersionImportGEPParDefaut; }
  uint32_t NombrePeriodesCalendrier() override { return 1; }
  uint32_t PeriodeCalendrierBase() override { return 7; }
  uint32_t PeriodeExportApplication() override { return 7; }
  std::string FichierBase() override { return "/bases/ecole.zyv"; }
  std::string CheminBaseGEP(uint32_t) override { return {}; }
  std::string LireValeurSession(const std::string&) override { return {}; }
  void EcrireValeurSession(const std::string&, const std::string&) override {}
  bool ChoisirDestination(TExportation& AExportation) override {
    AExportation.FFileOrPathToExport = "/gep/";
    return true;
  }
  bool ExportAutoTamBrixActif() override { return false; }
  bool EcrireFichiersGEP(uint32_t, const std::string&, uint32_t) override {
    ++Ecritures;
    FPendant();
    return true;
  }
  int Ecritures = 0;

 private:
  TVueExportationSansOperateur FVueSansOperateur;
  std::function<void()> FPendant;
};

class ExportationModeExclusif : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("exchange_transfert_tests"); }
  void SetUp() override {
    DeclarerClassesServicesEssai();
    Gestion = GestionnaireUtilisateursEssai(modeSrv);
    EnregistrerGestionnaireUtilisateurs(Gestion.get());
    TBaseXiUtilisateurs& b = *Gestion->GetBaseXiUTI();
    TypeProfilServeur profil{};
    profil.Ident = 500;
    profil.Nom = "MonoProfil";
    profil.PortTcpEcoute = "49500";
    b.FXiProfilServeur->SetNumeroMonoProfil(b.FXiProfilServeur->CreerArticle_Untyped(&profil));
    b.FXiGroupeUtilisateurs->SetNumeroGroupeAdministration(CreerGroupeUtilisateurs(
        b, 1, "Administration", TypeGenreAutorisation::GA_Admin, OctetsParDefaut(TypeGenreAutorisation::GA_Admin)));
    const uint32_t modification = CreerGroupeUtilisateurs(b, 2, "Modification", TypeGenreAutorisation::GA_Modif,
                                                          OctetsParDefaut(TypeGenreAutorisation::GA_Modif));
    b.FXiUtilisateur->SetNumeroSuperviseur(CreerUtilisateur(b, 1, "SPR", "maitre", GU_SuperUtilisateur, 0));
    CreerUtilisateur(b, 2, "DUPONT", "secret", GU_Standard, modification);

    Reseau = IPtr<TReseauServeurProgramme>(Creer<TReseauServeurProgramme>());
    Port = Reseau->Demarrer("0", "", false);
    Reseau->Serveur()->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(ListeProxiesExecutable()));
    // Deleting asks E5 (subjects), which the modifying group holds.
    TDroitsServiceDeclares alternance;
    alternance.Classe = "TServiceEssai";
    alternance.Interface = &InterfaceDeclaree<IServiceAlternanceEssai>();
    alternance.Guid = IServiceAlternanceEssai::IID;
    alternance.Sujet = TypeDroitQuoi::DQ_Matiere;
    TDroitsServices::Declarer(alternance);

    // The server application and its commit mode, as the program registers them.
    TInstanceApplicationNorvane::Enregistrer(Application);
    ModeCommit->SignalerDemarrageTermine();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       static_cast<IModeCommitApplication*>(ModeCommit.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
    TInstanceApplicationNorvane::Oublier();
    Application->Free();
    TDroitsServices::Retirer(IServiceAlternanceEssai::IID);
    ListeProxiesExecutable()->SetProxy(IServiceAlternanceEssai::IID, nullptr);
    ListeProxiesExecutable()->SetProxy(IServiceEssaiDerive::IID, nullptr);
    Service = nullptr;
    Reseau->Arreter();
    Reseau = nullptr;
    EnregistrerGestionnaireUtilisateurs(nullptr);
    Gestion = nullptr;
  }
  static std::string Supprimer(TSessionClient& S, uint32_t ANumero) {
    return Reponse([&] { ServiceDuProgramme<IServiceAlternanceEssai>(S.Interlocuteur.get())->Supprimer(ANumero); });
  }

  TChiffrementInstalle FChiffrement;
  IPtr<IGestionBaseUtilisateurs> Gestion;
  IPtr<TReseauServeurProgramme> Reseau;
  IPtr<TServiceEssai> Service;
  uint16_t Port = 0;
  TApplicationServeurGraphiqueZYV* Application =
      Creer<TApplicationServeurGraphiqueZYV>(std::vector<std::string>{"serveur"});
  IPtr<TModeCommitApplicationServeurZYV> ModeCommit{Creer<TModeCommitApplicationServeurZYV>()};
};

TEST_F(ExportationModeExclusif, AClientsChangeIsRefusedWhileTheExportRunsAndTakenAfter) {
  auto dupont = OuvrirSession(Port, "DUPONT", "secret");
  ASSERT_EQ(Supprimer(*dupont, 3), "ok");
  ASSERT_EQ(Service->DernierNumero, 3u);
  TCommunicationTcpServeur& tcp = Reseau->Serveur()->Tcp();

  bool operateurExclusif = false;
  TypeModeCommit commit = cCommitLocal;
  std::string pendant;
  TEnvironnementPendantExport environnement([&] {
    operateurExclusif = tcp.FModeExclusifOperateur && tcp.GetModeExclusifServeur();
    commit = ModeCommitApplication();
    pendant = Supprimer(*dupont, 7);
  });
  EXPECT_TRUE(LancerExportation(environnement, TypeModeImportExport::ExportGEP, 0, TypeSousModeExport::TSME_Aucun, true,
                                false, false));
  ASSERT_EQ(environnement.Ecritures, 1);
  EXPECT_TRUE(operateurExclusif) << "the export holds the base for the operator";
  EXPECT_EQ(commit, cCommitInterdit);
  EXPECT_EQ(pendant, "refusé");
  EXPECT_EQ(Service->DernierNumero, 3u) << "the service was not reached";

  // The export over, the base is the clients' again.
  EXPECT_FALSE(tcp.GetModeExclusifServeur());
  EXPECT_FALSE(tcp.FModeExclusifVerrouille);
  EXPECT_EQ(ModeCommitApplication(), cCommitLocal);
  EXPECT_EQ(Supprimer(*dupont, 7), "ok");
  EXPECT_EQ(Service->DernierNumero, 7u);
}

// Under exclusive mode a connection that does not hold it may still see, and call what stays open in
// temporary consultation; the holder's own changes are checked as usual.
TEST_F(ExportationModeExclusif, OnlyTheHolderChangesTheBaseWhileItIsExclusive) {
  auto dupont = OuvrirSession(Port, "DUPONT", "secret");
  uint32_t ident = 0;
  for (const TypeClientConnecte& c : Reseau->Serveur()->Clients()) ident = c.IdentConnexion;
  TCommunicationTcpServeur& tcp = Reseau->Serveur()->Tcp();
  ASSERT_TRUE(tcp.AccorderModeExclusif(static_cast<int32_t>(ident), AE_CopieDeBase));
  EXPECT_EQ(Supprimer(*dupont, 4), "ok") << "the holder";
  tcp.QuitterModeExclusif(static_cast<int32_t>(ident), true);
  tcp.SetVerrouModeExclusif(false, GP_Client, static_cast<int32_t>(ident));
  auto spr = OuvrirSession(Port, "SPR", "maitre");
  ASSERT_TRUE(Application->ChangeModeExclusif(true, "", true));
  EXPECT_EQ(Supprimer(*spr, 5), "refusé") << "not even the super-user, the operator holding the base";
  EXPECT_EQ(Service->DernierNumero, 4u);
  ASSERT_TRUE(Application->ChangeModeExclusif(false, "", true));
  EXPECT_EQ(Supprimer(*spr, 5), "ok");
}

}  // namespace
}  // namespace nv::test
