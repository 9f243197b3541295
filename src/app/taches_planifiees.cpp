// Scheduled tasks: schedule arithmetic, timer arming and execution.
#include "app/taches_planifiees.h"

#include <QTimer>

#include <climits>
#include <cmath>

#include "app/plateforme_application.h"
#include "app/service_taches_planifiees.h"

namespace nv {

namespace {
constexpr double MillisecondesParJour = 86400000.0;
constexpr int64_t MargeMaximale = 60000;

// The first boundary ADebut + k * APeriode strictly after AMaintenant, for ADebut before it.
TDateTime ProchaineEcheance(TDateTime ADebut, TDateTime AMaintenant, TypeDuree APeriode) {
  // Adding 1 before truncating gives the strict "after". With start 10.0 and period 0.25, now 10.6
  // gives trunc(3.4) = 3, so 10.75; now 10.5, itself a boundary, gives trunc(3.0) = 3, also 10.75.
  // The period must not be 0, which the callers check first.
  const double periodes = std::trunc((AMaintenant - ADebut) / APeriode.EnJours() + 1);
  return ADebut + periodes * APeriode.EnJours();
}
}  // namespace

// The division comes first, so a delay under 100 ms gets no margin. 15 minutes (900000 ms) gives
// 45000 ms; from 20 minutes on the cap of 60000 ms applies.
int64_t MargeTimer(int64_t ADelaiMs) { return std::min<int64_t>(5 * (ADelaiMs / 100), MargeMaximale); }

TCustomTachePlanifiee::TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements,
                                             bool ASeulementSurRunApplication)
    : TObjetInterfacable(true), FSeulementSurRunApplication(ASeulementSurRunApplication) {
  if (!AGestionnaireEvenements) {
    FGestionnaireEvenements = new TMulticastEventsManager();
    FOwnsGestionnaireEvents = true;
  } else {
    FGestionnaireEvenements = AGestionnaireEvenements;
  }
  if (!FSeulementSurRunApplication) {
    FTimer = new QTimer();
    // The handler captures a bare this; it stays valid because the destructor deletes the timer.
    QTimer::connect(FTimer, &QTimer::timeout, [this] {
      // Nothing may leave a timer event through the platform's loop.
      try {
        SurTimer();
      } catch (...) {
        if (TPlateformeApplication* p = PlateformeApplication()) p->HandleException(std::current_exception());
      }
    });
  }
}

void TCustomTachePlanifiee::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FSeulementSurRunApplication) TSingletonTachesPlanifiees::Ajouter(this);
}

void TCustomTachePlanifiee::BeforeDestruction() {
  // The service's list doesn't own its tasks, so a loop task has to leave it before it dies, or a
  // later pass would reach a freed object.
  if (FSeulementSurRunApplication) TSingletonTachesPlanifiees::Enlever(this);
  TObjetInterfacable::BeforeDestruction();
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  delete FTimer;
  // A manager received from outside is left alone; the task keeps a plain pointer to it, so it
  // must outlive the task.
  if (FOwnsGestionnaireEvents) delete FGestionnaireEvenements;
}

bool TCustomTachePlanifiee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITachePlanifiee>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime AValeur) {
  FDateDebut = AValeur;
  FDateExecution = AValeur;
}

void TCustomTachePlanifiee::SetActive(bool AValeur) {
  // Set before arming, since ArmerTimer does nothing for an inactive task.
  FActive = AValeur;
  if (AValeur)
    ArmerTimer();
  else
    DesactiverTimer();
}

void TCustomTachePlanifiee::SetUneFois(bool AValeur) {
  FUneFois = AValeur;
  if (AValeur) {
    // Period 0 is what makes the task one-shot: ExecuterSiEcheance tests the period, not FUneFois.
    // Passing false clears the flag but does not bring the former period back.
    FPeriode = TypeDuree{0.0};
    SetActive(true);
  }
}

void TCustomTachePlanifiee::SetAuDemarrage(bool AValeur) {
  FAuDemarrage = AValeur;
  if (!AValeur) return;
  SetActive(true);
  SetUneFois(true);
  SetDateDebut(Maintenant());
  // Armed again from the date just set: armed only from the former date, a task without one would
  // never start.
  if (FActive) ArmerTimer();
}

void TCustomTachePlanifiee::DesactiverTimer() {
  if (FTimer) FTimer->stop();
}

void TCustomTachePlanifiee::ArmerTimer() {
  if (!FTimer || !FActive || FDateDebut <= 0) return;
  const TDateTime maintenant = Maintenant();
  // One second, in days. A task with period 0 keeps this delay even when its start date is far
  // off: it ticks every 1050 ms, margin included, until ExecuterSiEcheance finds it due.
  double delai = 1.0 / 86400.0;
  if (!(FPeriode == 0.0) && FDateExecution != 0) {
    TDateTime prochaine = FDateDebut;
    if (prochaine < maintenant) prochaine = ProchaineEcheance(FDateDebut, maintenant, FPeriode);
    delai = prochaine - maintenant;
    if (delai == 0) delai = 1.0 / 86400.0;
  }
  const int64_t ms = std::llround(delai * MillisecondesParJour);
  // Qt timers count in int milliseconds (about 24 days): a longer wait ticks early, finds the task not
  // yet due and arms again.
  const int64_t intervalle = std::clamp<int64_t>(ms + MargeTimer(ms), 0, INT_MAX);
  FTimer->stop();
  FTimer->setInterval(static_cast<int>(intervalle));
  FTimer->start();
}

bool TCustomTachePlanifiee::TimerActif() const { return FTimer && FTimer->isActive(); }

int32_t TCustomTachePlanifiee::IntervalleTimer() const { return FTimer ? FTimer->interval() : 0; }

void TCustomTachePlanifiee::SurTimer() {
  // Keeps the task alive through its own work and the handlers, and is the reference handed to
  // them.
  IPtr<ITachePlanifiee> garde(this);
  IPtr<IErreur> erreur = ExecuterSiEcheance();
  // Armed before the error is published, so a handler that throws can't prevent it and a schedule
  // changed by a handler is not overwritten.
  ArmerTimer();
  if (erreur) FGestionnaireEvenements->Event<TErreurTachePlanifiee>()->Invoke(garde, erreur);
}

IPtr<IErreur> TCustomTachePlanifiee::ExecuterSiEcheance() {
  if (!FActive) return nullptr;
  // Never moves the execution date back: after a run it is already ahead of the start date.
  FDateExecution = std::max(FDateExecution, FDateDebut);
  const TDateTime maintenant = Maintenant();
  if (maintenant - FDateExecution <= ToleranceEcheance) return nullptr;
  IPtr<IErreur> resultat;
  try {
    resultat = Executer();
  } catch (const Exception& e) {
    // The result stays nil and the scheduling below still takes place, so a failing task waits for
    // its next date like any other.
    SurExceptionExecution(e);
  }
  // The clock is read again because the work may outlast a period: due at 10.0 with period 0.25
  // and finished at 10.3, the task is next due at 10.5, not at 10.25, which has already passed.
  if (FPeriode == 0.0) {
    SetActive(false);
  } else {
    // Missed dates are not caught up: the next one is the first boundary after now.
    FDateExecution = ProchaineEcheance(FDateExecution, Maintenant(), FPeriode);
  }
  return resultat;
}

bool TCustomTachePlanifiee::DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution) {
  ADateProchaine = 0;
  if (FSeulementSurRunApplication || !FActive || FDateDebut <= 0 || !TimerActif()) return false;
  ADateProchaine = std::max(FDateExecution, FDateDebut);
  const TDateTime maintenant = Maintenant();
  // During a run FDateExecution still holds the date of that run, as it advances only after
  // Executer returns; the flag lets the work itself ask for the following date.
  if (AEnCoursExecution && !(FPeriode == 0.0) && ADateProchaine < maintenant)
    ADateProchaine = ProchaineEcheance(ADateProchaine, maintenant, FPeriode);
  return true;
}

}  // namespace nv
