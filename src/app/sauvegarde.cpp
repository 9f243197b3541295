// The save task: its list of savable objects, the save pass, the retry timer and the save point.
#include "app/sauvegarde.h"

#include <QTimer>
#include <algorithm>

#include "app/plateforme_application.h"
#include "core/erreur.h"
#include "core/garde_echec.h"

namespace nv {

// Runs save passes over a list of savable objects. A pass is reached through Executer, the retry
// timer's tick or a save point, and all three end in PasseSauvegarde. The pass stops the timer
// when it begins and arms it again if saving is not possible or an object fails, so a running
// timer means that a save is still owed. A task built with ASeulementSurRunApplication has no
// timer: the pointer stays null and is tested before each use.
TTacheSauvegarde::TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication)
    : TCustomTachePlanifiee(AGestionnaireEvenements, ASeulementSurRunApplication) {
  if (!ASeulementSurRunApplication) {
    FTimerNotification = new QTimer();
    FTimerNotification->setInterval(IntervalleTimerNotification);
    QTimer::connect(FTimerNotification, &QTimer::timeout, [this] {
      // SurTimerNotification already handles Exception, so what arrives here is another type or
      // something thrown by its handler. It must not leave the slot, since Qt does not support
      // exceptions crossing its event loop.
      try {
        SurTimerNotification();
      } catch (...) {
        if (TPlateformeApplication* p = PlateformeApplication()) p->HandleException(std::current_exception());
      }
    });
  }
}

TTacheSauvegarde::~TTacheSauvegarde() { delete FTimerNotification; }

bool TTacheSauvegarde::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITachePlanifieeSauvegarde>(this, iid, obj) ||
         TCustomTachePlanifiee::ObtenirInterface(iid, obj);
}

bool TTacheSauvegarde::Ajouter(const IPtr<ISauvegardable>& ASauvegardable) {
  if (!ASauvegardable) return false;
  // Compared by raw pointer, so an object listed through AjouterSoiMeme, whose Reference is null,
  // is also found as a duplicate.
  for (const TElement& e : FASauvegarder)
    if (e.Objet == ASauvegardable.get()) return false;
  FASauvegarder.push_back(TElement{ASauvegardable, ASauvegardable.get()});
  return true;
}

void TTacheSauvegarde::AjouterSoiMeme(ISauvegardable* ASoiMeme) {
  for (const TElement& e : FASauvegarder)
    if (e.Objet == ASoiMeme) return;
  FASauvegarder.push_back(TElement{nullptr, ASoiMeme});
}

bool TTacheSauvegarde::Enlever(ISauvegardable* ASauvegardable) {
  auto it = std::find_if(FASauvegarder.begin(), FASauvegarder.end(),
                         [ASauvegardable](const TElement& e) { return e.Objet == ASauvegardable; });
  if (it == FASauvegarder.end()) return false;
  // Drops the list's reference. A pass already running walks its own copy, so it still saves the
  // removed object.
  FASauvegarder.erase(it);
  return true;
}

void TTacheSauvegarde::SetActive(bool AValeur) {
  if (!AValeur && FTimerNotification) FTimerNotification->stop();
  TCustomTachePlanifiee::SetActive(AValeur);
}

IPtr<IErreur> TTacheSauvegarde::Executer() {
  PasseSauvegarde();
  return nullptr;
}

void TTacheSauvegarde::TraiterErreurSauvegarde(const IPtr<IErreur>&) {}

bool TTacheSauvegarde::SauvegardePossible() { return true; }

bool TTacheSauvegarde::AuMoinsUnObjetASauvegarder() { return !FASauvegarder.empty(); }

bool TTacheSauvegarde::TimerNotificationActif() const { return FTimerNotification && FTimerNotification->isActive(); }

void TTacheSauvegarde::ArmerTimerNotification() {
  // Starting an active QTimer restarts its interval; the test keeps a new call from pushing the
  // next try further away.
  if (FTimerNotification && !FTimerNotification->isActive()) FTimerNotification->start();
}

void TTacheSauvegarde::SurTimerNotification() {
  // An object of the list may drop the last other reference to the task during the pass.
  IPtr<ITachePlanifiee> garde(this);
  try {
    PasseSauvegarde();
  } catch (const Exception& e) {
    SurExceptionExecution(e);
  }
}

void TTacheSauvegarde::PasseSauvegarde() {
  if (!SauvegardePossible()) {
    // Tried again every ten seconds until saving is possible.
    ArmerTimerNotification();
    return;
  }
  if (FTimerNotification) FTimerNotification->stop();
  // Counts passes that got beyond SauvegardePossible, failed ones included.
  ++FCompteur;
  IPtr<IErreur> erreur;
  // The list may change while objects save: walk a copy that keeps each object alive.
  const std::vector<TElement> liste = FASauvegarder;
  for (const TElement& element : liste) {
    IPtr<IErreur> resultat;
    try {
      resultat = element.Objet->Sauvegarder();
    } catch (const Exception& e) {
      element.Objet->NotifierEchec(e.Message());
      ArmerTimerNotification();
      // An exception ends the pass: the objects after this one wait for the next try, and neither
      // FEchecEnCours nor TraiterErreurSauvegarde is touched.
      throw;
    } catch (const std::exception& e) {
      element.Objet->NotifierEchec(e.what());
      ArmerTimerNotification();
      throw;
    }
    // A returned error, unlike an exception, lets the remaining objects save.
    if (resultat) AjouterSousErreur(resultat, erreur, MessageErreurSauvegarde);
  }
  if (!erreur) {
    FEchecEnCours = false;
    return;
  }
  // The task stays active and tries again; the failure is reported once per run of failures.
  ArmerTimerNotification();
  // Passes that fail, fail, succeed and fail again are reported at the first and the fourth.
  const bool dejaSignale = FEchecEnCours;
  FEchecEnCours = true;
  if (!dejaSignale) TraiterErreurSauvegarde(erreur);
}

void TTacheSauvegarde::SetMettreEnAttente(bool AValeur) {
  if (AValeur)
    ++FMettreEnAttente;
  else if (FMettreEnAttente > 0)
    --FMettreEnAttente;
}

void TTacheSauvegarde::PointDeSauvegardeSousAttente() {
  if (FMettreEnAttente == 0) return;
  --FMettreEnAttente;
  {
    // Runs only when the block is left by an exception; the normal path puts the level back after
    // it.
    auto remiseEnAttente = EnCasDEchec([&] { ++FMettreEnAttente; });
    // The qualified name bypasses overrides, so an override may call this method without
    // recursing. With two holds, one remains during the run.
    TTacheSauvegarde::PointDeSauvegardeAutomatique();
  }
  ++FMettreEnAttente;
}

void TTacheSauvegarde::PointDeSauvegardeAutomatique() {
  if (SeulementSurRunApplication()) {
    ExecuterSiEcheance();
    return;
  }
  if (!TimerNotificationActif()) return;
  try {
    Executer();
  } catch (const Exception& e) {
    SurExceptionExecution(e);
  }
}

void TTacheSauvegarde::TexteErreur(const IPtr<IErreur>& AErreur, std::string& ATexte) {
  ATexte.clear();
  if (!AErreur) return;
  ATexte = AErreur->GetMessage();
  const IResultats fils = AErreur->Fils();
  if (fils.empty()) return;
  ATexte += "\r\n\r\nDétail :\r\n";
  // A message A with sub-results B and C gives A, a blank line, "Détail :", a blank line, B, then
  // C. A null sub-result leaves an empty line.
  for (const IPtr<IResultat>& f : fils) ATexte += "\r\n" + (f ? f->GetMessage() : std::string());
}

}  // namespace nv
