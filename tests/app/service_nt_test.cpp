// Tests of the service mode: the "svc" switch, the state reports and the stop, and the service
// commands over a service manager in memory.
#include <gtest/gtest.h>

#include <memory>

#include "app/service_nt.h"
#include "app/support/gestionnaire_services_memoire.h"
#include "app/support/socket_notification.h"
#include "core/support/dossier_temporaire.h"

using namespace nv;
using nv::test::PortServices;
using nv::test::TGestionnaireServicesMemoire;

namespace NV_FICHIER {

TEST(ServiceNT, SwitchSvc) {
  struct Cas {
    std::vector<std::string> Ligne;
    bool Attendu;
  };
  const Cas cas[] = {
      {{"prog", "-svc"}, true}, {{"prog", "/SVC"}, true},   {{"prog", "-x", "/Svc", "y"}, true},
      {{"prog", "svc"}, false}, {{"prog", "--svc"}, false}, {{"prog", "-svcx"}, false},
      {{"-svc"}, false},        {{"prog"}, false},          {{"prog", "\\svc"}, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LigneDeCommandeDemandeService(c.Ligne), c.Attendu) << c.Ligne.back();
    EXPECT_EQ(TServiceNTNorvane(c.Ligne).EstLance(), c.Attendu);
  }
}

TEST(ServiceNT, DecouperParametres) {
  EXPECT_EQ(DecouperParametres(""), std::vector<std::string>{});
  EXPECT_EQ(DecouperParametres("  a  b "), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(DecouperParametres("--dossier \"/srv/mes bases\" -x"),
            (std::vector<std::string>{"--dossier", "/srv/mes bases", "-x"}));
  EXPECT_EQ(DecouperParametres("\"\""), std::vector<std::string>{""});
}

TEST(ServiceNT, EtatsRapportesEtArret) {
  test::DossierTemporaire dossier;
  test::SocketNotification socket(dossier / "notify");
  ASSERT_TRUE(socket.Valide());
  TServiceNTNorvane service({"prog", "-svc"});
  service.SetTitre("ZYV Serveur 160");
  service.SetCheminNotification(socket.Chemin());
  int quits = 0;
  service.SetSurArret([&] { ++quits; });

  service.Demarrer();
  EXPECT_EQ(socket.Recevoir(), "STATUS=Norvane - ZYV Serveur 160");
  EXPECT_EQ(socket.Recevoir(), "READY=1");
  EXPECT_EQ(service.EtatRapporte(), SERVICE_RUNNING);

  // Pause and interrogation change nothing and report nothing.
  service.CtrlHandler(SERVICE_CONTROL_PAUSE);
  service.CtrlHandler(SERVICE_CONTROL_INTERROGATE);
  EXPECT_EQ(service.EtatRapporte(), SERVICE_RUNNING);
  EXPECT_FALSE(service.ArretEnCours());
  EXPECT_EQ(quits, 0);

  // The stop is reported as under way (never as done: the process's exit says that), once.
  service.CtrlHandler(SERVICE_CONTROL_STOP);
  EXPECT_EQ(socket.Recevoir(), "STOPPING=1");
  EXPECT_EQ(service.EtatRapporte(), SERVICE_STOP_PENDING);
  EXPECT_TRUE(service.ArretEnCours());
  EXPECT_EQ(quits, 1);
  service.Arreter();
  service.CtrlHandler(SERVICE_CONTROL_STOP);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(socket.Recevoir(200), std::nullopt);
}

TEST(ServiceNT, ArretDecideParLeProgramme) {
  test::DossierTemporaire dossier;
  test::SocketNotification socket(dossier / "notify");
  TServiceNTNorvane service({"prog", "-svc"});
  service.SetCheminNotification(socket.Chemin());
  service.Demarrer();
  service.Arreter();
  EXPECT_EQ(socket.Recevoir(), "STATUS=Norvane - ");
  EXPECT_EQ(socket.Recevoir(), "READY=1");
  EXPECT_EQ(socket.Recevoir(), "STOPPING=1");
  // Without a socket nothing is sent and nothing fails.
  TServiceNTNorvane sansSocket({"prog"});
  sansSocket.SetCheminNotification("");
  EXPECT_FALSE(sansSocket.Notifier("READY=1"));
}

class ServiceControlManager : public ::testing::Test {
 protected:
  static std::unique_ptr<TServiceNTNorvane> Service(std::vector<std::string> ALigne = {"prog"}) {
    auto s = std::make_unique<TServiceNTNorvane>(ALigne);
    s->SetIdentifiant("ServeurZYV160Service");
    s->SetTitre("ZYV Serveur 160");
    s->SetDescription("Service du Serveur ZYV");
    s->SetParametresLigneDeCommande("--dossier \"/srv/mes bases\"");
    return s;
  }
  TGestionnaireServicesMemoire FGestionnaire;
  PortServices FPort{&FGestionnaire};
};

TEST_F(ServiceControlManager, Installation) {
  const auto possede = Service();
  TServiceNTNorvane& service = *possede;
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(service));
  const TDefinitionServiceSysteme& d = FGestionnaire.Services.at("ServeurZYV160Service").Definition;
  EXPECT_EQ(d.NomAffiche, "Norvane - ZYV Serveur 160");
  EXPECT_EQ(d.Description, "Service du Serveur ZYV");
  EXPECT_EQ(d.Utilisateur, "norvane");
  EXPECT_EQ(d.LigneDeCommande, (std::vector<std::string>{CheminProgramme(), "--dossier", "/srv/mes bases", "-svc"}));
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(service));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(service), SERVICE_STOPPED);
  // Installed twice: refused by the manager.
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(service));
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT(service));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(service));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("Inconnu"));
}

TEST_F(ServiceControlManager, InstallationsRefusees) {
  // A service cannot install itself; root and an empty account are refused.
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*Service({"prog", "-svc"})));
  for (const char* compte : {"root", "0", ""}) {
    auto service = Service();
    service->SetUtilisateur(compte);
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*service)) << compte;
  }
  EXPECT_TRUE(FGestionnaire.Services.empty());
}

TEST_F(ServiceControlManager, ServicesIndisponibles) {
  FGestionnaire.Dispo = false;
  TServiceControlManager::OublierDisponibilite();
  FGestionnaire.Ajouter("S", "Norvane - S");
  EXPECT_FALSE(TServiceControlManager::ServicesNTDisponibles());
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*Service()));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("S"), 0u);
  EXPECT_FALSE(TServiceControlManager::StopperServiceNT("S"));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceNorvane());
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("S"));
}

TEST_F(ServiceControlManager, EtatEtArret) {
  FGestionnaire.Ajouter("S", "Norvane - S");
  FGestionnaire.Services["S"].Etat = SERVICE_RUNNING;
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("S"), SERVICE_RUNNING);
  EXPECT_TRUE(TServiceControlManager::StopperServiceNT("S"));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("S"), SERVICE_STOPPED);
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Absent"), 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Absent"));
  EXPECT_FALSE(TServiceControlManager::StopperServiceNT("Absent"));
}

TEST_F(ServiceControlManager, RechercheDesServicesDuFabricant) {
  FGestionnaire.Ajouter("A", "Norvane - ZYV Serveur 160", {"/opt/Norvane/Serveur.exe", "-svc"});
  FGestionnaire.Ajouter("B", "Autre - Norvane - ZYV", {"/opt/Norvane/Serveur.exe"});
  FGestionnaire.Ajouter("C", "Norvane - Notes 3", {"/opt/mon dossier/notes", "-svc"});
  FGestionnaire.Ajouter("D", "norvane - ZYV", {"/opt/Norvane/Serveur.exe"});
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceNorvane());
  struct Cas {
    const char* Critere;
    const char* Exe;
    std::vector<std::string> Idents;
  };
  const Cas cas[] = {
      {"", "", {"A", "C"}},
      {"ZYV", "", {"A"}},
      {"Absent", "", {}},
      {"", "/OPT/norvane/serveur.EXE", {"A"}},
      {"", "/opt/mon dossier/notes", {"C"}},
      {"", "/opt/autre", {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> idents, titres;
    EXPECT_EQ(TServiceControlManager::ChercherServicesNorvane(idents, titres, c.Critere, c.Exe), !c.Idents.empty());
    EXPECT_EQ(idents, c.Idents) << c.Critere << c.Exe;
    EXPECT_EQ(titres.size(), idents.size());
    EXPECT_EQ(TServiceControlManager::IlExisteUnServiceNorvane(c.Critere, c.Exe), !c.Idents.empty());
  }
}

TEST_F(ServiceControlManager, DesinstallerLesServicesDuFabricant) {
  int appels = 0;
  std::string rapport;
  auto afficher = [&](const std::string& ATitre, const std::string& AMessage) {
    ++appels;
    EXPECT_EQ(ATitre, "");
    rapport = AMessage;
  };
  // Nothing matches: true, and no message.
  EXPECT_TRUE(TServiceControlManager::DesinstallerServicesNorvane("ZYV", afficher));
  EXPECT_EQ(appels, 0);

  FGestionnaire.Ajouter("A", "Norvane - ZYV Serveur 160", {}, 0);
  FGestionnaire.Ajouter("B", "Norvane - ZYV Relais", {}, SERVICE_RUNNING);
  FGestionnaire.Ajouter("C", "Norvane - Notes", {}, 0);
  FGestionnaire.Ajouter("D", "Norvane - ZYV Web", {}, SERVICE_STOPPED);
  EXPECT_TRUE(TServiceControlManager::DesinstallerServicesNorvane("ZYV", afficher));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(
      rapport,
      "Le service Norvane - ZYV Serveur 160 a été supprimé, il n'est plus enregistré comme service Windows ...\r\n"
      "Le service Norvane - ZYV Relais est lancé ...\r\n"
      "Le service Norvane - ZYV Web est arrêté, vous devez fermer le gestionnaire des services Windows et "
      "recommencer l'opération ou redémarrer Windows.");
  EXPECT_EQ(FGestionnaire.Attentes, (std::vector<uint32_t>{1000, 1000, 1000}));
  EXPECT_FALSE(FGestionnaire.Services["C"].Supprime);

  // A refused removal makes the result false; the others are still removed.
  FGestionnaire.Ajouter("E", "Norvane - ZYV E", {}, 0);
  FGestionnaire.Ajouter("F", "Norvane - ZYV F", {}, 0);
  FGestionnaire.Services["E"].RefuserSuppression = true;
  EXPECT_FALSE(TServiceControlManager::DesinstallerServicesNorvane("ZYV", nullptr));
  EXPECT_TRUE(FGestionnaire.Services["F"].Supprime);
}

TEST_F(ServiceControlManager, ListeDesServices) {
  FGestionnaire.Ajouter("A", "Norvane - A");
  FGestionnaire.Ajouter("B", "B");
  TListeServices liste;
  ASSERT_TRUE(liste.Charger());
  ASSERT_EQ(liste.NombreServices(), 2u);
  EXPECT_EQ(liste.Entree(1)->Nom, "A");
  EXPECT_EQ(liste.Entree(2)->NomAffiche, "B");
  EXPECT_EQ(liste.Entree(0), nullptr);
  EXPECT_EQ(liste.Entree(3), nullptr);
}

}  // namespace NV_FICHIER
