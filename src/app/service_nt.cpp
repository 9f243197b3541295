// The process's service object, the service commands and the list of installed services.
#include "app/service_nt.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "app/gestionnaire_systemd.h"
#include "core/chaines.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The port

namespace {

// Lets the program act as a system service and manage installed ones. The service commands go
// through the port held here, a replaceable pointer with a systemd default, and first consult its
// availability, which is cached beside it. Installation writes a command line ending in "-svc"; at
// the next start that switch makes the process's service object report EstLance. The same object
// sends start and stop notices to the manager's socket. Title and stop handler must therefore be
// set on it before Demarrer or a stop uses them.
IGestionnaireServicesSysteme* GGestionnaire = nullptr;
bool GDisponibiliteCalculee = false;
bool GDisponible = false;

IGestionnaireServicesSysteme& GestionnaireParDefaut() {
  // Built at the first call, so a program that installs its own port beforehand does not create
  // the systemd one.
  static TGestionnaireServicesSystemd gestionnaire(DossierUnitesSystemdParDefaut);
  return gestionnaire;
}

}  // namespace

IGestionnaireServicesSysteme* DefinirGestionnaireServicesSysteme(IGestionnaireServicesSysteme* AGestionnaire) {
  IGestionnaireServicesSysteme* ancien = GGestionnaire;
  GGestionnaire = AGestionnaire;
  // The cached answer came from the former port; the next ServicesNTDisponibles asks the new one.
  GDisponibiliteCalculee = false;
  return ancien;
}

IGestionnaireServicesSysteme& GestionnaireServicesSysteme() {
  return GGestionnaire ? *GGestionnaire : GestionnaireParDefaut();
}

// ---------------------------------------------------------------------------------------------------
// Command line

bool LigneDeCommandeDemandeService(const std::vector<std::string>& AArguments) {
  // Index 0 is the program path and is not a switch.
  for (size_t i = 1; i < AArguments.size(); ++i) {
    const std::string& a = AArguments[i];
    // The length test comes first and makes the match exact: "-svc" and "/SVC" pass, "--svc" and
    // "-svc1" do not.
    if (a.size() == 4 && (a[0] == '-' || a[0] == '/') && EgauxSansCasseAscii(a.substr(1), "svc")) return true;
  }
  return false;
}

std::vector<std::string> LigneDeCommandeProcessus() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  // The kernel ends each argument with a zero byte, so an empty argument is kept as an empty
  // string. If the file does not open, the list is empty and EstLance will be false.
  std::string argument;
  while (std::getline(f, argument, '\0')) arguments.push_back(argument);
  return arguments;
}

std::string CheminProgramme() {
  char tampon[4096];
  const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof(tampon) - 1);
  // readlink writes no terminating zero, so the string is built from the returned length. A
  // failure gives an empty path.
  return n > 0 ? std::string(tampon, static_cast<size_t>(n)) : std::string();
}

// Quotes are removed and may open in the middle of a word: x"y z" gives the single argument xy z.
// An unclosed quote groups everything up to the end of the text.
std::vector<std::string> DecouperParametres(const std::string& AParametres) {
  std::vector<std::string> arguments;
  std::string courant;
  bool dansArgument = false, entreGuillemets = false;
  for (char c : AParametres) {
    if (c == '"') {
      entreGuillemets = !entreGuillemets;
      // A quote alone starts an argument, so "" yields an empty argument instead of vanishing.
      dansArgument = true;
    } else if ((c == ' ' || c == '\t') && !entreGuillemets) {
      if (dansArgument) arguments.push_back(std::move(courant));
      // A moved-from string has an unspecified content; clearing it gives the next argument a
      // known start.
      courant.clear();
      dansArgument = false;
    } else {
      courant += c;
      dansArgument = true;
    }
  }
  if (dansArgument) arguments.push_back(std::move(courant));
  return arguments;
}

// ---------------------------------------------------------------------------------------------------
// TServiceNTNorvane

TServiceNTNorvane::TServiceNTNorvane(const std::vector<std::string>& ALigneDeCommande)
    : FEstLance(LigneDeCommandeDemandeService(ALigneDeCommande)) {
  // Without the variable the path stays empty and Notifier sends nothing, which is the case of a
  // foreground run.
  if (const char* socket = std::getenv("NOTIFY_SOCKET")) FCheminNotification = socket;
}

namespace {
std::unique_ptr<TServiceNTNorvane>& ObjetProcessus() {
  static std::unique_ptr<TServiceNTNorvane> processus;
  return processus;
}
}  // namespace

TServiceNTNorvane& TServiceNTNorvane::Processus() {
  std::unique_ptr<TServiceNTNorvane>& processus = ObjetProcessus();
  if (!processus) processus.reset(new TServiceNTNorvane(LigneDeCommandeProcessus()));
  return *processus;
}

void TServiceNTNorvane::DefinirLigneDeCommandeProcessus(const std::vector<std::string>& ALigneDeCommande) {
  // Destroys the previous object with its settings, and references obtained from Processus become
  // invalid. Call it before configuring the service or keeping a reference.
  ObjetProcessus().reset(new TServiceNTNorvane(ALigneDeCommande));
}

void TServiceNTNorvane::Demarrer() {
  FEtat = SERVICE_START_PENDING;
  // The results of both notices are ignored: the state moves on to running even when no manager
  // listens.
  Notifier(std::string("STATUS=") + PrefixeServicesNorvane + FTitre);
  FEtat = SERVICE_RUNNING;
  Notifier("READY=1");
}

void TServiceNTNorvane::Arreter() {
  if (!FArretEnCours.load()) CtrlHandler(SERVICE_CONTROL_STOP);
}

void TServiceNTNorvane::CtrlHandler(uint32_t ACodeControle) {
  if (ACodeControle != SERVICE_CONTROL_STOP) return;
  // Test and set in one atomic step, so repeated or simultaneous stops send one "STOPPING=1" and
  // call FSurArret once. The test in Arreter is only a shortcut.
  const bool dejaEnCours = FArretEnCours.exchange(true);
  if (dejaEnCours) return;
  // The stop is under way, not done: the manager sees the service stopped when the process exits.
  FEtat = SERVICE_STOP_PENDING;
  Notifier("STOPPING=1");
  if (FSurArret) FSurArret();
}

bool TServiceNTNorvane::Notifier(const std::string& ATexte) const {
  if (FCheminNotification.empty()) return false;
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  // A name that fills sun_path exactly is refused too: with the 108 bytes of Linux, 107 characters
  // is the longest accepted.
  if (FCheminNotification.size() >= sizeof(adresse.sun_path)) return false;
  std::memcpy(adresse.sun_path, FCheminNotification.data(), FCheminNotification.size());
  // A name beginning with '@' is in the abstract namespace.
  if (adresse.sun_path[0] == '@') adresse.sun_path[0] = '\0';
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The exact length matters for an abstract name, where zero bytes count as part of the name:
  // passing the whole structure would address another socket.
  const auto longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + FCheminNotification.size());
  const ssize_t envoye =
      ::sendto(fd, ATexte.data(), ATexte.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&adresse), longueur);
  ::close(fd);
  return envoye == static_cast<ssize_t>(ATexte.size());
}

// ---------------------------------------------------------------------------------------------------
// TListeServices

bool TListeServices::Charger() {
  FServices.clear();
  if (!GestionnaireServicesSysteme().ListerServices(FServices)) {
    // Discards what a failed listing may have left, so callers that ignore the result see zero
    // services.
    FServices.clear();
    return false;
  }
  return true;
}

const TEntreeServiceSysteme* TListeServices::Entree(uint32_t APosition) const {
  // Tested before the subtraction, because position 0 would wrap around as an unsigned number.
  // Position 1 is the first element.
  if (APosition < 1 || APosition > FServices.size()) return nullptr;
  return &FServices[APosition - 1];
}

// ---------------------------------------------------------------------------------------------------
// TServiceControlManager

bool TServiceControlManager::ServicesNTDisponibles() {
  // A negative answer is cached as well: a manager that becomes available later is noticed only
  // after OublierDisponibilite or a change of port.
  if (!GDisponibiliteCalculee) {
    GDisponible = GestionnaireServicesSysteme().Disponible();
    GDisponibiliteCalculee = true;
  }
  return GDisponible;
}

void TServiceControlManager::OublierDisponibilite() { GDisponibiliteCalculee = false; }

bool TServiceControlManager::InstallerServiceNT(const TServiceNTNorvane& AService) {
  if (!ServicesNTDisponibles() || AService.EstLance()) return false;
  const std::string& utilisateur = AService.Utilisateur();
  // Root is refused by name and by its numeric id.
  if (utilisateur.empty() || utilisateur == "root" || utilisateur == "0") return false;
  TDefinitionServiceSysteme definition;
  definition.Nom = AService.Identifiant();
  definition.NomAffiche = PrefixeServicesNorvane + AService.Titre();
  definition.Description = AService.Description();
  definition.Utilisateur = utilisateur;
  definition.LigneDeCommande.push_back(CheminProgramme());
  // Split here because the definition takes one argument per item; a quoted parameter with blanks
  // stays whole.
  for (std::string& p : DecouperParametres(AService.ParametresLigneDeCommande()))
    definition.LigneDeCommande.push_back(std::move(p));
  // LigneDeCommandeDemandeService looks for this switch when the manager starts the program.
  definition.LigneDeCommande.push_back("-svc");
  return GestionnaireServicesSysteme().CreerService(definition);
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTNorvane& AService) {
  return DesinstallerServiceNT(AService.Identifiant());
}

bool TServiceControlManager::DesinstallerServiceNT(const std::string& ANomService) {
  return ServicesNTDisponibles() && GestionnaireServicesSysteme().SupprimerService(ANomService);
}

uint32_t TServiceControlManager::EtatDuServiceNT(const TServiceNTNorvane& AService) {
  return EtatDuServiceNT(AService.Identifiant());
}

uint32_t TServiceControlManager::EtatDuServiceNT(const std::string& ANomService) {
  // 0 stands for both "not installed" and "services unavailable", so ServiceNTEstInstalle answers
  // false in either case.
  return ServicesNTDisponibles() ? GestionnaireServicesSysteme().EtatService(ANomService) : 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const TServiceNTNorvane& AService) {
  return EtatDuServiceNT(AService) != 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const std::string& ANomService) {
  return EtatDuServiceNT(ANomService) != 0;
}

bool TServiceControlManager::StopperServiceNT(const std::string& ANomService) {
  return ServicesNTDisponibles() && GestionnaireServicesSysteme().StopperService(ANomService);
}

bool TServiceControlManager::IlExisteUnServiceNorvane() {
  if (!ServicesNTDisponibles()) return false;
  TListeServices liste;
  liste.Charger();
  // Positions run from 1 to NombreServices, so Entree cannot return null here. Searching backwards
  // from position 0 tests only the beginning of the name.
  for (uint32_t i = 1; i <= liste.NombreServices(); ++i)
    if (liste.Entree(i)->NomAffiche.rfind(PrefixeServicesNorvane, 0) == 0) return true;
  return false;
}

bool TServiceControlManager::IlExisteUnServiceNorvane(const std::string& ACritereTitre,
                                                      const std::string& AFichierExe) {
  // The lists are needed by the search but dropped; only whether something matched is kept.
  std::vector<std::string> idents, titres;
  return ChercherServicesNorvane(idents, titres, ACritereTitre, AFichierExe);
}

bool TServiceControlManager::ChercherServicesNorvane(std::vector<std::string>& AIdentsSvc,
                                                     std::vector<std::string>& ATitresSvc,
                                                     const std::string& ACritereTitre, const std::string& AFichierExe) {
  if (!ServicesNTDisponibles()) return false;
  TListeServices liste;
  liste.Charger();
  const std::string exe = MinusculesAscii(AFichierExe);
  bool trouve = false;
  for (uint32_t i = 1; i <= liste.NombreServices(); ++i) {
    const TEntreeServiceSysteme& e = *liste.Entree(i);
    if (e.NomAffiche.rfind(PrefixeServicesNorvane, 0) != 0) continue;
    // The title criterion is case-sensitive and may match anywhere in the display name, prefix
    // included: "Base" finds "Norvane - Base 1", "base" does not.
    if (!ACritereTitre.empty() && e.NomAffiche.find(ACritereTitre) == std::string::npos) continue;
    if (!exe.empty()) {
      std::string ligne;
      // With a program criterion, a service whose command line cannot be read does not match.
      if (!GestionnaireServicesSysteme().LireLigneDeCommande(e.Nom, ligne)) continue;
      ligne = MinusculesAscii(ligne);
      // The program must open the command line, bare or in double quotes; both sides are in lower
      // case by now.
      if (ligne.rfind(exe, 0) != 0 && ligne.rfind("\"" + exe + "\"", 0) != 0) continue;
    }
    AIdentsSvc.push_back(e.Nom);
    ATitresSvc.push_back(e.NomAffiche);
    trouve = true;
  }
  return trouve;
}

namespace {

// State 0 is the successful outcome of a removal. A state outside the known ones gives an empty
// text.
std::string MessageEtatApresSuppression(uint32_t AEtat) {
  switch (AEtat) {
    case 0: return "Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...";
    case SERVICE_STOPPED:
      return "Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
             "l'opération ou redémarrer Windows.";
    case SERVICE_START_PENDING: return "Le service %s est en cours de démarrage ...";
    case SERVICE_STOP_PENDING: return "Le service %s est en cours d'arrêt ...";
    case SERVICE_RUNNING: return "Le service %s est lancé ...";
    case SERVICE_CONTINUE_PENDING: return "Le service %s est en cours de redémarrage ...";
    case SERVICE_PAUSE_PENDING: return "Le service %s va être suspendu ...";
    case SERVICE_PAUSED: return "Le service %s est suspendu ...";
    default: return {};
  }
}

}  // namespace

bool TServiceControlManager::DesinstallerServicesNorvane(const std::string& ACritereTitre,
                                                         const TProcAffMessage& AProcAffMessage) {
  std::vector<std::string> idents, titres;
  // Nothing to remove counts as success, also when services are unavailable, and AProcAffMessage
  // is not called.
  if (!ChercherServicesNorvane(idents, titres, ACritereTitre, std::string())) return true;
  std::string rapport;
  bool resultat = true;
  for (size_t i = 0; i < idents.size(); ++i) {
    // A refused removal makes the result false; the others are still removed and reported.
    if (!DesinstallerServiceNT(idents[i])) resultat = false;
    // The wait comes before the state is read, giving the manager a second to settle so that the
    // message describes the result of the removal.
    GestionnaireServicesSysteme().Patienter(1000);
    std::string message = MessageEtatApresSuppression(EtatDuServiceNT(idents[i]));
    // Plain replacement, not a format call: a "%" inside the title is kept as it is. The test also
    // covers the empty text of an unknown state.
    if (const size_t p = message.find("%s"); p != std::string::npos) message.replace(p, 2, titres[i]);
    if (!rapport.empty()) rapport += "\r\n";
    rapport += message;
  }
  // Called once after the loop with all the lines, and with an empty title; a caller may pass no
  // function.
  if (AProcAffMessage) AProcAffMessage(std::string(), rapport);
  return resultat;
}

}  // namespace nv
