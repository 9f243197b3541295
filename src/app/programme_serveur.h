// The server program: its application class for the present stage of the server and its entry point.
//
// `TApplicationProgrammeServeur` is the concrete application the program runs until the server's own
// layers replace it: it reads the command line (`--help` lists the switches), registers the application
// information at `Initialize`, opens its data folder at `LancerApplication` (created on the first run,
// found again afterwards), runs the main loop until a stop (Ctrl-C, SIGTERM, the service manager) and
// at `Finalize` records the stop, then unregisters what it registered. It also installs and removes its
// own systemd service.
//
// At launch the server takes one of the two instance slots of the machine (instances_poste.h; the
// run folder is the one of NV_DOSSIER_INSTANCES when set): a third server is refused.
//
// The program's journal is a dated text file "serveur.journal" in the data folder, also echoed on
// standard error (the service manager's journal in daemon mode).
//
// `ProgrammeServeur` is the whole of main(): it creates the platform application and the application
// object, runs `Execute`, frees both, runs the finalisation sweep and answers the exit status.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/application_norvane.h"
#include "core/traceur.h"

namespace nv {

inline constexpr const char* NomFichierJournalServeur = "serveur.journal";

inline constexpr int32_t NombreMaxInstancesServeur = 2;

// Exit status of a command line that could not be understood.
inline constexpr int CodeSortieUsage = 64;

class TApplicationProgrammeServeur : public TApplicationNorvane {
  NV_CLASSE(TApplicationProgrammeServeur, TApplicationNorvane)
 public:
  using TApplicationNorvane::TApplicationNorvane;
  ~TApplicationProgrammeServeur() override;

  // Service name "ServeurZYV160Service", title "ZYV Serveur 160", description "Service du Serveur ZYV".
  void InitialiserParametresServiceNT() override;
  // --help, --installer-service and --desinstaller-service are handled completely (non-zero); an
  // unknown switch too, with the status CodeSortieUsage. The other switches are kept for the run.
  int32_t TraiterLigneDeCommande() override;
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;

  // The data folder (with its trailing delimiter) and whether this run created it.
  const std::string& DossierDonnees() const { return FDossierDonnees; }
  bool DossierCree() const { return FDossierCree; }
  // The text of --help.
  static std::string TexteAide();
  // The name of the server's instance slots: application name, version and distribution country.
  static std::string NomInstance();

 private:
  // Opens the journal of the data folder; the trace of the life goes there.
  void OuvrirJournal();

  std::string FDossierDonnees;
  bool FDossierCree = false;
  bool FTraceBoucle = false;
  std::string FDossierUnites;
  std::string FUtilisateurService;
  UniqueObjet<TCustomTraceur> FJournal;
  // The life traced before the journal opens, written to it when it does.
  UniqueObjet<TCustomTraceur> FTraceAttente;
  std::vector<std::string> FLignesEnAttente;
  bool FInformationEnregistree = false;
};

// main(): answers the exit status.
int ProgrammeServeur(int argc, char** argv);

}  // namespace nv
