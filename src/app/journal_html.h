// The HTML journal: events appended to a file that is its own viewer page (page_journal_html.h), with
// rotation into backup files.
//
// The journal file `<folder>/<name><extension>` ("Journal.log" by default) starts with the viewer page
// and holds one line per event. An event is written only when its category was declared and the
// category's level of activation is at least the event's level. When an event finds the file larger
// than the maximum size, the file is first rotated: copied to `<prefix>_dd_mm_yy__hh_mm_ss_zzz<extension>`
// in the same folder, deleted and begun again with the page and an "Interne" line naming the backup;
// then the oldest backups (by creation time) are deleted until at most the maximum number remain.
//
// Soundness, beyond the bare file format:
//   - every value of an event line is escaped for the script string it lands in (ChaineScript), so no
//     text can run script, end the script element or break the line;
//   - a backup never replaces an existing file: a second rotation within the same millisecond gets a
//     free name ("_1", "_2"... before the extension);
//   - each line is appended at the current end of the file, so lines that another process appended to
//     the shared file are never overwritten;
//   - when the open file is no longer the journal on disk (deleted, or rotated by another process), it
//     is closed and the journal begun again with its page.
//
// Failure handling: nothing is ever reported to the caller; an event that cannot be written is lost and
// the file is reopened at the next event. Lifetime: self-destroying, held through its interfaces; the
// file stays open from the first event to the next rotation or the journal's destruction. Main thread
// only; the file is opened with full sharing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/journal_evenements.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "core/objet_interfacable.h"

namespace nv {

class TJournalEvenementsHTML : public TObjetInterfacable, public virtual IJournalEvenementsFichier {
  NV_CLASSE(TJournalEvenementsHTML, TObjetInterfacable)
 public:
  // Folder: ARepertoireSource (the application's per-user data folder when empty) joined with
  // ARepertoiresJournal ("JournalEvenements" when empty), as a full path without trailing delimiter.
  // Name: ANomJournal, or "Journal". Declares the category "Interne" (mandatory, levels 1).
  TJournalEvenementsHTML(const std::string& ARepertoireSource, const std::string& ARepertoiresJournal,
                         const std::string& ANomJournal);
  ~TJournalEvenementsHTML() override;

  void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                        const std::string& ADetail, uint32_t ANiveau) override;
  // Declares or replaces the category of that identifier.
  void DeclarerCategorie(const std::string& AIdent, const std::string& ANom, const std::string& ADescription,
                         bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  // Copies the journal (begun with its page when missing) to `<temporary folder>/<name>.html` and shows
  // that copy.
  void Afficher() override;
  // Unknown identifiers are ignored; the maximum level is not enforced.
  void SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) override;
  void GetNomFichier(std::string& ANomFichier) override { ANomFichier = NomFichier(); }

  std::string NomFichier() const { return FRepertoireSource + "/" + FNomJournal + FExtension; }
  const std::string& RepertoireSource() const { return FRepertoireSource; }
  const std::string& NomJournal() const { return FNomJournal; }
  const std::string& Extension() const { return FExtension; }
  const std::string& PrefixeBackUp() const { return FPrefixeBackUp; }
  const std::string& RepertoireTemp() const { return FRepertoireTemp; }
  void SetRepertoireTemp(const std::string& AValeur) { FRepertoireTemp = AValeur; }
  int32_t TailleMax() const { return FTailleMax; }
  void SetTailleMax(int32_t AValeur) { FTailleMax = AValeur; }
  int32_t MaxSauvegardes() const { return FMaxSauvegardes; }
  void SetMaxSauvegardes(int32_t AValeur) { FMaxSauvegardes = AValeur; }
  // The declared category of that identifier, nil when none.
  const TCategorie* Categorie(const std::string& AIdent) const;
  // The clock of the event stamps and backup names (empty: the system's local time).
  void SetHorloge(THorlogeJournal AHorloge) { FHorloge = std::move(AHorloge); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  THorodatage Maintenant() const;
  // Creates the folder, and the file with its page when it does not exist (closing an open file that
  // is no longer the journal).
  void PreparerFichier();
  // Whether the open file is the file that bears the journal's name.
  bool FichierOuvertEstLeJournal() const;
  void Ouvrir();
  void Fermer();
  // Appends one line at the end of the file, opening it when needed.
  void EcrireLigne(const std::string& ALigne);
  void Archiver(const THorodatage& AMoment);
  // The backup path for that moment that no file bears yet.
  std::string NomSauvegardeLibre(const THorodatage& AMoment) const;
  void SupprimerSauvegardesEnTrop();

  std::string FRepertoireSource;
  std::string FNomJournal = "Journal";
  std::string FExtension = ".log";
  std::string FPrefixeBackUp = "Backup";
  std::string FRepertoireTemp;
  int32_t FTailleMax = 1000000;
  int32_t FMaxSauvegardes = 10;
  std::map<std::string, UniqueObjet<TCategorie>> FCategories;
  // The open journal file: the formatter owns the stream; FFlux is that stream, nil while closed.
  IPtr<IFormatter> FFormateur;
  TFileStream* FFlux = nullptr;
  THorlogeJournal FHorloge;
};

}  // namespace nv
