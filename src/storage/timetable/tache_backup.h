// The periodic backup task (`TTacheBackup`): while the main base has unsaved changes, a copy of it is
// written next to its file every period (15 minutes on the server), under the base's name with the
// extension ".~zyv". The copy protects the changes made since the last save: switching the task on or
// off deletes it, so the server net base switches the task on again after each successful save of the
// main base, and calls `ConserveBackup` first when the save failed, which keeps it.
//
// A copy is written only when the base of rank 0 is loaded and current, the task is active and not on
// hold (`MettreEnAttente`), the current base's work session is modified and the user logged into the main
// users base does not only consult. A base whose own file ends in ".~zyv" is never copied onto itself.
//
// The copy is written under a temporary name beside it (".~zyv.tmp"), flushed to the disk and renamed
// over the ".~zyv" file, so that the previous copy stays whole until the new one has replaced it: a
// failed or interrupted copy leaves the previous copy as it was and removes its temporary file.
//
// An `Exception` raised while copying is written to the event journals (category "Sauvegarde") and the
// pass ends without error; other exceptions pass. What the task reads of the server (bases, session,
// users, the copy itself) goes through `IEnvironnementBackup`, the server's by default; tests inject
// their own, and the clock (SetHorloge).
//
// Ownership: the task is its own (uncounted) savable object; the environment is owned. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/sauvegarde.h"
#include "kernel/verrouillage_base.h"

namespace nv {

inline constexpr int32_t PeriodeBackupServeurMinutes = 15;
inline constexpr const char* SuffixeBackupTemporaire = ".tmp";
inline constexpr const char* CategorieJournalSauvegarde = "Sauvegarde";
inline constexpr const char* MsgExceptionSauvegardeAutomatique = "Exception levée lors de la sauvegarde automatique";
inline constexpr const char* TitreErreurSauvegarde = "TTacheSauvegarde.TraiterErreurSauvegarde";

// What the backup task reads of the server and the one thing it asks of it (the copy).
class IEnvironnementBackup {
 public:
  virtual ~IEnvironnementBackup() = default;
  // The base of rank 0 has finished loading.
  virtual bool BasePrincipaleChargee() = 0;
  virtual uint32_t RangBaseCourante() = 0;
  // The full file name of the base of the current rank; empty when none.
  virtual std::string NomBaseCourante() = 0;
  // The work session of the base of the current rank has unsaved changes.
  virtual bool SessionCouranteModifiee() = 0;
  // The user logged into the users base of rank 0 only consults.
  virtual bool UtilisateurPrincipalConsulte() = 0;
  // Writes a copy of the loaded base under that name (no overwrite question); nil or an error.
  virtual IPtr<IErreur> EnregistrerCopie(const std::string& ANomFichier) = 0;
  // The application runs as a system service (no message is shown then).
  virtual bool ModeService() = 0;
  virtual void AfficherMessage(const std::string& ATitre, const std::string& ATexte) = 0;
};

// The server's: the list of open bases, the users bases of the server, the application object.
std::unique_ptr<IEnvironnementBackup> NouvelEnvironnementBackupServeur();

class TTacheBackup : public TTacheSauvegarde, public virtual ISauvegardable, public virtual ITacheBackup {
  NV_CLASSE(TTacheBackup, TTacheSauvegarde)
 public:
  // A timed task, inactive, with the period in minutes; start date now + period; no last copy. A nil
  // environment is the server's.
  TTacheBackup(TMulticastEventsManager* AGestionnaireEvenements, int32_t APeriodeEnMinutes,
               std::unique_ptr<IEnvironnementBackup> AEnvironnement = nullptr);

  // Switching on needs a current base file with the extension ".zyv" (any case), else nothing at all is
  // done; on: start date now + period. On and off alike, the last copy is deleted.
  void SetActive(bool AValeur) override;
  bool GetActive() override { return TTacheSauvegarde::GetActive(); }
  // Rank 0 loaded and current, active, not on hold.
  bool SauvegardePossible() override;
  // Only while on hold: lifts one level for the duration of the inherited save point.
  void PointDeSauvegardeAutomatique() override;
  // Shows the error's text unless running as a system service.
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;

  void NotifierEchec(const std::string&) override {}
  // Writes the copy when due (see above); always nil.
  IPtr<IErreur> Sauvegarder() override;
  void ConserveBackup() override { FNomFichierCompletDernierBackup.clear(); }

  const std::string& NomFichierCompletDernierBackup() const { return FNomFichierCompletDernierBackup; }

  // The backup name of a base file: its extension replaced by ".~zyv".
  static std::string NomBackup(const std::string& ANomBase);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // Deletes the last copy (when known and present), then AAutre when given, other than the last copy
  // and present; the last copy is forgotten.
  void SupprimerDernierBackup(const std::string& AAutre = std::string());
  // The copy under the temporary name, flushed and renamed over ANomBackup; false when it failed.
  bool EcrireCopie(const std::string& ANomBackup);

  std::string FNomFichierCompletDernierBackup;
  std::unique_ptr<IEnvironnementBackup> FEnvironnement;
};

}  // namespace nv
