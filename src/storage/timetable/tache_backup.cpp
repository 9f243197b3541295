// The periodic backup task: the conditions of a copy, the copy written aside and renamed, the hold.
#include "storage/timetable/tache_backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/application_norvane.h"
#include "core/chaines.h"
#include "core/erreur.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "storage/timetable/net_base_zyv.h"
#include "storage/timetable/utilisateurs_bases_serveur.h"

namespace fs = std::filesystem;

namespace nv {

namespace {

// Adapts the server's global functions to the questions the task asks. Rank 0 stands for the main
// base in the load and user checks, while name, session and copy follow the current rank, so
// callers compare that rank with 0 before they combine the answers.
class TEnvironnementBackupServeur : public IEnvironnementBackup {
 public:
  bool BasePrincipaleChargee() override { return EstBaseChargeeDeRang(0); }
  uint32_t RangBaseCourante() override { return nv::RangBaseCourante(); }
  std::string NomBaseCourante() override { return NomBaseDeRang(nv::RangBaseCourante()); }
  bool SessionCouranteModifiee() override { return SessionBaseDeRangModifiee(nv::RangBaseCourante()); }
  bool UtilisateurPrincipalConsulte() override {
    IPtr<IUtilisateursBasesServeur> utilisateurs = GetUtilisateursBasesServeur();
    // Without a users object the answer is false, so its absence does not hold back a copy.
    return utilisateurs && utilisateurs->StatutConnexion(0) == AutoriseConsult;
  }
  IPtr<IErreur> EnregistrerCopie(const std::string& ANomFichier) override {
    IPtr<IErreur> erreur;
    // The rank is tested first, so the current base is fetched only when one is assigned to it.
    TNetBase* base = NetBaseDeRangAssignee(nv::RangBaseCourante()) ? NetBaseCourante() : nullptr;
    if (!base) return NouvelleErreur("Aucune base chargée à copier");
    base->EnregistrerUneCopieSous(ANomFichier, false, erreur);
    return erreur;
  }
  bool ModeService() override {
    TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
    // With no application object the answer is true, which keeps TraiterErreurSauvegarde from
    // trying to show a message.
    return !application || application->EstLanceCommeServiceNT();
  }
  void AfficherMessage(const std::string& ATitre, const std::string& ATexte) override {
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
      application->AfficherMessage(ATitre, ATexte);
  }
};

bool Existe(const std::string& ANom) {
  // The error code overload reports a file system failure through ec instead of throwing; such a
  // failure counts as absent.
  std::error_code ec;
  return !ANom.empty() && fs::exists(ANom, ec);
}

void Supprimer(const std::string& ANom) {
  std::error_code ec;
  fs::remove(ANom, ec);
}

// Flushes the file's content, then the folder's entry after a rename, to the disk.
bool Synchroniser(const std::string& ANom, bool ADossier) {
  // A folder can only be opened for reading, hence the two sets of flags.
  const int fd = ::open(ANom.c_str(), (ADossier ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void Journaliser(const std::string& AMessage) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalSauvegarde, PrioriteAnomalie, MsgExceptionSauvegardeAutomatique,
                                 AMessage, 1);
  } catch (...) {
    // Journalling never fails towards the task.
  }
}

}  // namespace

std::unique_ptr<IEnvironnementBackup> NouvelEnvironnementBackupServeur() {
  return std::make_unique<TEnvironnementBackupServeur>();
}

TTacheBackup::TTacheBackup(TMulticastEventsManager* AGestionnaireEvenements, int32_t APeriodeEnMinutes,
                           std::unique_ptr<IEnvironnementBackup> AEnvironnement)
    : TTacheSauvegarde(AGestionnaireEvenements, false),
      FEnvironnement(AEnvironnement ? std::move(AEnvironnement) : NouvelEnvironnementBackupServeur()) {
  // The cast makes the division fractional, so a short period is not cut down to zero.
  SetPeriode(TypeDuree::Create(static_cast<double>(APeriodeEnMinutes) / TypeDuree::UnitesMinutes));
  // Must follow SetPeriode, since the start date is computed from the period just stored.
  SetDateDebut(Maintenant() + GetPeriode().EnJours());
  AjouterSoiMeme(this);
}

bool TTacheBackup::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISauvegardable>(this, iid, obj) || TrouverInterface<ITacheBackup>(this, iid, obj) ||
         TTacheSauvegarde::ObtenirInterface(iid, obj);
}

std::string TTacheBackup::NomBackup(const std::string& ANomBase) {
  // Only the last extension changes: "a.b.zyv" gives "a.b.~zyv". An empty name still gives a
  // non-empty result, so Sauvegarder tests the base name itself.
  return fs::path(ANomBase).replace_extension(ExtensionRecuperation).string();
}

void TTacheBackup::SetActive(bool AValeur) {
  if (AValeur) {
    // Leaves before any change: the active state, start date and last copy stay as they were.
    // Switching off skips this test and so works for any file name.
    if (!EgauxSansCasseAscii(fs::path(FEnvironnement->NomBaseCourante()).extension().string(), ExtensionBase)) return;
    SetDateDebut(Maintenant() + GetPeriode().EnJours());
  }
  // Does nothing after ConserveBackup, which has emptied the remembered name; that is how the copy
  // survives a switch.
  SupprimerDernierBackup();
  TTacheSauvegarde::SetActive(AValeur);
}

bool TTacheBackup::SauvegardePossible() {
  // Covers only the state of the base and the task; Sauvegarder tests for unsaved changes and a
  // consulting user itself.
  return FEnvironnement->BasePrincipaleChargee() && FEnvironnement->RangBaseCourante() == 0 && GetActive() &&
         !GetMettreEnAttente();
}

void TTacheBackup::PointDeSauvegardeAutomatique() { PointDeSauvegardeSousAttente(); }

void TTacheBackup::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  if (!AErreur || FEnvironnement->ModeService()) return;
  std::string texte;
  TexteErreur(AErreur, texte);
  FEnvironnement->AfficherMessage(TitreErreurSauvegarde, texte);
}

void TTacheBackup::SupprimerDernierBackup(const std::string& AAutre) {
  if (Existe(FNomFichierCompletDernierBackup)) Supprimer(FNomFichierCompletDernierBackup);
  // Compared with the remembered name before that name is cleared below, so the same file is not
  // deleted twice.
  if (!AAutre.empty() && AAutre != FNomFichierCompletDernierBackup && Existe(AAutre)) Supprimer(AAutre);
  FNomFichierCompletDernierBackup.clear();
}

bool TTacheBackup::EcrireCopie(const std::string& ANomBackup) {
  // Staying in the same folder as the target keeps the rename within one file system, where it
  // replaces the old copy in a single step.
  const std::string temporaire = ANomBackup + SuffixeBackupTemporaire;
  // Clears what an interrupted pass may have left, so the existence test below cannot be satisfied
  // by an old file.
  Supprimer(temporaire);
  bool ecrite = false;
  {
    auto suppression = EnCasDEchec([&] { Supprimer(temporaire); });
    // A nil error means success, hence the negation. The content is flushed before the rename, so
    // the final name does not come to designate data that is not yet on the disk.
    ecrite = !FEnvironnement->EnregistrerCopie(temporaire) && Existe(temporaire) && Synchroniser(temporaire, false);
    if (ecrite) {
      std::error_code ec;
      fs::rename(temporaire, ANomBackup, ec);
      ecrite = !ec;
      // The new copy is already in place here, so the result of the folder flush does not change
      // the outcome. A bare file name has an empty parent path, replaced by ".".
      if (ecrite)
        Synchroniser(fs::path(ANomBackup).parent_path().empty() ? "." : fs::path(ANomBackup).parent_path().string(),
                     true);
    }
  }
  // Handles failures reported by value, such as an error object or a refused rename, where no
  // exception leaves the block.
  if (!ecrite) Supprimer(temporaire);
  return ecrite;
}

IPtr<IErreur> TTacheBackup::Sauvegarder() {
  try {
    if (!FEnvironnement->SessionCouranteModifiee() || FEnvironnement->RangBaseCourante() != 0 ||
        FEnvironnement->UtilisateurPrincipalConsulte())
      return nullptr;
    const std::string nomBase = FEnvironnement->NomBaseCourante();
    const std::string nomBackup = NomBackup(nomBase);
    // A base opened from "X.~ZYV" gives the backup name "X.~zyv"; ignoring case, both are equal
    // and the pass stops before overwriting its own source.
    if (nomBase.empty() || EgauxSansCasseAscii(nomBackup, nomBase)) return nullptr;
    // The previous copy stays until the new one replaces it: a failed copy keeps it as it was.
    if (!EcrireCopie(nomBackup)) return nullptr;
    // When the base has changed name, say from "a.zyv" to "b.zyv", the old "a.~zyv" is deleted
    // only once "b.~zyv" exists. With an unchanged name the rename has already replaced the file,
    // and deleting here would remove the new copy.
    if (FNomFichierCompletDernierBackup != nomBackup) SupprimerDernierBackup();
    FNomFichierCompletDernierBackup = nomBackup;
  } catch (const Exception& e) {
    Journaliser(e.Message());
  }
  return nullptr;
}

}  // namespace nv
