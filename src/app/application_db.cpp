// The database layer of the application chain (see application_db.h).
#include "app/application_db.h"

#include "kernel/service_verification.h"

namespace nv {

namespace {

// The two subscriptions go through non-virtual trampolines that call the virtual handlers, so that a
// descendant's override is reached whatever the member-pointer representation.
template <class T>
TMulticastEvent<T>* EvenementServices() {
  TMulticastEventsManager* gestionnaire = EvenementsServices();
  return gestionnaire ? gestionnaire->Event<T>() : nullptr;
}

}  // namespace

TApplicationDBNorvane::TApplicationDBNorvane(const std::vector<std::string>& ALigneDeCommande)
    : TApplicationNorvane(ALigneDeCommande) {
  if (auto* e = EvenementServices<TErreurVerificationEvent>())
    e->Add(TMethode<TErreurVerificationEvent::Signature>::De(
        this, &TApplicationDBNorvane::TraiterErreurVerificationEvenement));
  if (auto* e = EvenementServices<TActivationServiceEvent>())
    e->Add(TMethode<TActivationServiceEvent::Signature>::De(this,
                                                            &TApplicationDBNorvane::TraiterActivationServiceEvenement));
}

TApplicationDBNorvane::~TApplicationDBNorvane() {
  if (auto* e = EvenementServices<TErreurVerificationEvent>())
    e->Remove(TMethode<TErreurVerificationEvent::Signature>::De(
        this, &TApplicationDBNorvane::TraiterErreurVerificationEvenement));
  if (auto* e = EvenementServices<TActivationServiceEvent>())
    e->Remove(TMethode<TActivationServiceEvent::Signature>::De(
        this, &TApplicationDBNorvane::TraiterActivationServiceEvenement));
}

void TApplicationDBNorvane::TraiterErreurVerification(const IPtr<IVerifiable>&, const IPtr<IErreur>&) {}

void TApplicationDBNorvane::TraiterActivationService(const IPtr<IServiceNorvane>&) {}

void TApplicationDBNorvane::SetVerificationActive(bool AValeur) { TSingletonVerifiables::SetServiceActif(AValeur); }

}  // namespace nv
