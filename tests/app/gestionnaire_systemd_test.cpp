// Tests of the systemd port: the unit file byte for byte, the quoting of the command line, and the
// files and systemctl commands of each operation (systemctl replaced by a recorder).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/gestionnaire_systemd.h"
#include "core/support/dossier_temporaire.h"

using namespace nv;

namespace NV_FICHIER {

// Each call builds a new definition, so a test can spoil one field without touching the others.
TDefinitionServiceSysteme Definition() {
  TDefinitionServiceSysteme d;
  d.Nom = "ServeurZYV160Service";
  d.NomAffiche = "Norvane - ZYV Serveur 160";
  d.Description = "Service du Serveur ZYV";
  // The third argument gathers the characters the quoting must treat: space, double quote,
  // percent, dollar and backslash. In ExecStart systemd expands % and $, so they are doubled,
  // while quotes and backslashes get a backslash: "100%" becomes \"100%%\" and $HOME\x becomes
  // $$HOME\\x.
  d.LigneDeCommande = {"/opt/mon serveur/serveur", "--dossier", "/srv/base \"100%\" $HOME\\x", "-svc"};
  d.Utilisateur = "norvane";
  return d;
}

TEST(UniteSystemd, TexteDeLUnite) {
  std::string texte;
  ASSERT_TRUE(TexteUniteSystemd(Definition(), texte));
  const std::string attendu =
      "# Service du Serveur ZYV\n"
      "[Unit]\n"
      "Description=Norvane - ZYV Serveur 160\n"
      "After=network-online.target\n"
      "Wants=network-online.target\n"
      "\n"
      "[Service]\n"
      "Type=notify\n"
      "NotifyAccess=main\n"
      "ExecStart=\"/opt/mon serveur/serveur\" \"--dossier\" \"/srv/base \\\"100%%\\\" $$HOME\\\\x\" \"-svc\"\n"
      "User=norvane\n"
      "StandardInput=null\n"
      "KillSignal=SIGTERM\n"
      "TimeoutStopSec=300\n"
      "Restart=on-failure\n"
      "RestartSec=10\n"
      "\n"
      "[Install]\n"
      "WantedBy=multi-user.target\n";
  // The whole text is compared, so a directive added, moved or changed in TexteUniteSystemd must
  // be changed here too.
  EXPECT_EQ(texte, attendu);
}

// A unit file is read line by line, so a line break inside a value would start a directive or
// section of its own, such as User=root. These values are refused, not escaped.
TEST(UniteSystemd, ChampsQuiNeTiennentPasDansUneUnite) {
  struct Cas {
    const char* Nom;
    void (*Modifier)(TDefinitionServiceSysteme&);
  };
  const Cas cas[] = {
      {"saut de ligne dans un argument",
       [](TDefinitionServiceSysteme& d) { d.LigneDeCommande[1] = "a\nExecStartPre=/bin/sh"; }},
      {"saut de ligne dans le titre", [](TDefinitionServiceSysteme& d) { d.NomAffiche = "x\n[Service]"; }},
      {"saut de ligne dans la description", [](TDefinitionServiceSysteme& d) { d.Description = "x\nUser=root"; }},
      {"compte invalide", [](TDefinitionServiceSysteme& d) { d.Utilisateur = "a b"; }},
      {"ligne vide", [](TDefinitionServiceSysteme& d) { d.LigneDeCommande.clear(); }},
  };
  for (const Cas& c : cas) {
    // Starting again from a valid definition leaves one bad field per case, so the refusal can
    // only come from that field.
    TDefinitionServiceSysteme d = Definition();
    c.Modifier(d);
    std::string texte;
    EXPECT_FALSE(TexteUniteSystemd(d, texte)) << c.Nom;
  }
  // The name becomes a file name in the units folder and an argument of systemctl, hence no slash,
  // no space and no empty name. A dot inside the name is accepted, as in 16.0 below.
  for (const char* nom : {"", "../evasion", "a/b", "a b"}) EXPECT_FALSE(NomUniteValide(nom)) << nom;
  EXPECT_TRUE(NomUniteValide("Serveur_ZYV-16.0@x"));
}

class GestionnaireSystemd : public ::testing::Test {
 protected:
  // Stands in for running the command: it records the words joined by spaces, hands out Sortie
  // when an output is asked for, and answers Statut. Nothing is run on the machine.
  int Executer(const std::vector<std::string>& ACommande, std::string* ASortie) {
    std::string ligne;
    for (const std::string& a : ACommande) ligne += (ligne.empty() ? "" : " ") + a;
    Commandes.push_back(ligne);
    if (ASortie) *ASortie = Sortie;
    return Statut;
  }
  std::string Unite(const std::string& ANom) const { return FDossier / (ANom + ".service"); }

  // Declared before FGestionnaire, whose initialiser needs the folder's path.
  test::DossierTemporaire FDossier;
  // The lambda uses Commandes, Sortie and Statut, which are built after this member, so the
  // manager must not run a command from its constructor.
  TGestionnaireServicesSystemd FGestionnaire{
      FDossier.Chemin(), [this](const std::vector<std::string>& c, std::string* s) { return Executer(c, s); }};
  std::vector<std::string> Commandes;
  std::string Sortie;
  int Statut = 0;
};

TEST_F(GestionnaireSystemd, CreationEtSuppression) {
  // This check is what puts "systemctl --version" at the head of the commands compared below.
  EXPECT_TRUE(FGestionnaire.Disponible());
  ASSERT_TRUE(FGestionnaire.CreerService(Definition()));
  std::string attendu;
  TexteUniteSystemd(Definition(), attendu);
  EXPECT_EQ(test::LireFichier(Unite("ServeurZYV160Service")), attendu);
  EXPECT_EQ((std::filesystem::status(Unite("ServeurZYV160Service")).permissions() & std::filesystem::perms::all),
            std::filesystem::perms(0644));
  // The reload precedes the enabling, so that systemd knows the new file by then. The exact list
  // also shows that creating a service does not start it.
  EXPECT_EQ(Commandes, (std::vector<std::string>{"systemctl --version", "systemctl daemon-reload",
                                                 "systemctl enable ServeurZYV160Service.service"}));
  // An existing unit is never overwritten.
  EXPECT_FALSE(FGestionnaire.CreerService(Definition()));

  std::string ligne;
  ASSERT_TRUE(FGestionnaire.LireLigneDeCommande("ServeurZYV160Service", ligne));
  // rfind from position 0 can only match at the start, so this tests a prefix. The line comes back
  // still quoted, as the unit holds it.
  EXPECT_EQ(ligne.rfind("\"/opt/mon serveur/serveur\" \"--dossier\"", 0), 0u);
  std::vector<TEntreeServiceSysteme> services;
  Sortie = "active\n";
  ASSERT_TRUE(FGestionnaire.ListerServices(services));
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0].Nom, "ServeurZYV160Service");
  // The displayed name is what the unit carries in Description=; the definition's own Description
  // went into the leading # line.
  EXPECT_EQ(services[0].NomAffiche, "Norvane - ZYV Serveur 160");
  EXPECT_EQ(services[0].Etat, SERVICE_RUNNING);

  // Cleared so that only the commands of the deletion are compared.
  Commandes.clear();
  EXPECT_TRUE(FGestionnaire.SupprimerService("ServeurZYV160Service"));
  EXPECT_FALSE(std::filesystem::exists(Unite("ServeurZYV160Service")));
  EXPECT_EQ(Commandes,
            (std::vector<std::string>{"systemctl disable ServeurZYV160Service.service", "systemctl daemon-reload"}));
  EXPECT_FALSE(FGestionnaire.SupprimerService("ServeurZYV160Service"));
  EXPECT_EQ(FGestionnaire.EtatService("ServeurZYV160Service"), 0u);
}

TEST_F(GestionnaireSystemd, EchecDeSystemctlNeLaissePasDUnite) {
  // From here every command fails, the version query included.
  Statut = 1;
  EXPECT_FALSE(FGestionnaire.Disponible());
  EXPECT_FALSE(FGestionnaire.CreerService(Definition()));
  EXPECT_FALSE(std::filesystem::exists(Unite("ServeurZYV160Service")));
  TDefinitionServiceSysteme evasion = Definition();
  evasion.Nom = "../evasion";
  // With systemctl succeeding again, only the name can cause the refusal.
  Statut = 0;
  EXPECT_FALSE(FGestionnaire.CreerService(evasion));
  EXPECT_FALSE(std::filesystem::exists(FDossier / "evasion.service"));
}

TEST_F(GestionnaireSystemd, EtatsDesServices) {
  // The unit has to exist first, since a service without one answers 0 whatever systemctl says.
  ASSERT_TRUE(FGestionnaire.CreerService(Definition()));
  struct Cas {
    const char* Sortie;
    uint32_t Etat;
  };
  // A reloading service still counts as running; a failed one, or an empty answer, counts as
  // stopped.
  const Cas cas[] = {{"active\n", SERVICE_RUNNING},
                     {"reloading\n", SERVICE_RUNNING},
                     {"activating\n", SERVICE_START_PENDING},
                     {"deactivating\n", SERVICE_STOP_PENDING},
                     {"inactive\n", SERVICE_STOPPED},
                     {"failed\n", SERVICE_STOPPED},
                     {"", SERVICE_STOPPED}};
  for (const Cas& c : cas) {
    Sortie = c.Sortie;
    EXPECT_EQ(FGestionnaire.EtatService("ServeurZYV160Service"), c.Etat) << c.Sortie;
  }
  // Sortie is still the empty text of the last case, which gave SERVICE_STOPPED for the existing
  // unit. The 0 therefore means "no such service", not "stopped".
  EXPECT_EQ(FGestionnaire.EtatService("Absent"), 0u);
  Commandes.clear();
  EXPECT_TRUE(FGestionnaire.StopperService("ServeurZYV160Service"));
  // With --no-block the call returns once the stop is queued; otherwise it could wait as long as
  // the unit's TimeoutStopSec of 300 seconds.
  EXPECT_EQ(Commandes, std::vector<std::string>{"systemctl stop --no-block ServeurZYV160Service.service"});
}

// Runs real processes, unlike the fixture above. The exit status comes back unchanged, and -1,
// which no exit status can be, tells that nothing could be run.
TEST(ExecuterCommande, SortieEtStatut) {
  std::string sortie;
  EXPECT_EQ(ExecuterCommande({"sh", "-c", "printf 'a b'; exit 3"}, &sortie), 3);
  EXPECT_EQ(sortie, "a b");
  EXPECT_EQ(ExecuterCommande({"programme-qui-n-existe-pas"}, nullptr), -1);
  EXPECT_EQ(ExecuterCommande({}, nullptr), -1);
}

}  // namespace NV_FICHIER
