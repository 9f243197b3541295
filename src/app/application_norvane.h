// The application object: root of the chain of application classes and owner of the program's life.
//
// Exactly one application object exists in a process. The main program creates it, records it
// (`EnregistrerInstance`) and calls `Execute`, which runs the whole life: command line, `Initialize`,
// `LancerApplication`, `Run` (the main loop) and `Finalize`. Every `Initialize` and `LancerApplication`
// of a derived layer calls the inherited operation first; every `Finalize` does its own work first and
// calls the inherited one last.
//
// The main loop is the platform's (plateforme_application.h): whenever no event is waiting the
// application services of genre S_Defaut run, then the idle handler (`TraiterIdle`: the idle procedure
// `OnIdleProc`, then the services of genre S_OnIdle); after the loop, S_Defaut once more and every
// service is stopped.
//
// Exit status of `Execute`: 0 after a normal run; 1 when `Initialize` or `LancerApplication` raised (the
// loop still ran, handled the quit and `Finalize` ran); 2 when `Run` or `Finalize` raised; otherwise the
// first status a layer gave `TerminerEnEchec` during the run or the stop. A failed start, run or stop is
// never reported as a success to whoever started the program (a service manager restarts on failure).
//
// A trace of the life can be attached (`SetTraceur`): level 1 writes the life cycle, level 2 also the
// loop turns and the services they run.
//
// Ownership: the object is created without destruction at its last release; the main program frees it
// (`TInstanceApplicationNorvane::Liberer`). It owns its events manager and `OnRun`. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/plateforme_application.h"
#include "core/evenements.h"
#include "core/objet_interfacable.h"
#include "core/traceur.h"

namespace nv {

// The event fired once after the first turn of the loop.
struct TNotifyEvent {
  using Signature = void(TObject* ASender);
};
// The closing event of the application, on its own events manager.
struct TNotifFermetureApplication {
  using Signature = void();
};

inline constexpr int CodeSortieNormal = 0;
inline constexpr int CodeSortieLancementEchoue = 1;
inline constexpr int CodeSortieArretEchoue = 2;

class TApplicationNorvane : public TObjetInterfacable {
  NV_CLASSE(TApplicationNorvane, TObjetInterfacable)
 public:
  // ALigneDeCommande: program path first.
  explicit TApplicationNorvane(const std::vector<std::string>& ALigneDeCommande);
  ~TApplicationNorvane() override;
  // Calls InitialiserParametresServiceNT, then creates OnRun.
  void AfterConstruction() override;

  virtual void InitialiserParametresServiceNT() {}
  // The platform's plain message box (headless: the text is logged and the default answer taken).
  virtual void AfficherMessageSimple(const std::string& ATitre, const std::string& AMessage);
  virtual void AfficherMessage(const std::string& ATitre, const std::string& AMessage);
  virtual void AfficherAide(const std::string&) {}
  virtual std::string TitreAide(const std::string&) { return {}; }
  // Non-zero: the command line was handled completely (Execute returns at once with CodeSortie()).
  virtual int32_t TraiterLigneDeCommande() { return 0; }
  virtual int Execute();
  virtual void Initialize();
  virtual void LancerApplication() {}
  virtual void Finalize();
  virtual void Run();

  // The main-window hook: WM_ENDSESSION is handled (the program keeps running), nothing else.
  bool Event(TMessage& AMessage);
  // The platform's idle event.
  void TraiterIdle(TObject* ASender, bool& ADone);
  void EnregistrerInstance();

  // Per-user folders: <XDG data or cache folder>/Norvane/<Nom>-<NoVersion>-<class name>/, created when
  // missing; the delimiter alone when no such folder is known.
  std::string RepertoireUserApplicationData();
  std::string RepertoireUserTemp();
  bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }

  // The service properties and commands, forwarded to the process's service object.
  std::string IdentifiantServiceNT() const;
  void SetIdentifiantServiceNT(const std::string& AValeur);
  std::string TitreServiceNT() const;
  void SetTitreServiceNT(const std::string& AValeur);
  std::string DescriptionServiceNT() const;
  void SetDescriptionServiceNT(const std::string& AValeur);
  std::string ParametresLigneDeCommandeServiceNT() const;
  void SetParametresLigneDeCommandeServiceNT(const std::string& AValeur);
  bool EstLanceCommeServiceNT() const;
  bool InstallerServiceNT();
  bool DesinstallerServiceNT();
  bool ServiceNTEstInstalle();
  uint32_t EtatDuServiceNT();

  TMulticastEventsManager* GestionnaireEvenements() const { return FMulticastEventsManager; }
  const std::string& Nom() const { return FNom; }
  void SetNom(const std::string& ANom) { FNom = ANom; }
  bool OnIdleActif() const { return FOnIdleActif; }
  void SetOnIdleActif(bool AValeur) { FOnIdleActif = AValeur; }
  const TIdleEvent& OnIdleProc() const { return FOnIdleProc; }
  void SetOnIdleProc(TIdleEvent AValeur) { FOnIdleProc = std::move(AValeur); }
  TMulticastEvent<TNotifyEvent>* OnRun() const { return FOnRun; }
  int32_t CompteurInitialisations() const { return FCompteurInitialisations; }
  const std::vector<std::string>& LigneDeCommande() const { return FLigneDeCommande; }
  // The status Execute answers when the command line was handled completely.
  int CodeSortie() const { return FCodeSortie; }
  void SetCodeSortie(int ACode) { FCodeSortie = ACode; }
  // Ends the main loop (nothing when it has ended) with a failure: Execute answers ACode, non-zero, the
  // first one given, unless the start or the stop raised.
  void TerminerEnEchec(int ACode);
  // The failure status given to TerminerEnEchec; 0 when none.
  int CodeEchec() const { return FCodeEchec; }

  // The trace of the life (not owned; nil for none) and its level.
  void SetTraceur(TCustomTraceur* ATraceur, int32_t ANiveau = 1) {
    FTraceur = ATraceur;
    FNiveauTrace = ANiveau;
  }
  void Tracer(int32_t ANiveau, const std::string& ATexte);

 protected:
  // Reports an exception through the platform's handler (stderr without platform) and the trace.
  void SignalerException(std::exception_ptr AException);
  // Called on a stop signal: the service answers the stop, then the quit is posted.
  virtual void SurSignalArret(int ASignal);

 private:
  std::string RepertoireUtilisateur(bool ATemporaire);

  std::vector<std::string> FLigneDeCommande;
  std::string FNom;
  int32_t FCompteurInitialisations = 0;
  bool FEstLanceSurDisqueDistant = false;
  TMulticastEvent<TNotifyEvent>* FOnRun = nullptr;  // owned
  bool FOnIdleActif = true;
  TIdleEvent FOnIdleProc;
  TMulticastEventsManager* FMulticastEventsManager = nullptr;  // owned
  int FCodeSortie = CodeSortieNormal;
  int FCodeEchec = CodeSortieNormal;
  TCustomTraceur* FTraceur = nullptr;
  int32_t FNiveauTrace = 0;
  uint64_t FTour = 0;
};

// Holds the process's application object.
class TInstanceApplicationNorvane : public TClasseNonInstanciable {
 public:
  // Records the object unless one is recorded already (a second registration is ignored).
  static void Enregistrer(TApplicationNorvane* AApplication);
  static TApplicationNorvane* Instance();
  // Forgets the recorded object without freeing it; answers it.
  static TApplicationNorvane* Oublier();
  // Frees the recorded object.
  static void Liberer();
};

// The recorded application object; raises "Norvane : Application non initialisée" when none.
TApplicationNorvane& ApplicationCourante();

}  // namespace nv
