// The service manager port over systemd: each service is a unit file "<name>.service" in one folder
// (by default /etc/systemd/system), and systemctl is asked to reload, enable, disable, stop and report.
//
// The unit written for a service (see TexteUniteSystemd) starts the program as a notify-type daemon
// under a dedicated account, with every argument of its command line quoted (a path with blanks cannot
// be read as another program), standard input closed (no interactive session) and SIGTERM as the stop
// signal, started again 10 s after a run that ends in failure (a non-zero exit status), and is enabled
// for the multi-user target (automatic start).
//
// The commands go through a replaceable runner (tests record them); the default one runs the program
// found on PATH, waits for it and collects its standard output. Nothing raises: failures answer false
// or 0. Used from the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/service_nt.h"

namespace nv {

inline constexpr const char* DossierUnitesSystemdParDefaut = "/etc/systemd/system";

// Runs a command (program first); answers its exit status (-1 when it could not run) and, when asked,
// its standard output.
using TExecuteurCommande = std::function<int(const std::vector<std::string>& ACommande, std::string* ASortie)>;
int ExecuterCommande(const std::vector<std::string>& ACommande, std::string* ASortie);

// One argument of ExecStart in double quotes: backslash and quote escaped, "%" doubled (specifiers) and
// "$" doubled (no variable expansion). False for a text holding a control character.
bool QuoterArgumentSystemd(const std::string& AArgument, std::string& AQuote);
// The unit file of a service; false when a field cannot be written in a unit (line breaks, control
// characters).
bool TexteUniteSystemd(const TDefinitionServiceSysteme& ADefinition, std::string& ATexte);
// A service name usable as a unit name: letters, digits and ":_.-@", not empty.
bool NomUniteValide(const std::string& ANom);

class TGestionnaireServicesSystemd : public IGestionnaireServicesSysteme {
 public:
  explicit TGestionnaireServicesSystemd(std::string ADossierUnites, TExecuteurCommande AExecuteur = ExecuterCommande);

  const std::string& DossierUnites() const { return FDossierUnites; }

  // The folder exists and systemctl answers.
  bool Disponible() override;
  // Writes the unit (refusing an existing one), reloads and enables it; true once the unit is in place
  // and enabled.
  bool CreerService(const TDefinitionServiceSysteme& ADefinition) override;
  // Disables the unit, removes its file and reloads; true when the file was removed.
  bool SupprimerService(const std::string& ANom) override;
  // 0 without unit file; otherwise from systemctl's ActiveState (inactive or failed: stopped).
  uint32_t EtatService(const std::string& ANom) override;
  bool StopperService(const std::string& ANom) override;
  // The units of the folder, sorted by name, with the Description of each as display name.
  bool ListerServices(std::vector<TEntreeServiceSysteme>& AServices) override;
  // The ExecStart line of the unit.
  bool LireLigneDeCommande(const std::string& ANom, std::string& ALigneDeCommande) override;
  void Patienter(uint32_t AMillisecondes) override;

 private:
  std::string CheminUnite(const std::string& ANom) const;
  // The value of the first "key=" line of the unit file; false when absent.
  bool LireCle(const std::string& ANom, const std::string& ACle, std::string& AValeur) const;
  int Systemctl(const std::vector<std::string>& AArguments, std::string* ASortie = nullptr);

  std::string FDossierUnites;
  TExecuteurCommande FExecuteur;
};

}  // namespace nv
