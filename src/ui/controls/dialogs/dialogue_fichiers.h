// The file dialog service (`TNvDialogueFichiers`): the one way the forms ask the user for files and
// folders: a file to open (one or several), a file to save (plain, or with up to three option check
// boxes), a folder, one file or a set of files saved under a folder prepared beforehand; and the
// removal of an existing file and the file browser on a folder.
//
// Every question goes through one routine, `ExecuteurDialogueFichiers()` (process-wide, empty: the
// program's own dialog): it gets the question (`TDemandeDialogue`) and fills the answer. The program's
// dialogs are the extended non-native file dialogs (dialogues_etendus.h): a customised open or save
// dialog whose OK button takes the question's label, a save dialog with the question's check boxes in
// our middle container (as high as `HauteurConteneurParametres`), the folder dialog; without a
// windowed application the question is written to the journal and answered "cancelled".
//
// Preparing a folder (`PreparerRepertoire`): an existing path is left as it is; a missing one is
// created with its parents; when it cannot be, the local default folder (the user's documents folder
// plus the type in upper case) is taken and created; when even that fails the folder is empty. The
// save operations remove a folder they created when the user cancels or chooses elsewhere, never a
// folder that was there before, and never raise: a failure answers False.
//
// Safety: the file browser opens only an existing folder, given as one argument to "xdg-open" (no
// shell); only a regular file is removed. A compacted copy's name keeps the base's real extension
// (`NomZipDeBase`: Lycee.zyv gives Lycee(zyv).zip, base.db base(db).zip).
//
// Class operations only. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

enum class TOpenOption : uint8_t {
  ofHideReadOnly,
  ofOverwritePrompt,
  ofEnableSizing,
  ofAllowMultiSelect,
  ofFileMustExist,
  ofPathMustExist,
  ofPickFolders
};
using TOpenOptions = TEnsemble<TOpenOption, 8>;

enum class TGenreDialogue : uint8_t { Ouvrir, OuvrirPlusieurs, Enregistrer, Repertoire };

inline constexpr uint32_t NombreMaxParametres = 10;

struct TParametreDialogue {
  std::string Titre;
  bool Coche = false;
};

struct TDemandeDialogue {
  TGenreDialogue Genre = TGenreDialogue::Ouvrir;
  std::string Titre;
  std::string Filtre;  // "description|*motif|..." pairs
  std::string Extension;
  std::string RepertoireInitial;
  std::string NomFichier;
  std::string LibelleBouton;  // empty: the dialog's own
  TOpenOptions Options;
  std::string TitreGroupe;
  uint32_t NombreParametres = 0;  // check boxes shown, at most NombreMaxParametres
  std::vector<TParametreDialogue> Parametres;
};

struct TReponseDialogue {
  bool Confirme = false;
  std::vector<std::string> Fichiers;  // the chosen files, or the chosen folder
  std::vector<bool> Coches;           // the check boxes' states, in order
};

using TExecuteurDialogueFichiers = std::function<void(const TDemandeDialogue& ADemande, TReponseDialogue& AReponse)>;
// The routine that asks the user (empty: the program's dialog).
TExecuteurDialogueFichiers& ExecuteurDialogueFichiers();

// The height of the container of the check boxes: 20 pixels a box (at most 10) + 30.
int32_t HauteurConteneurParametres(uint32_t ANombreParametres);
// The name of the compacted copy of a base: its name without its extension, "(" extension ")", ".zip".
std::string NomZipDeBase(const std::string& AFichierBase);
// The Qt filter of a "description|*motif" filter.
std::string FiltreQt(const std::string& AFiltre);

class TNvDialogueFichiers : public TClasseNonInstanciable {
 public:
  static bool ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre, const std::string& ALabelButton,
                                bool AActualiseCurrentDir);
  static bool ChoisirFichier(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                             const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                             TOpenOptions AOptions);
  static bool ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter,
                              const std::string& AExtension, const std::string& AInitialRep, const std::string& ATitre,
                              const std::string& ALabelButton, TOpenOptions AOptions);
  static bool ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter,
                                           const std::string& AExtension, const std::string& AInitialRep,
                                           const std::string& ATitre, const std::string& ALabelButton,
                                           TOpenOptions AOptions);
  static bool ChoisirFichierPourSauvegardeAvec3Parametres(std::string& ANomFile, const std::string& AFilter,
                                                          const std::string& AExtension, const std::string& AGBTitre,
                                                          int32_t ANbParam, const std::string& AParam1Titre,
                                                          bool& AParam1Checked, const std::string& AParam2Titre,
                                                          bool& AParam2Checked, const std::string& AParam3Titre,
                                                          bool& AParam3Checked, const std::string& AInitialRep,
                                                          const std::string& ATitre, TOpenOptions AOptions);
  // The user's documents folder followed by the type in upper case.
  static std::string RepertoireFichierLocalParDefaut(const std::string& ATypeFichier);
  // True when it created the folder (see above).
  static bool PreparerRepertoire(std::string& ANomRepertoire, const std::string& ATypeFichier);
  static bool EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier,
                                       bool AConfirmationEcrasement, const std::string& ATypeFichier,
                                       const std::string& AExtension);
  static bool EnregistrerLesFichiersDans(std::string& ANomRepertoire, const std::string& ATypeFichier,
                                         bool AActualiseCurrentDir);
  // Removes an existing regular file at once; False when there is none or it stays.
  static bool SupprimerFichierExistant(const std::string& ANomFichier);
  // Opens the file browser on an existing folder; False otherwise.
  static bool OuvertureExplorateur(const std::string& ARepertoire);
};

}  // namespace nv
