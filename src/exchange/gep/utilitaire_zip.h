// Zip archives of a base and their restore: a base file and the files around it (those of its name, its
// users' folder; the extensions of TNetBase::ExtensionsIgnorees left out) archived under names relative
// to the base's folder, and an archive restored under a base name and a folder the user chooses, the
// base's files renamed on the way (NomFichierDecompacte).
//
// Safety. An archive is outside input: before anything is written, the whole archive is checked (an
// absolute name, a drive, a ".." part, a symbolic link, more entries or more expanded bytes than the
// limits, an entry expanding past the ratio of a compression bomb) and any fault refuses it whole, the
// target folder unchanged. The entries are extracted to temporary names beside their targets, and
// renamed to them only once all are out; a failure removes what was extracted. An archive written
// here is complete or absent: written to a temporary name, renamed once saved; a failed archiving
// shows its alert and leaves no archive.
//
// The dialogs of the windowed commands go through `IDialoguesArchivage`, which the windows implement
// and the headless forms answer from their options. Each step of the work (an archiving, a restore)
// runs in a `TUtilitaireZip`, which holds the zipper, the unzipper and the wait window in percentage
// the dialogs give (none headless). Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/objet.h"
#include "kernel/progression.h"

namespace nv {

class TArchiveurZip;
class TExtracteurZip;
class TNetBase;

NV_EXCEPTION(EArchiveBaseRefusee, Exception)

// Limits of a restore, settings of the exchanges ("echanges.restauration.*"), else these values.
struct TLimitesRestauration {
  int64_t EntreesMax = 10000;
  int64_t OctetsMax = int64_t{16} << 30;  // expanded bytes of the whole archive
  // An entry of more than OctetsSansRatio expanded bytes that expands more than RatioMax times its
  // compressed size is a bomb.
  int64_t RatioMax = 200;
  int64_t OctetsSansRatio = int64_t{1} << 20;
  static TLimitesRestauration DesParametres();
};
inline constexpr const char* NomParametreEntreesMax = "echanges.restauration.entreesMax";
inline constexpr const char* NomParametreOctetsMax = "echanges.restauration.octetsMax";
inline constexpr const char* NomParametreRatioMax = "echanges.restauration.ratioMax";

inline constexpr const char* MsgFichierBaseIndisponible =
    "Le fichier %s est en cours d'utilisation ou n'existe pas. Le compactage ne peut pas être réalisé.";
inline constexpr const char* MsgCompactageInterrompu =
    "Le compactage a été interrompu. Vérifier que la base n'est pas en cours d'utilisation.";
// A refused archive: its name, then the fault.
inline constexpr const char* MsgArchiveRefusee = "L'archive %s ne peut pas être restaurée : %s.";
inline constexpr const char* MsgArchiveCheminAbsolu = "l'entrée \"%s\" a un chemin absolu";
inline constexpr const char* MsgArchiveRemonte = "l'entrée \"%s\" sort de son dossier";
inline constexpr const char* MsgArchiveLien = "l'entrée \"%s\" est un lien";
inline constexpr const char* MsgArchiveTropDEntrees = "elle contient plus de %s entrées";
inline constexpr const char* MsgArchiveTropGrande = "elle dépasse %s octets une fois décompactée";
inline constexpr const char* MsgArchiveBombe = "l'entrée \"%s\" se décompacte plus de %s fois";
inline constexpr const char* MsgArchiveIllisible = "elle est illisible";
// The wait window's titles: translation keys, and the texts without a translation.
inline constexpr const char* CleCompactageBaseCours = "FicZipCompactageBaseCours";
inline constexpr const char* TexteCompactageBaseCours = "Compactage de la base en cours";
inline constexpr const char* CleDecompactageBaseCours = "FicZipDecompactageBaseCours";
inline constexpr const char* TexteDecompactageBaseCours = "Décompactage de la base en cours";

// One step of the archive commands: the zipper and the unzipper, and the wait window (nil: none),
// given the percentage option, its range 0 to 100 and shown from the creation to the destruction,
// which hides it and drops its reference. An archiving moves it with the share of the archive written
// (`SuivreSauvegarde`); a restore with the entries extracted out of the archive's (`DebuterEntrees`,
// `EntreeExtraite`).
class TUtilitaireZip {
 public:
  explicit TUtilitaireZip(IProgression* AProgression = nullptr);
  ~TUtilitaireZip();
  TUtilitaireZip(const TUtilitaireZip&) = delete;
  TUtilitaireZip& operator=(const TUtilitaireZip&) = delete;

  void SetTitreProgression(const std::string& ATitre);
  TArchiveurZip& Zipper() { return *FZipper; }
  TExtracteurZip& Unzipper() { return *FUnzipper; }
  IProgression* Progression() const { return FProgression.get(); }
  // The zipper's saves shown in the window.
  void SuivreSauvegarde();
  // ANombre entries to extract, none yet; then one more.
  void DebuterEntrees(uint32_t ANombre);
  void EntreeExtraite();

 private:
  IPtr<IProgression> FProgression;
  std::unique_ptr<TArchiveurZip> FZipper;
  std::unique_ptr<TExtracteurZip> FUnzipper;
  uint32_t FNombreEntrees = 0, FEntreesExtraites = 0;
};

// The path to which an archive entry (folders separated by '\' or '/') is restored: its file part
// renamed when it is the old base name, and each folder part that is the old base name renamed. Only
// whole path components change ("DATA\x.txt" stays). The result uses '/'.
std::string NomFichierDecompacte(const std::string& AChemin, const std::string& AAncienNom,
                                 const std::string& ANouveauNom);
// The archive name proposed for a base file: its last three characters become "ZIP" ("A.zyv" gives
// "A.ZIP").
std::string NomArchiveProposee(const std::string& ANomBase);
// The archive's file name, ".zip" added unless its extension is ".zip" in any case.
std::string NomArchiveAvecExtension(const std::string& ANomArchive);

// Archives the files of a base file into the archive (its name completed by NomArchiveAvecExtension).
// False when the base file is missing or another holder refuses its reading (the alert
// MsgFichierBaseIndisponible is shown), and when adding a file failed (MsgCompactageInterrompu is
// shown): no archive is left then. The entries keep the files' dates. AProgression (nil: none) is the
// step's wait window.
bool ArchiverFichiersBase(const std::string& ANomBase, const std::string& ANomArchive,
                          IProgression* AProgression = nullptr);
// The same for a loaded base (TNetBase::ZipperBase, the base's files read through their own handles),
// with the files around it unless AAvecFichiersAutour is false (the base's own files only).
bool ArchiverBaseChargee(TNetBase& ABase, const std::string& ANomArchive, bool AAvecFichiersAutour = true,
                         IProgression* AProgression = nullptr);

// Restores the archive to the base file ANomBaseCible (its folder, its name): the old base name is the
// first ".zyv" entry's, else the archive's own. A ".zyv" file copied while it was open for writing (a
// killed server's) is restored without the room of zeros behind its journal, its date kept.
// EArchiveBaseRefusee when the check refuses it (nothing written); EArchiveZip of the extraction
// otherwise. Answers the restored base's full name.
std::string RestaurerArchiveBase(const std::string& ANomArchive, const std::string& ANomBaseCible,
                                 const TLimitesRestauration& ALimites = TLimitesRestauration::DesParametres(),
                                 IProgression* AProgression = nullptr);

// The entries' names (folders separated by '/') of an archive that passes the restore's check whole;
// EArchiveBaseRefusee with the fault otherwise. Shared with the imports of zipped national files.
std::vector<std::string> VerifierArchiveZip(const std::string& AArchive, const TLimitesRestauration& ALimites);
// What the dialogs of the archive commands answer: a chosen file (empty: cancelled), a confirmation.
struct IDialoguesArchivage {
  virtual ~IDialoguesArchivage() = default;
  // The base to archive, proposed in the folder of the loaded base.
  virtual std::string ChoisirBaseAArchiver(const std::string& ANomPropose) = 0;
  // The archive to write, its name proposed.
  virtual std::string ChoisirArchiveACreer(const std::string& ANomPropose) = 0;
  // The archive to restore.
  virtual std::string ChoisirArchiveARestaurer(const std::string& ADossier) = 0;
  // The base file to restore to, its name proposed.
  virtual std::string ChoisirBaseCible(const std::string& ANomPropose) = 0;
  virtual bool Confirmer(const std::string& AQuestion) = 0;
  // The wait window of one step of the work, not shown yet; nil: none.
  virtual IPtr<IProgression> CreerAttente() = 0;
};

// The entry point of the two commands: mode 0 restores an archive (the restored base's name comes back
// in ANomBase), mode 1 archives a base (ANomBase empty). ABaseChargee, when given, is the loaded base:
// archiving its own file archives it through its handles. True when the user went through the dialogs.
bool ArchiverOuDecompacterBase(int AMode, std::string& ANomBase, IDialoguesArchivage& ADialogues,
                               TNetBase* ABaseChargee = nullptr);

// Registers the archive and the restore of the server program's headless forms
// (IArchivageBaseProgramme of app/programme_serveur.h); called at the program's start-up.
void EnregistrerArchivageBaseProgramme();

}  // namespace nv
