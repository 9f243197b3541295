// The platform application object: the message loop and what the application object asks of it, over
// Qt's QCoreApplication (a windowed application object comes with the windows, later).
//
// One object per process, like the platform's global application (`PlateformeApplication()`, nil until
// `TPlateformeApplication::Creer`). It creates the QCoreApplication unless one exists already (tests)
// and destroys it with itself when it created it.
//
// The loop, turn by turn (`HandleMessage`): the events waiting are handled; when none is waiting, the
// "queue empty" hook runs (the application's S_Defaut services), then the idle event (`OnIdle`,
// with Done true by default), and the loop waits for the next event. The empty-queue moment is the one
// at which Qt's event dispatcher is about to block. Hooks run only for the outermost turn, never inside a
// nested loop, and an exception they raise goes to `HandleException`, never through Qt.
//
// `Terminate` posts the quit: the flag `Terminated` is set when the loop handles it, as with the
// platform's quit message. Stop signals (SIGTERM, SIGINT) and the end of a session (SIGHUP) are written
// by an async-signal-safe handler to a self-pipe that the loop watches; they reach the main thread as
// loop events: a stop signal calls `OnSignalArret` (by default `Terminate`), a session end is offered to
// the main-window hooks as WM_ENDSESSION and ends the program only when no hook handles it.
//
// Threads: everything on the main thread, except the signal handler, which only writes one byte.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/objet.h"

class QCoreApplication;
class QObject;
class QSocketNotifier;

namespace nv {

inline constexpr uint32_t WM_ENDSESSION = 0x0016;
inline constexpr uint32_t WM_QUIT = 0x0012;

struct TMessage {
  uint32_t Msg = 0;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

// The idle event: Sender, var Done (true: nothing more to do, the loop may wait).
using TIdleEvent = std::function<void(TObject* ASender, bool& ADone)>;
// A main-window hook: true when the message is handled (the default processing is skipped).
using TCrochetFenetre = std::function<bool(TMessage& AMessage)>;
using TGestionnaireException = std::function<void(std::exception_ptr AException)>;

class TPlateformeApplication : public TObject {
  NV_CLASSE(TPlateformeApplication, TObject)
 public:
  // Creates the process's object (raises when one exists). ALigneDeCommande: program path first.
  static TPlateformeApplication* Creer(const std::vector<std::string>& ALigneDeCommande);
  // Frees the process's object.
  static void Detruire();

  ~TPlateformeApplication() override;

  // The loop's flags.
  bool Terminated() const { return FTerminated; }
  bool Running() const { return FRunning; }
  void ModifierRunningPourApplicationNorvane(bool ARunning) { FRunning = ARunning; }
  // Posts the quit; Terminated becomes true when the loop handles it.
  void Terminate();
  // Forgets a handled quit (a new run of the loop in tests).
  void ReinitialiserTerminated() { FTerminated = false; }

  // One turn of the loop (see above).
  void HandleMessage();
  // The turns handled so far.
  uint64_t NombreTours() const { return FNombreTours; }

  void SetOnIdle(TIdleEvent AOnIdle) { FOnIdle = std::move(AOnIdle); }
  bool OnIdleAssigne() const { return static_cast<bool>(FOnIdle); }
  void SetSurQueueVide(std::function<void()> ASurQueueVide) { FSurQueueVide = std::move(ASurQueueVide); }

  // The exception handler of the loop: the one set by the program, else a line on stderr.
  void HandleException(std::exception_ptr AException);
  void SetOnException(TGestionnaireException AGestionnaire) { FOnException = std::move(AGestionnaire); }
  // The text of an exception: its class and message.
  static std::string TexteException(std::exception_ptr AException);

  // Main-window hooks, called in order of installation until one handles the message.
  void HookMainWindow(const void* AProprietaire, TCrochetFenetre ACrochet);
  void UnhookMainWindow(const void* AProprietaire);
  // Offers a message to the hooks; true when one handled it.
  bool EnvoyerAuxCrochets(TMessage& AMessage);

  // Watches the stop and session-end signals until CesserSurveillanceSignaux (nesting counted).
  void SurveillerSignaux();
  void CesserSurveillanceSignaux();
  void SetOnSignalArret(std::function<void(int ASignal)> AOnSignalArret) { FOnSignalArret = std::move(AOnSignalArret); }

  // The parts of the platform application the life cycle drives; no windows exist yet.
  void Initialize() {}
  bool AUneFichePrincipale() const { return false; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool AValeur) { FShowMainForm = AValeur; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValeur) { FShowHint = AValeur; }
  // Takes ownership of a component (a QObject) destroyed by DetruireComposants.
  void AjouterComposant(QObject* AComposant);
  // Marks the application as being destroyed and destroys every component it owns.
  void DetruireComposants();
  bool EnDestruction() const { return FEnDestruction; }

 private:
  explicit TPlateformeApplication(const std::vector<std::string>& ALigneDeCommande);
  void SurBlocage();
  void LireSignaux();

  // The arguments QCoreApplication keeps pointers to, for its whole life.
  std::vector<std::string> FArguments;
  std::vector<char*> FArgv;
  int FArgc = 0;
  QCoreApplication* FApplicationQt = nullptr;  // owned when created here
  bool FApplicationQtCreee = false;
  QObject* FContexte = nullptr;  // owned: receiver of the posted quit and the hooks
  QSocketNotifier* FNotificateurSignaux = nullptr;
  int32_t FSurveillanceSignaux = 0;

  bool FTerminated = false;
  bool FRunning = false;
  bool FShowMainForm = true;
  bool FShowHint = true;
  bool FEnDestruction = false;
  int32_t FProfondeurTour = 0;
  bool FAttenteArmee = false;
  uint64_t FNombreTours = 0;
  TIdleEvent FOnIdle;
  std::function<void()> FSurQueueVide;
  TGestionnaireException FOnException;
  std::function<void(int)> FOnSignalArret;
  std::vector<std::pair<const void*, TCrochetFenetre>> FCrochets;
  std::vector<QObject*> FComposants;
};

// The process's platform application; nil when none exists.
TPlateformeApplication* PlateformeApplication();

// Chooses the event dispatcher the program's loops run on, before the process's QCoreApplication is
// made (it holds for the main thread and for every thread started after): Qt's Unix dispatcher, whose
// "about to block" means nothing posted is waiting (the GLib one announces every wait alike) and whose
// turn costs less for each socket it watches. Whatever makes the application object for code of the
// program (tests, benchmarks) calls it first, so that the loops run as the program's.
void PreparerApplicationQt();

}  // namespace nv
