// Tests of the server program as a process: started as a daemon it reports itself ready, and SIGTERM
// stops it through the loop, Finalize and exit status 0, as its journal shows; in the foreground Ctrl-C
// does the same and a second run finds its data folder again; --help and a wrong switch.
//
// The program is the executable "nv_serveur" beside the test program when it is built (or the one named
// by NV_PROGRAMME_SERVEUR); otherwise the test program itself runs the program's entry point (see
// support/environnement_application.cpp).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/instances_poste.h"
#include "app/programme_serveur.h"
#include "app/service_nt.h"
#include "app/support/socket_notification.h"
#include "core/encodage.h"
#include "core/support/dossier_temporaire.h"

extern char** environ;

using namespace nv;

namespace NV_FICHIER {

// The command line that starts the program with these arguments, and the variable that makes the test
// program stand in for it; always the test program when the windows' spy is asked (the programs have
// none).
std::vector<std::string> Programme(const std::vector<std::string>& AArguments,
                                   std::vector<std::string>& AEnvironnement) {
  std::vector<std::string> ligne;
  const bool espion =
      std::find(AEnvironnement.begin(), AEnvironnement.end(), "NV_TEST_FENETRES_ESPION=1") != AEnvironnement.end();
  if (espion) {
  } else if (const char* chemin = std::getenv("NV_PROGRAMME_SERVEUR")) {
    ligne = {chemin};
  } else if (const auto voisin = std::filesystem::path(CheminProgramme()).parent_path() / "nv_serveur";
             std::filesystem::exists(voisin)) {
    ligne = {voisin.string()};
  }
  if (ligne.empty()) {
    std::string lignes;
    for (const std::string& a : AArguments) lignes += (lignes.empty() ? "" : "\n") + a;
    AEnvironnement.push_back("NV_TEST_PROGRAMME_SERVEUR=" + lignes);
    return {CheminProgramme()};
  }
  ligne.insert(ligne.end(), AArguments.begin(), AArguments.end());
  return ligne;
}

class Processus {
 public:
  // Starts the program with the arguments; its standard output and error go to files of the folder.
  Processus(const test::DossierTemporaire& ADossier, const std::vector<std::string>& AArguments,
            const std::vector<std::string>& AVariables)
      : FDossier(ADossier) {
    std::vector<std::string> environnement;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("NOTIFY_SOCKET=", 0) != 0 && v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0 &&
          v.rfind("NV_TEST_PROGRAMME_SERVEUR=", 0) != 0 && v.rfind(VariableDossierInstances, 0) != 0)
        environnement.push_back(v);
    }
    environnement.push_back("HOME=" + (ADossier / "maison"));
    // Each test counts its servers in its own run folder, apart from any other run on the machine.
    bool dossierInstancesDonne = false;
    for (const std::string& v : AVariables) dossierInstancesDonne |= v.rfind(VariableDossierInstances, 0) == 0;
    if (!dossierInstancesDonne)
      environnement.push_back(std::string(VariableDossierInstances) + "=" + (ADossier / "instances"));
    for (const std::string& v : AVariables) environnement.push_back(v);
    std::vector<std::string> arguments = Programme(AArguments, environnement);
    std::vector<char*> argv, envp;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environnement) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (ADossier / "sortie").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (ADossier / "erreurs").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    FLance = ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Processus() {
    if (FLance && !FStatut) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
  }
  Processus(const Processus&) = delete;
  Processus& operator=(const Processus&) = delete;

  bool Lance() const { return FLance; }
  void Signaler(int ASignal) { ::kill(FPid, ASignal); }
  // The exit status; nothing when the process neither exited nor ended within the safety delay.
  std::optional<int> Attendre() {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!FStatut && std::chrono::steady_clock::now() < limite) {
      int statut = 0;
      if (::waitpid(FPid, &statut, WNOHANG) == FPid) {
        FStatut = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return FStatut;
  }
  std::string Sortie() const { return test::LireFichier(FDossier / "sortie"); }
  std::string Erreurs() const { return test::LireFichier(FDossier / "erreurs"); }

 private:
  const test::DossierTemporaire& FDossier;
  pid_t FPid = 0;
  bool FLance = false;
  std::optional<int> FStatut;
};

// Waits until the file holds the text (or the safety delay runs out).
bool AttendreTexte(const std::string& AFichier, const std::string& ATexte, size_t AOccurrences = 1) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limite) {
    const std::string contenu = test::LireFichier(AFichier);
    size_t n = 0;
    for (size_t p = contenu.find(ATexte); p != std::string::npos; p = contenu.find(ATexte, p + 1)) ++n;
    if (n >= AOccurrences) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The journal lines (CRLF, UTF-8) containing each text, in order.
void VerifierOrdre(const std::string& AJournal, const std::vector<std::string>& ATextes) {
  size_t position = 0;
  for (const std::string& t : ATextes) {
    const size_t p = AJournal.find(t, position);
    ASSERT_NE(p, std::string::npos) << "absent ou mal placé : " << t << "\n" << AJournal;
    position = p + t.size();
  }
}

TEST(ProgrammeServeur, DemonArreteParSigterm) {
  test::DossierTemporaire dossier;
  test::SocketNotification notifications(dossier / "notify");
  ASSERT_TRUE(notifications.Valide());
  const std::string base = dossier / "base";
  Processus serveur(dossier, {"-svc", "--dossier", base}, {"NOTIFY_SOCKET=" + notifications.Chemin()});
  ASSERT_TRUE(serveur.Lance());
  EXPECT_EQ(notifications.Recevoir(), "STATUS=Norvane - ZYV Serveur 160");
  ASSERT_EQ(notifications.Recevoir(), "READY=1") << serveur.Erreurs();
  ASSERT_TRUE(AttendreTexte(base + "/" + NomFichierJournalServeur, "Serveur pr"));

  serveur.Signaler(SIGTERM);
  EXPECT_EQ(notifications.Recevoir(), "STOPPING=1");
  ASSERT_EQ(serveur.Attendre(), 0) << serveur.Erreurs();
  const std::string journal = test::LireFichier(base + "/" + NomFichierJournalServeur);
  VerifierOrdre(journal, {"Ligne de commande : ", " -svc --dossier ", "Initialize", "Service démarré",
                          "LancerApplication", "Dossier de données créé : " + base + "/", "Serveur prêt", "Run",
                          "Signal d'arrêt reçu (15)", "Quit reçu, fin de la boucle", "Services arrêtés",
                          "Enregistrement avant l'arrêt", "Finalize", "Fin de l'exécution (code 0)"});
  // UTF-8 throughout, as an administrator's grep in a UTF-8 terminal reads it.
  EXPECT_TRUE(EstUtf8Valide(journal)) << journal;
  // Nothing reported after the stop: the manager learns the end from the process's exit.
  EXPECT_EQ(notifications.Recevoir(100), std::nullopt);
}

TEST(ProgrammeServeur, CtrlCPuisSecondLancementDansLeMemeDossier) {
  test::DossierTemporaire dossier;
  const std::string base = dossier / "base";
  const std::string journal = base + "/" + NomFichierJournalServeur;
  for (int lancement = 1; lancement <= 2; ++lancement) {
    SCOPED_TRACE(lancement);
    Processus serveur(dossier, {"--dossier", base, "--trace-boucle"}, {});
    ASSERT_TRUE(serveur.Lance());
    ASSERT_TRUE(AttendreTexte(journal, "Serveur pr", static_cast<size_t>(lancement))) << serveur.Erreurs();
    serveur.Signaler(SIGINT);
    ASSERT_EQ(serveur.Attendre(), 0) << serveur.Erreurs();
  }
  const std::string contenu = test::LireFichier(journal);
  VerifierOrdre(contenu,
                {"Dossier de données créé", "Signal d'arrêt reçu (2)", "Finalize", "Dossier de données rouvert",
                 "services S_Defaut", "Signal d'arrêt reçu (2)", "Finalize", "(code 0)"});
  EXPECT_EQ(contenu.find("Service démarré"), std::string::npos);
}

// The windowed program's windows: made once the start-up is over, their Quit stopping the program as a
// signal does, freed before the stop's save; headless (no side registered in this program) they are
// given no side.
TEST(ProgrammeServeur, FenetresCreeesApresLeDemarrageLeurQuitterArreteLeProgramme) {
  test::DossierTemporaire dossier;
  const std::string base = dossier / "base";
  Processus serveur(dossier, {"--dossier", base}, {"NV_TEST_FENETRES_ESPION=1"});
  ASSERT_TRUE(serveur.Lance());
  ASSERT_EQ(serveur.Attendre(), 0) << serveur.Erreurs();
  const std::string journal = test::LireFichier(base + "/" + NomFichierJournalServeur);
  VerifierOrdre(journal, {"LancerApplication", "Dossier de données créé", "Fenêtre principale créée", "Serveur prêt",
                          "Run", "Quit reçu, fin de la boucle", "Fenêtre principale libérée",
                          "Enregistrement avant l'arrêt", "Finalize", "Fin de l'exécution (code 0)"});
  VerifierOrdre(serveur.Erreurs(), {"espion : fenêtres créées (réseau non, base non)", "Fenêtre principale créée",
                                    "espion : fenêtres libérées", "Fenêtre principale libérée"});
  EXPECT_EQ(journal.find("Signal d'arrêt reçu"), std::string::npos);
}

TEST(ProgrammeServeur, AideEtOptionInconnue) {
  test::DossierTemporaire dossier;
  {
    Processus aide(dossier, {"--help"}, {});
    ASSERT_EQ(aide.Attendre(), 0);
    for (const char* option : {"--dossier", "-svc", "--installer-service", "--desinstaller-service", "--dossier-unites",
                               "--utilisateur", "--trace-boucle", "-DllConvBase", "--mot-de-passe-superviseur"})
      EXPECT_NE(aide.Sortie().find(option), std::string::npos) << option;
  }
  Processus inconnue(dossier, {"--nimporte"}, {});
  ASSERT_EQ(inconnue.Attendre(), CodeSortieUsage);
  EXPECT_NE(inconnue.Erreurs().find("Option inconnue : --nimporte"), std::string::npos);
  for (const char* option : {"--dossier", "-DllConvBase"}) {
    Processus incomplete(dossier, {option}, {});
    EXPECT_EQ(incomplete.Attendre(), CodeSortieUsage) << option;
  }
}

TEST(ProgrammeServeur, DossierImpossibleAuLancement) {
  test::DossierTemporaire dossier;
  dossier.Ecrire("fichier", "x");
  // The data folder's place is taken by a file: the launch fails, the loop and Finalize still run.
  Processus serveur(dossier, {"--dossier", dossier / "fichier/base"}, {});
  ASSERT_EQ(serveur.Attendre(), CodeSortieLancementEchoue) << serveur.Erreurs();
  EXPECT_NE(serveur.Erreurs().find("Impossible de cr\xC3\xA9"
                                   "er le dossier de donn\xC3\xA9"
                                   "es"),
            std::string::npos)
      << serveur.Erreurs();
  EXPECT_NE(serveur.Erreurs().find("Finalize"), std::string::npos);
}

TEST(ProgrammeServeur, FichierDesProfilsEndommageArreteLeLancement) {
  // The users database is the real program's: the test program standing in for it has none.
  if (!std::getenv("NV_PROGRAMME_SERVEUR") &&
      !std::filesystem::exists(std::filesystem::path(CheminProgramme()).parent_path() / "nv_serveur"))
    GTEST_SKIP() << "nv_serveur n'est pas construit";
  test::DossierTemporaire dossier;
  const std::string base = dossier / "base";
  std::filesystem::create_directories(base);
  test::EcrireFichier(base + "/Base.profils", "abîmé");
  Processus serveur(dossier, {"--dossier", base}, {});
  ASSERT_EQ(serveur.Attendre(), CodeSortieLancementEchoue) << serveur.Erreurs();
  EXPECT_NE(serveur.Erreurs().find("Probl\xC3\xA8me sur le fichier des profils utilisateurs"), std::string::npos)
      << serveur.Erreurs();
  EXPECT_EQ(test::LireFichier(base + "/Base.profils"), "abîmé");
}

TEST(ProgrammeServeur, DeuxServeursParPosteEtPlaceLibereeParUnArretBrutal) {
  test::DossierTemporaire commun, d1, d2, d3, d4, d5;
  const std::vector<std::string> instances{std::string(VariableDossierInstances) + "=" + (commun / "instances")};
  auto lancer = [&](test::DossierTemporaire& ADossier, std::vector<std::string> AAutres = {}) {
    std::vector<std::string> arguments{"--dossier", ADossier / "base"};
    arguments.insert(arguments.end(), AAutres.begin(), AAutres.end());
    return std::make_unique<Processus>(ADossier, arguments, instances);
  };
  auto pret = [](test::DossierTemporaire& ADossier) {
    return AttendreTexte((ADossier / "base") + "/" + NomFichierJournalServeur, "Serveur pr");
  };
  auto premier = lancer(d1);
  ASSERT_TRUE(pret(d1)) << premier->Erreurs();
  auto second = lancer(d2);
  ASSERT_TRUE(pret(d2)) << second->Erreurs();

  auto troisieme = lancer(d3);
  ASSERT_EQ(troisieme->Attendre(), CodeSortieLancementEchoue) << troisieme->Erreurs();
  EXPECT_NE(troisieme->Erreurs().find("Cette application ne peut \xC3\xAAtre lanc\xC3\xA9"
                                      "e que 2 fois sur ce poste"),
            std::string::npos)
      << troisieme->Erreurs();
  EXPECT_NE(troisieme->Erreurs().find("2i\xC3\xA8me Instance !"), std::string::npos) << troisieme->Erreurs();
  // Started by the service manager: the same refusal, without the message.
  auto service = lancer(d5, {"-svc"});
  ASSERT_EQ(service->Attendre(), CodeSortieLancementEchoue) << service->Erreurs();
  EXPECT_NE(service->Erreurs().find("2i\xC3\xA8me Instance !"), std::string::npos) << service->Erreurs();
  EXPECT_EQ(service->Erreurs().find("Cette application"), std::string::npos) << service->Erreurs();

  // A killed server frees its slot for the next start.
  premier->Signaler(SIGKILL);
  ASSERT_EQ(premier->Attendre(), 128 + SIGKILL);
  auto quatrieme = lancer(d4);
  ASSERT_TRUE(pret(d4)) << quatrieme->Erreurs();
  for (auto* serveur : {second.get(), quatrieme.get()}) {
    serveur->Signaler(SIGINT);
    EXPECT_EQ(serveur->Attendre(), 0) << serveur->Erreurs();
  }
}

}  // namespace NV_FICHIER
