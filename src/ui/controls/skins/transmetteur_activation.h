// The activation transmitter (`TNvTransmetteurActivation`, `ITransmetteurActivation`): a container (the
// title strip, the group boxes, the skinned panels) passes its enabled state to every control inside
// it, and tells its owner when it was enabled again (SurActivation, with the container as sender).
//
// The walk (`TransmettreActivation`) sets the state of each child widget and goes on into the
// children that have no transmitter of their own: one that has one hands the state down itself when
// its own state changes (its owner calls `MAJActivationDesDescandants` from its change of enabled
// state, `changeEvent`). The exclusions apply to the direct children only.
//
// A control implements `ITransmetteurActivation` by delegation to the transmitter it owns
// (`TTransmetteurDelegue`); the interface is found on a widget by a dynamic cast and counts no
// references. Main thread only.
#pragma once

#include <vector>

#include <QWidget>

#include "core/guid.h"
#include "ui/controls/skins/evenements_controles.h"

namespace nv {

class TNvTransmetteurActivation {
 public:
  explicit TNvTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
  const TNotifyEventControle& GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEventControle ANotifyEvent) { FSurActivation = std::move(ANotifyEvent); }
  // The state passed to the content; SurActivation when enabled; the control repainted.
  void MAJActivationDesDescandants(bool AActivation);

  static void TransmettreActivation(QWidget* AControl, bool AActivation) {
    TransmettreActivation(AControl, AActivation, {});
  }
  static void TransmettreActivation(QWidget* AControl, bool AActivation, const std::vector<QWidget*>& AExclus);

 private:
  TNotifyEventControle FSurActivation;
  QWidget* FParent;  // not owned
};

class ITransmetteurActivation {
 public:
  static constexpr TGUID IID = Guid("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEventControle GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEventControle ANotifyEvent) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;

 protected:
  ~ITransmetteurActivation() = default;
};

// The transmitter interface of a widget, nil when it has none.
ITransmetteurActivation* TransmetteurDe(QWidget* AControl);

// A control's `ITransmetteurActivation` by delegation to the transmitter it owns, made with the control.
class TTransmetteurDelegue : public ITransmetteurActivation {
 public:
  explicit TTransmetteurDelegue(QWidget* AControl) : FTransmetteurActivation(AControl) {}
  TNotifyEventControle GetSurActivation() override { return FTransmetteurActivation.GetSurActivationB(); }
  void SetSurActivation(TNotifyEventControle ANotifyEvent) override {
    FTransmetteurActivation.SetSurActivationB(std::move(ANotifyEvent));
  }
  void MAJActivationDesDescandants(bool AActivation) override {
    FTransmetteurActivation.MAJActivationDesDescandants(AActivation);
  }
  TNvTransmetteurActivation& Transmetteur() { return FTransmetteurActivation; }

 private:
  TNvTransmetteurActivation FTransmetteurActivation;
};

}  // namespace nv
