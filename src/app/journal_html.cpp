// The HTML journal: declared categories, the journal file kept open, its rotation and its backups.
#include "app/journal_html.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "app/application_norvane.h"
#include "app/formatteurs_texte.h"
#include "app/page_journal_html.h"
#include "core/fichiers.h"

namespace nv {

namespace {

constexpr const char* CategorieInterne = "Interne";
constexpr const char* SousRepertoireParDefaut = "JournalEvenements";

std::string SansDelimiteurFinal(std::string AChemin) {
  while (AChemin.size() > 1 && AChemin.back() == '/') AChemin.pop_back();
  return AChemin;
}

// The application's per-user folder (data or temporary files); the system's temporary folder when no
// application object is recorded or it knows no such folder.
std::string RepertoireUtilisateur(bool ATemporaire) {
  std::string dossier;
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
    dossier = ATemporaire ? application->RepertoireUserTemp() : application->RepertoireUserApplicationData();
  dossier = SansDelimiteurFinal(dossier);
  // A bare "/" counts as no folder, so the journal is never placed at the root of the disk through
  // this default.
  return dossier.empty() || dossier == "/" ? SansDelimiteurFinal(RepertoireTemporaire()) : dossier;
}

std::string Horodatage(const THorodatage& AMoment) {
  char texte[48];
  // 5 March 2024 at 14:07:09.042 gives "05_03_24__14_07_09_042". With the day first, names do not
  // sort by age, hence the creation times used in SupprimerSauvegardesEnTrop.
  std::snprintf(texte, sizeof texte, "%02d_%02d_%02d__%02d_%02d_%02d_%03d", AMoment.Jour, AMoment.Mois,
                AMoment.Annee % 100, AMoment.Heure, AMoment.Minute, AMoment.Seconde, AMoment.Milliseconde);
  return texte;
}

// Writes the page into a new (or emptied) file.
void EcrireEntete(const std::string& ANomFichier) {
  // The stream is freed on return, so the page is complete on disk before Ouvrir opens the file
  // again by name.
  UniqueObjet<TFileStream> flux(Creer<TFileStream>(ANomFichier, fmCreate | fmShareDenyNone));
  const std::string& entete = EnteteJournalHTML();
  flux->WriteBuffer(entete.data(), static_cast<int64_t>(entete.size()));
}

}  // namespace

TJournalEvenementsHTML::TJournalEvenementsHTML(const std::string& ARepertoireSource,
                                               const std::string& ARepertoiresJournal, const std::string& ANomJournal)
    : TObjetInterfacable(true) {
  const std::string source = ARepertoireSource.empty() ? RepertoireUtilisateur(false) : ARepertoireSource;
  const std::string sousRepertoire = ARepertoiresJournal.empty() ? SousRepertoireParDefaut : ARepertoiresJournal;
  // "/data/" with an empty subfolder gives "/data/JournalEvenements"; NomFichier and the backup
  // names add their own "/".
  FRepertoireSource = SansDelimiteurFinal(TPath::GetFullPath(TPath::Make(source, sousRepertoire)));
  if (!ANomJournal.empty()) FNomJournal = ANomJournal;
  FRepertoireTemp = RepertoireUtilisateur(true);
  DeclarerCategorie(CategorieInterne, CategorieInterne, CategorieInterne, true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() { Fermer(); }

bool TJournalEvenementsHTML::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IJournalEvenements, IJournalEvenementsFichier>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

const TCategorie* TJournalEvenementsHTML::Categorie(const std::string& AIdent) const {
  auto it = FCategories.find(AIdent);
  return it == FCategories.end() ? nullptr : it->second.get();
}

THorodatage TJournalEvenementsHTML::Maintenant() const { return FHorloge ? FHorloge() : HorodatageLocalPrecis(); }

void TJournalEvenementsHTML::DeclarerCategorie(const std::string& AIdent, const std::string& ANom,
                                               const std::string& ADescription, bool AObligatoire,
                                               uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  // Replacing a category destroys the former object, so a pointer obtained from Categorie must not
  // be kept across a declaration.
  FCategories[AIdent] = UniqueObjet<TCategorie>(
      Creer<TCategorie>(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation));
}

void TJournalEvenementsHTML::SetNiveauActivation(const std::string& ACategorie, uint32_t ANiveau) {
  auto it = FCategories.find(ACategorie);
  if (it != FCategories.end()) it->second->SetNiveauActivation(ANiveau);
}

void TJournalEvenementsHTML::AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                              const std::string& ADescription, const std::string& ADetail,
                                              uint32_t ANiveau) {
  try {
    const TCategorie* categorie = Categorie(ACategorie);
    // A category at level 2 passes events of levels 1 and 2 and drops 3. The test comes before any
    // file access, so a dropped event does not even create the journal.
    if (!categorie || categorie->NiveauActivation() < ANiveau) return;
    // Read once, so the event, the backup's name and the rotation line bear the same time.
    const THorodatage moment = Maintenant();
    PreparerFichier();
    const int64_t taille = FFlux ? FFlux->Size() : TFile::GetSize(NomFichier());
    // The size is tested before the line is added, and only a larger file rotates: one of exactly
    // 1000000 bytes still receives the event, so the journal can exceed the maximum by a line.
    if (taille > FTailleMax) Archiver(moment);
    // Archiver may return with the file closed; EcrireLigne opens it again.
    EcrireLigne(LigneEvenementJournalHTML(::getpid(), categorie->Nom(), APriorite, ADescription, ADetail, moment));
  } catch (...) {
    // Journalling never fails towards its caller: the event is lost, the file reopened next time.
    Fermer();
  }
}

void TJournalEvenementsHTML::Afficher() {
  try {
    PreparerFichier();
    TDirectory::CreateDirectory(FRepertoireTemp);
    // The ".html" extension lets the desktop choose a page viewer, which the journal's own ".log"
    // would not.
    const std::string copie = TPath::Make(FRepertoireTemp, FNomJournal + ".html");
    if (CopierFichierSysteme(NomFichier(), copie, false)) OuvrirDocument(copie);
  } catch (...) {
    // Nothing to show.
  }
}

void TJournalEvenementsHTML::PreparerFichier() {
  TDirectory::CreateDirectory(FRepertoireSource);
  // Must precede the write: a descriptor to a deleted file stays valid, and lines sent to it would
  // vanish with it.
  if (FFlux && !FichierOuvertEstLeJournal()) Fermer();
  const std::string nom = NomFichier();
  if (!TFile::Exists(nom)) EcrireEntete(nom);
}

bool TJournalEvenementsHTML::FichierOuvertEstLeJournal() const {
  struct stat ouvert {};
  struct stat surDisque {};
  // fstat describes the file held open, even once deleted, while stat describes whatever now bears
  // the name. If either fails, the answer is false and the caller closes the file.
  if (::fstat(FFlux->Handle(), &ouvert) != 0 || ::stat(NomFichier().c_str(), &surDisque) != 0) return false;
  // An inode number is unique only within its device, so both must match.
  return ouvert.st_dev == surDisque.st_dev && ouvert.st_ino == surDisque.st_ino;
}

void TJournalEvenementsHTML::Ouvrir() {
  if (FFlux) return;
  const std::string nom = NomFichier();
  if (!TFile::Exists(nom)) EcrireEntete(nom);
  auto* flux = Creer<TFileStream>(nom, fmOpenReadWrite | fmShareDenyNone);
  // The formatter owns the stream from its construction on (it frees it even when its construction
  // fails).
  FFormateur = Creer<TFormateurTexte>(nullptr, true, flux, true, std::string(), std::string("  "));
  // Set only once the formatter exists: if its construction throws, FFlux stays nil and the next
  // Ouvrir starts afresh.
  FFlux = flux;
}

void TJournalEvenementsHTML::Fermer() {
  // Cleared together with the formatter, whose release frees the stream; a pointer left here would
  // dangle and make Ouvrir return early.
  FFlux = nullptr;
  FFormateur = nullptr;
}

void TJournalEvenementsHTML::EcrireLigne(const std::string& ALigne) {
  Ouvrir();
  FFlux->Seek(0, soEnd);
  FFormateur->WriteString(ALigne);
}

void TJournalEvenementsHTML::Archiver(const THorodatage& AMoment) {
  // Needed before the deletion: with FFlux still set, Ouvrir would keep the old stream and the new
  // line would go to the deleted file.
  Fermer();
  const std::string nom = NomFichier();
  const std::string sauvegarde = NomSauvegardeLibre(AMoment);
  // Without its copy the journal is kept whole: the rotation is tried again at the next event.
  if (!CopierFichierSysteme(nom, sauvegarde, true)) return;
  // Deleting instead of emptying gives the new journal another inode, by which other processes
  // holding the old file notice the rotation in FichierOuvertEstLeJournal.
  TFile::Delete(nom);
  EcrireEntete(nom);
  // Written through EcrireLigne, not AjouterEvenement, so that neither the level filter nor the
  // size test applies and a rotation cannot start another.
  EcrireLigne(LigneEvenementJournalHTML(::getpid(), CategorieInterne, PrioriteInformations, "Taille maximale atteinte",
                                        "Sauvegarde dans le fichier : " + sauvegarde, AMoment));
  SupprimerSauvegardesEnTrop();
}

std::string TJournalEvenementsHTML::NomSauvegardeLibre(const THorodatage& AMoment) const {
  const std::string base = FRepertoireSource + "/" + FPrefixeBackUp + "_" + Horodatage(AMoment);
  std::string nom = base + FExtension;
  // If "Backup_X.log" exists, "Backup_X_1.log" is tried, then "Backup_X_2.log", until a name is
  // free.
  for (int n = 1; TPath::Exists(nom); ++n) nom = base + "_" + std::to_string(n) + FExtension;
  return nom;
}

void TJournalEvenementsHTML::SupprimerSauvegardesEnTrop() {
  std::vector<std::string> sauvegardes;
  // Selection is by prefix alone: whatever file of the folder begins with it counts as a backup
  // and can be deleted.
  for (const std::string& nom : TDirectory::GetFiles(FRepertoireSource, "*", true))
    if (nom.compare(0, FPrefixeBackUp.size(), FPrefixeBackUp) == 0) sauvegardes.push_back(nom);
  // Each pass removes one file: 12 backups with a maximum of 10 take two passes. A maximum of 0
  // keeps none, and a negative one turns the deletion off.
  while (static_cast<int64_t>(sauvegardes.size()) > FMaxSauvegardes && FMaxSauvegardes >= 0) {
    // The oldest creation time; on equal times the smallest name.
    size_t plusAncienne = 0;
    TDateTime datePlusAncienne = 0;
    for (size_t i = 0; i < sauvegardes.size(); ++i) {
      const TDateTime date = TFile::CreationTime(TPath::Make(FRepertoireSource, sauvegardes[i]));
      // The first entry seeds the search, so the initial date of 0 is never compared.
      if (i == 0 || date < datePlusAncienne ||
          (date == datePlusAncienne && sauvegardes[i] < sauvegardes[plusAncienne])) {
        plusAncienne = i;
        datePlusAncienne = date;
      }
    }
    // Stops at the first file that cannot be deleted; going on would pick the same one again
    // without end.
    if (!TFile::Delete(TPath::Make(FRepertoireSource, sauvegardes[plusAncienne]))) return;
    sauvegardes.erase(sauvegardes.begin() + static_cast<std::ptrdiff_t>(plusAncienne));
  }
}

}  // namespace nv
