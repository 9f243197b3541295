// Save tasks: a scheduled task that, when due, asks each object of a list of savable objects to save
// itself, waits (retrying every ten seconds) while saving is not possible, and hands the collected
// errors to a virtual handler. The application's file save, archive, backup, export and compaction
// tasks derive from it.
//
// A failed pass never switches automatic saving off: the errors are handed to `TraiterErreurSauvegarde`
// once per run of consecutive failures (not at every retry), the task stays active, and the pass is
// tried again, by the retry timer for a timed task (every ten seconds) and at the next due date for a
// loop task. A successful pass ends the run of failures.
//
// Ownership: the task holds a counted reference to each listed object, except to itself when it lists
// itself (`AjouterSoiMeme`, used by tasks that are their own savable object: a counted self-reference
// would keep the task alive for ever). The retry timer (QTimer) exists for timed tasks only and is owned.
// Main thread only; a pass walks a copy of the list, so an object may leave the list during a pass.
#pragma once

#include <string>
#include <vector>

#include "app/taches_planifiees.h"

class QTimer;

namespace nv {

struct ISauvegardable : virtual IInterface {
  static constexpr TGUID IID = Guid("{4387CE47-7CEF-4FB0-A376-91D92DF5A671}");
  // Told that saving raised an exception, with its message.
  virtual void NotifierEchec(const std::string& AInfoEchec) = 0;
  // Saves now; nil or an error.
  virtual IPtr<IErreur> Sauvegarder() = 0;
};

struct ITachePlanifieeSauvegarde : virtual ITachePlanifiee {
  static constexpr TGUID IID = Guid("{8A85139F-A79C-44A6-822C-35EC495268D9}");
  virtual bool AuMoinsUnObjetASauvegarder() = 0;
};

// Message of the aggregate error of a pass.
inline constexpr const char* MessageErreurSauvegarde = "Erreur de Sauvegarde";
// Interval of the retry timer, in milliseconds.
inline constexpr int IntervalleTimerNotification = 10000;

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
  NV_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
 public:
  // An empty list and `Compteur` 0; a timed task also gets its retry timer, disabled.
  TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);
  ~TTacheSauvegarde() override;

  // Appends when not yet listed; true when appended.
  bool Ajouter(const IPtr<ISauvegardable>& ASauvegardable);
  // True when it was listed and is removed.
  bool Enlever(ISauvegardable* ASauvegardable);

  // Deactivating also stops the retry timer.
  void SetActive(bool AValeur) override;
  // Runs one save pass; always nil (errors go to `TraiterErreurSauvegarde`).
  IPtr<IErreur> Executer() override;

  virtual void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur);
  virtual bool SauvegardePossible();
  bool AuMoinsUnObjetASauvegarder() override;
  // An occasion to save now: a loop task runs when due; a timed task runs at once only while a due save
  // waits for `SauvegardePossible` (its retry timer is on). Results and exceptions are dropped.
  virtual void PointDeSauvegardeAutomatique();

  int32_t Compteur() const { return FCompteur; }
  void SetCompteur(int32_t AValeur) { FCompteur = AValeur; }
  // The last pass ended with errors, and no pass has succeeded since.
  bool EchecEnCours() const { return FEchecEnCours; }

  // A counted hold, for a task whose saves wait while it is held (the backup, the compaction): true adds
  // one level, false lifts one (never below 0).
  bool GetMettreEnAttente() const { return FMettreEnAttente != 0; }
  void SetMettreEnAttente(bool AValeur);

  // The retry timer (timed tasks only): whether it runs, and its tick, which runs a save pass.
  bool TimerNotificationActif() const;
  void SurTimerNotification();

  // The error's message; with sub-results, followed by CR LF, CR LF, "Détail :", CR LF and each
  // sub-result's message after a CR LF.
  static void TexteErreur(const IPtr<IErreur>& AErreur, std::string& ATexte);

 protected:
  // Lists the task itself without counting a reference.
  void AjouterSoiMeme(ISauvegardable* ASoiMeme);
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The save point of a held task: nothing without a hold; otherwise the inherited save point runs with
  // one level lifted, the level put back whatever happens.
  void PointDeSauvegardeSousAttente();

 private:
  struct TElement {
    IPtr<ISauvegardable> Reference;  // nil for the task itself
    ISauvegardable* Objet;
  };
  void PasseSauvegarde();
  void ArmerTimerNotification();

  std::vector<TElement> FASauvegarder;
  int32_t FCompteur = 0;
  int32_t FMettreEnAttente = 0;
  bool FEchecEnCours = false;
  QTimer* FTimerNotification = nullptr;
};

}  // namespace nv
