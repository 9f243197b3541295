// The verification service: the application service that runs, each time the main loop finds its
// message queue empty (genre `S_Defaut`, first priority, so before the garbage collector), every
// verifiable object that the calling thread registered with it, and publishes what they found as one
// `TErreurVerificationEvent` on the service-events manager.
//
// It is reached through `TSingletonVerifiables` only, which creates the one service on first use,
// registered but inactive: the application switches it on and off as a whole (`SetServiceActif`) and
// narrows its options (`SetOptionsVerification`); a background application removes
// `OV_AvecCorrection` so that these verifications report without correcting.
//
// The service answers `IVerifiable` itself: its own options are those of a delegate verifiable
// created on first use; its active flag is the service's; `ActiverOptionsVerification` and
// `DesactiverOptionsVerification` go to the registered verifiables, not to the service's options.
//
// Failures: findings are gathered, never raised; an exception raised by one verifiable becomes one
// sub-error of the result and the remaining verifiables still run. An exception raised by a handler
// of the event reaches the caller of the invocation (the main loop reports it).
//
// Ownership: the singleton owns the service, the service owns its per-thread storage; each thread's
// list holds a counted reference on every verifiable it registered (a verifiable that does not count
// references must be unregistered before its owner frees it). The lists of ended threads are released
// at the service's next invocation. Threads: registration and verification are per thread (an object
// is verified only when the thread that registered it invokes the service); the class-level access
// takes no reference on the shared service; the service itself takes no lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/services_application.h"
#include "core/stockage_donnees.h"
#include "kernel/verification.h"

namespace nv {

inline constexpr const char* NomServiceVerifiables = "TSingletonVerifiables";
// The message of the error that gathers the findings of one run of the service.
inline constexpr const char* MsgServiceVerifiablesVerifier = "TServiceVerifiables.Verifier";
// The message of the sub-error of a verifiable that raised something that is not an exception object.
inline constexpr const char* MsgExceptionInconnueVerification = "Exception inconnue pendant la vérification";

// Published after a run that found something: the service's own IVerifiable and the gathered error.
struct TErreurVerificationEvent {
  using Signature = void(const IPtr<IVerifiable>& AVerifiable, const IPtr<IErreur>& AErreur);
};

// The service's storage: per thread, the list of the verifiables that thread registered.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  NV_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread)
 public:
  TStockageVerifiablesParThread() : TStockageInterfacesParThread(nullptr) {}

  // Names the object that owns the storage (the service, once created).
  void SetProprietaire(TObject* AProprietaire) { FProprietaire = AProprietaire; }
};

class TServiceVerifiables : public TServiceInterfaces, public virtual IVerifiable {
  NV_CLASSE(TServiceVerifiables, TServiceInterfaces)
 public:
  // A nil storage means one interface list shared by all threads, owned by the service.
  TServiceVerifiables(const std::string& ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceVerifiables() override;

  // Registers (unregisters) an object for the calling thread; an interface that does not answer
  // IVerifiable is refused with false, otherwise the answer of the interface list.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

  // Switches the delegate's flag off; the service never calls it itself.
  void TraiterErreurVerification(TOptionsVerification* AOptions, const IPtr<IErreur>& AErreur) override;
  // The service's own options.
  TypeOptionsVerification GetOptionsVerification() override;
  void SetOptionsVerification(TypeOptionsVerification AOptions) override;
  // The service's active flag.
  bool GetVerificationActive() override { return GetServiceActif(); }
  void SetVerificationActive(bool AValeur) override { SetServiceActif(AValeur); }
  // Forwarded to every verifiable registered by the calling thread; the service's options do not change.
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  // Nil when AOptions is nil, the service is inactive or the options in force (own and AOptions') are
  // empty. Otherwise verifies each verifiable of the calling thread, in registration order, each with
  // a clear stop flag; every finding goes under "TServiceVerifiables.Verifier", and a result is
  // published before it is answered.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override;

  // The delegate that holds the service's own options.
  TCustomVerifiable* DelegueVerifiable();

 protected:
  // One run with the service's own options; the findings are published, not answered.
  IPtr<IErreur> Executer() override;
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // Invokes TErreurVerificationEvent with the service's IVerifiable and the error.
  virtual void PublierErreurVerification(const IPtr<IErreur>& AErreur);

 private:
  // The calling thread's verifiables, each through IVerifiable, in registration order.
  std::vector<IPtr<IVerifiable>> VerifiablesDuThread();

  UniqueObjet<TCustomVerifiable> FDelegueVerifiable;
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  // The service, created when asked: a per-thread storage, then the service named
  // "TSingletonVerifiables" owning it, registered for S_Defaut at PS_1 and left inactive. Nil when
  // absent and not created.
  static IPtr<IServiceNorvane> GetService(bool ACreer);
  // Takes the service out of the application services and frees it (and its storage).
  static void Finaliser();

  // The service's own options (each creates the service when absent).
  static TypeOptionsVerification GetOptionsVerification();
  static void SetOptionsVerification(TypeOptionsVerification AOptions);
  // Forwarded to the verifiables registered by the calling thread (creates the service when absent).
  static void ActiverOptionsVerification(TypeOptionsVerification AOptions);
  static void DesactiverOptionsVerification(TypeOptionsVerification AOptions);

  // Registration for the calling thread, without reference counting on the shared service.
  static bool Ajouter(IInterface* AInterface);
  // False and nothing created when there is no service.
  static bool Enlever(IInterface* AInterface);

  static TServiceVerifiables* Service(bool ACreer);
};

}  // namespace nv
