// The file dialog service: the questions, the program's dialog, the prepared folders.
#include "ui/controls/dialogs/dialogue_fichiers.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>

#include "core/chaines.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/journaux_evenements.h"
#include "ui/controls/dialogs/dialogues_etendus.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// Without its trailing delimiter (the root stays).
std::string SansDelimiteur(std::string AChemin) {
  while (AChemin.size() > 1 && AChemin.back() == '/') AChemin.pop_back();
  return AChemin;
}

// An empty path comes back empty instead of turning into "/", which would name the root; a path
// that already ends in "/" is not given a second one.
std::string AvecDelimiteur(const std::string& AChemin) {
  return AChemin.empty() || AChemin.back() == '/' ? AChemin : AChemin + "/";
}

// APath is AFolder or lies in it.
bool DansRepertoire(const std::string& APath, const std::string& AFolder) {
  // The delimiter is added before the prefix test so that a sibling sharing the start of the name
  // does not match: for the folder "/a/b", "/a/b/c" is inside but "/a/bc" is not. The test is on
  // the text alone; links and ".." are not resolved.
  const std::string dossier = AvecDelimiteur(AFolder);
  return APath == AFolder || APath.rfind(dossier, 0) == 0;
}

// Removes the folder the call created when the user went elsewhere (or cancelled); false when it stays.
bool RetirerSiCree(bool ACree, const std::string& ACree_, const std::string& AChoisi) {
  // True here means there is nothing to remove: the folder was there before the call, it is
  // already gone, or the choice lies in it. An empty AChoisi stands for a cancelled dialog and
  // never counts as lying inside.
  if (!ACree || !TDirectory::Exists(ACree_) || (!AChoisi.empty() && DansRepertoire(AChoisi, ACree_))) return true;
  std::error_code erreur;
  // The error_code overload reports a failed removal through the result instead of throwing.
  fs::remove_all(ACree_, erreur);
  return !erreur;
}

// Builds the dialog for the kind asked, applies the settings common to all kinds, runs it and
// copies the choice into the answer. On a cancel the answer holds neither files nor box states.
void DialogueDuProgramme(const TDemandeDialogue& ADemande, TReponseDialogue& AReponse) {
  // Without a graphical application no widget can be made, so the request is written to the event
  // log, when there is one, and answered like a cancel.
  if (!ApplicationGraphique()) {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Application", PrioriteInformations, ADemande.Titre,
                                 ADemande.RepertoireInitial + ADemande.NomFichier, 1);
    AReponse.Confirme = false;
    return;
  }
  // The question's dialog: the folder dialog, a save dialog with our check boxes, or a customised one.
  std::unique_ptr<QFileDialog> dialogue;
  // A second, non-owning view of the save dialog with check boxes, needed because `dialogue` only
  // knows the base type when the boxes are read back after the run. It stays null for the other
  // kinds.
  TParametreZipSaveDialog* avecCases = nullptr;
  std::string libelle = ADemande.LibelleBouton;
  // With no label asked, an empty notifier is passed and the dialog is not told to rename its
  // button.
  const TNotifyDialogue relabel = libelle.empty() ? TNotifyDialogue() : TNotifyDialogue(RenommerBoutonOK);
  switch (ADemande.Genre) {
    case TGenreDialogue::Ouvrir:
    case TGenreDialogue::OuvrirPlusieurs:
      dialogue = std::make_unique<TCustomizeOpenDialog>(nullptr, &libelle, relabel);
      dialogue->setFileMode(ADemande.Genre == TGenreDialogue::Ouvrir ? QFileDialog::ExistingFile
                                                                     : QFileDialog::ExistingFiles);
      break;
    case TGenreDialogue::Enregistrer:
      if (!ADemande.Parametres.empty()) {
        auto zip = std::make_unique<TParametreZipSaveDialog>();
        // Taken before the move below, which leaves `zip` null; the object itself stays alive,
        // owned by `dialogue`.
        avecCases = zip.get();
        zip->SetConteneurHautVisible(false);
        zip->GroupBoxParametre()->setTitle(QString::fromStdString(ADemande.TitreGroupe));
        // The boxes are numbered from 1 and the request's vector from 0, hence the i + 1. Entries
        // past NombreMaxParametres are ignored, here and when the states are read back.
        for (uint32_t i = 0; i < ADemande.Parametres.size() && i < NombreMaxParametres; ++i) {
          zip->Parametre(i + 1)->setText(QString::fromStdString(ADemande.Parametres[i].Titre));
          zip->Parametre(i + 1)->setChecked(ADemande.Parametres[i].Coche);
        }
        // The number of boxes is passed on as its own value and may differ from the number of
        // titles filled in above.
        zip->SetNombreDeParametre(ADemande.NombreParametres);
        dialogue = std::move(zip);
      } else {
        dialogue = std::make_unique<TCustomizeSaveDialog>(nullptr, &libelle, relabel);
      }
      // Qt asks before overwriting by default and its option switches the question off, so the
      // flag is inverted: ofOverwritePrompt present gives DontConfirmOverwrite false. This is the
      // one member of Options that this function reads.
      dialogue->setOption(QFileDialog::DontConfirmOverwrite,
                          !ADemande.Options.Contient(TOpenOption::ofOverwritePrompt));
      break;
    case TGenreDialogue::Repertoire:
      dialogue = std::make_unique<QFileDialog>();
      dialogue->setOption(QFileDialog::DontUseNativeDialog, true);
      dialogue->setFileMode(QFileDialog::Directory);
      // Qt honours ShowDirsOnly only in the Directory file mode set just above.
      dialogue->setOption(QFileDialog::ShowDirsOnly, true);
      if (!libelle.empty()) dialogue->setLabelText(QFileDialog::Accept, QString::fromStdString(libelle));
      break;
  }
  dialogue->setWindowTitle(QString::fromStdString(ADemande.Titre));
  if (!ADemande.RepertoireInitial.empty()) dialogue->setDirectory(QString::fromStdString(ADemande.RepertoireInitial));
  if (!ADemande.Filtre.empty()) dialogue->setNameFilter(QString::fromStdString(FiltreQt(ADemande.Filtre)));
  // Qt appends this suffix to a typed name that has none; an empty one adds nothing.
  dialogue->setDefaultSuffix(QString::fromStdString(ADemande.Extension));
  // Selected after the directory is set, so that a name without a path is looked up in the
  // starting folder.
  if (!ADemande.NomFichier.empty()) dialogue->selectFile(QString::fromStdString(ADemande.NomFichier));
  AReponse.Confirme = dialogue->exec() == QDialog::Accepted;
  if (!AReponse.Confirme) return;
  for (const QString& fichier : dialogue->selectedFiles()) AReponse.Fichiers.push_back(fichier.toStdString());
  if (avecCases)
    for (uint32_t i = 0; i < ADemande.Parametres.size() && i < NombreMaxParametres; ++i)
      AReponse.Coches.push_back(avecCases->Parametre(i + 1)->isChecked());
}

// Single passage for every question: an installed executor answers in place of the program's
// dialog, which then never opens.
TReponseDialogue Demander(const TDemandeDialogue& ADemande) {
  TReponseDialogue reponse;
  if (ExecuteurDialogueFichiers())
    ExecuteurDialogueFichiers()(ADemande, reponse);
  else
    DialogueDuProgramme(ADemande, reponse);
  // A confirmation without a file becomes a cancel. The callers rely on this when they take
  // Fichiers.front() after testing Confirme alone.
  if (reponse.Confirme && reponse.Fichiers.empty()) reponse.Confirme = false;
  return reponse;
}

// Fills the part of the request shared by the file and folder questions; the starting name and the
// check boxes are left to the caller.
TDemandeDialogue DemandeFichier(TGenreDialogue AGenre, const std::string& AFilter, const std::string& AExtension,
                                const std::string& AInitialRep, const std::string& ATitre,
                                const std::string& ALabelButton, TOpenOptions AOptions) {
  TDemandeDialogue demande;
  demande.Genre = AGenre;
  demande.Filtre = AFilter;
  demande.Extension = AExtension;
  demande.RepertoireInitial = AInitialRep;
  demande.Titre = ATitre;
  demande.LibelleBouton = ALabelButton;
  demande.Options = AOptions;
  return demande;
}

// One file to open or to save, starting from ANomFile.
bool ChoisirUnFichier(TGenreDialogue AGenre, std::string& ANomFile, const std::string& AFilter,
                      const std::string& AExtension, const std::string& AInitialRep, const std::string& ATitre,
                      const std::string& ALabelButton, TOpenOptions AOptions) {
  TDemandeDialogue demande = DemandeFichier(AGenre, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
  demande.NomFichier = ANomFile;
  const TReponseDialogue reponse = Demander(demande);
  // Written only on confirmation, so a cancel leaves the caller's name as it was.
  if (reponse.Confirme) ANomFile = reponse.Fichiers.front();
  return reponse.Confirme;
}

}  // namespace

// Returned by reference so that a caller can install or clear the executor; while it is empty,
// Demander uses the program's own dialog. As a local static it is built on first use, whatever the
// initialisation order of other globals.
TExecuteurDialogueFichiers& ExecuteurDialogueFichiers() {
  static TExecuteurDialogueFichiers executeur;
  return executeur;
}

// 20 for each box over a fixed 30, the count being capped at NombreMaxParametres: no box gives 30,
// one box gives 50.
int32_t HauteurConteneurParametres(uint32_t ANombreParametres) {
  return static_cast<int32_t>(std::min(ANombreParametres, NombreMaxParametres)) * 20 + 30;
}

// The extension moves into the brackets without its dot, so files differing only by extension get
// different archives: "/d/note.txt" gives "/d/note(txt).zip". Only the last extension moves,
// "a.tar.gz" giving "a.tar(gz).zip", and a name without one gives "note().zip".
std::string NomZipDeBase(const std::string& AFichierBase) {
  const fs::path chemin(AFichierBase);
  std::string extension = chemin.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  return (chemin.parent_path() / chemin.stem()).string() + "(" + extension + ").zip";
}

// Turns a list of title|patterns pairs into Qt's form: "Textes|*.txt;*.log|Tous|*.*" becomes
// "Textes (*.txt *.log);;Tous (*.*)".
std::string FiltreQt(const std::string& AFiltre) {
  std::vector<std::string> morceaux;
  size_t debut = 0;
  // The bound includes the size itself so that a text ending in "|" still yields its last, empty
  // piece; an empty filter yields one empty piece and so an empty result.
  while (debut <= AFiltre.size()) {
    const size_t fin = AFiltre.find('|', debut);
    morceaux.push_back(AFiltre.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  std::string filtre;
  // Pieces are taken two by two, and a last title without patterns is dropped.
  for (size_t i = 0; i + 1 < morceaux.size(); i += 2) {
    std::string motifs = morceaux[i + 1];
    std::replace(motifs.begin(), motifs.end(), ';', ' ');
    filtre += (filtre.empty() ? "" : ";;") + morceaux[i] + " (" + motifs + ")";
  }
  return filtre;
}

// The incoming path serves both as starting folder and as preselected name. It is replaced only on
// confirmation, and then always ends in "/".
bool TNvDialogueFichiers::ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre,
                                            const std::string& ALabelButton, bool AActualiseCurrentDir) {
  TDemandeDialogue demande = DemandeFichier(TGenreDialogue::Repertoire, {}, {}, ANomPath, ATitre, ALabelButton,
                                            {TOpenOption::ofPickFolders, TOpenOption::ofPathMustExist});
  demande.NomFichier = ANomPath;
  const TReponseDialogue reponse = Demander(demande);
  if (!reponse.Confirme) return false;
  ANomPath = AvecDelimiteur(reponse.Fichiers.front());
  if (AActualiseCurrentDir) {
    std::error_code erreur;
    // A failure to change the current directory is ignored: the choice still counts and the method
    // returns true.
    fs::current_path(ANomPath, erreur);
  }
  return true;
}

bool TNvDialogueFichiers::ChoisirFichier(std::string& ANomFile, const std::string& AFilter,
                                         const std::string& AExtension, const std::string& AInitialRep,
                                         const std::string& ATitre, const std::string& ALabelButton,
                                         TOpenOptions AOptions) {
  return ChoisirUnFichier(TGenreDialogue::Ouvrir, ANomFile, AFilter, AExtension, AInitialRep, ATitre, ALabelButton,
                          AOptions);
}

bool TNvDialogueFichiers::ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter,
                                          const std::string& AExtension, const std::string& AInitialRep,
                                          const std::string& ATitre, const std::string& ALabelButton,
                                          TOpenOptions AOptions) {
  const TReponseDialogue reponse = Demander(DemandeFichier(TGenreDialogue::OuvrirPlusieurs, AFilter, AExtension,
                                                           AInitialRep, ATitre, ALabelButton, AOptions));
  // The chosen files replace the list rather than being added to it; a cancel leaves it untouched.
  if (reponse.Confirme) AFiles = reponse.Fichiers;
  return reponse.Confirme;
}

bool TNvDialogueFichiers::ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter,
                                                       const std::string& AExtension, const std::string& AInitialRep,
                                                       const std::string& ATitre, const std::string& ALabelButton,
                                                       TOpenOptions AOptions) {
  return ChoisirUnFichier(TGenreDialogue::Enregistrer, ANomFile, AFilter, AExtension, AInitialRep, ATitre, ALabelButton,
                          AOptions);
}

// The three flags are both input and output: they set the boxes before the run and receive their
// states only on confirmation.
bool TNvDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
    std::string& ANomFile, const std::string& AFilter, const std::string& AExtension, const std::string& AGBTitre,
    int32_t ANbParam, const std::string& AParam1Titre, bool& AParam1Checked, const std::string& AParam2Titre,
    bool& AParam2Checked, const std::string& AParam3Titre, bool& AParam3Checked, const std::string& AInitialRep,
    const std::string& ATitre, TOpenOptions AOptions) {
  TDemandeDialogue demande =
      DemandeFichier(TGenreDialogue::Enregistrer, AFilter, AExtension, AInitialRep, ATitre, {}, AOptions);
  demande.NomFichier = ANomFile;
  demande.TitreGroupe = AGBTitre;
  // A negative count is raised to 0 before the cast, since -1 would otherwise become a huge
  // unsigned number.
  demande.NombreParametres = static_cast<uint32_t>(std::max(ANbParam, 0));
  demande.Parametres = {{AParam1Titre, AParam1Checked}, {AParam2Titre, AParam2Checked}, {AParam3Titre, AParam3Checked}};
  const TReponseDialogue reponse = Demander(demande);
  if (!reponse.Confirme) return false;
  ANomFile = reponse.Fichiers.front();
  bool* coches[] = {&AParam1Checked, &AParam2Checked, &AParam3Checked};
  // The pointers follow the order of Parametres above. An executor may return fewer states than
  // three, in which case the remaining flags keep their values.
  for (size_t i = 0; i < 3 && i < reponse.Coches.size(); ++i) *coches[i] = reponse.Coches[i];
  return true;
}

// The type in capitals names a subfolder of the user's documents, or of the home folder when the
// system gives no documents folder: "pdf" gives ".../PDF", without a trailing delimiter. Nothing
// is created here.
std::string TNvDialogueFichiers::RepertoireFichierLocalParDefaut(const std::string& ATypeFichier) {
  std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  if (documents.empty()) documents = QDir::homePath().toStdString();
  return AvecDelimiteur(documents) + MajusculesAscii(ATypeFichier);
}

// True means only that this call created the folder, which is what allows RetirerSiCree to remove
// it later; false covers both a folder that already existed and a failure. The two differ by the
// name, which is emptied when neither the given folder nor the default one could be had.
bool TNvDialogueFichiers::PreparerRepertoire(std::string& ANomRepertoire, const std::string& ATypeFichier) {
  if (!ANomRepertoire.empty() && TPath::Exists(ANomRepertoire)) return false;
  if (!ANomRepertoire.empty() && TDirectory::CreateDirectory(ANomRepertoire)) return true;
  ANomRepertoire = RepertoireFichierLocalParDefaut(ATypeFichier);
  if (TPath::Exists(ANomRepertoire)) return false;
  if (TDirectory::CreateDirectory(ANomRepertoire)) return true;
  ANomRepertoire.clear();
  return false;
}

// Cleans the proposed name, prepares a starting folder, asks, then removes that folder if it was
// created for nothing. After a cancel ANomRepertoire is empty and ANomFichier holds the cleaned
// name. An exception gives false, with the parameters as far as they had been changed.
bool TNvDialogueFichiers::EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier,
                                                   bool AConfirmationEcrasement, const std::string& ATypeFichier,
                                                   const std::string& AExtension) {
  try {
    ANomFichier = ChaineEnNomDeFichier(ANomFichier);
    const bool cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const std::string prepare = ANomRepertoire;
    TOpenOptions options{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
    if (AConfirmationEcrasement) options.Inclure(TOpenOption::ofOverwritePrompt);
    std::string fichier = ANomFichier;
    const bool confirme =
        ChoisirFichierPourSauvegarde(fichier, "Fichiers " + MajusculesAscii(ATypeFichier) + "|*" + AExtension,
                                     ATypeFichier, AvecDelimiteur(ANomRepertoire.empty() ? "/" : ANomRepertoire),
                                     "Enregistrer les fichiers *" + AExtension + " sous :", {}, options);
    std::string repertoire;
    if (confirme) {
      repertoire = SansDelimiteur(fs::path(fichier).parent_path().string());
      // The bound keeps the unsigned subtraction below from wrapping when the path is shorter than
      // the length to cut.
      const size_t retire = std::min(fichier.size(), AExtension.size() + 1);
      ANomFichier = fichier.substr(0, fichier.size() - retire);
    }
    // Has to wait for the answer: only then is it known whether the prepared folder is used. A
    // cancel is passed as an empty choice.
    const bool retire = RetirerSiCree(cree, prepare, confirme ? fichier : std::string());
    ANomRepertoire = repertoire;
    // A confirmed choice still gives false when the folder created for nothing could not be
    // removed.
    return confirme && retire;
  } catch (...) {
    return false;
  }
}

bool TNvDialogueFichiers::EnregistrerLesFichiersDans(std::string& ANomRepertoire, const std::string& ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    const bool cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const std::string prepare = ANomRepertoire;
    // The dialog works on a copy, so that ANomRepertoire receives the new folder only on
    // confirmation.
    std::string p = ANomRepertoire;
    const bool confirme = ChoisirRepertoire(p, "Enregistrer dans", "Valider", AActualiseCurrentDir);
    // ChoisirRepertoire ends its result with "/", which is taken off here: "/d/x/" gives "/d/x",
    // while the root stays "/".
    if (confirme) p = SansDelimiteur(p);
    const bool retire = RetirerSiCree(cree, prepare, confirme ? p : std::string());
    if (confirme) ANomRepertoire = p;
    return confirme && retire;
  } catch (...) {
    return false;
  }
}

bool TNvDialogueFichiers::SupprimerFichierExistant(const std::string& ANomFichier) {
  std::error_code erreur;
  // symlink_status does not follow links, so a link to a file is refused just like a folder or a
  // missing path, and nothing is deleted.
  if (!fs::is_regular_file(fs::symlink_status(ANomFichier, erreur))) return false;
  return TFile::Delete(ANomFichier);
}

bool TNvDialogueFichiers::OuvertureExplorateur(const std::string& ARepertoire) {
  std::error_code erreur;
  if (ARepertoire.empty() || !fs::is_directory(ARepertoire, erreur)) return false;
  // The path travels as a separate argument without a shell, so spaces and quotes need no
  // escaping. The result tells whether the process started, not whether a window opened.
  return QProcess::startDetached("xdg-open", {QString::fromStdString(ARepertoire)});
}

}  // namespace nv
