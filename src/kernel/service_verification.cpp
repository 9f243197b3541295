// The verification service, its per-thread storage and its singleton (see service_verification.h).
//
// The options objects a run hands down are owned by the run and freed when it ends, whatever the
// verifiables do: they never depend on the garbage collector running on the calling thread.
#include "kernel/service_verification.h"

#include <exception>
#include <mutex>
#include <utility>

#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TServiceVerifiables

namespace {

// The sub-error that stands for a verifiable that raised.
IPtr<IErreur> ErreurDeException(std::exception_ptr AException) {
  // Rethrowing inside the try lets the handlers sort the exception by type. The first match wins,
  // so an Exception keeps its class name: class EFoo with message "bar" gives "EFoo : bar". The
  // last handler takes whatever is thrown without being an exception object, so nothing leaves
  // from here uncaught by type.
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& e) {
    return NouvelleErreurVerification(std::string(e.NomClasse()) + " : " + e.Message());
  } catch (const std::exception& e) {
    return NouvelleErreurVerification(e.what());
  } catch (...) {
    return NouvelleErreurVerification(MsgExceptionInconnueVerification);
  }
}

}  // namespace

TServiceVerifiables::TServiceVerifiables(const std::string& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceInterfaces(ANom, AStockageDonnees) {}

TServiceVerifiables::~TServiceVerifiables() = default;

bool TServiceVerifiables::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // IVerifiable is looked for on the service itself first; any other iid falls through to the base
  // class.
  return TrouverInterface<IVerifiable>(this, iid, obj) || TServiceInterfaces::ObtenirInterface(iid, obj);
}

TCustomVerifiable* TServiceVerifiables::DelegueVerifiable() {
  // Even a plain read of the options comes through here, so it creates the delegate. The pointer
  // returned stays owned by the service.
  if (!FDelegueVerifiable) FDelegueVerifiable.reset(Creer<TCustomVerifiable>(false, nullptr));
  return FDelegueVerifiable.get();
}

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
  // Held while it is looked at: a counted object that nobody references yet must not die on the query.
  IPtr<IInterface> garde(AInterface);
  if (!garde || !Supports<IVerifiable>(garde)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface) {
  // The list may hold the last reference; this one keeps the object alive until the removal has
  // returned.
  IPtr<IInterface> garde(AInterface);
  if (!garde || !Supports<IVerifiable>(garde)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::TraiterErreurVerification(TOptionsVerification* AOptions, const IPtr<IErreur>& AErreur) {
  DelegueVerifiable()->TraiterErreurVerification(AOptions, AErreur);
}

TypeOptionsVerification TServiceVerifiables::GetOptionsVerification() {
  return DelegueVerifiable()->GetOptionsVerification();
}

void TServiceVerifiables::SetOptionsVerification(TypeOptionsVerification AOptions) {
  DelegueVerifiable()->SetOptionsVerification(AOptions);
}

std::vector<IPtr<IVerifiable>> TServiceVerifiables::VerifiablesDuThread() {
  // A copy: a verifiable may register or unregister objects while it runs.
  std::vector<IPtr<IVerifiable>> resultat;
  TListeInterfaces* liste = GetInterfaces();
  // Each entry is queried again, and one that no longer answers IVerifiable is skipped. The
  // references in the copy keep an object alive even if it is unregistered during the run.
  for (int32_t i = 0; i < liste->Count(); ++i)
    if (IPtr<IVerifiable> v = Supports<IVerifiable>(liste->Items(i))) resultat.push_back(std::move(v));
  return resultat;
}

void TServiceVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  // The temporary vector lives until the loop ends, so the list may change under the calls without
  // disturbing the iteration.
  for (const IPtr<IVerifiable>& v : VerifiablesDuThread()) v->ActiverOptionsVerification(AOptions);
}

void TServiceVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  for (const IPtr<IVerifiable>& v : VerifiablesDuThread()) v->DesactiverOptionsVerification(AOptions);
}

IPtr<IErreur> TServiceVerifiables::Verifier(TOptionsVerification* AOptions) {
  IPtr<IErreur> resultat;
  if (!AOptions || !GetServiceActif()) return resultat;
  // The intersection of both sets: a caller can narrow the service's options but never widen them.
  // If the service has dropped OV_AvecCorrection, a caller that asks for it still gets a run
  // without it.
  const TypeOptionsVerification enVigueur = GetOptionsVerification() * AOptions->OptionsVerification();
  if (enVigueur.EstVide()) return resultat;

  // One options object serves the whole run, separate from the caller's: stop flags set or cleared
  // below never reach AOptions.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(enVigueur, false));
  for (const IPtr<IVerifiable>& v : VerifiablesDuThread()) {
    // Neither a stop request nor OV_ArretSurErreur ends this loop: each verifiable starts clear, or
    // a stop left by one would silence the composites after it.
    options->SetStopperVerifications(false);
    IPtr<IErreur> erreur;
    try {
      erreur = v->Verifier(options.get());
    } catch (...) {
      // Turning the exception into an error keeps the loop going: with three verifiables of which
      // the second raises, the third still runs and the result carries the second's sub-error.
      erreur = ErreurDeException(std::current_exception());
    }
    AjouterSousErreurVerification(erreur, resultat, MsgServiceVerifiablesVerifier);
  }
  // Published once, after the loop, so handlers receive the complete error. A handler that raises
  // makes this call raise instead of answering the result.
  if (resultat) PublierErreurVerification(resultat);
  return resultat;
}

void TServiceVerifiables::PublierErreurVerification(const IPtr<IErreur>& AErreur) {
  // Without an events manager nothing is published, and Verifier still answers its result.
  if (TMulticastEventsManager* evenements = EvenementsServices())
    evenements->Event<TErreurVerificationEvent>()->Invoke(IPtr<IVerifiable>(this), AErreur);
}

IPtr<IErreur> TServiceVerifiables::Executer() {
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(GetOptionsVerification(), false));
  // Verifier intersects these options with the service's own, which leaves them unchanged. Its
  // answer is dropped because the findings have already been published.
  Verifier(options.get());
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TSingletonVerifiables

namespace {

std::atomic<TServiceVerifiables*> GService{nullptr};

// A local static is built on first call, so the lock is usable whatever the order in which global
// objects are initialised.
std::mutex& VerrouCreation() {
  static std::mutex verrou;
  return verrou;
}

}  // namespace

TServiceVerifiables* TSingletonVerifiables::Service(bool ACreer) {
  TServiceVerifiables* service = GService.load(std::memory_order_acquire);
  if (service || !ACreer) return service;
  {
    std::lock_guard<std::mutex> verrou(VerrouCreation());
    // Read again under the lock: another thread may have created the service between the first
    // read and here.
    service = GService.load(std::memory_order_acquire);
    if (service) return service;
    auto* stockage = Creer<TStockageVerifiablesParThread>();
    // Until the service exists nothing else owns the storage, so it is freed if creating the
    // service raises.
    auto liberation = EnCasDEchec([&] { stockage->Free(); });
    service = Creer<TServiceVerifiables>(NomServiceVerifiables, static_cast<TStockageDonnees*>(stockage));
    // The service needs its storage at construction, so the storage is built without an owner and
    // told of it here, before the store below lets other threads see the service.
    stockage->SetProprietaire(service);
    GService.store(service, std::memory_order_release);
  }
  // Only the thread that created the service gets this far, the others having returned above, so
  // it is registered once.
  TServicesApplication::Ajouter(IPtr<IServiceNorvane>(service), S_Defaut, PS_1, false);
  TClasseFinalisable::AjouterClasse<TSingletonVerifiables>();
  return service;
}

IPtr<IServiceNorvane> TSingletonVerifiables::GetService(bool ACreer) { return IPtr<IServiceNorvane>(Service(ACreer)); }

void TSingletonVerifiables::Finaliser() {
  // The exchange hands the pointer to one caller only: a second call finds null and returns. A
  // later Service(true) would create a new service.
  TServiceVerifiables* service = GService.exchange(nullptr, std::memory_order_acq_rel);
  if (!service) return;
  TServicesApplication::Enlever(service);
  service->Free();
}

TypeOptionsVerification TSingletonVerifiables::GetOptionsVerification() {
  return Service(true)->GetOptionsVerification();
}

void TSingletonVerifiables::SetOptionsVerification(TypeOptionsVerification AOptions) {
  Service(true)->SetOptionsVerification(AOptions);
}

void TSingletonVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  Service(true)->ActiverOptionsVerification(AOptions);
}

void TSingletonVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  Service(true)->DesactiverOptionsVerification(AOptions);
}

bool TSingletonVerifiables::Ajouter(IInterface* AInterface) { return Service(true)->Ajouter(AInterface); }

bool TSingletonVerifiables::Enlever(IInterface* AInterface) {
  TServiceVerifiables* service = Service(false);
  // With no service the test stops at the null pointer, so unregistering after Finaliser answers
  // false without bringing the service back.
  return service && service->Enlever(AInterface);
}

}  // namespace nv
