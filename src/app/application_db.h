// The database layer of the application chain: ties the application object to the process-wide
// notifications of the verification service and of the application services.
//
// `TApplicationDBNorvane` subscribes its two handlers to `TErreurVerificationEvent` and
// `TActivationServiceEvent` on the process-wide service-events manager (not the application's own
// events manager) from the end of its construction to the start of its destruction. The handlers are
// virtual: a descendant's override is the one called. Both are empty here.
//
// Ownership: as the application object (application_norvane.h). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/application_norvane.h"
#include "core/resultat.h"
#include "core/services_application.h"
#include "kernel/verification.h"

namespace nv {

class TApplicationDBNorvane : public TApplicationNorvane {
  NV_CLASSE(TApplicationDBNorvane, TApplicationNorvane)
 public:
  explicit TApplicationDBNorvane(const std::vector<std::string>& ALigneDeCommande);
  ~TApplicationDBNorvane() override;

  // Handler of TErreurVerificationEvent.
  virtual void TraiterErreurVerification(const IPtr<IVerifiable>& AVerifiable, const IPtr<IErreur>& AErreur);
  // Handler of TActivationServiceEvent.
  virtual void TraiterActivationService(const IPtr<IServiceNorvane>& AServiceNorvane);

  // Switches the verification service on or off.
  void SetVerificationActive(bool AValeur);

 private:
  void TraiterErreurVerificationEvenement(const IPtr<IVerifiable>& AVerifiable, const IPtr<IErreur>& AErreur) {
    TraiterErreurVerification(AVerifiable, AErreur);
  }
  void TraiterActivationServiceEvenement(const IPtr<IServiceNorvane>& AServiceNorvane) {
    TraiterActivationService(AServiceNorvane);
  }
};

}  // namespace nv
