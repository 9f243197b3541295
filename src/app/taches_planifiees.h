// Scheduled tasks: interfaced objects that run their work (`Executer`) at a start date and then every
// period, or once.
//
// Two ways of being driven, chosen at construction:
//   - a timed task owns a timer (QTimer) re-armed after each tick for the delay to its next due date,
//     plus a margin of about 5 % (at most one minute) so that the tick never comes early;
//   - a loop task has no timer: it registers in the scheduled-task service (service_taches_planifiees.h),
//     which the main loop invokes whenever no event is waiting, and runs when a pass finds it due.
// Either way the work runs on the main thread. A task that is due runs once, however many periods were
// missed (asleep or busy), and its next date is the first period boundary after now.
//
// The clock the task reads is injectable (`SetHorloge`; `THorloge`, core/horloge.h), the system's local
// time by default; the timer can be inspected and a tick simulated (`SurTimer`), so that schedules are
// tested without waiting.
//
// Errors: an `Exception` raised by `Executer` is handed to `SurExceptionExecution` and stops at the task;
// an error answered by a timed task's `Executer` is published by the `TErreurTachePlanifiee` event of the
// task's events manager (its own one when none is given).
//
// Ownership: tasks are self-destroying interfaced objects (held through `IPtr<ITachePlanifiee>`). A
// loop task leaves the service, a timed task frees its timer, when destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/date_heure.h"
#include "core/duree.h"
#include "core/evenements.h"
#include "core/horloge.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"

class QTimer;

namespace nv {

struct ITachePlanifiee : virtual IInterface {
  static constexpr TGUID IID = Guid("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  virtual IPtr<IErreur> ExecuterSiEcheance() = 0;
  virtual TDateTime GetDateDebut() = 0;
  virtual void SetDateDebut(TDateTime AValeur) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AValeur) = 0;
  virtual bool GetAuDemarrage() = 0;
  virtual void SetAuDemarrage(bool AValeur) = 0;
  virtual bool GetUneFois() = 0;
  virtual void SetUneFois(bool AValeur) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree AValeur) = 0;
  virtual IPtr<IErreur> Executer() = 0;
};

// Published when a timed task's work answered an error.
struct TErreurTachePlanifiee {
  using Signature = void(const IPtr<ITachePlanifiee>& ATachePlanifiee, const IPtr<IErreur>& AErreur);
};

using THorlogeTache = std::function<TDateTime()>;

// A task is not due while now - its date <= this (about 86 ms).
inline constexpr double ToleranceEcheance = 1e-6;

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  NV_CLASSE(TCustomTachePlanifiee, TObjetInterfacable)
 public:
  // AGestionnaireEvenements may be nil (the task then owns one). The task starts inactive, with start
  // date 0 and period 0.
  TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);
  ~TCustomTachePlanifiee() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  IPtr<IErreur> ExecuterSiEcheance() override;
  TDateTime GetDateDebut() override { return FDateDebut; }
  // Sets the start date and the next execution date; the timer is not re-armed.
  void SetDateDebut(TDateTime AValeur) override;
  bool GetActive() override { return FActive; }
  // True arms the timer; false disables it.
  void SetActive(bool AValeur) override;
  bool GetAuDemarrage() override { return FAuDemarrage; }
  // True: active, one-shot, starting now.
  void SetAuDemarrage(bool AValeur) override;
  bool GetUneFois() override { return FUneFois; }
  // True: period 0 and active.
  void SetUneFois(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(TypeDuree AValeur) override { FPeriode = AValeur; }

  // The next execution date; false (and 0) for a loop task, an inactive or unscheduled task, or a
  // disabled timer. With AEnCoursExecution a past date is moved to the first boundary after now.
  bool DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution);

  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements; }
  bool SeulementSurRunApplication() const { return FSeulementSurRunApplication; }
  TDateTime DateExecution() const { return FDateExecution; }

  void SetHorloge(THorlogeTache AHorloge) { FHorloge = std::move(AHorloge); }
  TDateTime Maintenant() const { return FHorloge(); }

  // The timer (timed tasks only): enabled, and its interval in milliseconds.
  bool TimerActif() const;
  int32_t IntervalleTimer() const;
  // The timer's tick: runs when due, re-arms, publishes an error.
  void SurTimer();

 protected:
  virtual void SurExceptionExecution(const Exception&) {}
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void ArmerTimer();
  void DesactiverTimer();

  bool FOwnsGestionnaireEvents = false;
  TMulticastEventsManager* FGestionnaireEvenements = nullptr;
  TDateTime FDateDebut = 0;
  TDateTime FDateExecution = 0;
  bool FActive = false;
  bool FAuDemarrage = false;
  bool FUneFois = false;
  TypeDuree FPeriode{0.0};
  QTimer* FTimer = nullptr;  // owned; timed tasks only
  bool FSeulementSurRunApplication;
  THorloge FHorloge;
};

// The delay to arm for, in milliseconds, and the timer interval it gives (delay + margin); exposed for
// the tests of the schedule.
int64_t MargeTimer(int64_t ADelaiMs);

}  // namespace nv
