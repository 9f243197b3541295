// The application object: life cycle, main loop, idle handler, per-user folders and service commands.
#include "app/application_norvane.h"

#include <cstdlib>
#include <filesystem>

#include "app/information_application.h"
#include "app/service_nt.h"
#include "core/assertions.h"
#include "core/fichiers.h"
#include "core/services_application.h"

namespace nv {

namespace {

// Runs the program from command line to exit status and keeps the process's single application
// object in this file-wide pointer. Execute drives Initialize, LancerApplication, Run and Finalize
// in that order, turning exceptions from any of them into an exit code. Initialize and Finalize
// are paired by a counter, and with a platform present they install and withdraw callbacks that
// capture the object, so it must outlive them. The loop turn number is shared by Run and the idle
// handler for their traces. Service settings and commands are held elsewhere, in the process-wide
// service object.
TApplicationNorvane* GApplication = nullptr;

// Decrements a counter when leaving its scope, whatever the way out.
class TDecrementeur {
 public:
  // Keeps a reference, so the counter must outlive the guard; copying is forbidden because a copy
  // would decrement a second time.
  explicit TDecrementeur(int32_t& ACompteur) : FCompteur(ACompteur) {}
  ~TDecrementeur() { --FCompteur; }
  TDecrementeur(const TDecrementeur&) = delete;
  TDecrementeur& operator=(const TDecrementeur&) = delete;

 private:
  int32_t& FCompteur;
};

// For the trace only: arguments are not quoted, so {"prog", "a b"} and {"prog", "a", "b"} both
// give "prog a b".
std::string Joindre(const std::vector<std::string>& AArguments) {
  std::string texte;
  for (const std::string& a : AArguments) {
    if (!texte.empty()) texte += ' ';
    texte += a;
  }
  return texte;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under $HOME;
// empty when neither is known.
std::string DossierXdg(const char* AVariable, const char* ADefautSousHome) {
  const char* valeur = std::getenv(AVariable);
  // A relative or empty value is ignored rather than resolved against the current folder, which
  // would make the result depend on where the program was started.
  if (valeur && *valeur == '/') return valeur;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + ADefautSousHome;
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TApplicationNorvane::TApplicationNorvane(const std::vector<std::string>& ALigneDeCommande)
    : TObjetInterfacable(nullptr, false), FLigneDeCommande(ALigneDeCommande) {
  FMulticastEventsManager = new TMulticastEventsManager();
  // An empty command line gives an empty path, hence an empty name. Otherwise the name is the file
  // name without its last extension: "/opt/n/serveur.bin" gives "serveur".
  const std::filesystem::path programme(FLigneDeCommande.empty() ? std::string() : FLigneDeCommande.front());
  FNom = programme.stem().string();
  FOnIdleActif = true;
  std::string dossier = programme.parent_path().string();
  // A program started by bare name, such as "serveur", has no parent path, so the folder is taken
  // from the program's own path instead.
  if (dossier.empty()) dossier = std::filesystem::path(CheminProgramme()).parent_path().string();
  FEstLanceSurDisqueDistant = TNvPartition::EstDisqueDistant(dossier);
}

void TApplicationNorvane::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Called here and not in the constructor, where a virtual call would stop at this class and miss
  // a descendant's override. FOnRun stays null until this method has run, so subscribers must wait
  // for it.
  InitialiserParametresServiceNT();
  FOnRun = new TMulticastEvent<TNotifyEvent>();
}

TApplicationNorvane::~TApplicationNorvane() {
  Liberer(FMulticastEventsManager);
  Liberer(FOnRun);
  // Clears the record only when it points to this object, so destroying an unrecorded application
  // leaves the recorded one reachable.
  if (GApplication == this) GApplication = nullptr;
}

void TApplicationNorvane::Tracer(int32_t ANiveau, const std::string& ATexte) {
  // With level 1 attached, a level 1 text is written and a level 2 text is dropped; without a
  // tracer nothing is written.
  if (FTraceur && ANiveau <= FNiveauTrace) FTraceur->TracerChaine(ATexte);
}

void TApplicationNorvane::SignalerException(std::exception_ptr AException) {
  Tracer(1, "Exception : " + TPlateformeApplication::TexteException(AException));
  if (TPlateformeApplication* p = PlateformeApplication())
    p->HandleException(AException);
  else
    std::fprintf(stderr, "%s\n", TPlateformeApplication::TexteException(AException).c_str());
}

// ---------------------------------------------------------------------------------------------------
// Life cycle

int TApplicationNorvane::Execute() {
  Tracer(1, "Ligne de commande : " + Joindre(FLigneDeCommande));
  // Leaves before Initialize, so neither the loop nor Finalize runs for a command line that was
  // handled completely.
  if (TraiterLigneDeCommande() != 0) {
    Tracer(1, "Ligne de commande traitée");
    return FCodeSortie;
  }
  int code = CodeSortieNormal;
  std::exception_ptr erreurArret;
  try {
    Initialize();
    LancerApplication();
  } catch (...) {
    SignalerException(std::current_exception());
    code = CodeSortieLancementEchoue;
    // The quit is requested but execution goes on to Run and Finalize, so whatever a partial start
    // installed is still withdrawn.
    if (TPlateformeApplication* p = PlateformeApplication()) p->Terminate();
  }
  try {
    Run();
  } catch (...) {
    // Kept and not reported yet, so that Finalize runs first whatever happened in the loop.
    erreurArret = std::current_exception();
  }
  try {
    Finalize();
  } catch (...) {
    // When both Run and Finalize raise, the first error is reported here before the second takes
    // its place, so neither is lost.
    if (erreurArret) SignalerException(erreurArret);
    erreurArret = std::current_exception();
  }
  if (erreurArret) {
    SignalerException(erreurArret);
    // Overrides a failed start: if Initialize raised (1) and Finalize raises too, the answer is 2.
    code = CodeSortieArretEchoue;
  }
  // A code given to TerminerEnEchec counts only when nothing raised: with 5 recorded, a clean stop
  // answers 5 but a failed start still answers 1.
  if (code == CodeSortieNormal) code = FCodeEchec;
  Tracer(1, "Fin de l'exécution (code " + std::to_string(code) + ")");
  return code;
}

void TApplicationNorvane::Initialize() {
  // Counted before the early return, so each call needs its Finalize. Only the call that brings
  // the counter to 1 installs anything; nested calls just count.
  ++FCompteurInitialisations;
  TPlateformeApplication* p = PlateformeApplication();
  if (FCompteurInitialisations != 1 || !p) return;
  Tracer(1, "Initialize");
  InstallerGestionnaireAssertions();
  // This callback and the ones below capture the object or the platform; Finalize replaces them
  // with empty ones or unhooks them.
  p->SetOnIdle([this](TObject* ASender, bool& ADone) { TraiterIdle(ASender, ADone); });
  // Stop signals end the program through the loop in every mode, so that Finalize always runs.
  p->SetOnSignalArret([this](int ASignal) { SurSignalArret(ASignal); });
  p->SurveillerSignaux();
  if (EstLanceCommeServiceNT()) {
    TServiceNTNorvane& service = TServiceNTNorvane::Processus();
    service.SetSurArret([p] { p->Terminate(); });
    service.Demarrer();
    Tracer(1, "Service démarré");
  }
  p->HookMainWindow(this, [this](TMessage& AMessage) { return Event(AMessage); });
  p->Initialize();
}

void TApplicationNorvane::SurSignalArret(int ASignal) {
  Tracer(1, "Signal d'arrêt reçu (" + std::to_string(ASignal) + ")");
  // In service mode the stop is answered first ("stopping"), which posts the quit.
  if (EstLanceCommeServiceNT())
    TServiceNTNorvane::Processus().CtrlHandler(SERVICE_CONTROL_STOP);
  else if (TPlateformeApplication* p = PlateformeApplication())
    p->Terminate();
}

bool TApplicationNorvane::Event(TMessage& AMessage) {
  if (AMessage.Msg != WM_ENDSESSION) return false;
  Tracer(1, "Fin de session ignorée");
  return true;
}

void TApplicationNorvane::Run() {
  TPlateformeApplication* p = PlateformeApplication();
  if (!p) return;
  Tracer(1, "Run");
  struct TRunning {
    TPlateformeApplication* P;
    // Runs on every way out of Run, including an exception from the last services, so the platform
    // is not left marked as running or holding a callback to this object.
    ~TRunning() {
      P->ModifierRunningPourApplicationNorvane(false);
      P->SetSurQueueVide({});
    }
  } running{p};
  p->ModifierRunningPourApplicationNorvane(true);
  // No main form exists yet: nothing to show.
  p->SetSurQueueVide([this] {
    Tracer(2, "Tour " + std::to_string(FTour) + " : services S_Defaut");
    TServicesApplication::Invoquer(S_Defaut);
  });
  bool premierTour = true;
  while (!p->Terminated()) {
    try {
      // Incremented before the message is handled, so traces written during the first turn say
      // "Tour 1".
      ++FTour;
      p->HandleMessage();
      if (premierTour) {
        // Cleared before the event is fired, so a handler that raises does not cause a second
        // firing. If HandleMessage itself raises, the event waits for the first turn that
        // completes.
        premierTour = false;
        FOnRun->Invoke(this);
      }
    } catch (...) {
      // Caught inside the loop: an exception costs the current turn, is reported, and the loop
      // goes on.
      SignalerException(std::current_exception());
    }
  }
  Tracer(1, "Quit reçu, fin de la boucle");
  // From here on exceptions are no longer caught in Run; they reach Execute, which still calls
  // Finalize and answers CodeSortieArretEchoue.
  TServicesApplication::Invoquer(S_Defaut);
  TServicesApplication::Arreter();
  Tracer(1, "Services arrêtés");
}

void TApplicationNorvane::TerminerEnEchec(int ACode) {
  // A first call with 5 and a second with 7 keeps 5; both ask the platform to end.
  if (FCodeEchec == CodeSortieNormal) FCodeEchec = ACode;
  if (TPlateformeApplication* p = PlateformeApplication()) p->Terminate();
}

void TApplicationNorvane::TraiterIdle(TObject* ASender, bool& ADone) {
  // Switching idle off skips the procedure and the S_OnIdle services together; the S_Defaut
  // services run from Run's own callback and are not affected.
  if (!FOnIdleActif) return;
  if (FOnIdleProc) FOnIdleProc(ASender, ADone);
  Tracer(2, "Tour " + std::to_string(FTour) + " : services S_OnIdle");
  TServicesApplication::Invoquer(S_OnIdle);
}

void TApplicationNorvane::Finalize() {
  // The guard decrements after the test below has read the counter, even if a step raises. After
  // two Initialize calls, the first Finalize sees 2 and only counts down; the second sees 1 and
  // does the work.
  TDecrementeur decrement(FCompteurInitialisations);
  TPlateformeApplication* p = PlateformeApplication();
  if (FCompteurInitialisations != 1 || !p) return;
  Tracer(1, "Finalize");
  // Fired first, while the components, the window hook and the signal callback are still in place
  // for the subscribers.
  FMulticastEventsManager->Event<TNotifFermetureApplication>()->Invoke();
  if (EstLanceCommeServiceNT()) {
    TServiceNTNorvane& service = TServiceNTNorvane::Processus();
    service.Arreter();
    service.SetSurArret({});
  }
  p->SetOnIdle({});
  p->UnhookMainWindow(this);
  p->SetShowHint(false);
  p->DetruireComposants();
  RetirerGestionnaireAssertions();
  // Last: a signal received while the layers above were saving still went through the loop.
  p->SetOnSignalArret({});
  p->CesserSurveillanceSignaux();
}

// ---------------------------------------------------------------------------------------------------
// Messages, folders, service commands

void TApplicationNorvane::AfficherMessageSimple(const std::string&, const std::string& AMessage) {
  Tracer(1, "Message : " + AMessage);
  MessageBoxStandard(std::string(), AMessage, MB_OK);
}

void TApplicationNorvane::AfficherMessage(const std::string& ATitre, const std::string& AMessage) {
  // Goes through the virtual simple form, so overriding that one redirects both.
  AfficherMessageSimple(ATitre, AMessage);
}

void TApplicationNorvane::EnregistrerInstance() { TInstanceApplicationNorvane::Enregistrer(this); }

std::string TApplicationNorvane::RepertoireUtilisateur(bool ATemporaire) {
  const std::string base =
      ATemporaire ? DossierXdg("XDG_CACHE_HOME", "/.cache") : DossierXdg("XDG_DATA_HOME", "/.local/share");
  if (base.empty()) return "/";
  // The common folder is created before the one inside it. FNom is read at each call, so SetNom
  // changes the folder used afterwards: name "serveur" and version 3 give a folder starting with
  // "serveur-3-".
  std::string dossier = base + "/Norvane";
  TDirectory::CreateDirectory(dossier);
  dossier += "/" + FNom + "-" + std::to_string(VersionApplicationCourante().NoVersion) + "-" + ClassName();
  TDirectory::CreateDirectory(dossier);
  return dossier + "/";
}

std::string TApplicationNorvane::RepertoireUserApplicationData() { return RepertoireUtilisateur(false); }

std::string TApplicationNorvane::RepertoireUserTemp() { return RepertoireUtilisateur(true); }

// These accessors keep no copy in the application: a value set here is seen by everything that
// uses the process's service object.
std::string TApplicationNorvane::IdentifiantServiceNT() const { return TServiceNTNorvane::Processus().Identifiant(); }
void TApplicationNorvane::SetIdentifiantServiceNT(const std::string& AValeur) {
  TServiceNTNorvane::Processus().SetIdentifiant(AValeur);
}
std::string TApplicationNorvane::TitreServiceNT() const { return TServiceNTNorvane::Processus().Titre(); }
void TApplicationNorvane::SetTitreServiceNT(const std::string& AValeur) {
  TServiceNTNorvane::Processus().SetTitre(AValeur);
}
std::string TApplicationNorvane::DescriptionServiceNT() const { return TServiceNTNorvane::Processus().Description(); }
void TApplicationNorvane::SetDescriptionServiceNT(const std::string& AValeur) {
  TServiceNTNorvane::Processus().SetDescription(AValeur);
}
std::string TApplicationNorvane::ParametresLigneDeCommandeServiceNT() const {
  return TServiceNTNorvane::Processus().ParametresLigneDeCommande();
}
void TApplicationNorvane::SetParametresLigneDeCommandeServiceNT(const std::string& AValeur) {
  TServiceNTNorvane::Processus().SetParametresLigneDeCommande(AValeur);
}
bool TApplicationNorvane::EstLanceCommeServiceNT() const { return TServiceNTNorvane::Processus().EstLance(); }
bool TApplicationNorvane::InstallerServiceNT() {
  return TServiceControlManager::InstallerServiceNT(TServiceNTNorvane::Processus());
}
bool TApplicationNorvane::DesinstallerServiceNT() {
  return TServiceControlManager::DesinstallerServiceNT(TServiceNTNorvane::Processus());
}
bool TApplicationNorvane::ServiceNTEstInstalle() {
  return TServiceControlManager::ServiceNTEstInstalle(TServiceNTNorvane::Processus());
}
uint32_t TApplicationNorvane::EtatDuServiceNT() {
  return TServiceControlManager::EtatDuServiceNT(TServiceNTNorvane::Processus());
}

// ---------------------------------------------------------------------------------------------------
// The process's application object

void TInstanceApplicationNorvane::Enregistrer(TApplicationNorvane* AApplication) {
  if (!GApplication) GApplication = AApplication;
}

TApplicationNorvane* TInstanceApplicationNorvane::Instance() { return GApplication; }

TApplicationNorvane* TInstanceApplicationNorvane::Oublier() { return std::exchange(GApplication, nullptr); }

void TInstanceApplicationNorvane::Liberer() {
  // The record is emptied before the object is freed, so ApplicationCourante raises during the
  // destruction instead of handing out a half-destroyed object.
  if (TApplicationNorvane* a = Oublier()) a->Free();
}

TApplicationNorvane& ApplicationCourante() {
  if (!GApplication) throw Exception("Norvane : Application non initialisée");
  return *GApplication;
}

}  // namespace nv
