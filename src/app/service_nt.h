// Service mode: the same program runs either in the foreground or as a daemon under the system's
// service manager (systemd), and installs, removes, queries and stops its own service.
//
// `TServiceNTNorvane` is the process's service object. `EstLance` is true when the command line holds
// the switch "svc" after "-" or "/" (any letter case): the service manager starts the program with the
// command line written at installation, which ends with " -svc". In that mode the application's
// `Initialize` calls `Demarrer`, which tells the manager that the service is running ("READY=1" on the
// notification socket of $NOTIFY_SOCKET); a stop request (SIGTERM from the manager, or `Arreter` when
// the program decides to end) is answered by "STOPPING=1" and by the quit posted to the main loop. The
// manager learns that the service has stopped only when the process exits, that is after the
// application's `Finalize` (and the save it brings) has run: the stop is never reported before the work
// is saved.
//
// `TServiceControlManager` holds the class operations that register, remove, query and stop services.
// They go through one small port, `IGestionnaireServicesSysteme` (the systemd implementation is in
// gestionnaire_systemd.h; tests install a double). Every operation answers false, or 0, when the port
// says services are unavailable; nothing raises.
//
// Threads: no thread of its own. The stop request reaches the main thread through the loop (signals are
// turned into loop events by the platform layer); the stop flag is atomic all the same.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objet.h"

namespace nv {

// Service states, as the service manager reports them.
inline constexpr uint32_t SERVICE_STOPPED = 1, SERVICE_START_PENDING = 2, SERVICE_STOP_PENDING = 3, SERVICE_RUNNING = 4,
                          SERVICE_CONTINUE_PENDING = 5, SERVICE_PAUSE_PENDING = 6, SERVICE_PAUSED = 7;
// Control codes.
inline constexpr uint32_t SERVICE_CONTROL_STOP = 1, SERVICE_CONTROL_PAUSE = 2, SERVICE_CONTROL_INTERROGATE = 4;

// The prefix of the display names of the maker's services.
inline constexpr const char* PrefixeServicesNorvane = "Norvane - ";
// The user the service runs as unless another (non-root) one is given.
inline constexpr const char* UtilisateurServiceParDefaut = "norvane";

// What the port needs to create a service.
struct TDefinitionServiceSysteme {
  std::string Nom;         // service name
  std::string NomAffiche;  // display name
  std::string Description;
  std::vector<std::string> LigneDeCommande;  // program path first, one argument per item
  std::string Utilisateur;                   // the account it runs as
};

struct TEntreeServiceSysteme {
  std::string Nom;
  std::string NomAffiche;
  uint32_t Etat = 0;
};

// The service manager of the system, reduced to what the service commands use.
class IGestionnaireServicesSysteme {
 public:
  virtual ~IGestionnaireServicesSysteme() = default;
  virtual bool Disponible() = 0;
  // False when a service of that name exists already or cannot be created.
  virtual bool CreerService(const TDefinitionServiceSysteme& ADefinition) = 0;
  virtual bool SupprimerService(const std::string& ANom) = 0;
  // 0 when the service is not installed, else SERVICE_STOPPED .. SERVICE_PAUSED.
  virtual uint32_t EtatService(const std::string& ANom) = 0;
  virtual bool StopperService(const std::string& ANom) = 0;
  // Every installed service, in the manager's order; false when the list cannot be read.
  virtual bool ListerServices(std::vector<TEntreeServiceSysteme>& AServices) = 0;
  // The command line the service is started with, as written in its configuration.
  virtual bool LireLigneDeCommande(const std::string& ANom, std::string& ALigneDeCommande) = 0;
  // Waits (the removal of several services lets the manager settle between two of them).
  virtual void Patienter(uint32_t AMillisecondes) = 0;
};

// The port in use: by default the systemd one on /etc/systemd/system. Replacing it answers the former
// one (nullptr restores the default); the object is not owned and must outlive its use.
IGestionnaireServicesSysteme* DefinirGestionnaireServicesSysteme(IGestionnaireServicesSysteme* AGestionnaire);
IGestionnaireServicesSysteme& GestionnaireServicesSysteme();

// True when the command line (program path first) holds "svc" after "-" or "/", in any letter case.
bool LigneDeCommandeDemandeService(const std::vector<std::string>& AArguments);
// The process's own command line, program path first (from /proc/self/cmdline).
std::vector<std::string> LigneDeCommandeProcessus();
// The absolute path of the running program.
std::string CheminProgramme();

class TServiceNTNorvane : public TObject {
  NV_CLASSE(TServiceNTNorvane, TObject)
 public:
  explicit TServiceNTNorvane(const std::vector<std::string>& ALigneDeCommande);

  // The process's object, created on first use from the process's command line; freed at process end.
  static TServiceNTNorvane& Processus();
  // Creates the process's object again from the command line main() received.
  static void DefinirLigneDeCommandeProcessus(const std::vector<std::string>& ALigneDeCommande);

  const std::string& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const std::string& AValeur) { FIdentifiant = AValeur; }
  const std::string& Titre() const { return FTitre; }
  void SetTitre(const std::string& AValeur) { FTitre = AValeur; }
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& AValeur) { FDescription = AValeur; }
  const std::string& ParametresLigneDeCommande() const { return FParametresLigneDeCommande; }
  void SetParametresLigneDeCommande(const std::string& AValeur) { FParametresLigneDeCommande = AValeur; }
  // The account written in the service's configuration ("norvane" by default; root is refused).
  const std::string& Utilisateur() const { return FUtilisateur; }
  void SetUtilisateur(const std::string& AValeur) { FUtilisateur = AValeur; }
  bool EstLance() const { return FEstLance; }
  bool ArretEnCours() const { return FArretEnCours.load(); }
  // The state last reported to the manager (0 before Demarrer).
  uint32_t EtatRapporte() const { return FEtat; }

  // Where the state reports go: $NOTIFY_SOCKET at creation; empty sends nothing.
  const std::string& CheminNotification() const { return FCheminNotification; }
  void SetCheminNotification(const std::string& AChemin) { FCheminNotification = AChemin; }
  // Called once a stop has been answered, to post the quit to the main loop.
  void SetSurArret(std::function<void()> ASurArret) { FSurArret = std::move(ASurArret); }

  // Reports the service running.
  void Demarrer();
  // The end decided by the program: answers the stop when it has not been answered yet.
  void Arreter();
  // Only the stop is handled: "STOPPING=1", the flag, then the quit posted; any other code is ignored.
  void CtrlHandler(uint32_t ACodeControle);

  // Sends one notification datagram to the manager; false when there is no socket or the send fails.
  bool Notifier(const std::string& ATexte) const;

 private:
  std::string FIdentifiant;
  std::string FTitre;
  std::string FDescription;
  std::string FParametresLigneDeCommande;
  std::string FUtilisateur = UtilisateurServiceParDefaut;
  std::atomic<bool> FArretEnCours{false};
  bool FEstLance = false;
  uint32_t FEtat = 0;
  std::string FCheminNotification;
  std::function<void()> FSurArret;
};

// The installed services, loaded from the manager; entries are numbered from 1.
class TListeServices : public TObject {
  NV_CLASSE(TListeServices, TObject)
 public:
  bool Charger();
  uint32_t NombreServices() const { return static_cast<uint32_t>(FServices.size()); }
  // nullptr outside 1 .. NombreServices.
  const TEntreeServiceSysteme* Entree(uint32_t APosition) const;

 private:
  std::vector<TEntreeServiceSysteme> FServices;
};

using TProcAffMessage = std::function<void(const std::string& ATitre, const std::string& AMessage)>;

class TServiceControlManager : public TObject {
 public:
  TServiceControlManager() = delete;

  // Computed once per process from the port (again after the port is replaced).
  static bool ServicesNTDisponibles();
  // False when started as a service, when the account is empty or root, or when the creation fails.
  // The command line is the running program, the parameters and "-svc", each argument quoted.
  static bool InstallerServiceNT(const TServiceNTNorvane& AService);
  static bool DesinstallerServiceNT(const TServiceNTNorvane& AService);
  static bool DesinstallerServiceNT(const std::string& ANomService);
  static uint32_t EtatDuServiceNT(const TServiceNTNorvane& AService);
  static uint32_t EtatDuServiceNT(const std::string& ANomService);
  static bool ServiceNTEstInstalle(const TServiceNTNorvane& AService);
  static bool ServiceNTEstInstalle(const std::string& ANomService);
  static bool StopperServiceNT(const std::string& ANomService);
  // Some installed service has a display name beginning with "Norvane - ".
  static bool IlExisteUnServiceNorvane();
  static bool IlExisteUnServiceNorvane(const std::string& ACritereTitre, const std::string& AFichierExe);
  // Appends the names and display names of the maker's services matching the criteria.
  static bool ChercherServicesNorvane(std::vector<std::string>& AIdentsSvc, std::vector<std::string>& ATitresSvc,
                                      const std::string& ACritereTitre, const std::string& AFichierExe);
  // Removes the matching services and reports each one's state afterwards in one message.
  static bool DesinstallerServicesNorvane(const std::string& ACritereTitre, const TProcAffMessage& AProcAffMessage);

  // Forgets the cached availability.
  static void OublierDisponibilite();
};

// Splits a parameter text into arguments: blanks separate them, double quotes group them.
std::vector<std::string> DecouperParametres(const std::string& AParametres);

}  // namespace nv
