// The windows of the archive commands of the server's Base menu: the dialogs of an archiving and of a
// restore (`TDialoguesArchivageFenetres`, exchange/gep/utilitaire_zip.h's `IDialoguesArchivage`) through
// the file dialog service (dialogue_fichiers.h), the questions in skinned confirmation boxes (Yes, No)
// and each step's wait window in percentage (patience.h); and the two commands the main window's menu
// runs (`ArchiverBaseFenetre`, `RestaurerArchiveFenetre`).
//
// The dialogs, each titled and filtered by its translation key (the French text when the key has none):
//   - the base to archive: an open dialog on the ".zyv" files, in the loaded base's folder with its name;
//   - the archive to write: a save dialog on the ".ZIP" files, in the proposed name's folder with its name;
//   - the archive to restore: an open dialog on the ".ZIP" files, in the loaded base's folder;
//   - the base to restore to: a save dialog on the ".zyv" files, in the proposed name's folder with its
//     name.
// A cancelled dialog answers an empty name.
//
// The restore's archive refused or not extracted is shown to the operator in the standard error box
// (the reason of the refusal), and nothing is loaded; a restored base is loaded as the served base
// (`IChangementBaseServeur`, when one is registered).
//
// Threads: the main thread.
#pragma once

#include <string>

#include "exchange/gep/utilitaire_zip.h"

namespace nv {

// Translation keys of the dialogs, and their texts without a translation.
inline constexpr const char* CleFichiersArchives = "FicZipFichiersArchives";
inline constexpr const char* TexteFichiersArchives = "Fichiers archives";
inline constexpr const char* CleFichiersBases = "FicZipFichiersZyv";
inline constexpr const char* TexteFichiersBases = "Fichiers de base";
inline constexpr const char* CleChoixArchiveRecuperer = "FicZipChoixUneArchiveRecuperer";
inline constexpr const char* TexteChoixArchiveRecuperer = "Choisir l'archive à récupérer";
inline constexpr const char* CleChoixRepDecompacter = "FicZipChoixRepDecompacterArchive";
inline constexpr const char* TexteChoixRepDecompacter = "Choisir la base dans laquelle décompacter l'archive";
inline constexpr const char* CleChoixBaseArchiver = "FicZipChoixBaseArchiver";
inline constexpr const char* TexteChoixBaseArchiver = "Choisir la base à archiver";
inline constexpr const char* CleChoixRepertoire = "FicZipChoixRepertoire";
inline constexpr const char* TexteChoixRepertoire = "Choisir l'archive à créer";

class TDialoguesArchivageFenetres : public IDialoguesArchivage {
 public:
  std::string ChoisirBaseAArchiver(const std::string& ANomPropose) override;
  std::string ChoisirArchiveACreer(const std::string& ANomPropose) override;
  std::string ChoisirArchiveARestaurer(const std::string& ADossier) override;
  std::string ChoisirBaseCible(const std::string& ANomPropose) override;
  bool Confirmer(const std::string& AQuestion) override;
  IPtr<IProgression> CreerAttente() override;
};

// The Base menu's archiving of a base (the loaded base, or any base file); true when the user went
// through the dialogs.
bool ArchiverBaseFenetre(IDialoguesArchivage& ADialogues);
// The Base menu's restore of an archive; answers the restored base's name (empty: cancelled or failed).
std::string RestaurerArchiveFenetre(IDialoguesArchivage& ADialogues);

}  // namespace nv
