// The platform application object over QCoreApplication, its loop turns and the signal self-pipe.
#include "app/plateforme_application.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"

namespace nv {

namespace {

TPlateformeApplication* GPlateforme = nullptr;

// The self-pipe of the signals: created once per process, never closed (the handler may run at any
// time).
int GTube[2] = {-1, -1};
constexpr int SignauxSurveilles[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction GAnciennesActions[std::size(SignauxSurveilles)];

// A signal may land between a failed call and its test of errno, so errno is put back once the
// write is done. Only the signal number goes into the pipe, as one byte: SIGTERM, 15 on Linux,
// reaches LireSignaux as the byte 15. The write end is non-blocking, so the handler never waits.
void GestionnaireSignal(int ASignal) {
  const int erreur = errno;
  const auto octet = static_cast<unsigned char>(ASignal);
  // A full pipe drops the byte: enough of the same signals are already waiting.
  [[maybe_unused]] const ssize_t n = ::write(GTube[1], &octet, 1);
  errno = erreur;
}

bool CreerTube() {
  // A read end of -1 means no pipe yet. A failed pipe2 leaves the array as it was, so a later call
  // tries again.
  if (GTube[0] >= 0) return true;
  return ::pipe2(GTube, O_CLOEXEC | O_NONBLOCK) == 0;
}

}  // namespace

TPlateformeApplication* PlateformeApplication() { return GPlateforme; }

void PreparerApplicationQt() { qputenv("QT_NO_GLIB", "1"); }

TPlateformeApplication* TPlateformeApplication::Creer(const std::vector<std::string>& ALigneDeCommande) {
  if (GPlateforme) throw Exception("L'application de la plateforme existe déjà");
  // The global is set only once the constructor has returned: while it runs
  // PlateformeApplication() is still null, and a constructor that throws leaves the way free for
  // another attempt.
  GPlateforme = new TPlateformeApplication(ALigneDeCommande);
  return GPlateforme;
}

void TPlateformeApplication::Detruire() { Liberer(GPlateforme); }

TPlateformeApplication::TPlateformeApplication(const std::vector<std::string>& ALigneDeCommande)
    : FArguments(ALigneDeCommande) {
  if (FArguments.empty()) FArguments.push_back("norvane");
  // FArgv points into the strings themselves, so FArguments must not grow or change after this
  // loop. That is why the default name is added before it.
  for (std::string& a : FArguments) FArgv.push_back(a.data());
  FArgv.push_back(nullptr);
  FArgc = static_cast<int>(FArguments.size());
  FApplicationQt = QCoreApplication::instance();
  if (!FApplicationQt) {
    PreparerApplicationQt();
    // QCoreApplication takes the count by reference and keeps it with the array, which is why both
    // are fields and not locals.
    FApplicationQt = new QCoreApplication(FArgc, FArgv.data());
    FApplicationQtCreee = true;
  }
  // Every lambda that captures this is bound to this object, so deleting it ends the connections
  // and drops a quit still queued.
  FContexte = new QObject();
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, FContexte,
                   [this] { SurBlocage(); });
}

TPlateformeApplication::~TPlateformeApplication() {
  while (FSurveillanceSignaux > 0) CesserSurveillanceSignaux();
  // The components go while the context and the QCoreApplication still exist; the context follows,
  // and the QCoreApplication goes last, only if the constructor made it.
  DetruireComposants();
  delete FContexte;
  if (FApplicationQtCreee) delete FApplicationQt;
  if (GPlateforme == this) GPlateforme = nullptr;
}

void TPlateformeApplication::Terminate() {
  // The lambda runs inside a later turn, so Terminated is still false when this method returns.
  // Calling it twice only sets the same flag again.
  QMetaObject::invokeMethod(
      FContexte,
      [this] {
        FTerminated = true;
        // The turn under way returns instead of waiting for another event.
        if (auto* d = QAbstractEventDispatcher::instance()) d->interrupt();
      },
      Qt::QueuedConnection);
}

void TPlateformeApplication::HandleMessage() {
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  if (!d) return;
  ++FProfondeurTour;
  const bool exterieur = FProfondeurTour == 1;
  bool attenteArmee = exterieur;
  // After the swap the local holds the former state and the field says whether this turn may run
  // the idle hooks. Example: an outer turn is armed (true), a hook or event calls HandleMessage
  // again at depth 2, the field becomes false for that turn, then true again when it returns.
  std::swap(attenteArmee, FAttenteArmee);
  {
    // The guard undoes the depth and the arming when processEvents is left by an exception; the
    // same two lines after the block serve the normal return. A depth left at 1 would make every
    // later turn look nested, and the hooks would no longer run.
    auto sortieTour = EnCasDEchec([&] {
      FAttenteArmee = attenteArmee;
      --FProfondeurTour;
    });
    d->processEvents(QEventLoop::WaitForMoreEvents);
  }
  FAttenteArmee = attenteArmee;
  --FProfondeurTour;
  if (exterieur) ++FNombreTours;
}

void TPlateformeApplication::SurBlocage() {
  // Once per outer turn, never for a nested loop's wait nor once the quit is handled.
  if (!FAttenteArmee || FTerminated) return;
  // Disarmed before the hooks are called: a loop started by one of them blocks too and would
  // otherwise come back in here.
  FAttenteArmee = false;
  // A handler that leaves Done alone lets the loop wait. If the queue-empty hook throws, the idle
  // event is skipped for this turn.
  bool fini = true;
  try {
    if (FSurQueueVide) FSurQueueVide();
    if (FOnIdle) FOnIdle(this, fini);
  } catch (...) {
    HandleException(std::current_exception());
  }
  // Work left for the idle handler: the loop turns again instead of waiting.
  if (!fini)
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

namespace {
// The messages of a result's descendants, depth first, the empty ones left out.
std::string MessagesDescendants(const IPtr<IResultat>& AResultat) {
  std::string texte;
  if (!AResultat) return texte;
  for (const IPtr<IResultat>& r : AResultat->Descendants()) {
    // The separator goes only between kept messages: "a", "" and "b" give "a : b".
    const std::string message = r ? r->GetMessage() : std::string();
    if (!message.empty()) texte += (texte.empty() ? "" : " : ") + message;
  }
  return texte;
}
}  // namespace

// Rethrowing is how the type is recovered. The first matching clause wins, so the narrower classes
// come before the wider ones. A null pointer gives an empty text.
std::string TPlateformeApplication::TexteException(std::exception_ptr AException) {
  try {
    if (AException) std::rethrow_exception(AException);
    return {};
  } catch (const EResultat& e) {
    // A result without a message of its own (an abandoned read, say) says why through its children.
    const std::string message = e.Message().empty() ? MessagesDescendants(e.GetResultat()) : e.Message();
    return std::string(e.NomClasse()) + " : " + message;
  } catch (const Exception& e) {
    return std::string(e.NomClasse()) + " : " + e.Message();
  } catch (const std::exception& e) {
    return std::string("Exception : ") + e.what();
  } catch (...) {
    return "Exception inconnue";
  }
}

// When the program's handler itself throws, its exception takes the place of the first one and is
// the one printed.
void TPlateformeApplication::HandleException(std::exception_ptr AException) {
  if (FOnException) {
    try {
      FOnException(AException);
      return;
    } catch (...) {
      AException = std::current_exception();
    }
  }
  std::fprintf(stderr, "%s\n", TexteException(AException).c_str());
}

void TPlateformeApplication::HookMainWindow(const void* AProprietaire, TCrochetFenetre ACrochet) {
  FCrochets.emplace_back(AProprietaire, std::move(ACrochet));
}

// Removes the first hook of this owner only, so an owner that hooked twice must unhook twice.
void TPlateformeApplication::UnhookMainWindow(const void* AProprietaire) {
  for (auto it = FCrochets.begin(); it != FCrochets.end(); ++it) {
    if (it->first == AProprietaire) {
      FCrochets.erase(it);
      return;
    }
  }
}

bool TPlateformeApplication::EnvoyerAuxCrochets(TMessage& AMessage) {
  // The round runs on a copy, because a hook may add or remove hooks while it is called, which
  // would invalidate an iteration over the field.
  const auto crochets = FCrochets;
  for (const auto& [proprietaire, crochet] : crochets)
    if (crochet && crochet(AMessage)) return true;
  return false;
}

void TPlateformeApplication::SurveillerSignaux() {
  if (FSurveillanceSignaux++ > 0) return;
  // On failure the count stays raised but no notifier exists, which CesserSurveillanceSignaux
  // tests before it restores anything.
  if (!CreerTube()) {
    std::fprintf(stderr, "Surveillance des signaux impossible\n");
    return;
  }
  char vidange[64];
  // The pipe outlives each period of watching, so bytes left by the last one are thrown away. The
  // read fails on an empty pipe instead of blocking, which ends the loop.
  while (::read(GTube[0], vidange, sizeof(vidange)) > 0) {
  }
  FNotificateurSignaux = new QSocketNotifier(GTube[0], QSocketNotifier::Read, FContexte);
  QObject::connect(FNotificateurSignaux, &QSocketNotifier::activated, FContexte, [this] { LireSignaux(); });
  // The handlers are installed last, once the pipe and its reader are there to receive a signal.
  for (size_t i = 0; i < std::size(SignauxSurveilles); ++i) {
    struct sigaction action {};
    action.sa_handler = GestionnaireSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SignauxSurveilles[i], &action, &GAnciennesActions[i]);
  }
}

void TPlateformeApplication::CesserSurveillanceSignaux() {
  if (FSurveillanceSignaux <= 0 || --FSurveillanceSignaux > 0) return;
  if (!FNotificateurSignaux) return;
  // The former actions return before the notifier goes, so no signal is caught with nothing left
  // to read it.
  for (size_t i = 0; i < std::size(SignauxSurveilles); ++i)
    ::sigaction(SignauxSurveilles[i], &GAnciennesActions[i], nullptr);
  delete FNotificateurSignaux;
  FNotificateurSignaux = nullptr;
}

void TPlateformeApplication::LireSignaux() {
  unsigned char signaux[64];
  ssize_t n;
  while ((n = ::read(GTube[0], signaux, sizeof(signaux))) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      const int signal = signaux[i];
      // One try per signal: an exception raised for one byte does not lose those already read
      // behind it.
      try {
        if (signal == SIGHUP) {
          TMessage message{WM_ENDSESSION, 1, 0, 0};
          if (!EnvoyerAuxCrochets(message)) Terminate();
        } else if (FOnSignalArret) {
          FOnSignalArret(signal);
        } else {
          Terminate();
        }
      } catch (...) {
        HandleException(std::current_exception());
      }
    }
  }
}

void TPlateformeApplication::AjouterComposant(QObject* AComposant) {
  if (AComposant) FComposants.push_back(AComposant);
}

void TPlateformeApplication::DetruireComposants() {
  FEnDestruction = true;
  while (!FComposants.empty()) {
    QObject* c = FComposants.back();
    // Taken off the list before it is deleted, last added first. A component added by a destructor
    // is found by the next test of the loop and destroyed as well.
    FComposants.pop_back();
    delete c;
  }
  FEnDestruction = false;
}

}  // namespace nv
